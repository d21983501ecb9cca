// The few POSIX calls the tests use to arrange their fixtures (a private temporary folder, an
// environment variable), in their Windows forms. Included before every test source of the
// Windows build, so a fixture reads the same on both platforms.
#pragma once

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <direct.h>
#include <io.h>
#include <stdlib.h>

inline int setenv(const char* name, const char* value, int overwrite) {
    if (!overwrite && std::getenv(name) != nullptr)
        return 0;
    return _putenv_s(name, value) == 0 ? 0 : -1;
}

inline int unsetenv(const char* name) {
    return _putenv_s(name, "") == 0 ? 0 : -1;
}

// The template ends in "XXXXXX", as POSIX asks; the folder is made new or the call fails.
inline char* mkdtemp(char* pattern) {
    const std::size_t length = std::strlen(pattern);
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (length >= 6)
            for (std::size_t i = length - 6; i < length; ++i)
                pattern[i] = "abcdefghijklmnopqrstuvwxyz0123456789"[std::rand() % 36];
        if (_mkdir(pattern) == 0)
            return pattern;
        if (errno != EEXIST)
            return nullptr;
    }
    return nullptr;
}
