// Vegetation areas as a tile file may hold them (any float at all for a corner) with a fuzzed
// grid and done area, learned from on a small picture: learning must end with values or a
// refusal, within bounded time and memory, its score between 0 and 1.
#include "core/generators/forestlearning.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace sylva;

class SilentMessages final : public Messages {
  public:
    void show(std::string_view) override {}
    bool askYesNo(std::string_view) override { return false; }
    SaveChoice askSave(std::string_view) override { return SaveChoice::Discard; }
};

// Reads the input front to back; past its end every value is zero.
class Numbers {
  public:
    Numbers(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint32_t nextBits() {
        std::uint32_t bits = 0;
        const std::size_t n = std::min<std::size_t>(4, left());
        std::memcpy(&bits, data_ + used_, n);
        used_ += n;
        return bits;
    }
    float nextFloat() {
        const std::uint32_t bits = nextBits();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    std::size_t left() const { return size_ - used_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

constexpr std::int32_t side = 16;

// A 24-bit picture of `side` pixels a side, each green or brown as the bits say.
TileBitmap pictureOf(Numbers& in) {
    constexpr std::size_t headerSize = 40;
    constexpr std::size_t rowBytes = side * 3;
    std::vector<std::uint8_t> dib(headerSize + rowBytes * side, 0);
    auto put32 = [&dib](std::size_t at, std::uint32_t value) { std::memcpy(dib.data() + at, &value, 4); };
    put32(0, headerSize);
    put32(4, side);
    put32(8, side);
    dib[12] = 1;  // planes
    dib[14] = 24; // bits per pixel
    put32(20, rowBytes * side);
    for (std::int32_t row = 0; row < side; ++row) {
        const std::uint32_t bits = in.nextBits();
        for (std::int32_t x = 0; x < side; ++x) {
            std::uint8_t* pixel = dib.data() + headerSize + row * rowBytes + x * 3;
            const bool green = ((bits >> x) & 1u) != 0;
            pixel[0] = green ? 40 : 60;  // blue
            pixel[1] = green ? 120 : 80; // green
            pixel[2] = green ? 40 : 110; // red
        }
    }
    TileBitmap bitmap;
    bitmap.setDib(std::move(dib));
    return bitmap;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Numbers in(data, size);
    const TileBitmap bitmap = pictureOf(in);
    ForestLearningRequest request;
    const std::uint32_t flags = in.nextBits();
    request.grid.mode = (flags & 1u) != 0 ? ForestGridMode::FixedWidth : ForestGridMode::FixedNumber;
    request.grid.number = static_cast<int>(in.nextBits());
    request.grid.width = in.nextFloat();
    request.grid.threshold = in.nextFloat();
    if ((flags & 2u) != 0)
        request.doneArea = VegRect{in.nextFloat(), in.nextFloat(), in.nextFloat(), in.nextFloat()};
    ObjectList vegAreas;
    while (in.left() >= 32 && vegAreas.size() < 8) {
        AutogenObject area;
        for (TilePoint& corner : area.corners)
            corner = {in.nextFloat(), in.nextFloat()};
        vegAreas.push_back(area);
    }
    SilentMessages messages;
    const ForestLearning learned = learnForestDetection(bitmap, vegAreas, request, messages);
    if (learned.outcome == ForestLearning::Outcome::Learned &&
        !(learned.score >= 0.0 && learned.score <= 1.0))
        __builtin_trap();
    return 0;
}
