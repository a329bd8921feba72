#!/usr/bin/env bash
# The test command: installs what is missing, builds both trees and the release package, and runs
# every suite (host, Wine, end-to-end, the package). Ends with one line "N passed, N failed,
# N skipped" (each skip is listed with its reason); exits non-zero on any failure.
set -uo pipefail
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$repo/scripts/bootstrap.sh" || exit 1
"$repo/scripts/build.sh" || { echo "0 passed, 1 failed, 0 skipped"; exit 1; }
# The release zip, which the package test unpacks and starts; that test fails when it is missing.
"$repo/scripts/package.sh" --no-build >/dev/null || echo "the release package was not made" >&2

source "$repo/scripts/wine-env.sh"
korvel_wine_env
# One wineserver for the whole run, so that each test binary starts fast.
wineserver -p
trap 'wineserver -k >/dev/null 2>&1' EXIT
korvel_start_desktop || { echo "0 passed, 1 failed, 0 skipped"; exit 1; }

# Host tests run side by side; the Windows tests one at a time, since they share one desktop (focus,
# foreground, input) and one registry.
for tree in host win; do
  jobs=1
  [ "$tree" = host ] && jobs=$(nproc)
  rm -rf "$repo/build/$tree/test-reports"
  mkdir -p "$repo/build/$tree/test-reports"
  (cd "$repo/build/$tree" && ctest --output-on-failure -j "$jobs" \
      --output-junit "$repo/build/$tree/test-reports/ctest.xml")
done
python3 "$repo/scripts/summarise-tests.py" "$repo/build/host/test-reports" "$repo/build/win/test-reports"
