# Thin wrapper over the CMake presets: `make run` and `make test` do all the set-up.
PRESET ?= release
BUILD_DIR := build/$(PRESET)
# The system's python3, which carries the Debian modules the scripts use; another python3 may
# come first on PATH.
PYTHON := /usr/bin/python3

.PHONY: all deps test-deps configure build run test soak bench profile odds asan assets contact-sheet fonts format \
	tidy clean

all: build

# Only what building and running the game needs; the tests' tools come with `make test`.
deps:
	@bash scripts/setup-deps.sh run

test-deps:
	@bash scripts/setup-deps.sh test

configure: deps
	cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build --preset $(PRESET) --target enchant-emulator

run: build
	@bash scripts/run.sh $(BUILD_DIR)/enchant-emulator

# Everything, then the in-process suite again, built with AddressSanitizer and
# UndefinedBehaviorSanitizer.
test: test-deps configure
	cmake --build --preset $(PRESET)
	ctest --preset $(PRESET)
	$(MAKE) --no-print-directory asan
	ctest --preset asan

asan: test-deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan

# The long explorations with fresh seeds, each printed for a replay (ENCHANT_SEED=…): ten times
# the model sequences, the random-input storm and the statistics. Not part of `make test`. Their
# limits grow tenfold with them: QTest's for each test function (five minutes by default) and
# ctest's for each test.
soak: test-deps configure
	cmake --build --preset $(PRESET)
	ENCHANT_SOAK=1 ENCHANT_SEED=$$(od -An -N4 -tu4 /dev/urandom | tr -d ' ') QTEST_FUNCTION_TIMEOUT=3000000 \
		ctest --preset $(PRESET) -R '^(tst_model|tst_fairness|tst_odds|e2e_random_input)$$' --timeout 6000

# Desktop integration: install with the menu entry and icons, build the Debian package (and
# have lintian check it), or photograph both windows under a virtual X server for the README.
.PHONY: install uninstall package screenshots
PREFIX ?= /usr/local

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# What `make install` put below PREFIX, and the directories that leaves empty.
uninstall:
	cmake -DMANIFEST=$(BUILD_DIR)/install_manifest.txt -DPREFIX=$(PREFIX) -P cmake/uninstall.cmake

package: build
	@bash scripts/setup-deps.sh package
	@bash scripts/package.sh $(BUILD_DIR)

screenshots: build
	@bash scripts/setup-deps.sh screenshots
	$(PYTHON) scripts/xsession.py bash scripts/screenshots.sh $(BUILD_DIR)/enchant-emulator docs

# Start-up time, memory and idle CPU of the release build against a bare Qt window; not a test.
bench:
	@bash scripts/setup-deps.sh bench
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	$(PYTHON) scripts/xsession.py --no-wm bash bench/startup.sh build/bench

# What each step of start-up costs, in instructions counted by callgrind (README, "Benchmark").
profile:
	@bash scripts/setup-deps.sh bench
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	$(PYTHON) scripts/xsession.py --no-wm bash bench/profile.sh build/bench

# The exact odds of the game as tables and charts in docs/odds (README, "Odds").
odds: configure
	cmake --build --preset $(PRESET) --target enchant-odds
	$(BUILD_DIR)/tools/odds/enchant-odds docs/odds

assets:
	@bash scripts/setup-deps.sh pictures
	$(PYTHON) assets/generate.py

contact-sheet:
	@bash scripts/setup-deps.sh pictures
	$(PYTHON) assets/contact_sheet.py

# The embedded comic face, fetched with npm and merged again (assets/fonts/README.md).
fonts:
	@bash scripts/setup-deps.sh fonts
	bash scripts/fonts.sh

format:
	@bash scripts/setup-deps.sh format
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Each file with its own compile command: no batches, no precompiled headers (the tidy preset);
# only Qt's generated sources are built.
tidy:
	@bash scripts/setup-deps.sh tidy
	cmake --preset tidy >/dev/null
	cmake --build --preset tidy --target enchant_core_autogen enchant_tests_autogen tst_preload_autogen \
		enchant-emulator_autogen
	clang-tidy -p build/tidy --quiet $$(git ls-files '*.cpp')

clean:
	rm -rf build
