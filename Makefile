# make run     - install what is missing, build, play one floor headless (or open the window with a display);
#                its saves and settings live in $(BUILD)/run-data, apart from the player's own
# make test    - install what is missing, build from scratch, run every test suite
# make package - build the Debian package $(BUILD)/kro_<version>_<arch>.deb
# make sanitize - the suite again, built with the address and undefined-behaviour sanitizers
# make fuzz    - build the libFuzzer programs with clang and run each for FUZZ_SECONDS
# make gallery - render the pictures of every screen into docs/gallery/
BUILD ?= build
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
FUZZ_CXX ?= clang++-14

RUN_DATA ?= $(BUILD)/run-data

.PHONY: bootstrap configure build run test bench sanitize fuzz format-check tidy clean package gallery

bootstrap:
	bash scripts/bootstrap

configure: bootstrap
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(BUILD)/app/kro play --data-dir $(RUN_DATA); \
	else $(BUILD)/app/kro autoplay --floors 1 --data-dir $(RUN_DATA); fi

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

package: build
	cd $(BUILD) && cpack -G DEB

bench: build
	for b in $(BUILD)/bench/*_bench; do $$b; done

sanitize: bootstrap
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DKRO_SANITIZE=ON -DKRO_BUILD_BENCH=OFF
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	  ctest --output-on-failure -j $(JOBS) --timeout 900

fuzz: bootstrap
	cmake -S . -B $(BUILD)-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	  -DKRO_FUZZ=ON -DKRO_BUILD_TESTS=OFF -DKRO_BUILD_BENCH=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target kro_fuzzers
	bash fuzz/run $(BUILD)-fuzz $(FUZZ_SECONDS)

# Every tracked C++ file as .clang-format lays it out; prints the files that differ.
format-check: bootstrap
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# clang-tidy over the game's, content's and program's C++ files changed since TIDY_BASE (default: the last
# commit), with the checks of .clang-tidy.
TIDY_BASE ?= HEAD~1
tidy: configure
	@files=$$(git diff --name-only --diff-filter=d $(TIDY_BASE) -- 'src/*.cpp' 'content/*.cpp' 'app/*.cpp' 2>/dev/null); \
	if [ -z "$$files" ]; then echo "tidy: no C++ source changed since $(TIDY_BASE)"; exit 0; fi; \
	echo "$$files" | xargs -P $(JOBS) -n 1 clang-tidy -p $(BUILD) --quiet --warnings-as-errors='*'

# The README's pictures: every screen state of `kro snapshot --state`, into docs/gallery/.
gallery: build
	bash scripts/gallery $(BUILD)/app/kro docs/gallery

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz
