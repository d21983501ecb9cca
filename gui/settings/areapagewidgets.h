// The widgets of the vegetation generator pages: "Forest Detection" with its "Fine Tuning"
// partner, "Optimise Veg Areas" and "Polygon Tree Placer".
#pragma once

#include "core/preferences/areafillpages.h"
#include "core/preferences/forestdetectionpage.h"
#include "gui/settings/pagewidget.h"

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace sylva {

// The mode radios with their width and number controls, and "Pop Up".
class AreaPageWidget : public PageWidget {
    Q_OBJECT
  protected:
    AreaPageWidget(AreaPage& page, const PageEnvironment& environment, QWidget* parent);
    void addPopUp();

    QVBoxLayout* layout_;
    AreaPage& area_;
};

class ForestDetectionPageWidget final : public AreaPageWidget {
    Q_OBJECT
  public:
    ForestDetectionPageWidget(ForestDetectionPage& page, const PageEnvironment& environment,
                              QWidget* parent = nullptr);
    // A learning still running is cancelled and waited for.
    ~ForestDetectionPageWidget() override;

  private:
    struct Learning;
    void addLearning();
    void startLearning();
    void followLearning();

    ForestDetectionPage& forest_;
    QPushButton* learnButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* score_ = nullptr;
    QTimer* poll_ = nullptr;
    std::unique_ptr<Learning> learning_;
};

class AreaFillPageWidget final : public AreaPageWidget {
    Q_OBJECT
  public:
    AreaFillPageWidget(AreaFillPage& page, const PageEnvironment& environment, QWidget* parent = nullptr);
};

class FineTuningPageWidget final : public PageWidget {
    Q_OBJECT
  public:
    FineTuningPageWidget(FineTuningPage& page, const PageEnvironment& environment, QWidget* parent = nullptr);
};

} // namespace sylva
