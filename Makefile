# make test   install what is missing, configure build/, build everything, run the tests
# make demo   build and run the demo (examples/demo.cpp), the schema printer (examples/schema.cpp), the
#             two-process mirror (examples/mirror.cpp), the generic printer (examples/reflect.cpp), and
#             the writer and the reader of the README (examples/writer.cpp, examples/reader.cpp)
# make bench  build the benchmarks, optimised, into build-bench/
# Elsewhere than Debian, install the tools yourself and skip the check: make test PACKAGES=

JOBS ?= $(shell nproc)
PACKAGES = cmake ninja-build g++ libgtest-dev libbenchmark-dev pkg-config $(EXTRA_PACKAGES)

.PHONY: test demo bench configure deps clean

test: configure
	ninja -C build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)

demo: configure
	ninja -C build -j $(JOBS) invryx-demo invryx-schema invryx-mirror invryx-reflect invryx-writer invryx-reader && \
	  ./build/invryx-demo && ./build/invryx-schema && ./build/invryx-mirror && ./build/invryx-reflect
	@echo; echo "The writer (examples/writer.cpp) and the reader (examples/reader.cpp), two processes:"
	@./examples/pair.sh build

bench: deps
	cmake --preset bench
	ninja -C build-bench -j $(JOBS) invryx-bench
	@echo "run ./build-bench/invryx-bench"

configure: deps
	cmake --preset default

# Installs the missing Debian packages when run as root where apt-get exists; otherwise names them.
deps:
	@missing=; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -z "$$missing" ]; then exit 0; fi; \
	if [ "$$(id -u)" = 0 ] && command -v apt-get >/dev/null; then \
	  export DEBIAN_FRONTEND=noninteractive; \
	  apt-get update && apt-get install -y --no-install-recommends $$missing; \
	else \
	  echo "missing packages:$$missing (on Debian: sudo apt-get install$$missing)" >&2; exit 1; \
	fi

clean:
	rm -rf build build-bench
