# Front door. `make run` starts the designer, `make test` runs every test.
SHELL := /bin/bash
.DEFAULT_GOAL := run
NATIVE := $(wildcard CMakeLists.txt)
BUILD_DIR ?= build
JOBS ?= 2

.PHONY: deps build build-web build-native run test test-web test-native lint bench

deps:
	@scripts/install-deps.sh

build-web: deps
	npm run build

build-native: deps
ifneq ($(NATIVE),)
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release >/dev/null
	cmake --build $(BUILD_DIR) -j $(JOBS)
endif

build: build-web build-native

run: build
	@scripts/run.sh

lint: deps
	npx eslint .
	npx prettier --check .
	npx vue-tsc --noEmit -p tsconfig.json

test-native: build-native
ifneq ($(NATIVE),)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
endif

test-web: build-web
	npx vitest run

test: lint test-native test-web

bench: build
	@for b in bench/*/run.sh; do [ -x "$$b" ] && "$$b"; done; true
