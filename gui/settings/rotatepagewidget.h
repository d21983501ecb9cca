// The widget of the Rotate tool's "Rotate" page.
#pragma once

#include "core/preferences/rotatepages.h"
#include "gui/settings/pagewidget.h"

namespace sylva {

class RotatePageWidget final : public PageWidget {
    Q_OBJECT
  public:
    RotatePageWidget(RotatePage& page, const PageEnvironment& environment, QWidget* parent = nullptr);
};

} // namespace sylva
