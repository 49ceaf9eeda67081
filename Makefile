# Thin wrapper over CMake. `make play` and `make test` install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
FUZZ_SECONDS ?= 60

.PHONY: deps configure build play test bench test-asan screenshots fuzz tidy web web-test clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	$(BUILD)/gloamvale

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DGLOAMVALE_BENCH=ON > /dev/null
	@cmake --build build-bench -j $(JOBS)
	@bench/run-all build-bench

test-asan: deps
	@cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGLOAMVALE_SANITIZE=ON > /dev/null
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# One picture of every screen, and a contact sheet of them all, in $(BUILD)/screenshots/.
screenshots: build
	@scripts/screenshots $(BUILD)

# The libFuzzer targets, built with clang in their own folder; each runs for FUZZ_SECONDS.
fuzz: deps
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 -DGLOAMVALE_FUZZ=ON > /dev/null
	@cmake --build build-fuzz -j $(JOBS)
	@fuzz/run-all build-fuzz $(FUZZ_SECONDS)

# clang-tidy (.clang-tidy) on the C++ under src/ changed against main; TIDY=--all for every file.
tidy: configure
	@scripts/tidy $(TIDY) $(BUILD)

# The game as a web page in build-web/ (the libraries are built once into a cache; see docs/web.md).
web:
	@scripts/build-web build-web

# The pages in real browsers: the game's page (build-web/, as make web left it) and the driver's
# page, built here into build-web-test/ (see docs/web.md).
web-test: build
	@scripts/build-web build-web-test --driver-page
	@scripts/web-test build-web build-web-test $(BUILD)

clean:
	rm -rf $(BUILD) build-bench build-asan build-fuzz build-web build-web-test
