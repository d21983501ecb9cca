// Feeds arbitrary bytes to the scan of OpenStreetMap ids, as XML or, when they start as a PBF
// file does, as PBF blocks: it must never crash, hang or allocate without bound, and the ids
// it reports hold within the limits of a way and a relation.
#include "core/vector/osmscan.h"

#include <cstdint>
#include <cstdlib>

namespace {

class Bounds : public sylva::OsmScanVisitor {
  public:
    void node(std::int64_t) override {}
    void way(std::int64_t, std::span<const std::int64_t> nodes) override {
        if (nodes.size() > 100'000) {
            std::abort();
        }
    }
    void relation(std::int64_t, std::span<const std::int64_t> ways) override {
        if (ways.size() > 1'000'000) {
            std::abort();
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bounds bounds;
    static_cast<void>(sylva::scanOsmBytes({data, size}, bounds));
    return 0;
}
