#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake/Uninstall.cmake after an install into a private prefix: nothing of ours is left,
# neither a file nor an emptied folder, while another program's files in the folders we
# share stay, with their folders. A second run finds nothing to do and succeeds.
#   tests/packaging/uninstall_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=${1:?the source tree}
build=${2:?the build tree}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "uninstall: $*" >&2; exit 1; }

foreign=(bin/other-program share/applications/other.desktop
         share/icons/hicolor/48x48/apps/other.png share/man/man1/.other)
for f in "${foreign[@]}"; do mkdir -p "$(dirname "$prefix/$f")"; echo other >"$prefix/$f"; done
before=$(cd "$prefix" && find . -mindepth 1 | sort)

# The component install keeps its own manifest, so the build's record of a real install
# stays as it was.
cmake --install "$build" --prefix "$prefix" --component Unspecified >/dev/null
manifest=$build/install_manifest_Unspecified.txt
[[ $(cat "$build/install_prefix_Unspecified.txt") == "$prefix" ]] || fail "the kept prefix is not $prefix"
[[ -x $prefix/bin/luach-cli && -d $prefix/share/luach ]] || fail "the install put nothing in place"
[[ $(wc -l <"$manifest") -ge 10 ]] || fail "a short manifest: $(cat "$manifest")"

uninstall=(cmake -DMANIFEST="$manifest" -DPREFIX_FILE="$build/install_prefix_Unspecified.txt"
           -P "$src/cmake/Uninstall.cmake")
"${uninstall[@]}" >/dev/null
after=$(cd "$prefix" && find . -mindepth 1 | sort)
[[ $after == "$before" ]] || fail "the prefix differs from before the install (< before, > after):
$(diff <(echo "$before") <(echo "$after"))"
for f in "${foreign[@]}"; do [[ $(cat "$prefix/$f") == other ]] || fail "$f was touched"; done

"${uninstall[@]}" >/dev/null || fail "a second run failed"
[[ $(cd "$prefix" && find . -mindepth 1 | sort) == "$before" ]] || fail "a second run changed the prefix"
echo "uninstall: ok ($(wc -l <"$manifest") files)"
