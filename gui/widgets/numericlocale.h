// Qt applies the user's locale to the C library when it starts; numbers read and written by the core
// (heights typed into the sheets, projection texts handed to the map library, file values) must keep
// the full stop whatever the user's language.
#pragma once

namespace sylva {

// Call right after the Qt application is made.
void keepNumbersInCLocale();

} // namespace sylva
