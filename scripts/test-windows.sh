#!/usr/bin/env bash
# Builds Sylva for Windows (scripts/build-windows.sh), runs the core, GUI and process suites under
# Wine, checks that the batch chain writes the same tile and paints the same picture as the Linux
# build, and installs the installer silently under Wine to run the installed sylva.exe.
#
# Usage: scripts/test-windows.sh [LINUX_BUILD]   (a Linux build folder with sylva; default build/ci)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
linux_build=${1:-build/ci}
started=$SECONDS

SYLVA_WINDOWS_TESTS=ON scripts/build-windows.sh
build=build/windows/build
version=$(sed -n 's/^project(Sylva VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

scratch=$(mktemp -d)
cleanup() {
  WINEPREFIX=$scratch/wine wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A Wine prefix of this run's own; the DLLs of the build and Qt's plugins are found through the
# environment, which Wine hands to the programs it runs.
export WINEPREFIX=$scratch/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
winepath=""
while read -r dir; do winepath+="Z:${dir//\//\\};"; done <"$build/runtime-dirs.txt"
export WINEPATH=$winepath
prefix=$(head -1 "$build/runtime-dirs.txt")
prefix=${prefix%/bin}
export QT_PLUGIN_PATH="Z:${prefix//\//\\}\\plugins"
export QT_QPA_PLATFORM=offscreen
# The test programs run from the build folder, which has no share folder beside them: GDAL and PROJ
# take their data from the prefix.
export GDAL_DATA="Z:${prefix//\//\\}\\share\\gdal" PROJ_DATA="Z:${prefix//\//\\}\\share\\proj"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
"$wine" wineboot --init >/dev/null 2>&1
wineserver -w

echo "== suites under Wine"
# A failed suite does not stop the comparisons and the installer check; the run fails at its end.
suites_passed=1
ctest --test-dir "$build" --output-on-failure --timeout 900 -j "${SYLVA_JOBS:-$(nproc)}" || suites_passed=0

echo "== the same results as on Linux"
[ -x "$linux_build/sylva" ] || { echo "test-windows: no Linux build in $linux_build to compare with" >&2; exit 1; }
tile=011223200300303su.bmp
for side in linux windows; do
  mkdir -p "$scratch/$side"
  find demo -maxdepth 1 -type f -exec cp -t "$scratch/$side/" {} +
done
(cd "$scratch/linux" && "$root/$linux_build/sylva" -open "$PWD/$tile" -deleteVegs -autoveg -optimise -save &&
   "$root/$linux_build/sylva" -open "$PWD/$tile" -render "$PWD/tile.png")
# The packed program, with the fonts and qt.conf it ships with.
packed=$root/build/windows/Sylva-$version/sylva.exe
(cd "$scratch/windows" && "$wine" "$packed" -open "$tile" -deleteVegs -autoveg -optimise -save &&
   "$wine" "$packed" -open "$tile" -render tile.png)
agn=011223200300303an.agn
cmp "$scratch/linux/$agn" "$scratch/windows/$agn" || { echo "test-windows: the .agn files differ" >&2; exit 1; }
echo "same .agn bytes"
python3 - "$scratch/linux/tile.png" "$scratch/windows/tile.png" <<'EOF' ||
import sys, zlib, struct
def pixels(name):
    data = open(name, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', name
    pos, idat, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            header = body
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    width, height, depth, colour = struct.unpack('>IIBB', header[:10])
    channels = {2: 3, 6: 4, 0: 1, 4: 2}[colour]
    stride = width * channels * depth // 8
    raw = zlib.decompress(idat)
    rows, previous, bpp = [], bytearray(stride), max(1, channels * depth // 8)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b, c = previous[x], previous[x - bpp] if x >= bpp else 0
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, channels, b''.join(rows)
sys.exit(0 if pixels(sys.argv[1]) == pixels(sys.argv[2]) else 1)
EOF
  { echo "test-windows: the rendered pictures differ" >&2; exit 1; }
echo "same rendered pixels"

echo "== the installer"
"$wine" "build/windows/Sylva-$version-setup.exe" /S
wineserver -w
folder=$("$wine" cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')\\Programs\\Sylva
env -u WINEPATH -u QT_PLUGIN_PATH "$wine" "$folder\\sylva.exe" -help | grep -q "Usage:" ||
  { echo "test-windows: the installed sylva.exe -help did not print its usage" >&2; exit 1; }
echo "installed sylva.exe runs"
"$wine" "$folder\\Uninstall.exe" /S
wineserver -w
unix_folder=$(winepath -u "$folder" 2>/dev/null || true)
if [ -z "$unix_folder" ] || [ -e "$unix_folder/sylva.exe" ]; then
  echo "test-windows: the uninstaller left sylva.exe behind" >&2
  exit 1
fi
echo "the uninstaller removed it"
[ $suites_passed -eq 1 ] || { echo "test-windows: suites failed under Wine (above)" >&2; exit 1; }
echo "test-windows: passed in $((SECONDS - started)) s"
