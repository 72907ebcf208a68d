# The README's commands. Each target configures its own build tree, so the
# release program, the tests and the sanitizer build never share objects.
BUILD      ?= build
CMAKE      ?= cmake
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
FUZZ_SECONDS ?= 60
# Our own targets treat warnings as errors; a plain `cmake` configure does not.
WERROR     ?= ON
CONFIGURE  := $(CMAKE) $(GENERATOR) -DSOLARGEOM_WERROR=$(WERROR)
# Where `make install` puts the program (CMAKE_INSTALL_PREFIX), and the staging
# root in front of it, for packagers.
PREFIX     ?= /usr/local
DESTDIR    ?=

.PHONY: run build test test-clang sanitize proof math-sweep format-check format bench fuzz install package dist clean help

help:
	@echo "make run         build the program (Release) and start it"
	@echo "make build       build the programs and manual pages (Release): $(BUILD)/release/driver/solargeom"
	@echo "make test        build and run every test"
	@echo "make test-clang  build with clang++ and run every test but the proof's part"
	@echo "make sanitize    build with AddressSanitizer and UBSan and run every test but the proof's part"
	@echo "make proof       prove the short road of 32-bit F fields on every real (some 30 CPU-minutes)"
	@echo "make math-sweep  hold the math functions to MPFR on many more arguments (minutes)"
	@echo "make format-check  check the code's layout against .clang-format (clang-format 14)"
	@echo "make format      lay the code out as .clang-format says"
	@echo "make bench       build and run the benchmarks; fails when one misses its goal"
	@echo "                 (BENCH_ONCE=1: one short pass, no timing goal judged)"
	@echo "make fuzz        build the fuzz targets with clang (and run them briefly)"
	@echo "make install     install the programs, manual pages, documents and examples"
	@echo "                 under PREFIX (now $(PREFIX)), staged under DESTDIR if set"
	@echo "make package     build a Debian package (.deb) in $(BUILD)/package"
	@echo "make dist        the release tarball of the last commit and its SHA-256, in $(BUILD)/dist"
	@echo "make clean       remove the build trees"
	@echo "make help        show this list"

build:
	$(CONFIGURE) -S . -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release -DSOLARGEOM_TESTS=OFF
	$(CMAKE) --build $(BUILD)/release -j $(JOBS)

run: build
	./$(BUILD)/release/driver/solargeom

test:
	$(CONFIGURE) -S . -B $(BUILD)/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLARGEOM_TESTS=ON
	$(CMAKE) --build $(BUILD)/test -j $(JOBS)
	cd $(BUILD)/test && ctest --output-on-failure -j $(JOBS)

# The same tests built by clang++, which must build the product too; the
# proof's part (ctest -L proof), which make test runs, is left out here and
# under the sanitizers.
test-clang:
	CXX=clang++ $(CONFIGURE) -S . -B $(BUILD)/clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLARGEOM_TESTS=ON
	$(CMAKE) --build $(BUILD)/clang -j $(JOBS)
	cd $(BUILD)/clang && ctest --output-on-failure -j $(JOBS) -LE proof

sanitize:
	$(CONFIGURE) -S . -B $(BUILD)/sanitize -DCMAKE_BUILD_TYPE=Debug -DSOLARGEOM_TESTS=ON -DSOLARGEOM_SANITIZE=ON
	$(CMAKE) --build $(BUILD)/sanitize -j $(JOBS)
	cd $(BUILD)/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS) -LE proof

# The whole proof of the short road to the F text of a 32-bit real, on every
# finite real at every count of decimals it serves; CI runs a part of it
# (ctest -L proof, tools/CMakeLists.txt).
proof:
	$(CONFIGURE) -S . -B $(BUILD)/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLARGEOM_TESTS=ON
	$(CMAKE) --build $(BUILD)/test -j $(JOBS) --target float_fixed_proof
	./$(BUILD)/test/tools/float_fixed_proof $(JOBS)

# The correctly rounded math functions against MPFR on MATH_SWEEP_FACTOR
# times the random arguments the tests give them.
MATH_SWEEP_FACTOR ?= 20
math-sweep:
	$(CONFIGURE) -S . -B $(BUILD)/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLARGEOM_TESTS=ON
	$(CMAKE) --build $(BUILD)/test -j $(JOBS) --target solar_tests
	ROUNDED_MATH_SWEEP_FACTOR=$(MATH_SWEEP_FACTOR) ./$(BUILD)/test/tests/solar_tests --gtest_filter='*RoundedMath*'

# The code's layout, as .clang-format describes it.
format-check:
	tools/check_format.sh

format:
	tools/check_format.sh --fix

