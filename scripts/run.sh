#!/usr/bin/env bash
# Builds Sylva and runs it. Without arguments it opens the editor on a working copy of the bundled
# demo tile set, so editing and saving never change the demo of the checkout; with arguments it runs
# the batch command line in the current folder.
# Usage: scripts/run.sh [--fresh-demo] [batch arguments]
#   --fresh-demo  replaces the working copy of the demo by the demo as shipped
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$repo/build/release"
demo_copy="${XDG_DATA_HOME:-$HOME/.local/share}/sylva/demo"

fresh_demo=0
if [ "${1:-}" = "--fresh-demo" ]; then
  fresh_demo=1
  shift
fi

"$repo/scripts/install-deps.sh"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
# A build shows its progress as it goes; when Sylva is up to date, the check of the source folders and
# ninja's "no work to do" are all there is, and they are left out.
cmake --build "$build" -j "$(nproc)" --target sylva |
  { grep -v -x -e '\[0/[0-9]*\] Re-checking globbed directories\.\.\.' -e 'ninja: no work to do\.' || true; }

# The copy is made whole in a folder beside it and then put in place, so an interrupted copy
# never passes for a working one.
make_demo_copy() {
  local staging="$demo_copy.new.$$"
  rm -rf "$staging"
  mkdir -p "$staging"
  find "$repo/demo" -maxdepth 1 -type f -exec cp -p {} "$staging/" \;
  rm -rf "$demo_copy"
  mv "$staging" "$demo_copy"
  echo "The demo tile set is copied to $demo_copy"
}
if [ "$fresh_demo" -eq 1 ] || [ ! -d "$demo_copy" ]; then
  mkdir -p "$(dirname "$demo_copy")"
  make_demo_copy
fi

if [ $# -eq 0 ]; then
  cd "$demo_copy"
  exec "$build/sylva"
fi
exec "$build/sylva" "$@"
