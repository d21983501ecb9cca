// Adding the extension a chosen file name lacks.
#include "core/platform/defaultextension.h"

namespace sylva {

std::filesystem::path withDefaultExtension(const std::filesystem::path& chosen, std::string_view extension) {
    if (chosen.empty() || chosen.has_extension() || !chosen.has_filename()) {
        return chosen;
    }
    std::filesystem::path named = chosen;
    named += std::string(extension);
    return named;
}

} // namespace sylva
