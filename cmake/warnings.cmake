# Warnings are errors in every target of the project, with gcc (the programs)
# and clang (the sanitizer build) alike.
function(vanzo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 at -O3 reports false -Wrestrict overlaps inside std::string's own
  # inline copies; the warning is not about our code. With debug information it
  # also reports false -Warray-bounds inside std::string's operator+: those stay
  # warnings (the sanitizer build checks real bounds when the tests run).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-error=array-bounds)
  endif()
endfunction()
