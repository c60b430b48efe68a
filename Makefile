# The two everyday commands: `make run` builds and starts the clock,
# `make test` builds and runs the whole test suite. Both first install any
# Debian packages that are missing.
.PHONY: run test deps build-release build-debug clean

deps:
	./scripts/install-deps.sh

build-release: deps
	cmake --preset release
	cmake --build --preset release

build-debug: deps
	cmake --preset debug
	cmake --build --preset debug

run: build-release
	./build/release/src/tavrolo

test: build-debug
	ctest --preset debug

clean:
	rm -rf build
