#include "core/generators/objectline.h"

#include "core/generators/objecttransform.h"
#include "core/generators/tilereach.h"
#include "core/model/geometry.h"
#include "core/platform/crtrandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace sylva {

namespace {

constexpr double degreesPerRadian = 180.0 * (1.0 / 3.14159265358979323846);
constexpr float smallestSize = 0.01f; // metres

// Metres to tile units, rounded once to single precision like every stored size.
float metresToTile(float metres) {
    return static_cast<float>(metres * 0.001);
}

// One segment of the line: where it starts, which axis it mostly runs along and in which
// sense, the slope against that axis and the heading of the objects laid on it.
struct Segment {
    TilePoint start;
    bool alongX = true;
    float sense = 1.0f;
    float slope = 0.0f;
    float extent = 0.0f; // length along the major axis
    double heading = 0.0;

    TilePoint at(float offset) const {
        const float major = sense * offset;
        return alongX ? TilePoint{start.x + major, start.y + major * slope}
                      : TilePoint{start.x + major * slope, start.y + major};
    }

    // Lets the segment begin `by` farther along, reckoned in double precision: offsets from a
    // start far away are too coarse in single precision to place anything.
    void startFurther(double by) {
        const double major = sense * by;
        start =
            alongX
                ? TilePoint{static_cast<float>(start.x + major), static_cast<float>(start.y + major * slope)}
                : TilePoint{static_cast<float>(start.x + major * slope), static_cast<float>(start.y + major)};
        extent = static_cast<float>(extent - by);
    }
};

Segment segmentBetween(TilePoint from, TilePoint to, float direction) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const double length = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    Segment s;
    s.start = from;
    if (length == 0.0 || !std::isfinite(dx) || !std::isfinite(dy)) {
        return s; // a repeated point, or numbers that are no place: no extent, nothing laid on it
    }
    const double thetaX = std::asin(dx / length) * degreesPerRadian;
    const double thetaY = std::asin(dy / length) * degreesPerRadian;
    if (std::abs(dy) <= std::abs(dx)) {
        s.alongX = true;
        s.slope = dy / dx;
        s.extent = std::abs(dx);
        s.sense = dx >= 0.0f ? 1.0f : -1.0f;
        s.heading = dx >= 0.0f ? direction + thetaY : 180.0 - (thetaY + direction);
    } else {
        s.alongX = false;
        s.slope = dx / dy;
        s.extent = std::abs(dy);
        s.sense = dy >= 0.0f ? 1.0f : -1.0f;
        s.heading = dy >= 0.0f ? direction + 90.0 - thetaX : thetaX + direction - 90.0;
    }
    return s;
}

// Offsets along a segment, from `first` to `last`.
struct OffsetSpan {
    double first = -std::numeric_limits<double>::infinity();
    double last = std::numeric_limits<double>::infinity();

    bool contains(double offset) const { return offset >= first && offset <= last; }
};

// Keeps the offsets at which origin + rate * offset lies in [low, high].
void narrow(OffsetSpan& span, double origin, double rate, double low, double high) {
    if (rate == 0.0) {
        if (origin < low || origin > high) {
            span.first = std::numeric_limits<double>::infinity();
        }
        return;
    }
    const double a = (low - origin) / rate;
    const double b = (high - origin) / rate;
    span.first = std::max(span.first, std::min(a, b));
    span.last = std::min(span.last, std::max(a, b));
}

// The offsets at which the segment's line point lies in the square [low, high] on both axes.
OffsetSpan offsetsWithin(const Segment& s, double low, double high) {
    OffsetSpan span;
    narrow(span, s.alongX ? s.start.x : s.start.y, s.sense, low, high);
    narrow(span, s.alongX ? s.start.y : s.start.x, static_cast<double>(s.sense) * s.slope, low, high);
    return span;
}

// How far from corner 0 an object's corners can lie, held to one tile: an object larger than
// that stands nowhere sensible, and is laid only where corner 0 comes near the tile.
float objectReach(float l, float w, float rangeLength, float rangeWidth) {
    const float reach = l + std::abs(rangeLength) + std::abs(w) + std::abs(rangeWidth);
    return reach <= 1.0f ? reach : 1.0f;
}

// Objects away from the tile are walked over without being made, so that the generator and the
// offset end where they always have; a gap longer than this many objects is jumped instead.
constexpr double walkedSteps = 1 << 20;

void addTo(AutogenTile& tile, ObjectKind target, AutogenObject object) {
    switch (target) {
    case ObjectKind::House:
        tile.addHouse(std::move(object));
        break;
    case ObjectKind::RowHouse:
        tile.addRowHouse(std::move(object));
        break;
    case ObjectKind::LibObject:
        tile.addLibObject(std::move(object));
        break;
    case ObjectKind::XmlObject:
        tile.addXmlObject(std::move(object));
        break;
    case ObjectKind::VegArea:
        break;
    }
}

void stampFields(AutogenObject& object, const LineObjectFields& fields) {
    object.key = fields.key;
    object.displayName = fields.displayName;
    object.scale = fields.scale;
    object.pitch = fields.pitch;
    object.altitude = fields.altitude;
    object.altitudeIsAgl = fields.altitudeIsAgl;
    object.imageComplexity = fields.imageComplexity;
}

} // namespace

