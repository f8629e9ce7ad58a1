# make run   installs what is missing, builds, and starts Nidoteca on its database
# make test  installs what is missing, builds, and runs every test
# make test-asan  every test again, under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)
# make demo  replaces nothing: writes a demonstration aviary to build/demo.db
# make bench runs every benchmark and prints one table (not part of make test)

BUILD ?= build
# The sanitizer build lives beside the ordinary one and never shares its folder.
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := cmake g++ make pkg-config ccache ninja-build mold \
	qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev libgl1-mesa-dev libvulkan-dev \
	libsqlcipher-dev libssl-dev poppler-utils fonts-dejavu-core libbenchmark-dev xvfb xauth \
	dpkg-dev file desktop-file-utils appstream \
	libxlsxwriter-dev libminizip-dev libqrencode-dev zbar-tools python3 \
	libical-dev python3-icalendar \
	qt6-l10n-tools qt6-tools-dev qt6-translations-l10n \
	qt6-httpserver-dev qt6-websockets-dev chromium chromium-driver python3-selenium

PREFIX ?= /usr/local

.PHONY: all deps configure build run test build-asan test-asan demo install package clean bench

all: build

deps:
	@missing=""; \
	for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = "0" ]; then \
	    echo "Installing:$$missing"; \
	    apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Please run:"; echo "  sudo apt-get install$$missing"; exit 1; \
	  fi; \
	fi

# Ninja, unless the folder was configured before with another generator.
GENERATOR ?= Ninja
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G "$(GENERATOR)")

# Line tables only (-g1): backtraces and profiles keep their files and lines,
# and the build takes a sixth less than with full debugging information
# (configure with -DCMAKE_BUILD_TYPE=Debug to step through the code).
configure: deps
	cmake -S . -B $(BUILD) $(call generator,$(BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: starting under Xvfb (xvfb-run). Set DISPLAY to see the window."; \
	  cd $(BUILD)/bin && xvfb-run -a ./nidoteca; \
	else \
	  cd $(BUILD)/bin && ./nidoteca; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Installs under PREFIX (/usr/local unless given: make install PREFIX=/opt/nidoteca).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# A Debian package in $(BUILD)/: apt install ./$(BUILD)/nidoteca_*.deb
package: build
	cd $(BUILD) && cpack -G DEB
# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# -Og with line tables: a sanitized file compiles in a third to two fifths less
# time than at -O1, and the reports still point at the line.
build-asan: deps
	cmake -S . -B $(ASAN_BUILD) $(call generator,$(ASAN_BUILD)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNIDOTECA_SANITIZE=ON \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-Og -g1 -DNDEBUG"
	cmake --build $(ASAN_BUILD) -j$(JOBS)

test-asan: build-asan
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# make bench  runs every benchmark of bench/ and prints one table of them all
# (never part of make test). The 100 000-bird aviary they share is written to
# BENCH_DB the first time and reused; the reports are kept in $(BUILD)/bench-logs.
# The main operations run again at 10 000 and 1 000 000 birds for the growth
# table (GROWTH_SIZES= leaves it out); those aviaries are written beside BENCH_DB.
BENCH_DB ?= $(BUILD)/bench-data/demo.db
GROWTH_SIZES ?= 10000 1000000
bench: build
	GROWTH_SIZES="$(GROWTH_SIZES)" GROWTH_DIR="$(dir $(abspath $(BENCH_DB)))" \
	  bench/run-benchmarks.sh $(BUILD)/bench $(abspath $(BENCH_DB)) $(BUILD)/bench-logs $(BENCHES)

demo: build
	$(BUILD)/bin/nidoteca-admin demo --birds 300 --seasons 3 $(BUILD)/demo.db

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
