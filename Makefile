# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper around CMake: `make run`, `make test`, `make bench`, `make deps`,
# `make fuzz-smoke`, `make lint`, `make uninstall`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
# Warnings are errors in CI (CI=true), plain warnings elsewhere.
WERROR     := $(if $(CI),ON,OFF)
CONFIGURE  := cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUACH_WERROR=$(WERROR)
# No Python bytecode beside the test scripts in the source tree.
export PYTHONDONTWRITEBYTECODE := 1

.PHONY: deps deps-run build run test test-normal test-asan bench fuzz-smoke test-windows
.PHONY: package uninstall lint

deps:
	@scripts/install-deps test

deps-run:
	@scripts/install-deps run

# `make run` needs neither the tests nor the benchmarks, nor their packages.
build: deps-run
	@$(CONFIGURE) -DLUACH_BUILD_TESTS=OFF -DLUACH_BUILD_BENCH=OFF -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- --quiet

run: build
	@$(BUILD)/src/app/luach

test: deps test-normal test-asan

test-normal:
	@$(CONFIGURE) -DLUACH_BUILD_TESTS=ON -DLUACH_BUILD_BENCH=ON -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) -- --quiet
	@QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	@$(CONFIGURE) -DLUACH_SANITIZE=ON -DLUACH_BUILD_TESTS=ON -S . -B $(ASAN_BUILD) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@QT_QPA_PLATFORM=offscreen ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Formatting and clang-tidy over the build of `make test` (scripts/lint).
lint:
	@scripts/install-deps lint
	@test -f $(BUILD)/compile_commands.json || $(MAKE) --no-print-directory deps test-normal
	@scripts/lint $(BUILD)

bench: deps test-normal
	@bench/run-benchmarks $(BUILD)

# Every fuzz target, built with clang, libFuzzer, ASan and UBSan, run for FUZZ_SECONDS each.
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 30
fuzz-smoke:
	@scripts/install-deps fuzz
	@CC=clang CXX=clang++ cmake -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUACH_WERROR=$(WERROR) \
	  -DLUACH_FUZZ=ON -DLUACH_SANITIZE=ON -DLUACH_BUILD_UI=OFF -DLUACH_BUILD_TESTS=OFF \
	  -DLUACH_BUILD_BENCH=OFF -S . -B $(FUZZ_BUILD) >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) -- --quiet
	@FUZZ_SECONDS=$(FUZZ_SECONDS) fuzz/run-smoke $(FUZZ_BUILD)

# Windows: the engine, luach-cli and the tests cross-built with mingw-w64 into
# build-windows/ and run under wine; luach-cli.exe must print what the native one prints.
WIN_BUILD ?= build-windows
test-windows:
	@scripts/install-deps run windows
	@test -f $(BUILD)/build.ninja || \
	  $(CONFIGURE) -DLUACH_BUILD_TESTS=OFF -DLUACH_BUILD_BENCH=OFF -S . -B $(BUILD) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target luach-cli -- --quiet
	@$(CONFIGURE) -DLUACH_BUILD_TESTS=ON -DLUACH_BUILD_BENCH=OFF \
	  --toolchain cmake/mingw-w64-x86_64.cmake -S . -B $(WIN_BUILD) >/dev/null
	@cmake --build $(WIN_BUILD) -j $(JOBS) -- --quiet
	@JOBS=$(JOBS) scripts/test-windows $(BUILD) $(WIN_BUILD)

# The Debian package: a Release build (Debian's hardening flags) installed under /usr by
# CPack into build-package/luach_<version>_amd64.deb, then lintian, the validators and the
# installed programs (scripts/check-package).
PACKAGE_BUILD ?= build-package
package:
	@scripts/install-deps package
	@rm -f $(PACKAGE_BUILD)/luach_*.deb
	@cmake -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DLUACH_WERROR=$(WERROR) \
	  -DLUACH_BUILD_TESTS=OFF -DLUACH_BUILD_BENCH=OFF -S . -B $(PACKAGE_BUILD) >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package -- --quiet
	@scripts/check-package $(PACKAGE_BUILD)/luach_*.deb

# What the last `cmake --install` of $(BUILD) put in place, and the folders that leaves empty.
uninstall:
	@cmake --build $(BUILD) --target uninstall
