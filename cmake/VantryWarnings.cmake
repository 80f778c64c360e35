# vantry_warnings(target): the warning set every target of ours is built with.
function(vantry_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
  if(VANTRY_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
