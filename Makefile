# Front door. `make run` starts the designer, `make test` runs every test.
SHELL := /bin/bash
.DEFAULT_GOAL := run
BUILD_DIR ?= build
JOBS ?= 2
FUZZ_SECONDS ?= 60
CMAKE_CONFIGURE := cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
# Our C++ sources, for the formatting check.
CPP_SOURCES = $(shell find . \( -path ./build -o -path ./node_modules -o -path ./dist \) -prune \
	-o \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \) -print)

.PHONY: deps gen build build-web build-native run test test-web test-native lint lint-cpp bench fuzz

deps:
	@scripts/install-deps.sh

# The cipher's WebAssembly module, embedded in runtime/cipher/generated/wasm.ts.
# Rebuilt only when the cipher sources or the key/IV change.
gen: deps
	@[ -f $(BUILD_DIR)/CMakeCache.txt ] || $(CMAKE_CONFIGURE)
	@cmake --build $(BUILD_DIR) --target paxelon_cipher_ts -j $(JOBS) >/dev/null

build-web: deps gen
	npm run build

# The desktop host and paxelon-cli embed the built front end (dist/).
build-native: deps build-web
	$(CMAKE_CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

build: build-web build-native

# The desktop window when there is a display, else the designer over HTTP.
run: build
	@BUILD_DIR=$(BUILD_DIR) scripts/run.sh

lint: deps gen lint-cpp
	npx eslint .
	npx prettier --check .
	npx vue-tsc --noEmit -p tsconfig.json

lint-cpp: deps
	$(if $(CPP_SOURCES),clang-format --dry-run -Werror $(CPP_SOURCES),@true)

test-native: build-native
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

test-web: build-web build-native gen
	npx vitest run

test: lint test-native test-web

bench: build
	@for b in bench/*/run.sh; do [ -x "$$b" ] && "$$b"; done; true

# Deciphering under libFuzzer with ASan/UBSan (clang), bounded in time; not CI.
fuzz: deps
	cmake -S . -B $(BUILD_DIR)/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DPAXELON_FUZZ=ON -DPAXELON_WASM=OFF >/dev/null
	cmake --build $(BUILD_DIR)/fuzz --target cipher_fuzz -j $(JOBS)
	mkdir -p $(BUILD_DIR)/fuzz/corpus
	$(BUILD_DIR)/fuzz/cipher/fuzz/cipher_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		$(BUILD_DIR)/fuzz/corpus
