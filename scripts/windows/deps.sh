# The dependency prefix of the Windows build: each library from its Debian source package, built
# with the MinGW-w64 toolchain. Sourced by scripts/build-windows.sh, which sets prefix, work,
# qt_prefix, version[], apt_private[], sources_dir, host, CC, CXX and deps_jobs.

unpack() { # unpack PACKAGE: sets src to the unpacked folder
  local p=$1 v=${version[$1]}
  [ -f "$sources_dir/${p}_${v#*:}.dsc" ] ||
    (cd "$sources_dir" && apt-get "${apt_private[@]}" source --download-only -qq "$p=$v") ||
    fail "could not fetch the Debian source package $p $v"
  local dir=$work/$p
  rm -rf "$dir"
  dpkg-source --no-check -x "$sources_dir/${p}_${v#*:}.dsc" "$dir" >/dev/null || fail "could not unpack $p $v"
  src=$dir
}

cmake_dep() { # cmake_dep SOURCE BUILD [ARGS...]
  local src=$1 build=$2
  shift 2
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=ON -DBUILD_TESTING=OFF "$@" >"$build.log" 2>&1 || { tail -40 "$build.log"; fail "configure of $src failed"; }
  cmake --build "$build" -j "$deps_jobs" >>"$build.log" 2>&1 || { tail -40 "$build.log"; fail "build of $src failed"; }
  cmake --install "$build" >>"$build.log" 2>&1 || fail "install of $src failed"
}

build_libsodium() {
  unpack libsodium
  (cd "$src" && { [ -x configure ] || autoreconf -fi >"$src.log" 2>&1; } && ./configure --host=$host --prefix="$prefix" --disable-static --enable-shared \
      --disable-dependency-tracking >>"$src.log" 2>&1 && make -j "$deps_jobs" >>"$src.log" 2>&1 && make install >>"$src.log" 2>&1) ||
    { tail -40 "$src.log"; fail "libsodium failed"; }
}

build_sqlite3() {
  # The amalgamation is generated on the host, then compiled as one DLL with the R-tree that
  # GeoPackage's spatial index needs.
  unpack sqlite3
  (cd "$src" && mkdir -p host && cd host && CC=gcc ../configure --disable-tcl >"$src.log" 2>&1 && make sqlite3.c >>"$src.log" 2>&1 &&
     $CC -O2 -shared -o sqlite3.dll sqlite3.c -DSQLITE_ENABLE_RTREE=1 -DSQLITE_ENABLE_COLUMN_METADATA=1 \
       -DSQLITE_ENABLE_FTS5=1 -Wl,--out-implib,libsqlite3.dll.a >>"$src.log" 2>&1) ||
    { tail -40 "$src.log"; fail "sqlite3 failed"; }
  mkdir -p "$prefix/bin" "$prefix/lib/pkgconfig" "$prefix/include"
  cp "$src/host/sqlite3.dll" "$prefix/bin/"
  cp "$src/host/libsqlite3.dll.a" "$prefix/lib/"
  cp "$src/host/sqlite3.h" "$src/host/sqlite3ext.h" "$prefix/include/"
  cat >"$prefix/lib/pkgconfig/sqlite3.pc" <<EOF
prefix=$prefix
Name: SQLite
Description: SQL database engine
Version: ${version[sqlite3]%%-*}
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
EOF
}

build_openssl() {
  unpack openssl
  (cd "$src" && CC=gcc-posix CXX=g++-posix ./Configure mingw64 --cross-compile-prefix=$host- --prefix="$prefix" --libdir=lib shared no-tests \
      >"$src.log" 2>&1 && make -j "$deps_jobs" build_libs >>"$src.log" 2>&1 &&
      make install_dev install_runtime_libs >>"$src.log" 2>&1) ||
    { tail -40 "$src.log"; fail "openssl failed"; }
}

# Debian's Qt source leaves out the tablet API's header, so Qt is built without tablet events
# (Sylva has no use for them); without OpenGL its dynamic loading is off as well, which Qt does
# not infer by itself. Qt depends on none of the others and takes longest: it has a cached prefix of its own, named by
# its own recipe, copied into the whole prefix once the others are built.
build_qt() {
  [ -f "$qt_prefix/.complete" ] && return 0
  local work=$qt_prefix.work
  rm -rf "$work" "$qt_prefix"
  mkdir -p "$work"
  unpack qt6-base && cmake_dep "$src" "$work/qt-build" -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF -DFEATURE_openssl=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF
  rm -rf "$work"
  touch "$qt_prefix/.complete"
}

