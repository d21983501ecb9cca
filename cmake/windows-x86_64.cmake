# Cross-builds for Windows x86-64 with Debian's MinGW-w64 (the posix thread model, for std::thread)
# against the dependency prefix that scripts/build-windows.sh makes. Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# The prefix is named by the environment so that try_compile projects see it too.
if(NOT DEFINED ENV{SYLVA_WINDOWS_PREFIX})
    message(FATAL_ERROR "SYLVA_WINDOWS_PREFIX must name the Windows dependency prefix")
endif()
set(SYLVA_WINDOWS_PREFIX $ENV{SYLVA_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH ${SYLVA_WINDOWS_PREFIX} /usr/x86_64-w64-mingw32)
set(CMAKE_PREFIX_PATH ${SYLVA_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_LIBDIR} ${SYLVA_WINDOWS_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Test programs run under Wine, which finds the DLLs through WINEPATH (set by the scripts).
find_program(SYLVA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(SYLVA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SYLVA_WINE})
endif()
