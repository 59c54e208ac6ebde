# Thin wrapper over CMake. `make run` and `make test` set up a fresh Debian or
# Ubuntu machine (scripts/bootstrap: the build set for build and run, the test
# set on top for test, lint and test-stress), configure, build, then run the
# window or the suite.
PREFIX ?= /usr/local
JOBS ?= $(shell nproc)

ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CMAKE_FLAGS += -DMORVANE_SANITIZE=ON -DMORVANE_BUILD_BENCH=OFF
else
BUILD ?= build
endif
ifeq ($(CI),true)
CMAKE_FLAGS += -DMORVANE_WERROR=ON
endif

.PHONY: all bootstrap bootstrap-test configure build test test-stress run install deb deb-clean-room test-release windows test-windows clean format lint

all: build

bootstrap:
	@scripts/bootstrap build

bootstrap-test:
	@scripts/bootstrap test

configure: bootstrap
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_INSTALL_PREFIX=$(PREFIX) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: bootstrap-test build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The display and valgrind tests, repeated under a load on every core.
STRESS_REPEAT ?= 10
test-stress: bootstrap-test build
	@scripts/stress-test $(BUILD) $(STRESS_REPEAT)

run: build
	@$(BUILD)/bin/Morvane

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian source and binary packages, the unit tests and lintian; results
# in build-deb/.
deb: bootstrap-test
	@scripts/build-deb build-deb

# The release and architecture of deb-clean-room and test-release: this
# machine's by default; RELEASE=bookworm, trixie, sid or Ubuntu's noble,
# ARCH=amd64 or i386.
RELEASE ?= $(shell sed -n 's/^VERSION_CODENAME=//p' /etc/os-release)
ARCH ?= $(shell dpkg --print-architecture)

# The same, as Debian would build it from nothing: a fresh chroot of RELEASE
# with only the Build-Depends, then lintian and autopkgtest. Run as root
# (it installs mmdebstrap itself); results in build-deb-clean-room/RELEASE-ARCH/.
deb-clean-room:
	@JOBS=$(JOBS) scripts/deb-clean-room build-deb-clean-room/$(RELEASE)-$(ARCH) $(RELEASE) $(ARCH)

# `make test` as a new user runs it on a fresh install of RELEASE (a chroot).
# Run as root; the log lands in build-release/RELEASE.log.
test-release:
	@scripts/test-release $(RELEASE) build-release/$(RELEASE).log

# Windows x64: the folder that runs as it is, the portable zip and the
# installer in build-windows/, cross-built in a Debian 13 chroot against a Qt
# for Windows that the first run builds and keeps in /var/cache/morvane
# (MORVANE_CACHE). Run as root. test-windows runs them under Wine on Xvfb.
windows:
	@JOBS=$(JOBS) scripts/windows-build build-windows

test-windows: bootstrap-test
	@scripts/test-windows build-windows

# With the one clang-format version of scripts/tool-version, as make lint.
format: bootstrap-test
	@git ls-files '*.cpp' '*.h' | xargs clang-format-$$(scripts/tool-version clang-format) -i

# clang-format --dry-run -Werror (that version) on the C++ sources,
# clang-tidy on engine/, cli/, app/ and tests/ with the compile commands of
# $(BUILD), shellcheck on the scripts.
lint: bootstrap-test
	@scripts/lint $(BUILD)

clean:
	@rm -rf build build-asan build-deb build-deb-clean-room build-release build-windows
