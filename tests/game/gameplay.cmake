# Tests of playing at the main window: the pay-table column, picking, the ball drop, the win, whole
# games, the bet buttons and the banner, quick pick and the trash card; and the soak run.

# Helpers of these tests: the window with the names of the sounds it played, tiny sound files that
# tell the sounds apart, the settings of a board cell, scripted candidates.
set(here ${CMAKE_CURRENT_LIST_DIR})
add_library(vantry_gametestsupport STATIC
  ${here}/candidates.cpp ${here}/candidates.h
  ${here}/cellsettings.cpp ${here}/cellsettings.h
  ${here}/gametable.cpp ${here}/gametable.h
  ${here}/soundfolder.cpp ${here}/soundfolder.h
)
target_link_libraries(vantry_gametestsupport PUBLIC vantry_core vantry_testsupport Qt6::Test)
target_include_directories(vantry_gametestsupport PUBLIC ${here})
vantry_warnings(vantry_gametestsupport)

function(vantry_game_test name)
  vantry_add_test(${name} SOURCES ${here}/${name}.cpp LABELS game)
  target_link_libraries(${name} PRIVATE vantry_gametestsupport)
endfunction()

vantry_game_test(tst_paydisplay)
vantry_game_test(tst_picking)
vantry_game_test(tst_balldrop)
vantry_game_test(tst_calcwin)
vantry_game_test(tst_playgame)
vantry_game_test(tst_betbanner)
vantry_game_test(tst_quickpick)
vantry_game_test(tst_trashcard)
vantry_game_test(tst_playercommands)
# On a screen of 1920 x 1080, where the game fits up to 200 %; and the geometry at 150 % once more
# at a device pixel ratio of 2.
set(screen1080 "QT_QPA_PLATFORM=offscreen:configfile=${here}/screen1080.json")
vantry_game_test(tst_zoom)
set_property(TEST tst_zoom APPEND PROPERTY ENVIRONMENT ${screen1080})
vantry_add_test_run(tst_zoom_hidpi COMMAND tst_zoom "everyControlScales:150 %" LABELS game
  ENVIRONMENT ${screen1080} QT_SCALE_FACTOR=2)

# The soak run: whole games headless through the real window, every game checked. CTest runs a
# short one (shorter still under the sanitizers, which are there for memory faults, not figures)
# with a fixed seed, so that its figures are the same at every run; `vantry-soak 100000` is the
# long run, from a seed of the clock.
add_executable(vantry-soak ${here}/soak.cpp ${here}/soakfigures.cpp ${here}/soakfigures.h)
target_link_libraries(vantry-soak PRIVATE vantry_gametestsupport)
vantry_warnings(vantry-soak)
set_target_properties(vantry-soak PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
if(VANTRY_SANITIZE)
  set(soak_games 300)
else()
  set(soak_games 2000)
endif()
add_test(NAME soak COMMAND vantry-soak ${soak_games} 13)
set_tests_properties(soak PROPERTIES
  LABELS soak
  TIMEOUT 300
  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${vantry_sanitizer_env}")
