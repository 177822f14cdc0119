#!/usr/bin/env bash
# Builds the Debian package with scripts/package.sh (a Release build in its
# own folder) and checks it: its name and control fields, library
# dependencies from dpkg-shlibdeps, no lintian error, and exactly the files
# that cmake --install puts in place. Slow, so scripts/test.sh runs it once
# after the main tests rather than ctest.
#
#   tests/install/package_test.sh [build-dir]    (default: build-package)
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
source "$here/common.sh"
build=${1:-$root/build-package}

deb=$("$root/scripts/package.sh" "$build" | tail -n 1) || { echo "FAIL: scripts/package.sh" >&2; exit 1; }
[[ -f $deb ]] || { echo "FAIL: no package at '$deb'" >&2; exit 1; }
app_id=$(sed -n 's/^EH_APP_ID:STRING=//p' "$build/CMakeCache.txt")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
echo "package: $deb"

eh_expect "package file name" "$(basename "$deb")" "eighthouse_${version}-1_$(dpkg --print-architecture).deb"
field() { dpkg-deb -f "$deb" "$1"; }
eh_expect "Package" "$(field Package)" eighthouse
eh_expect "Version" "$(field Version)" "${version}-1"
eh_expect "Section" "$(field Section)" education
[[ -n $(field Maintainer) ]] || eh_fail "no Maintainer"
[[ $(field Description) == *$'\n'* ]] || eh_fail "the Description has no long text"
# dpkg-shlibdeps found the Qt libraries the two programs link.
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libc6; do
    [[ $(field Depends) == *"$library"* ]] || eh_fail "Depends lacks $library: $(field Depends)"
done

# lintian: no error (warnings are reported, not failed).
lintian_log=$(lintian --tag-display-limit 0 "$deb" 2>&1)
lintian_status=$?
echo "lintian: $(grep -c '^E:' <<<"$lintian_log") error(s), $(grep -c '^W:' <<<"$lintian_log") warning(s), $(grep -c '^I:' <<<"$lintian_log") info(s)"
[[ -n $lintian_log ]] && echo "$lintian_log"
grep -q '^E:' <<<"$lintian_log" && eh_fail "lintian reports errors"
((lintian_status == 0 || lintian_status == 2)) || eh_fail "lintian exited with $lintian_status"

# The package holds exactly the installed files (directories aside).
diff -u <(eh_expected_files "$app_id" | sort) \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort) \
    || eh_fail "the package's files differ from the expected list (- expected, + packaged)"
[[ $(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $2 }' | sort -u) == root/root ]] \
    || eh_fail "files in the package are not owned by root"

# The packaged programs run.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
eh_expect "packaged eighthouse-cli --version" "$("$unpacked/usr/bin/eighthouse-cli" --version)" \
    "eighthouse-cli (Zephyr Eight House Feng Shui) $version"

eh_finish
