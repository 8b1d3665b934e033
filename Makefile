# Thin wrapper over CMake: `make run` builds and starts the main program
# (`make run ARGS=/transpl` the Polish-English translator), `make test`
# builds everything with sanitizers and runs every test with twice as many
# jobs as cores (the window-labelled ones a second time in random order, then
# the tsan-labelled ones alone in a ThreadSanitizer tree, then every fuzz
# target for TEST_FUZZ_SECONDS from its seeds), `make fuzz` builds
# the fuzz targets with clang and runs each for FUZZ_SECONDS (60 by default;
# FUZZ_TARGETS="entry reg_file" picks some), `make screenshots` renders
# windows offscreen to PNG files in $(BUILD)/screenshots (the English
# interface in $(BUILD)/screenshots/en): the options
# dialog's pages, the translator after translating a sample paragraph, the
# dictionary window showing an entry, the add-in configurator and the
# uninstaller, `make quality` prints the translation quality figures (the
# sentence regression corpus, the development sets). `make install` puts the
# programs (the uninstaller Purgana among them), add-in libraries, filter and
# dictionaries into PREFIX (one folder,
# ~/.local/opt/zendra by default) and lets the configurator record the
# installation for the user: the folder, menu and desktop entries, the add-in
# libraries' registration and the office converters.
JOBS ?= $(shell nproc)
# The suite runs with twice as many jobs as cores, so that it sees load.
TEST_JOBS ?= $(shell echo $$((2 * $$(nproc))))
# Compiler-cache entries are keyed by paths relative to the clone, so a fresh
# clone elsewhere reuses what an earlier build of the same sources compiled.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
BUILD ?= build
TEST_BUILD ?= build-test
TSAN_BUILD ?= build-tsan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?=
# The clang that `scripts/install-deps fuzz` installs.
FUZZ_CXX ?= clang++-14
# The short run of each fuzz target in `make test`, from a fixed seed so that
# a finding shows again.
TEST_FUZZ_SECONDS ?= 10

ARGS ?=
PREFIX ?= $(HOME)/.local/opt/zendra

.PHONY: deps run build install test bench fuzz fuzz-targets screenshots quality clean

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDRA_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

install: build
	cmake --install $(BUILD) --prefix "$(PREFIX)"

run: build
	$(BUILD)/translator/Zendra $(ARGS)

test: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENDRA_SANITIZE=ON -DZENDRA_BENCH=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	# Without a display the X11 tests run on a virtual one.
	cd $(TEST_BUILD) && $(if $(DISPLAY),,xvfb-run -a) ctest --output-on-failure -j $(TEST_JOBS)
	# The window tests again in random order, so that an order dependence shows.
	cd $(TEST_BUILD) && $(if $(DISPLAY),,xvfb-run -a) ctest --output-on-failure -j $(TEST_JOBS) \
	  -L window --schedule-random
	# The tsan-labelled tests alone, in a ThreadSanitizer tree.
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENDRA_TSAN=ON
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target tsan_tests
	cd $(TSAN_BUILD) && $(if $(DISPLAY),,xvfb-run -a) ctest --output-on-failure -L tsan
	# Every fuzz target with libFuzzer, shortly (the test tree replays the
	# seeds; this mutates them).
	$(MAKE) --no-print-directory fuzz-targets
	FUZZ_SECONDS=$(TEST_FUZZ_SECONDS) FUZZ_SEED=1 bash fuzz/run $(FUZZ_BUILD)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENDRA_TESTS=OFF -DZENDRA_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*_bench; do [ -x "$$b" ] && "$$b"; done; true

fuzz: deps fuzz-targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash fuzz/run $(FUZZ_BUILD) $(FUZZ_TARGETS)

# The fuzz targets and the libraries they link, nothing else of the tree.
fuzz-targets:
	bash scripts/install-deps fuzz
	cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) -DZENDRA_TESTS=OFF -DZENDRA_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

# The regression corpus's table per direction and the development sets'
# chrF++ by category (where ../shared/mt is there).
quality: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDRA_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target translate bundled_dictionaries
	bash scripts/quality $(BUILD)

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/translator/options/screenshots/options_screenshots $(BUILD)/screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/translator/screenshots/window_screenshots $(BUILD)/screenshots
	QT_QPA_PLATFORM=offscreen $(BUILD)/translator/options/screenshots/options_screenshots $(BUILD)/screenshots/en en
	QT_QPA_PLATFORM=offscreen $(BUILD)/translator/screenshots/window_screenshots $(BUILD)/screenshots/en en

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(TSAN_BUILD) build-bench $(FUZZ_BUILD)
