// The widget of the "Vegetation areas" page.
#pragma once

#include "core/preferences/vegetationpage.h"
#include "gui/settings/pagewidget.h"

// Shows the two vegetation classes and their densities, and passes the user's changes to the page.
class QGroupBox;

namespace sylva {

class VegetationPageWidget final : public PageWidget {
    Q_OBJECT
  public:
    VegetationPageWidget(VegetationPage& page, const PageEnvironment& environment, QWidget* parent = nullptr);

  private:
    QGroupBox* vegClass(const char* title, int number, HeightPair& heights,
                        std::function<bool()> heightsEnabled);

    // The control bindings refer to this object, so it must outlive them.
    VegetationPage& page_;
};

} // namespace sylva
