// How a compile folder is made differs by platform (compilescript_posix.cpp,
// compilescript_windows.cpp); it goes the same way everywhere.
#include "core/library/compilescript.h"

#include <system_error>

namespace sylva {

CompileFolder::~CompileFolder() {
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

} // namespace sylva
