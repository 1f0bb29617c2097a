# Warnings are errors in every target of the project, with gcc (the compiler of
# the programs). clang builds only the sanitizer build: there its own extra
# warnings are shown but do not stop the build.
function(vanzo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 at -O3 reports false -Wrestrict overlaps inside std::string's own
  # inline copies; the warning is not about our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
