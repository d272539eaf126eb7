# Thin wrapper over the CMake presets: `make run` and `make test` do all the set-up.
PRESET ?= release
BUILD_DIR := build/$(PRESET)

.PHONY: all deps configure build run test bench profile odds asan assets contact-sheet format tidy clean

all: build

deps:
	@bash scripts/setup-deps.sh

configure: deps
	cmake --preset $(PRESET) >/dev/null

build: configure
	cmake --build --preset $(PRESET)

run: build
	@bash scripts/run.sh $(BUILD_DIR)/enchant-emulator

# Also runs the in-process suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test: build asan
	ctest --preset $(PRESET)
	ctest --preset asan -L inprocess

asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan

# Desktop integration: install with the menu entry and icons, build the Debian package (and
# have lintian check it), or photograph both windows under a virtual X server for the README.
.PHONY: install package screenshots
PREFIX ?= /usr/local

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	@bash scripts/package.sh $(BUILD_DIR)

screenshots: build
	bash scripts/with-xvfb.sh bash scripts/screenshots.sh $(BUILD_DIR)/enchant-emulator docs

# Start-up time, memory and idle CPU of the release build against a bare Qt window; not a test.
bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	bash bench/startup.sh build/bench

# What each step of start-up costs, in instructions counted by callgrind (README, "Benchmark").
profile: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench
	bash bench/profile.sh build/bench

# The exact odds of the game as tables and charts in docs/odds (README, "Odds").
odds: configure
	cmake --build --preset $(PRESET) --target enchant-odds
	$(BUILD_DIR)/tools/odds/enchant-odds docs/odds

# The drawing scripts need Debian's python3-cairo and python3-pil, which only the system
# interpreter sees; another python3 may come first on PATH.
assets:
	/usr/bin/python3 assets/generate.py

contact-sheet:
	/usr/bin/python3 assets/contact_sheet.py

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

tidy: configure
	clang-tidy -p $(BUILD_DIR) --quiet $$(git ls-files '*.cpp')

clean:
	rm -rf build
