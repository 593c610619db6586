# make run   - install what is missing, build, and start ORTHIX
# make test  - the same set-up, then build and run the whole test suite
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: run test test-sanitize fuzz build configure deps deps-test bench clean

deps:
	@tools/install-deps.sh

deps-test:
	@tools/install-deps.sh --test

# Configured every time: packages installed since the last run are found.
configure:
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: deps configure
	cmake --build $(BUILD_DIR) --target orthix -j $(JOBS)

run: build
	./$(BUILD_DIR)/orthix

test: deps deps-test configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps deps-test
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORTHIX_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# Every libFuzzer target for FUZZ_SECONDS seconds (clang).
FUZZ_SECONDS ?= 30
fuzz: deps deps-test
	tools/run-fuzzers.sh $(FUZZ_SECONDS)

bench: deps deps-test configure
	@if [ -x tools/bench.sh ]; then tools/bench.sh $(BUILD_DIR); else echo "no benchmark yet"; fi

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) build-fuzz
