# Precompiled headers (docs/build.md). The headers that most units of a
# library reach are parsed once for the library instead of once a unit. The
# lists hold system headers, chosen by how many units include them (directly
# or through the project's headers); only the test programs also precompile a
# few project headers (VANZO_TEST_PCH_PROJECT_HEADERS), since an edit of one
# recompiles everything that precompiles it.
#
# The precompiled header is included ahead of every unit, so a unit that
# forgets an include of its own still compiles with it: a build with
# -DVANZO_PCH=OFF shows such a unit.
option(VANZO_PCH "Precompile the headers most units include" ON)

# The standard headers that a third or more of the units under src/ reach.
set(VANZO_PCH_HEADERS
    <algorithm> <array> <bit> <charconv> <concepts> <cstddef> <cstdint> <functional> <limits>
    <map> <memory> <optional> <string> <string_view> <unordered_map> <vector>)
# The same for the units under src/qt/, with the Qt headers that most of them reach.
set(VANZO_QT_PCH_HEADERS
    <algorithm> <cstddef> <cstdint> <functional> <memory> <optional> <string> <string_view>
    <unordered_map> <vector> <QColor> <QIcon> <QMainWindow> <QObject> <QString>)
# Nearly every test: GoogleTest and the standard headers of the project's headers.
set(VANZO_TEST_PCH_HEADERS
    <gtest/gtest.h> <algorithm> <array> <charconv> <chrono> <concepts> <cstddef> <cstdint>
    <deque> <filesystem> <fstream> <functional> <map> <memory> <optional> <set> <sstream>
    <string> <string_view> <unordered_map> <vector>)
# The project's headers that most test files reach: the session fixture (the Session, the command
# frame, the network, the Report window, the objects) and the window controls. They are
# precompiled for the test programs only (vanzo_test_pch in cmake/testing.cmake), where they save
# about a tenth of each unit's compile; a change to one of them recompiles every test program,
# which nearly every test file's own includes did anyway. In the libraries they would not pay:
# there the optimiser, not the parse, takes most of a unit's time.
set(VANZO_TEST_PCH_PROJECT_HEADERS ${PROJECT_SOURCE_DIR}/tests/support/session_fixture.h
                                   ${PROJECT_SOURCE_DIR}/src/platform/ui/controls.h)
# The Qt tests: the test headers and the Qt headers most of them reach.
set(VANZO_QT_TEST_PCH_HEADERS
    ${VANZO_TEST_PCH_HEADERS} <QApplication> <QIcon> <QMainWindow> <QObject> <QPoint> <QSize>
    <QTest>)

# ccache takes a compile with a precompiled header only when told to.
function(vanzo_pch_launcher target)
  if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    set_target_properties(
      ${target} PROPERTIES CXX_COMPILER_LAUNCHER
                           "env;CCACHE_SLOPPINESS=pch_defines,time_macros;${CMAKE_CXX_COMPILER_LAUNCHER}")
  endif()
endfunction()

# vanzo_pch(<target> <header>...): <target> precompiles <header>... for its
# own units (each library has its own flags and defines, so its own header).
function(vanzo_pch target)
  if(NOT VANZO_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARGN})
  vanzo_pch_launcher(${target})
  # With the standard headers precompiled, GCC 12 at -O2 reports false
  # bounds, overflows and overreads inside std::string's inline copies, each
  # in turn once the one before is off (the same units compile clean without
  # the precompiled header, and with the same headers included as text). The
  # sanitizer build's clang keeps its own -Warray-bounds, and its tests check
  # the real bounds.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow
                                             -Wno-stringop-overread)
  endif()
endfunction()
