// Fuzz target: the XML reader and the text query on arbitrary bytes, with and without the
// lenient options.
#include "core/xml/xmlnode.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int variant = 0; variant < 2; ++variant) {
        sylva::XmlParseSettings settings;
        settings.forceParse = variant == 1;
        settings.trimValues = variant == 1;
        sylva::XmlNode node;
        // Whatever the load met, the tree it leaves must be safe to query.
        static_cast<void>(node.load(text, settings));
        (void)node.text();
    }
    return 0;
}
