# Thin wrapper over CMake: `make run` builds and starts the main program
# (`make run ARGS=/transpl` the Polish-English translator), `make test`
# builds everything with sanitizers and runs every test.
JOBS ?= $(shell nproc)
BUILD ?= build
TEST_BUILD ?= build-test

ARGS ?=

.PHONY: deps run build test bench clean

deps:
	bash scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDRA_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/translator/Zendra $(ARGS)

test: deps
	cmake -S . -B $(TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENDRA_SANITIZE=ON -DZENDRA_BENCH=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	# Without a display the X11 tests run on a virtual one.
	cd $(TEST_BUILD) && $(if $(DISPLAY),,xvfb-run -a) ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENDRA_TESTS=OFF -DZENDRA_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/*_bench; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf $(BUILD) $(TEST_BUILD) build-bench
