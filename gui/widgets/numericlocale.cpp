/*
 * Resets only the C library's number formatting, leaving other locale categories alone.
 */
#include "gui/widgets/numericlocale.h"

#include <clocale>

namespace sylva {

void keepNumbersInCLocale() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace sylva
