// Parts of Sylva kept in modules of their own, loaded on their first use, so a run that does not
// need them never loads the libraries behind them. A module is looked for next to the running
// executable first (a build folder, a copied program folder), then in `../lib/sylva` beside it
// (an installed layout), then in the library folder the build was configured with.
#pragma once

#include <string>
#include <string_view>

namespace sylva {

// The address of `symbol` in the module file `module` (for example "sylva-vector.so"), loaded
// on the first request and kept for the process; null with the reason when it cannot be found,
// opened or lacks the symbol. Thread-safe.
void* moduleSymbol(std::string_view module, const char* symbol, std::string& error);

} // namespace sylva
