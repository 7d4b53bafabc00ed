# Entry points. `make run` starts the program, `make test` runs every test,
# `make bench` runs the benchmarks. Each installs what it needs first.

JOBS ?= $(shell nproc)
TEST_DIR := build/test
TEST_RELEASE_DIR := build/test-release
RUN_DIR := build/release
PROGRAM := $(RUN_DIR)/bin/Trevalinor
# A new build tree uses Ninja; one configured before keeps its generator.
GENERATOR = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)

.PHONY: deps format-check test run bench clean

deps:
	./scripts/install-deps.sh

# Every tracked C++ source must match .clang-format: lists the files that do not.
format-check: deps
	@files=$$(git ls-files -z '*.cpp' '*.h' | xargs -0 -r clang-format --dry-run -Werror 2>&1 | \
	  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u); \
	if [ -n "$$files" ]; then \
	  echo "Not formatted as .clang-format says (fix with clang-format -i):"; echo "$$files"; exit 1; \
	fi

test: deps format-check
	# The benchmarks are built (and run by `make bench`) optimised only.
	cmake -S . -B $(TEST_DIR) $(call GENERATOR,$(TEST_DIR)) -DCMAKE_BUILD_TYPE=Debug \
	      -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DTREVALINOR_SANITIZE=ON -DTREVALINOR_WERROR=ON \
	      -DTREVALINOR_BENCH=OFF
	cmake --build $(TEST_DIR) -j $(JOBS)
	# One rerun of a failed program: the leak checker's own thread-stopping
	# tracer now and then dies at exit on a loaded machine ("Tracer caught signal").
	cd $(TEST_DIR) && ctest --output-on-failure --timeout 600 -j $(JOBS) --repeat until-pass:2
	# The same programs optimised as `make run` builds them and without
	# sanitizers, warnings as errors here too: a fault that shows only when
	# optimised, or only in another order of the cases, cannot hide.
	cmake -S . -B $(TEST_RELEASE_DIR) $(call GENERATOR,$(TEST_RELEASE_DIR)) \
	      -DCMAKE_BUILD_TYPE=Release -DTREVALINOR_WERROR=ON
	cmake --build $(TEST_RELEASE_DIR) -j $(JOBS)
	cd $(TEST_RELEASE_DIR) && ctest --output-on-failure --timeout 600 -j $(JOBS)

$(RUN_DIR)/CMakeCache.txt:
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTREVALINOR_TESTS=OFF

# FILE=path opens a data file at start. Without a display the program cannot
# show itself: say how to see it instead.
run: deps $(RUN_DIR)/CMakeCache.txt
	cmake --build $(RUN_DIR) -j $(JOBS)
	@if [ -z "$${DISPLAY}$${WAYLAND_DISPLAY}" ]; then \
	  echo "No display here (DISPLAY and WAYLAND_DISPLAY unset): see the program with scripts/screenshot.sh -o trevalinor.png $(PROGRAM)"; \
	  exit 1; fi
	$(PROGRAM) $(FILE)

bench: deps $(RUN_DIR)/CMakeCache.txt
	cmake --build $(RUN_DIR) -j $(JOBS)
	@set -e; for b in $(RUN_DIR)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; echo "== $$b"; "$$b"; done

clean:
	rm -rf build
