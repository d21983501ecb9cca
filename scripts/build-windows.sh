#!/usr/bin/env bash
# Cross-builds Sylva for Windows x86-64 on Debian: the MinGW-w64 toolchain and Wine come from apt,
# every library Sylva links is built from Debian's own source package into a prefix cached outside
# the checkout, then Sylva itself is built and packed as a zip and an NSIS installer.
#
# Usage: scripts/build-windows.sh [--deps-only]
#   SYLVA_DEPS_JOBS  parallel jobs for the dependencies (default: the number of CPUs)
#   SYLVA_JOBS       parallel jobs for Sylva (default: the number of CPUs)
#   SYLVA_WINDOWS_TESTS=ON  builds the test suites too (scripts/test-windows.sh runs them)
# Output: build/windows/Sylva-<version>-win64.zip and build/windows/Sylva-<version>-setup.exe
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

deps_only=0
[ "${1:-}" = "--deps-only" ] && deps_only=1
deps_jobs=${SYLVA_DEPS_JOBS:-$(nproc)}
jobs=${SYLVA_JOBS:-$(nproc)}

fail() { echo "build-windows: $*" >&2; exit 1; }

# ---- host packages ----------------------------------------------------------------------
host_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev
  wine wine64 nsis zip dpkg-dev xz-utils librsvg2-bin
  cmake ninja-build pkg-config make perl tcl sqlite3 autoconf automake libtool
  # Qt's moc, rcc and uic for the cross build come from Debian's own Qt of the same version.
  qt6-base-dev qt6-base-dev-tools
  # Header-only libraries are taken from Debian's packages as they are.
  libstb-dev libcpp-httplib-dev
)
missing=()
for p in "${host_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq || fail "apt-get update failed"
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    || fail "could not install the host packages: ${missing[*]}"
fi

# ---- Debian source packages through an APT configuration of our own ---------------------
# The system's sources are never changed: a private source list with deb-src lines, a private
# state folder for its package lists, and an empty parts folder so no other list is read.
cache=${XDG_CACHE_HOME:-$HOME/.cache}/sylva
apt_dir=$cache/windows-apt
sources_dir=$cache/windows-sources
mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts" "$apt_dir/cache/archives/partial" "$sources_dir"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
cat >"$apt_dir/sources.list" <<EOF
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main
EOF
apt_private=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "APT::Sandbox::User=root")
apt-get "${apt_private[@]}" update -qq || fail "apt-get update of the private source list failed"

source_packages=(libsodium sqlite3 expat geos proj curl openssl googletest gdal qt6-base)
declare -A version
for p in "${source_packages[@]}"; do
  v=$(apt-cache "${apt_private[@]}" showsrc "$p" | awk '/^Version:/{print $2}' | sort -V | tail -1)
  [ -n "$v" ] || fail "Debian has no source package '$p' in the private source list"
  version[$p]=$v
done

recipe_hash=$( { cat scripts/windows/deps.sh cmake/windows-x86_64.cmake; for p in "${source_packages[@]}"; do echo "$p ${version[$p]}"; done; } \
  | sha256sum | cut -c1-16)
prefix=$cache/windows-$recipe_hash
export SYLVA_WINDOWS_PREFIX=$prefix

host=x86_64-w64-mingw32
export CC=$host-gcc-posix CXX=$host-g++-posix

# The recipe of the prefix lives in its own file: its text is part of the prefix's name.
# shellcheck source=windows/deps.sh
source scripts/windows/deps.sh
qt_hash=$( { declare -f build_qt cmake_dep; cat cmake/windows-x86_64.cmake; echo "${version[qt6-base]}"; } | sha256sum | cut -c1-16)
qt_prefix=$cache/windows-qt-$qt_hash

[ -f "$prefix/.complete" ] || build_deps
[ $deps_only -eq 1 ] && exit 0

# ---- Sylva for Windows ------------------------------------------------------------------
version=$(sed -n 's/^project(Sylva VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
out=build/windows
build=$out/build
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-x86_64.cmake" \
  -DSYLVA_WERROR=ON -DSYLVA_SERVER=OFF -DSYLVA_BENCH=OFF -DSYLVA_TESTS="${SYLVA_WINDOWS_TESTS:-OFF}" "${launcher[@]}"
cmake --build "$build" -j "$jobs"

# The folders Wine looks in for the DLLs of the build: the prefix and the tool chain's run time.
runtime_dirs=("$prefix/bin" "$(dirname "$($CXX -print-file-name=libstdc++-6.dll)")"
              "$(dirname "$($CXX -print-file-name=libwinpthread-1.dll)")" /usr/$host/lib)
printf '%s\n' "${runtime_dirs[@]}" >"$build/runtime-dirs.txt"

# Every DLL a program needs that Windows itself does not have, found by following the imports.
dll_closure() {
  local -A seen=()
  local queue=("$@") file dll dir
  while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
      [ -n "${seen[${dll,,}]:-}" ] && continue
      for dir in "${runtime_dirs[@]}"; do
        if [ -f "$dir/$dll" ]; then
          seen[${dll,,}]=1
          echo "$dir/$dll"
          queue+=("$dir/$dll")
          break
        fi
      done
    done < <($host-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
  done
}

stage=$out/Sylva-$version
rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/share" "$stage/demo"
# The map data and editor modules are loaded from beside sylva.exe on first use.
cp "$build/sylva.exe" "$build/sylva-vector.dll" "$build/sylva-editor.dll" "$stage/"
# The windows platform for the editor; offscreen for the batch command line's -render, which needs
# no display.
cp "$prefix/plugins/platforms/qwindows.dll" "$prefix/plugins/platforms/qoffscreen.dll" "$stage/platforms/"
cp "$prefix/plugins/styles/"*.dll "$stage/styles/" 2>/dev/null || true
dll_closure "$stage/sylva.exe" "$stage/sylva-vector.dll" "$stage/sylva-editor.dll" "$stage/platforms/"*.dll "$stage/styles/"*.dll | sort -u | xargs -r cp -t "$stage/"
cp -r "$prefix/share/gdal" "$prefix/share/proj" "$stage/share/"
find demo -maxdepth 1 -type f -exec cp -t "$stage/demo/" {} +
sed 's/$/\r/' README.md >"$stage/README.txt"

rm -f "$out/Sylva-$version-win64.zip"
(cd "$out" && zip -qr "Sylva-$version-win64.zip" "Sylva-$version")
makensis -V2 -DVERSION="$version" -DSOURCE="$root/$stage" -DOUTFILE="$root/$out/Sylva-$version-setup.exe" \
  scripts/windows/installer.nsi
echo "Wrote $out/Sylva-$version-win64.zip and $out/Sylva-$version-setup.exe"
