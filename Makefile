# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The ORTHIX developers, released under the GNU General Public License v3 or later
# make          - install what is missing and build the program, build/orthix
# make run      - install what is missing, build, and start ORTHIX
# make test     - the same set-up (with the test packages), then build and run the whole test suite
# make deb      - the Debian package orthix_<version>_<arch>.deb in build/, checked by lintian
# make deb-test - the package installed into a fresh Debian 12 root and removed again (as root)
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)

.PHONY: all run test test-sanitize fuzz build configure deps deps-test deps-deb deb deb-test bench clean

# The first target, so that `make` alone builds the program and says where it is.
all: build
	@echo "ORTHIX is built: $(BUILD_DIR)/orthix (make run starts it)"

# Each target's set-up installs (or, as a normal user, names in one line)
# everything that target needs at once.
deps:
	@tools/install-deps.sh

deps-test:
	@tools/install-deps.sh --test

deps-deb:
	@tools/install-deps.sh --deb

# Configured every time: packages installed since the last run are found.
CONFIGURE = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

configure: deps
	$(CONFIGURE)

build: deps
	$(CONFIGURE)
	cmake --build $(BUILD_DIR) --target orthix -j $(JOBS)

run: build
	./$(BUILD_DIR)/orthix

test: deps-test
	$(CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps-test
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORTHIX_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)

# Every libFuzzer target for FUZZ_SECONDS seconds (clang).
FUZZ_SECONDS ?= 30
fuzz: deps-test
	tools/run-fuzzers.sh $(FUZZ_SECONDS)

bench: deps-test
	$(CONFIGURE)
	@if [ -x tools/bench.sh ]; then tools/bench.sh $(BUILD_DIR); else echo "no benchmark yet"; fi

deb: deps-deb
	JOBS=$(JOBS) tools/build-deb.sh $(BUILD_DIR)

deb-test: deb
	tools/check-package.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) build-fuzz
