# VANZO_SANITIZE=ON builds everything with AddressSanitizer and UBSan. With
# clang the same build also carries libFuzzer's coverage instrumentation and
# builds the fuzz targets of tests/fuzz (VANZO_FUZZ): one sanitizer build
# serves the unit tests and the fuzzers. The code is compiled at -O1 with line
# tables (readable reports, quick enough to fuzz); the test programs at -O0
# (cmake/testing.cmake).
option(VANZO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
set(VANZO_FUZZ OFF)
if(VANZO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=fuzzer-no-link -O1 -gline-tables-only)
    # The matrix library's headers are left out of UBSan (the file says why).
    add_compile_options(-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/sanitizer_ignore.txt)
    add_link_options(-fsanitize=fuzzer-no-link)
    # Position-dependent executables without the functions and globals no
    # one calls: their pointers into code and data (with the coverage tables
    # about half a million) need no relocating, and fewer globals are
    # registered and scanned for leaks, each time one of the cross-checks'
    # many short processes starts.
    add_compile_options(-fno-pie -ffunction-sections -fdata-sections
                        -fsanitize-address-globals-dead-stripping)
    add_link_options(-no-pie -Wl,--gc-sections)
    set(VANZO_FUZZ ON)
  else()
    message(STATUS "Fuzz targets skipped: they need clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
endif()
