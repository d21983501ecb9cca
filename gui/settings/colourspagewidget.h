// The widget of the "Colours" page: eighteen colour choosers with a swatch per row.
#pragma once

#include "core/preferences/colourspage.h"
#include "gui/settings/pagewidget.h"

#include <array>

class QLabel;

namespace sylva {

class ColoursPageWidget final : public PageWidget {
    Q_OBJECT
  public:
    ColoursPageWidget(ColoursPage& page, const PageEnvironment& environment, QWidget* parent = nullptr);

  private:
    // Fill inside, the front edge on top and the frame on the other three sides, 2 pixels wide.
    QPixmap swatch(int row) const;

    ColoursPage& page_;
};

} // namespace sylva
