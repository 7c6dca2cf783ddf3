# Front to CMake. `make run` and `make test` install what is missing first.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps debug release run test bench clean

deps:
	@scripts/install-deps

debug: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)

release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: release
	build/release/klondike $(ARGS)

test: debug
	ctest --preset debug

bench: release
	@set -e; for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
