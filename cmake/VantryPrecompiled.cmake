# vantry_reuse_headers(target FROM owner): builds `target` with the Qt headers that `owner`
# precompiled (the core library, or the test kit for the tests), which needs the two to be compiled
# with the same flags and definitions. The target's sources include their own moc output, if any,
# which leaves AUTOMOC's file empty: loading the precompiled header would be all of its compile
# time, so that file goes without.
function(vantry_reuse_headers target)
  cmake_parse_arguments(ARG "" "FROM" "" ${ARGN})
  target_precompile_headers(${target} REUSE_FROM ${ARG_FROM})
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
