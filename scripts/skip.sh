# shellcheck shell=bash
# Sourced by the test scripts. A test that cannot run here ends with status 77,
# which ctest counts as skipped; a missing tool fails it instead under CI=true,
# so a missing install step cannot hide behind a green CI.

# skip REASON: this check does not apply here.
skip() {
  echo "SKIPPED: $*"
  exit 77
}

# missing REASON: a tool this check needs is not installed.
missing() {
  if [ "${CI:-}" = true ]; then
    echo "FAILED: $*; CI must run every check"
    exit 1
  fi
  skip "$@"
}
