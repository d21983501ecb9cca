// Shortening paths for display.
#include "core/platform/abbreviatedpath.h"

namespace sylva {

namespace {

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

} // namespace

std::string abbreviatedPath(std::string_view path, std::size_t maxLength) {
    if (path.size() <= maxLength) {
        return std::string(path);
    }
    std::size_t fileStart = path.size();
    while (fileStart > 0 && !isSeparator(path[fileStart - 1])) {
        --fileStart;
    }
    const std::string_view file = path.substr(fileStart);
    // The root is the leading separator, or a drive or first folder with its separator.
    std::size_t rootEnd = 0;
    while (rootEnd < fileStart && !isSeparator(path[rootEnd])) {
        ++rootEnd;
    }
    rootEnd = rootEnd < fileStart ? rootEnd + 1 : 0;
    const std::string_view root = path.substr(0, rootEnd);
    const char separator = fileStart > 0 ? path[fileStart - 1] : '/';
    const std::string ellipsis = std::string("...") + separator;
    if (root.size() + ellipsis.size() + file.size() > maxLength) {
        return std::string(file);
    }
    // Folders drop from the front until the rest fits behind the root and the ellipsis.
    std::string_view rest = path.substr(rootEnd);
    while (root.size() + ellipsis.size() + rest.size() > maxLength) {
        std::size_t next = 0;
        while (next < rest.size() && !isSeparator(rest[next])) {
            ++next;
        }
        rest.remove_prefix(next + 1);
    }
    return std::string(root) + ellipsis + std::string(rest);
}

} // namespace sylva
