/*
 * Derives a neighbouring file's name by swapping a suffix in the lower-cased name, so "T1AN.agn"
 * with "an.agn" and "su.bmp" gives "t1su.bmp".
 */
#include "core/platform/companionfile.h"

#include "core/platform/textcase.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace sylva {
namespace {

bool replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position and the loop would never end.
    if (from.empty())
        return false;
    bool replaced = false;
    // The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        replaced = true;
    }
    return replaced;
}

} // namespace

std::filesystem::path companionFile(const std::filesystem::path& source, std::string_view fromSuffix,
                                    std::string_view toSuffix) {
    std::string name = lowerCase(source.filename().string());
    if (!replaceAll(name, lowerCase(fromSuffix), toSuffix))
        name = lowerCase(source.stem().string()) + std::string(toSuffix);
    return source.parent_path() / name;
}

} // namespace sylva
