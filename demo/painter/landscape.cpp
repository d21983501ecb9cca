#include "landscape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sylva::demo {

namespace {

// A repeatable hash of integer coordinates into 0..1.
double hash(int x, int y, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^
                      static_cast<std::uint32_t>(y) * 0xD8163841u ^
                      static_cast<std::uint32_t>(salt) * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return static_cast<double>(h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

double smooth(double t) {
    return t * t * (3.0 - 2.0 * t);
}

// Value noise of one scale: hashed lattice values blended smoothly between lattice points.
double valueNoise(double x, double y, int salt) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    const double top = hash(x0, y0, salt) + (hash(x0 + 1, y0, salt) - hash(x0, y0, salt)) * fx;
    const double bottom = hash(x0, y0 + 1, salt) + (hash(x0 + 1, y0 + 1, salt) - hash(x0, y0 + 1, salt)) * fx;
    return top + (bottom - top) * fy;
}

double fractalNoise(double x, double y, int salt) {
    double sum = 0.0;
    double amplitude = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * valueNoise(x, y, salt + octave);
        x *= 2.0;
        y *= 2.0;
        amplitude *= 0.5;
    }
    return sum / 0.9375;
}

Colour vary(Colour base, double amount, int x, int y) {
    const double shade = (hash(x, y, 7) - 0.5) * amount;
    const auto channel = [shade](std::uint8_t value) {
        return static_cast<std::uint8_t>(std::clamp(value + shade, 0.0, 255.0));
    };
    return {channel(base.red), channel(base.green), channel(base.blue)};
}

// Roads: a few gently curving lines across the whole area, as distance from their centre line.
struct Road {
    bool northSouth;
    double position;
    double wave;
    double phase;
};

constexpr std::array<Road, 4> roads{{
    {true, 385.0, 14.0, 0.3},
    {true, 560.0, 9.0, 1.7},
    {false, 395.0, 12.0, 2.4},
    {false, 610.0, 6.0, 0.9},
}};

double roadDistance(const Road& road, int x, int y) {
    const double along = road.northSouth ? y : x;
    const double across = road.northSouth ? x : y;
    const double centre = road.position + road.wave * std::sin(along / 90.0 + road.phase);
    return std::fabs(across - centre);
}

// Built-up blocks cluster where the roads cross, plot by plot, so the edge of a village is ragged.
bool inVillage(int plotX, int plotY) {
    const double reach = 36.0 + 40.0 * hash(plotX, plotY, 29);
    const int x = plotX * plotSide + plotSide / 2;
    const int y = plotY * plotSide + plotSide / 2;
    for (const Road& a : roads) {
        for (const Road& b : roads) {
            if (!a.northSouth || b.northSouth) {
                continue;
            }
            const double dx = x - (a.position + a.wave * std::sin(b.position / 90.0 + a.phase));
            const double dy = y - (b.position + b.wave * std::sin(a.position / 90.0 + b.phase));
            if (dx * dx + dy * dy < reach * reach) {
                return true;
            }
        }
    }
    return false;
}

Colour building(int x, int y) {
    // A plot holds a roof or a garden, with a strip of yard along its north and west sides.
    const PlotUse use = plotUse(x / plotSide, y / plotSide);
    if (x % plotSide < roofInset || y % plotSide < roofInset || use == PlotUse::Garden) {
        return vary({110, 160, 60}, 18.0, x, y); // gardens and yards, too saturated for forest
    }
    return vary(use == PlotUse::RedRoof ? Colour{170, 70, 55} : Colour{150, 150, 155}, 10.0, x, y);
}

Colour field(int x, int y) {
    // Parcels of 70 x 45 pixels, each with its own crop.
    const int parcelX = x / 70;
    const int parcelY = y / 45;
    const std::array<Colour, 4> crops{{{205, 185, 95}, {140, 190, 60}, {150, 110, 80}, {190, 200, 110}}};
    const Colour crop = crops[static_cast<std::size_t>(hash(parcelX, parcelY, 11) * 3.999)];
    const bool furrow = (hash(parcelX, parcelY, 13) < 0.5 ? x : y) % 4 == 0;
    const Colour ground = furrow ? Colour{static_cast<std::uint8_t>(crop.red * 0.9),
                                          static_cast<std::uint8_t>(crop.green * 0.9),
                                          static_cast<std::uint8_t>(crop.blue * 0.9)}
                                 : crop;
    if (x % 70 == 0 || y % 45 == 0) {
        return vary({110, 120, 70}, 10.0, x, y); // field margins
    }
    return vary(ground, 12.0, x, y);
}

Colour forest(int x, int y) {
    // Crowns: lighter and darker spots, hue and saturation kept well inside woodland colours.
    const double crown = valueNoise(x / 3.0, y / 3.0, 41);
    const double light = 0.8 + 0.4 * crown;
    return {static_cast<std::uint8_t>(48 * light), static_cast<std::uint8_t>(82 * light),
            static_cast<std::uint8_t>(58 * light)};
}

} // namespace

PlotUse plotUse(int plotX, int plotY) {
    if (!inVillage(plotX, plotY)) {
        return PlotUse::Open;
    }
    if (hash(plotX, plotY, 31) < 0.25) {
        return PlotUse::Garden;
    }
    return hash(plotX, plotY, 37) < 0.6 ? PlotUse::RedRoof : PlotUse::GreyRoof;
}

bool onRoad(int x, int y) {
    return std::any_of(roads.begin(), roads.end(),
                       [x, y](const Road& road) { return roadDistance(road, x, y) < roadReach; });
}

double plotChance(int plotX, int plotY) {
    return hash(plotX, plotY, 43);
}

Colour landscapeAt(int x, int y) {
    for (const Road& road : roads) {
        const double distance = roadDistance(road, x, y);
        if (distance < 2.0) {
            return vary({95, 95, 98}, 8.0, x, y);
        }
        if (distance < roadReach) {
            return vary({160, 160, 150}, 8.0, x, y); // verge
        }
    }
    if (plotUse(x / plotSide, y / plotSide) != PlotUse::Open) {
        return building(x, y);
    }
    if (fractalNoise(x / 160.0, y / 160.0, 3) > 0.56) {
        return forest(x, y);
    }
    return field(x, y);
}

} // namespace sylva::demo
