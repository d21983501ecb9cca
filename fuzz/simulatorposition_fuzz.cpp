// What the simulator's connection module answers, and what the user types as a coordinate, are
// outside input: decoding them and naming the tile they give must never crash or hang.
#include "core/tiles/coordinatetext.h"
#include "core/tiles/openbycoordinatesform.h"
#include "core/tiles/simulatorposition.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

class FuzzedSimulator final : public sylva::SimulatorConnection {
  public:
    explicit FuzzedSimulator(std::string answer) : answer_(std::move(answer)) {}
    std::optional<std::string> request(int variable) override {
        return variable == latitudeVariable ? answer_.substr(0, answer_.size() / 2)
                                            : answer_.substr(answer_.size() / 2);
    }

  private:
    std::string answer_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    FuzzedSimulator simulator(text);
    sylva::OpenByCoordinatesForm form({}, "/textures");
    if (const std::optional<sylva::SimulatorPosition> position = sylva::readSimulatorPosition(simulator))
        form.setPosition(position->latitude, position->longitude);
    form.setLatitudeText(text);
    form.setLongitudeText(text);
    if (const std::optional<double> value = sylva::parseCoordinate(text))
        static_cast<void>(sylva::formatDegrees(*value));
    return 0;
}