build_deps() {
  work=$prefix.work
  rm -rf "$work" "$prefix"
  mkdir -p "$work" "$prefix"
  local started=$SECONDS
  echo "Building the Windows dependencies into $prefix"
  # Qt does not depend on the others: it builds beside them, each with half of the jobs.
  local all_jobs=$deps_jobs
  deps_jobs=$(((all_jobs + 1) / 2))
  echo "  qt6-base (beside the others)"
  # One build of Qt at a time, whichever run of this script started it.
  (flock 9 && build_qt) 9>"$qt_prefix.lock" &
  local qt_pid=$!
  echo "  libsodium" && build_libsodium
  echo "  sqlite3" && build_sqlite3
  # Debian's security fixes test XML_DTD for a value that the CMake build defines empty.
  echo "  expat" && unpack expat && sed -i 's/^\(# *\)if XML_DTD == 1$/\1if defined(XML_DTD)/' "$src/expat/lib/xmlparse.c" &&
    cmake_dep "$src/expat" "$work/expat-build" -DEXPAT_BUILD_TOOLS=OFF \
    -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF
  echo "  geos" && unpack geos && cmake_dep "$src" "$work/geos-build" -DBUILD_BENCHMARKS=OFF
  echo "  proj" && unpack proj && cmake_dep "$src" "$work/proj-build" -DENABLE_TIFF=OFF -DENABLE_CURL=OFF \
    -DBUILD_APPS=OFF -DEXE_SQLITE3=/usr/bin/sqlite3 -DSQLite3_INCLUDE_DIR="$prefix/include" \
    -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.dll.a"
  echo "  curl" && unpack curl && cmake_dep "$src" "$work/curl-build" -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF \
    -DBUILD_CURL_EXE=OFF -DCURL_USE_LIBSSH2=OFF -DUSE_LIBIDN2=OFF -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF \
    -DCURL_ZSTD=OFF -DENABLE_MANUAL=OFF -DCURL_DISABLE_LDAP=ON
  echo "  openssl" && build_openssl
  echo "  googletest" && unpack googletest && cmake_dep "$src" "$work/googletest-build" -DBUILD_SHARED_LIBS=OFF \
    -Dgtest_force_shared_crt=ON
  echo "  gdal" && unpack gdal && cmake_dep "$src" "$work/gdal-build" \
    -DGDAL_BUILD_OPTIONAL_DRIVERS=OFF -DOGR_BUILD_OPTIONAL_DRIVERS=OFF \
    -DOGR_ENABLE_DRIVER_OSM=ON -DOGR_ENABLE_DRIVER_GEOJSON=ON -DOGR_ENABLE_DRIVER_SHAPE=ON \
    -DOGR_ENABLE_DRIVER_GPKG=ON -DOGR_ENABLE_DRIVER_SQLITE=ON -DOGR_ENABLE_DRIVER_KML=ON \
    -DOGR_ENABLE_DRIVER_FLATGEOBUF=ON -DOGR_ENABLE_DRIVER_MEM=ON \
    -DGDAL_USE_EXTERNAL_LIBS=OFF -DGDAL_USE_SQLITE3=ON -DGDAL_USE_EXPAT=ON -DGDAL_USE_GEOS=ON \
    -DGDAL_USE_ZLIB=ON -DGDAL_USE_ZLIB_INTERNAL=OFF -DGDAL_USE_TIFF_INTERNAL=ON -DGDAL_USE_GEOTIFF_INTERNAL=ON \
    -DGDAL_USE_JSONC_INTERNAL=ON -DBUILD_APPS=OFF -DBUILD_PYTHON_BINDINGS=OFF -DBUILD_JAVA_BINDINGS=OFF \
    -DBUILD_CSHARP_BINDINGS=OFF -DGDAL_ENABLE_PLUGINS=OFF \
    -DSQLite3_INCLUDE_DIR="$prefix/include" -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.dll.a"
  wait $qt_pid || fail "qt6-base failed"
  cp -a "$qt_prefix"/. "$prefix"/
  rm -f "$prefix/.complete"
  deps_jobs=$all_jobs
  # stb as Debian ships it. Debian's httplib.h is the declarations of its shared library only; the
  # tests' stand-in servers take the whole header from the source package instead.
  cp -r /usr/include/stb "$prefix/include/"
  unpack cpp-httplib && cp "$src/httplib.h" "$prefix/include/"
  cat >"$prefix/lib/pkgconfig/stb.pc" <<EOF
Name: stb
Description: single-file image decoders
Version: 0
Cflags: -I$prefix/include/stb
EOF
  cat >"$prefix/lib/pkgconfig/cpp-httplib.pc" <<EOF
Name: cpp-httplib
Description: header-only HTTP library
Version: 0
Cflags: -I$prefix/include
EOF
  rm -rf "$work"
  echo "Dependencies built in $((SECONDS - started)) s"
  touch "$prefix/.complete"
}

