# The two set-up commands of the README, `make run` and `make test`, and the
# stages of `make test` one by one (docs/build.md says how the build is laid out).
#
#   make run         installs what is missing, builds the three programs, starts Vanzo
#   make test        build, unit, e2e, crosscheck, sanitize, fuzz: in that order
#   make build       the three programs and their tests (Release: -O2, no debug
#                    information; DEBUG_INFO=1 for RelWithDebInfo in a new build folder)
#   make unit        the unit tests of all three editions (ctest label "unit")
#   make e2e         the end-to-end cases (label "e2e")
#   make crosscheck  the cross-checks against other programs (label "crosscheck")
#   make sanitize    one clang build with ASan + UBSan and the fuzzers' coverage
#                    instrumentation (standard edition, without Qt); its unit
#                    tests and cross-checks run there (`make asan` is the same)
#   make fuzz        the fuzz targets of that build, FUZZ_SECONDS each
#   make sanitize-qt the Qt tests of the windows' mouse, key and menu paths
#                    under ASan + UBSan (clang, standard edition, own build
#                    folder); not part of `make test`
#   make sanitize-tox VanzoTox's reader and file unit tests (networks, foreign
#                    formats, object files, number and token readers) under
#                    ASan + UBSan (clang, edition 3 only, without Qt, own build
#                    folder); not part of `make test`
JOBS    ?= $(shell nproc)
BUILD   ?= build
ASAN    ?= build-asan
ifeq ($(DEBUG_INFO),1)
BUILD_TYPE ?= RelWithDebInfo
else
BUILD_TYPE ?= Release
endif
# `make test` registers one ctest test per test program (cmake/testing.cmake).
CMAKE_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVANZO_TEST_PER_CASE=OFF
ASAN_FLAGS  ?= -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DVANZO_SANITIZE=ON -DVANZO_WITH_QT=OFF -DVANZO_WITH_BENCH=OFF -DVANZO_EDITIONS=1 \
  -DVANZO_TEST_PER_CASE=OFF
CTEST   = ctest --output-on-failure -j $(JOBS)

.PHONY: run test deps build unit e2e crosscheck sanitize asan sanitize-build fuzz bench \
  format clean sanitize-qt sanitize-tox

deps:
	@scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/Vanzo

# The stages run one after the other, so scripts/ci-time can time each.
test: build
	$(MAKE) unit
	$(MAKE) e2e
	$(MAKE) crosscheck
	$(MAKE) sanitize
	$(MAKE) fuzz

unit: build
	$(CTEST) --test-dir $(BUILD) -L '^unit$$'

e2e: build
	$(CTEST) --test-dir $(BUILD) -L '^e2e$$'

crosscheck: build
	$(CTEST) --test-dir $(BUILD) -L '^crosscheck$$'

$(ASAN)/build.ninja:
	cmake -S . -B $(ASAN) $(ASAN_FLAGS)

sanitize-build: deps $(ASAN)/build.ninja
	cmake --build $(ASAN) -j $(JOBS)

sanitize: sanitize-build
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  $(CTEST) --test-dir $(ASAN)

asan: sanitize

# The Qt tests under the sanitizers: the Draw window's mouse and menu paths,
# the windows' menus and key handling. Leak checks are off: Qt's own
# one-time allocations (fonts, platform plugin) are reported as leaks.
ASAN_QT ?= build-asan-qt
ASAN_QT_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DVANZO_SANITIZE=ON -DVANZO_WITH_QT=ON -DVANZO_WITH_BENCH=OFF -DVANZO_EDITIONS=1 \
  -DVANZO_TEST_PER_CASE=OFF
SANITIZE_QT_TESTS ?= DrawWindowQt.*:FormWindowTest.*:MenuCaptions.*:WindowMenus.*:WindowPlaces.*:TForm1Window.*:-DrawWindowQt.SpeedOfRedrawAndDrag

$(ASAN_QT)/build.ninja:
	cmake -S . -B $(ASAN_QT) $(ASAN_QT_FLAGS)

sanitize-qt: deps $(ASAN_QT)/build.ninja
	cmake --build $(ASAN_QT) -j $(JOBS) --target tests_qt_e1
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen \
	  $(ASAN_QT)/tests/tests_qt_e1 --gtest_filter='$(SANITIZE_QT_TESTS)'

# VanzoTox's 64-bit vertex numbers under the sanitizers: only the test programs
# of its readers and files are built (not the fuzz targets, not the rest).
ASAN_TOX ?= build-asan-tox
ASAN_TOX_FLAGS ?= -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DVANZO_SANITIZE=ON -DVANZO_WITH_QT=OFF -DVANZO_WITH_BENCH=OFF -DVANZO_EDITIONS=3 \
  -DVANZO_TEST_PER_CASE=OFF
SANITIZE_TOX_TESTS ?= networkfiles foreign objects core
empty :=
space := $(empty) $(empty)

$(ASAN_TOX)/build.ninja:
	cmake -S . -B $(ASAN_TOX) $(ASAN_TOX_FLAGS)

sanitize-tox: deps $(ASAN_TOX)/build.ninja
	cmake --build $(ASAN_TOX) -j $(JOBS) --target $(SANITIZE_TOX_TESTS:%=tests_%_e3)
	ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  $(CTEST) --test-dir $(ASAN_TOX) -R '^e3\.($(subst $(space),|,$(SANITIZE_TOX_TESTS)))$$'

FUZZ_SECONDS ?= 15
fuzz: sanitize-build
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_BUILD=$(ASAN) JOBS=$(JOBS) scripts/run-fuzz

bench: deps $(BUILD)/build.ninja
	@scripts/install-deps --bench
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks

format:
	find src app tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN) $(ASAN_QT) $(ASAN_TOX) build-fuzz
