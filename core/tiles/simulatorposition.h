// The aircraft's position from a connection module inside the running simulator. The module
// answers a variable number with hexadecimal text whose characters 8 to 23 are the eight bytes
// of a double in memory order; the two variables scale to degrees. On platforms without such a
// module every request fails and the caller keeps its values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sylva {

class SimulatorConnection {
  public:
    static constexpr int latitudeVariable = 71;
    static constexpr int longitudeVariable = 72;

    virtual ~SimulatorConnection() = default;
    // The answer text for a variable, or nothing when no module answers.
    virtual std::optional<std::string> request(int variable) = 0;
};

// The stand-in where the simulator's module cannot exist.
class NoSimulatorConnection final : public SimulatorConnection {
  public:
    std::optional<std::string> request(int) override { return std::nullopt; }
};

// The double in an answer; nothing when the text is shorter than 24 characters or its digits
// are not hexadecimal.
std::optional<double> decodeSimulatorValue(std::string_view answer);

struct SimulatorPosition {
    double latitude = 0.0;
    double longitude = 0.0;
};

// Both variables, scaled to degrees; nothing when either request fails.
std::optional<SimulatorPosition> readSimulatorPosition(SimulatorConnection& connection);

} // namespace sylva
