// The placement of an XML object as its file wrote it. Printing a position computed back from
// single-precision corners never gives the same digits twice, so an object the user leaves alone
// is written with the text it was read with and stays put however often it is saved.
#pragma once

#include "core/model/tilepoint.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace sylva {

struct XmlPlacementText {
    // What the object was when it was read; a field's text holds only while it still matches.
    std::array<TilePoint, 4> corners{};
    float altitudeValue = 0.0f;
    float pitchValue = 0.0f;
    float scaleValue = 0.0f;
    // The attribute texts, each empty unless it is a plain decimal number.
    std::string latitude;
    std::string longitude;
    std::string heading;
    std::string altitude;
    std::string pitch;
    std::string scale;

    friend bool operator==(const XmlPlacementText&, const XmlPlacementText&) = default;
};

// Shared between the copies of an object (undo snapshots, the clipboard) so that keeping it
// costs one pointer; two records compare by what they hold.
class ReadPlacement {
  public:
    ReadPlacement() = default;
    explicit ReadPlacement(XmlPlacementText text)
        : text_(std::make_shared<const XmlPlacementText>(std::move(text))) {}

    const XmlPlacementText* get() const { return text_.get(); }

    friend bool operator==(const ReadPlacement& a, const ReadPlacement& b) {
        if (a.text_ == nullptr || b.text_ == nullptr)
            return a.text_ == b.text_;
        return *a.text_ == *b.text_;
    }

  private:
    std::shared_ptr<const XmlPlacementText> text_;
};

} // namespace sylva
