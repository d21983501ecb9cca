// Client rectangles as Qt holds them: a QRect's right and bottom are its last pixels, a
// ClientRect's lie one past them.
#pragma once

#include "core/view/clientrect.h"

#include <QRect>

namespace sylva {

inline QRect toQRect(const ClientRect& r) {
    return {r.left, r.top, r.width(), r.height()};
}

inline ClientRect toClientRect(const QRect& r) {
    return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

} // namespace sylva
