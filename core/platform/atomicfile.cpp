#include "core/platform/atomicfile.h"

#include <fstream>

namespace sylva {

bool readWholeFile(const std::filesystem::path& path, std::string& bytes) {
    // A folder opens like a file here and then fails on the first read; a pipe or a device
    // would block or never end. Only a plain file (or a link to one) is a file to read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // The stream buffer reports a failed read by throwing.
        return false;
    }
    return !in.bad();
}

} // namespace sylva
