// "Open by Coordinates": the textures folder, whether to scan its sub-folders, a latitude and a
// longitude with their hemispheres (or the simulator's position), and the tile name they give.
#pragma once

#include "core/tiles/openbycoordinatesform.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace sylva {

class Messages;
class SimulatorConnection;

class OpenByCoordinatesDialog : public QDialog {
    Q_OBJECT
  public:
    OpenByCoordinatesDialog(OpenByCoordinatesForm form, SimulatorConnection& simulator, Messages& messages,
                            QWidget* parent = nullptr);

    const OpenByCoordinatesForm& form() const { return form_; }

    QLineEdit* folderEdit() const { return folder_; }
    QPushButton* browseButton() const { return browse_; }
    QCheckBox* scanBox() const { return scan_; }
    QLineEdit* latitudeEdit() const { return latitude_; }
    QComboBox* latitudeHemisphere() const { return latitudeHemisphere_; }
    QLineEdit* longitudeEdit() const { return longitude_; }
    QComboBox* longitudeHemisphere() const { return longitudeHemisphere_; }
    QPushButton* getFromFsButton() const { return getFromFs_; }
    QLineEdit* tileNameEdit() const { return tileName_; }

    // Tests replace the folder chooser; it returns an empty text for Cancel.
    std::function<QString(const QString& start)> chooseFolder;

  private:
    void showForm();
    void getFromSimulator();

    OpenByCoordinatesForm form_;
    SimulatorConnection& simulator_;
    QLineEdit* folder_;
    QPushButton* browse_;
    QCheckBox* scan_;
    QLineEdit* latitude_;
    QComboBox* latitudeHemisphere_;
    QLineEdit* longitude_;
    QComboBox* longitudeHemisphere_;
    QPushButton* getFromFs_;
    QLineEdit* tileName_;
};

} // namespace sylva
