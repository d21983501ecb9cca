// The widgets of the object line pages: "House Line" / "Row House Line", their "Object Line
// Randomiser" partner, and "Lib Object Line" / "XML Object Line".
#pragma once

#include "core/preferences/houselinepage.h"
#include "core/preferences/objectlinepage.h"
#include "gui/settings/pagewidget.h"

class QGroupBox;
class QVBoxLayout;

namespace sylva {

class HouseLinePageWidget final : public PageWidget {
    Q_OBJECT
  public:
    HouseLinePageWidget(HouseLinePage& page, const PageEnvironment& environment, QWidget* parent = nullptr);
};

class LineRandomiserPageWidget final : public PageWidget {
    Q_OBJECT
  public:
    LineRandomiserPageWidget(LineRandomiserPage& page, const PageEnvironment& environment,
                             QWidget* parent = nullptr);
};

class ObjectLinePageWidget final : public PageWidget {
    Q_OBJECT
  public:
    ObjectLinePageWidget(ObjectLinePage& page, const PageEnvironment& environment, QWidget* parent = nullptr);
};

// A group of edits with their sliders, one row each: a label, the edit and a slider under them.
struct SliderRow {
    const char* label;
    QString name;
    SliderRange range;
    std::function<float()> value;
    std::function<void(float)> set;
};
QGroupBox* sliderGroup(const char* title, std::initializer_list<SliderRow> rows, PageControls& controls,
                       QWidget* parent);

} // namespace sylva