const ObjectLineSettings& lineSettingsOf(const Settings& settings, ObjectKind target) {
    if (target == ObjectKind::RowHouse) {
        return settings.rowHouseLine;
    }
    if (target == ObjectKind::LibObject) {
        return settings.libObjectLine;
    }
    if (target == ObjectKind::XmlObject) {
        return settings.xmlObjectLine;
    }
    return settings.houseLine;
}

ObjectLineValues storedLineValues(const ObjectLineSettings& line, ObjectKind target,
                                  const std::optional<ChosenLibraryClass>& libraryClass) {
    ObjectLineValues values{
        line.length,          line.width,          line.distance,          line.direction,
        line.variationLength, line.variationWidth, line.variationDistance, line.variationDirection};
    if (target == ObjectKind::LibObject) {
        values.length = libraryClass ? libraryClass->width : 0.0f;
        values.width = libraryClass ? libraryClass->depth : 0.0f;
        values.variationLength = 0.0f;
        values.variationWidth = 0.0f;
    }
    if (line.side == 1) {
        values.width = -values.width;
    } else if (line.side == 2) {
        values.distance = -std::abs(values.distance);
    }
    return values;
}

int placeObjectLine(AutogenTile& tile, ObjectKind target, std::span<const TilePoint> points,
                    const LineObjectFields& fields, const ObjectLineValues& values, const SeedSource& clock) {
    if (target == ObjectKind::VegArea) {
        return 0;
    }
    const bool centred = values.distance < 0.0f;
    const float distance = centred ? -values.distance : values.distance;
    if (!(values.length >= smallestSize && std::abs(values.width) >= smallestSize &&
          distance >= smallestSize) ||
        points.size() < 3) {
        return 0;
    }
    const float l = metresToTile(values.length);
    const float w = metresToTile(values.width);
    const float d = metresToTile(distance);
    const float rangeLength = static_cast<float>(l * values.variationLength * 0.02);
    const float rangeWidth = static_cast<float>(w * values.variationWidth * 0.02);
    const float rangeDistance = static_cast<float>(d * values.variationDistance * 0.02);
    const float rangeDirection = values.variationDirection * 2.0f;
    sharedRandom().seed(clock());

    const std::size_t before = tile.list(target).size();
    const float reach = objectReach(l, w, rangeLength, rangeWidth);
    float offset = 0.0f; // carried from one segment into the next
    // The last point repeats the one before it and starts no segment.
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
        Segment segment = segmentBetween(points[k - 1], points[k], values.direction);
        // The offset runs along the major axis, so the segment ends at its extent on that axis.
        float end = segment.extent - d / 2.0f;
        const float step = static_cast<float>(d * std::cos(std::atan(segment.slope)));
        OffsetSpan nearTile = offsetsWithin(segment, -reach, 1.0 + reach);
        // Room for every object near the tile four times over, and for both walked gaps.
        const double nearLength = nearTile.last > nearTile.first ? nearTile.last - nearTile.first : 0.0;
        double budget = 2.0 * walkedSteps + 64.0 + 4.0 * std::min(nearLength / step, 1e7);
        while (offset < end && budget-- > 0.0 && offset + step > offset) {
            const bool near = nearTile.contains(offset);
            if (!near) {
                const bool towardsTile = offset < nearTile.first && nearTile.first < end;
                const double target = towardsTile ? nearTile.first : end;
                const double steps = std::ceil((target - offset) / step);
                if (steps > walkedSteps) {
                    sharedRandom().discard(4 * static_cast<std::uint64_t>(std::fmod(steps, 4294967296.0)));
                    if (!towardsTile) {
                        offset = end;
                        break;
                    }
                    segment.startFurther(offset + steps * step);
                    offset = 0.0f;
                    end = segment.extent - d / 2.0f;
                    nearTile = offsetsWithin(segment, -reach, 1.0 + reach);
                    continue;
                }
            }
            const TilePoint p = segment.at(offset);
            const float width = w + jitter(rangeWidth);
            const float length = l + jitter(rangeLength);
            const float turn = jitter(rangeDirection);
            if (near && tile.list(target).size() - before < tileCellCapacity) {
                AutogenObject object = MakeRectVegArea({p.x - 0.5f, p.y - 0.5f, length, width});
                rotateObject(object, static_cast<float>(segment.heading + turn), Pivot::Corner0);
                if (centred) {
                    const TilePoint centre = objectCentre(object);
                    moveObject(object, object.corners[0].x - centre.x, object.corners[0].y - centre.y);
                }
                stampFields(object, fields);
                addTo(tile, target, std::move(object));
            }
            offset += step + jitter(rangeDistance);
        }
        offset = offset <= segment.extent ? (d - l) - (segment.extent - offset) : d - l;
        offset = std::max(offset, 0.0f);
    }
    return static_cast<int>(tile.list(target).size() - before);
}

int placeObjectLine(AutogenTile& tile, ObjectKind target, std::span<const TilePoint> points,
                    const LineObjectFields& fields, const ObjectLineValues& values,
                    const ObjectLineSettings& line, const std::optional<ChosenLibraryClass>& libraryClass,
                    const SeedSource& clock) {
    if (!(values.length < 0.0f)) {
        return placeObjectLine(tile, target, points, fields, values, clock);
    }
    LineObjectFields stored = fields;
    if (target == ObjectKind::LibObject) {
        stored.key = libraryClass ? libraryClass->guid : std::string();
    }
    return placeObjectLine(tile, target, points, stored, storedLineValues(line, target, libraryClass), clock);
}

} // namespace sylva
