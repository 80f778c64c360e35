# vantry_reuse_headers(target FROM owner [MOC file]): builds `target` with the Qt headers that
# `owner` precompiled (the services, the first room over Qt's widgets, or the test kit for the tests),
# which needs the two to be compiled with the same flags and definitions.
#
# Every source of the target is compiled with those headers, so the target is built without
# AUTOMOC: AUTOMOC would add a source of its own, empty when the target's classes include their
# moc output, and loading the precompiled header would make it half a second of compile time for
# nothing. A target with a Qt class of its own declares it in one .cpp file that ends with
# `#include "NAME.moc"` (as a QtTest class does) and names that file as MOC: moc runs on it
# alone. A Q_OBJECT anywhere else in such a target is not seen by moc, and the link fails.
function(vantry_reuse_headers target)
  cmake_parse_arguments(ARG "" "FROM;MOC" "" ${ARGN})
  target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  if(ARG_MOC)
    get_filename_component(name ${ARG_MOC} NAME_WE)
    set(moc_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}_moc)
    qt_generate_moc(${ARG_MOC} ${moc_dir}/${name}.moc TARGET ${target})
    target_sources(${target} PRIVATE ${moc_dir}/${name}.moc)
    target_include_directories(${target} PRIVATE ${moc_dir})
  endif()
endfunction()

# vantry_precompiled_qt(target): builds one of the widget rooms' libraries with the Qt headers
# that most of their sources include, precompiled once: the first room that asks precompiles
# them, every later one reuses what it made, which needs their compile flags and definitions to be
# its own (they all link Qt's widgets alike).
function(vantry_precompiled_qt target)
  get_property(owner GLOBAL PROPERTY VANTRY_QT_PRECOMPILED)
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    set_property(GLOBAL PROPERTY VANTRY_QT_PRECOMPILED ${target})
    target_precompile_headers(${target} PRIVATE
      <QAbstractButton> <QAccessible> <QApplication> <QKeyEvent> <QPainter> <QPushButton> <QTimer>
      <QWidget>)
  endif()
endfunction()
