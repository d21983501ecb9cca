// A rectangle of client pixels, right and bottom exclusive; the unit of everything the view
// repaints or keeps.
#pragma once

#include <algorithm>
#include <climits>

namespace sylva {

struct ClientRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static ClientRect ofSize(int width, int height) { return {0, 0, width, height}; }

    bool isEmpty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }

    // The smallest rectangle holding both; an empty one adds nothing.
    ClientRect united(const ClientRect& other) const {
        if (other.isEmpty()) {
            return *this;
        }
        if (isEmpty()) {
            return other;
        }
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    ClientRect intersected(const ClientRect& other) const {
        const ClientRect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                           std::min(bottom, other.bottom)};
        return r.isEmpty() ? ClientRect{} : r;
    }

    bool intersects(const ClientRect& other) const { return !intersected(other).isEmpty(); }

    ClientRect grown(int by) const {
        return isEmpty() ? *this : ClientRect{left - by, top - by, right + by, bottom + by};
    }

    // Saturates, so the areas of objects at absurd coordinates (held at the ends of int) move safely.
    ClientRect shifted(int dx, int dy) const {
        return {shiftedPixel(left, dx), shiftedPixel(top, dy), shiftedPixel(right, dx),
                shiftedPixel(bottom, dy)};
    }

    static int shiftedPixel(int value, int by) {
        const long long moved = static_cast<long long>(value) + by;
        return static_cast<int>(std::clamp<long long>(moved, INT_MIN, INT_MAX));
    }

    friend bool operator==(const ClientRect&, const ClientRect&) = default;
};

} // namespace sylva
