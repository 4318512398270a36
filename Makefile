# Two commands for a new user: `make run` and `make test`. Both install what is missing first.
BUILD    ?= build
SANITIZE ?= OFF
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=

.PHONY: all deps configure build run test bench fuzz format package clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DQUIZZANO_SANITIZE=$(SANITIZE) $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/QuizzanE "$(abspath $(BUILD)/bin/examples/geography.tst)"

test: build
	@ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The Debian package of the system layout, in $(BUILD)/.
package: build
	@cmake --build $(BUILD) --target package

bench: build
	@bash scripts/bench.sh $(BUILD)

fuzz: deps
	@bash scripts/fuzz.sh

format:
	@find shared composer exam registrar tools tests bench packaging -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
