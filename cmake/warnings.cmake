# Warnings are errors in every target of the project, with gcc (the programs)
# and clang (the sanitizer build) alike.
function(vanzo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 at -O3 reports false -Wrestrict overlaps inside std::string's own
  # inline copies; the warning is not about our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
