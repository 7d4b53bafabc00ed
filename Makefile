# Entry points. `make run` starts the program, `make test` runs every test,
# `make bench` runs the benchmarks. Each installs what it needs first.

JOBS ?= $(shell nproc)
TEST_DIR := build/test
RUN_DIR := build/release
PROGRAM := $(RUN_DIR)/bin/Trevalinor

.PHONY: deps test run bench clean

deps:
	./scripts/install-deps.sh

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" \
	      -DTREVALINOR_SANITIZE=ON -DTREVALINOR_WERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure --timeout 600 -j $(JOBS)

$(RUN_DIR)/CMakeCache.txt:
	cmake -S . -B $(RUN_DIR) -DCMAKE_BUILD_TYPE=Release -DTREVALINOR_TESTS=OFF

run: deps $(RUN_DIR)/CMakeCache.txt
	cmake --build $(RUN_DIR) -j $(JOBS)
	@if [ -x $(PROGRAM) ]; then $(PROGRAM) $(FILE); \
	else echo "The program is not built yet: only its libraries are."; fi

bench: deps $(RUN_DIR)/CMakeCache.txt
	cmake --build $(RUN_DIR) -j $(JOBS)
	@set -e; for b in $(RUN_DIR)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; "$$b"; done

clean:
	rm -rf build