# `make bench BENCH_ONCE=1`: one short pass of everything, the figures printed
# and no timing goal judged, so that a busy machine (CI) checks that the
# benchmarks run without failing on their goals.
BENCH_ONCE ?=
BENCH_SCRIPT_FLAGS := $(if $(BENCH_ONCE),--once)
BENCH_PROGRAM_FLAGS := $(if $(BENCH_ONCE),--benchmark_min_time=0.01)

bench:
	$(CONFIGURE) -S . -B $(BUILD)/bench -DCMAKE_BUILD_TYPE=Release -DSOLARGEOM_TESTS=OFF -DSOLARGEOM_BENCH=ON
	$(CMAKE) --build $(BUILD)/bench -j $(JOBS)
	for b in $(BUILD)/bench/bench/bench_*; do [ -x "$$b" ] && "$$b" $(BENCH_PROGRAM_FLAGS); done
	# Every script runs even when one misses its goal; make fails at the end.
	# OLD_TABLE=path/to/an/earlier/solargeom-table adds the side-by-side run.
	missed=0; \
	for script in instructions end_to_end start_up companions day_tables; do \
	  bench/$$script.sh $(BENCH_SCRIPT_FLAGS) $(BUILD)/bench $$([ $$script = companions ] && echo "$(OLD_TABLE)") || missed=1; \
	done; \
	exit $$missed

fuzz:
	CXX=clang++ $(CONFIGURE) -S . -B $(BUILD)/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLARGEOM_TESTS=OFF -DSOLARGEOM_FUZZ=ON
	$(CMAKE) --build $(BUILD)/fuzz -j $(JOBS)
	mkdir -p $(BUILD)/fuzz/free_form_corpus
	./$(BUILD)/fuzz/tests/fuzz_free_form/free_form_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  $(BUILD)/fuzz/free_form_corpus tests/fuzz_free_form/corpus
	mkdir -p $(BUILD)/fuzz/dialogue_corpus
	./$(BUILD)/fuzz/tests/fuzz_dialogue/dialogue_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  -dict=tests/fuzz_dialogue/dialogue.dict $(BUILD)/fuzz/dialogue_corpus tests/fuzz_dialogue/corpus
	mkdir -p $(BUILD)/fuzz/companion_corpus
	./$(BUILD)/fuzz/tests/fuzz_companions/companion_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=4096 \
	  $(BUILD)/fuzz/companion_corpus tests/fuzz_companions/corpus
	mkdir -p $(BUILD)/fuzz/horizon_corpus
	./$(BUILD)/fuzz/tests/fuzz_horizon/horizon_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=8192 \
	  $(BUILD)/fuzz/horizon_corpus tests/fuzz_horizon/corpus

# Everything that is installed is built first: the install step builds nothing.
install:
	$(CONFIGURE) -S . -B $(BUILD)/release -DCMAKE_BUILD_TYPE=Release -DSOLARGEOM_TESTS=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	$(CMAKE) --build $(BUILD)/release -j $(JOBS)
	DESTDIR="$(DESTDIR)" $(CMAKE) --install $(BUILD)/release

# A tree of its own, installed under /usr inside the package.
package:
	$(CONFIGURE) -S . -B $(BUILD)/package -DCMAKE_BUILD_TYPE=Release -DSOLARGEOM_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
	$(CMAKE) --build $(BUILD)/package -j $(JOBS)
	cd $(BUILD)/package && cpack -G DEB
	@ls $(BUILD)/package/*.deb

# The release tarball, as a distribution takes it: the committed tree of HEAD
# (git archive, so nothing that is not committed) under solargeom-VERSION/,
# without debian/ (the Debian packaging, which the source package adds),
# every time stamp the commit's and every mode 0644 or 0755 whatever the
# git configuration, gzip'd with no name or time stamp of its own: the same
# commit gives the same bytes, anywhere and at any time. Its SHA-256 is
# written beside it.
VERSION := $(shell sed -n 's/^project.solargeom VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
DIST    := solargeom-$(VERSION).tar

dist:
	@git diff-index --quiet HEAD -- 2>/dev/null || echo "make dist: uncommitted changes are not in the tarball" >&2
	mkdir -p $(BUILD)/dist
	rm -f $(BUILD)/dist/$(DIST) $(BUILD)/dist/$(DIST).gz $(BUILD)/dist/$(DIST).gz.sha256
	git -c tar.umask=0022 archive --format=tar --prefix=solargeom-$(VERSION)/ -o $(BUILD)/dist/$(DIST) \
	    HEAD -- . ':(exclude)debian'
	gzip -9 -n $(BUILD)/dist/$(DIST)
	cd $(BUILD)/dist && sha256sum $(DIST).gz > $(DIST).gz.sha256
	@cat $(BUILD)/dist/$(DIST).gz.sha256

clean:
	rm -rf $(BUILD)
