#!/usr/bin/env bash
# Builds the Debian packages from a built tree, unpacks them into a throw-away root and runs both
# programs from there, so a package that misses a file, a library or its maintainer scripts fails.
# Usage: packages_test.sh BUILD_DIR INSTALL_PREFIX
set -euo pipefail
build="$1"
prefix="${2#/}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -B "$scratch/packages" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack"; }
client=("$scratch"/packages/sylva_*.deb)
server=("$scratch"/packages/sylva-sync-server_*.deb)
[ -f "${client[0]}" ] || fail "no sylva package in $(ls "$scratch/packages")"
[ -f "${server[0]}" ] || fail "no sylva-sync-server package in $(ls "$scratch/packages")"

# The dependencies come from the libraries the programs and the map data module link, not from a
# hand-kept list.
depends="$(dpkg-deb -f "${client[0]}" Depends)"
for library in libqt6widgets6 libgdal libcurl libsodium qt6-qpa-plugins; do
  [[ "$depends" == *"$library"* ]] || fail "sylva does not depend on $library: $depends"
done
server_depends="$(dpkg-deb -f "${server[0]}" Depends)"
for library in libssl adduser libsodium; do
  [[ "$server_depends" == *"$library"* ]] || fail "sylva-sync-server does not depend on $library: $server_depends"
done
[[ "$server_depends" != *libqt6* ]] || fail "sylva-sync-server pulls in Qt: $server_depends"

# Listed whole first: grep -q ending the pipe early would make tar fail under pipefail.
control="$(dpkg-deb --ctrl-tarfile "${server[0]}" | tar -t)"
grep -qx './postinst' <<<"$control" || fail "the server package has no postinst: $control"
root="$scratch/root"
dpkg -x "${client[0]}" "$root"
dpkg -x "${server[0]}" "$root"
installed="$root/$prefix"
for file in bin/sylva lib/sylva/sylva-vector.so lib/sylva/sylva-editor.so bin/sylva-sync-server share/applications/sylva.desktop share/mime/packages/sylva.xml \
    share/icons/hicolor/scalable/apps/sylva.svg share/man/man1/sylva.1 share/man/man8/sylva-sync-server.8 \
    share/doc/sylva/README.md share/doc/sylva-sync-server/README.md lib/systemd/system/sylva-sync.service; do
  [ -e "$installed/$file" ] || fail "$file is not in the packages"
done
grep -q "^ExecStart=/$prefix/bin/sylva-sync-server serve" "$installed/lib/systemd/system/sylva-sync.service" ||
  fail "the unit does not start the packaged server"
grep -q '^MimeType=.*x-sylva-tile-bitmap' "$installed/share/applications/sylva.desktop" || fail "desktop entry MIME types"
xmllint --noout "$installed/share/mime/packages/sylva.xml" || fail "the MIME types file is not XML"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$installed/share/applications/sylva.desktop" || fail "the desktop entry is not valid"
fi
for page in "$installed"/share/man/man1/sylva.1 "$installed"/share/man/man8/sylva-sync-server.8; do
  command -v man >/dev/null || break
  warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null || true)"
  [ -z "$warnings" ] || fail "$page: $warnings"
done

# Run from an empty folder of its own, with a home of its own, so nothing of the checkout helps.
run="$scratch/run"
mkdir -p "$run/home"
cd "$run"
export HOME="$run/home"
help="$("$installed/bin/sylva" -help 2>&1)" || fail "sylva -help: $help"
[[ "$help" == *"-open <filename>"* ]] || fail "sylva -help printed: $help"
# A picture is painted by the editor module, which the installed program finds in its library folder.
tile="$scratch/tile"
mkdir -p "$tile"
cp "$(dirname "$0")/../../demo/011223200300303su.bmp" "$tile/"
render="$(cd "$tile" && "$installed/bin/sylva" -open 011223200300303su.bmp -render "$scratch/tile.png" 2>&1)" ||
  fail "sylva -render: $render"
[ -s "$scratch/tile.png" ] || fail "sylva -render wrote no picture"
server_help="$("$installed/bin/sylva-sync-server" --help 2>&1)" || fail "sylva-sync-server --help: $server_help"
[[ "$server_help" == *"sylva-sync-server serve --users FILE"* ]] || fail "sylva-sync-server --help printed: $server_help"
[ -z "$(ls -A "$run" | grep -v '^home$')" ] || fail "the runs wrote into their folder: $(ls -A "$run")"
echo "packages OK: $(basename "${client[0]}") $(basename "${server[0]}")"
