// Answers and request bodies from the network: a get-file answer decoded as hexadecimal text, and
// a form body as the server reads it. Neither may crash or allocate without bound.
#include "core/syncwire/formfields.h"
#include "core/syncwire/hexcodec.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto bytes = sylva::hexDecode(text); bytes && bytes->size() * 2 != size)
        __builtin_trap();
    (void)sylva::parseFormFields(text);
    return 0;
}
