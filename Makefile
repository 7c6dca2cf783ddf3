# Front to CMake. `make run` and `make test` install what is missing first.
JOBS ?= $(shell nproc)
ARGS ?=
# Extra CMake options for the configure step, e.g. CMAKE_ARGS=-DKLONDIKE_WERROR=ON
CMAKE_ARGS ?=

.PHONY: deps debug release run test bench clean

deps:
	@scripts/install-deps

debug: deps
	cmake --preset debug $(CMAKE_ARGS)
	cmake --build --preset debug -j $(JOBS)

release: deps
	cmake --preset release $(CMAKE_ARGS)
	cmake --build --preset release -j $(JOBS)

run: release
	build/release/klondike $(ARGS)

test: debug
	ctest --preset debug

bench: release
	@set -e; for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf build
