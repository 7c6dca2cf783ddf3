# Front to CMake. `make run` and `make test` install what is missing first.
# Compile jobs, and tests run at once by `make test`.
JOBS ?= $(shell nproc)
ARGS ?=
# Extra CMake options for the configure step, e.g. CMAKE_ARGS=-DKLONDIKE_WERROR=ON
CMAKE_ARGS ?=
# `make fuzz`: seconds each fuzz target runs, and how many run at once.
FUZZ_SECONDS ?= 60
FUZZ_JOBS ?= 4
FUZZ_DIR := build/fuzz

.PHONY: deps debug release run test bench fuzz clean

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
	ctest --preset debug -j $(JOBS)

bench: release
	@set -e; for b in build/release/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

# Builds the libFuzzer targets of tests/fuzz (clang) and runs each for FUZZ_SECONDS, FUZZ_JOBS at a time,
# from its committed seeds; what they add to the corpus stays in $(FUZZ_DIR)/corpus, and an input that
# fails is kept as $(FUZZ_DIR)/findings/<target>-crash-... (replay it: $(FUZZ_DIR)/tests/fuzz/<target> FILE).
fuzz:
	@scripts/install-deps fuzz
	cmake --preset fuzz $(CMAKE_ARGS)
	cmake --build --preset fuzz -j $(JOBS)
	@mkdir -p $(FUZZ_DIR)/findings
	@ls tests/fuzz/corpus | xargs -P $(FUZZ_JOBS) -I{} sh -c '\
	  mkdir -p $(FUZZ_DIR)/corpus/{}; \
	  if $(FUZZ_DIR)/tests/fuzz/{} -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	      -artifact_prefix=$(FUZZ_DIR)/findings/{}- $(FUZZ_DIR)/corpus/{} tests/fuzz/corpus/{} >$(FUZZ_DIR)/{}.log 2>&1; \
	  then echo "{}: $$(grep -h stat::number_of_executed_units $(FUZZ_DIR)/{}.log | tr -s " ")"; \
	  else echo "{}: FAILED, see $(FUZZ_DIR)/{}.log"; exit 1; fi'

clean:
	rm -rf build
