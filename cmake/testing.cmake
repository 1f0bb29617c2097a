# How test programs are built and registered with ctest (docs/build.md).
include(GoogleTest)

# VANZO_TEST_PER_CASE=ON registers every GoogleTest case as its own ctest test
# (handy with `ctest -R <case>`), at the cost of listing the cases at build
# time and one process per case. OFF (what `make test` uses) registers one
# ctest test per test program, which runs all its cases in one process;
# `<program> --gtest_filter=<pattern>` picks cases then.
option(VANZO_TEST_PER_CASE "One ctest test per GoogleTest case" ON)

# vanzo_test_target(<target>): test code is compiled for a quick compile
# rather than speed: -O0 in a Release build and under the sanitizers (at -O1
# GCC 12 reports false array bounds inside std::string's inline copies). Other
# build types (RelWithDebInfo, Debug: asked for) keep their own flags.
# The fuzzers' coverage instrumentation stays in the libraries they link: the
# tests' own code is not fuzzed, and without it compiles in a quarter less time.
function(vanzo_test_target target)
  if(VANZO_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
    if(VANZO_FUZZ)
      target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
    endif()
  else()
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O0>)
  endif()
endfunction()

# vanzo_test_pch(<target> <bits>): the headers nearly every test includes
# (VANZO_TEST_PCH_HEADERS and VANZO_TEST_PCH_PROJECT_HEADERS,
# cmake/precompiled_headers.cmake) are precompiled
# once per width, in vanzo_test_pch_v<bits>, and reused by every test program
# of that width built like it: one library and the test data define. A test
# program with other flags (the Qt tests) has its own (vanzo_pch).
function(vanzo_test_pch target bits)
  if(NOT VANZO_PCH)
    return()
  endif()
  set(pch vanzo_test_pch_v${bits})
  if(NOT TARGET ${pch})
    add_library(${pch} OBJECT ${VANZO_EMPTY_SOURCE})
    target_link_libraries(${pch} PRIVATE vanzo_v${bits} GTest::gtest GTest::gmock)
    target_compile_definitions(${pch} PRIVATE VANZO_TEST_DATA="${VANZO_TEST_DATA}")
    target_include_directories(${pch} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    vanzo_warnings(${pch})
    vanzo_test_target(${pch})
    target_precompile_headers(${pch} PRIVATE ${VANZO_TEST_PCH_HEADERS}
                              ${VANZO_TEST_PCH_PROJECT_HEADERS})
    vanzo_pch_launcher(${pch})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${pch})
  vanzo_pch_launcher(${target})
endfunction()

# vanzo_add_gtest(<target> <prefix> <name> [WHOLE] [COST <seconds>] [SHARDS <n>]
#                 [ENVIRONMENT <env>...]):
# registers the GoogleTest program <target> under the label "unit": as
# <prefix>.<Suite>.<Case> per case, or as the one test <prefix>.<name>
# (always with WHOLE: the cases are picked by the environment). COST (the
# program's seconds, roughly) makes a parallel ctest start the longest
# programs first; SHARDS n splits a long program into the tests
# <prefix>.<name>.1of<n> .. <n>of<n>, each running every n-th case, side by side.
function(vanzo_add_gtest target prefix name)
  cmake_parse_arguments(arg "WHOLE" "COST;SHARDS" "ENVIRONMENT" ${ARGN})
  if(VANZO_TEST_PER_CASE AND NOT arg_WHOLE)
    gtest_discover_tests(${target} TEST_PREFIX "${prefix}." DISCOVERY_TIMEOUT 60
                         PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}" LABELS unit)
    return()
  endif()
  if(NOT arg_SHARDS)
    set(arg_SHARDS 1)
  endif()
  foreach(shard RANGE 1 ${arg_SHARDS})
    set(test ${prefix}.${name})
    set(env ${arg_ENVIRONMENT})
    if(arg_SHARDS GREATER 1)
      set(test ${test}.${shard}of${arg_SHARDS})
      math(EXPR index "${shard} - 1")
      list(APPEND env GTEST_TOTAL_SHARDS=${arg_SHARDS} GTEST_SHARD_INDEX=${index})
    endif()
    add_test(NAME ${test} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "${env}" LABELS unit TIMEOUT 1200)
    if(arg_COST)
      math(EXPR cost "${arg_COST} / ${arg_SHARDS}")
      set_tests_properties(${test} PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()

# vanzo_label_tests(<label>): every test that the calling folder's
# CMakeLists.txt adds carries <label> (`ctest -L <label>` runs them), however
# that file ends.
function(vanzo_label_tests label)
  # A deferred call reads its arguments when it runs: pass the label as text.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vanzo_label_tests_now [[${label}]])")
endfunction()
function(vanzo_label_tests_now label)
  get_property(tests DIRECTORY PROPERTY TESTS)
  if(tests)
    set_tests_properties(${tests} PROPERTIES LABELS ${label})
  endif()
endfunction()
