# The Debian package: `cpack -G DEB` in the build directory. The library dependencies are worked
# out by dpkg-shlibdeps from what the program links; the fonts the windows ask for are named here.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME vantry)
set(CPACK_PACKAGE_VENDOR "The Vantry developers")
set(CPACK_PACKAGE_CONTACT "The Vantry developers <vantry@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keno for play money on the desktop")
set(CPACK_PACKAGE_DESCRIPTION "Vantry is a keno game for play money: mark two to ten of 80 numbers,\
 set a bet and watch twenty numbered balls drop into the tray, each with its sound. Hits light up\
 on the board and the win from the pay table is credited and announced.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/vantry/vantry")
set(CPACK_GENERATOR DEB)
include(CPack)
