# The Debian package: `cpack -G DEB` in the build directory. The library dependencies are worked
# out by dpkg-shlibdeps from what the program links; the fonts the windows ask for are named here.

# What only the Debian package holds, in the component debian_package that a plain install leaves
# out. The program goes to /usr/games, where Debian keeps the programs of games; it finds its
# sounds in ../share/vantry/sounds from there as it does from bin/.
install(TARGETS vantry RUNTIME DESTINATION games COMPONENT debian_package EXCLUDE_FROM_ALL)
# CPack's strip (CPACK_STRIP_FILES) calls strip without options, which keeps the compiler's
# version strings in .comment; the packaged program loses those and the .note section too, as
# dh_strip does for Debian's own packages. The build ID and ABI notes (.note.*) stay.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(
      COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/vantry\"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()"
  COMPONENT debian_package EXCLUDE_FROM_ALL)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian wants a changelog beside the copyright file and the manual page in man6, each compressed
# with gzip -9n so that the bytes do not depend on when or where they were built. They are made at
# build time, again after an edit. A new release adds its entry at the top of packaging/changelog:
# its newest entry must be the project's version, checked when the build is configured (an edit of
# the changelog configures it again).
set(debian_changelog ${CMAKE_SOURCE_DIR}/packaging/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${debian_changelog})
file(STRINGS ${debian_changelog} newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^vantry \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not ${PROJECT_VERSION}: ${newest_entry}")
endif()

set(packaging_dir ${CMAKE_BINARY_DIR}/packaging)
set(packaging_files)
foreach(source IN ITEMS ${debian_changelog} ${CMAKE_SOURCE_DIR}/packaging/vantry.6)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${packaging_dir}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${packaging_dir}
    COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" gzip ${source} ${packaging_dir}/${name}.gz
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND packaging_files ${packaging_dir}/${name}.gz)
endforeach()
add_custom_target(vantry_packaging_files ALL DEPENDS ${packaging_files})
install(FILES ${packaging_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${packaging_dir}/vantry.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME vantry)
set(CPACK_PACKAGE_VENDOR "The Vantry developers")
set(CPACK_PACKAGE_CONTACT "The Vantry developers <vantry@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keno for play money on the desktop")
# CPack indents each line of the long description and marks the empty line between paragraphs;
# Debian wants lines under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Vantry is a keno game for play money: mark two to ten of 80 numbers, set
a bet and watch twenty numbered balls drop into the tray, each with its
sound. Hits light up on the board and the win from the pay table is
credited and announced.

Every game starts with $100.00 of play money; nothing is bought, sold or
saved.]=])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# One package of every install component but plain_install, which holds the program in bin/.
get_cmake_property(CPACK_COMPONENTS_ALL COMPONENTS)
list(REMOVE_ITEM CPACK_COMPONENTS_ALL plain_install)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL2 is loaded by name when the first sound plays (sound/sdllibrary.cpp), and Qt SQL loads its
# SQLite driver, which keeps the records, as a plugin; dpkg-shlibdeps sees neither: the package
# names them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation2, fonts-urw-base35, libsdl2-2.0-0 (>= 2.0.12), libqt6sql6-sqlite")
# The game runs natively on a Wayland desktop through Qt's Wayland platform plugin; without it
# Qt falls back to X11 through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/vantry/vantry")
set(CPACK_GENERATOR DEB)
include(CPack)
