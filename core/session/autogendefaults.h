// The autogen parameters of a new tile as Sylva.ini keeps them, and back.
#pragma once

#include "core/model/autogenparameters.h"
#include "core/settings/autogensettings.h"

namespace sylva {

AutogenParameters autogenParametersFrom(const AutogenSettings& stored);
AutogenSettings autogenSettingsFrom(const AutogenParameters& parameters);

} // namespace sylva
