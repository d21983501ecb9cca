// "XML object parameter": the scale, pitch, altitude with its reference and the complexity that
// new XML objects take, and on its four tabs the object they are.
#pragma once

#include "core/library/xmlobjectparams.h"
#include "core/platform/messages.h"
#include "gui/library/xmlobjectpages.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace sylva {

class TabPageHost;

enum class XmlObjectPage { SelectFromList = 0, AddCustomLibrary = 1, AddMdlFile = 2, AddGuid = 3 };

class XmlObjectDialog : public QDialog {
    Q_OBJECT
  public:
    XmlObjectDialog(const XmlObjectParams& input, const std::vector<LibraryClass>& classes,
                    Messages& messages, QWidget* parent = nullptr);

    void accept() override;

    // The values after OK: the fields, and the object the active page names.
    XmlObjectParams result() const;
    XmlObjectChoice choice() const;
    XmlObjectPage page() const;
    // The library file of "Add Custom library".
    QString libraryPath() const { return customLibrary_->libraryPath(); }

    QLineEdit* scaleBox() const { return scale_; }
    QLineEdit* pitchBox() const { return pitch_; }
    QLineEdit* altitudeBox() const { return altitude_; }
    QRadioButton* aglButton() const { return agl_; }
    QRadioButton* mslButton() const { return msl_; }
    QComboBox* complexityBox() const { return complexity_; }
    TabPageHost* pages() const { return pages_; }
    SelectFromListPage* selectFromList() const { return selectFromList_; }
    AddCustomLibraryPage* customLibrary() const { return customLibrary_; }
    AddMdlFilePage* mdlFile() const { return mdlFile_; }
    AddGuidPage* guidPage() const { return guid_; }

  private:
    Messages& messages_;
    XmlObjectParams input_;
    QLineEdit* scale_;
    QLineEdit* pitch_;
    QLineEdit* altitude_;
    QRadioButton* agl_;
    QRadioButton* msl_;
    QComboBox* complexity_;
    TabPageHost* pages_;
    SelectFromListPage* selectFromList_;
    AddCustomLibraryPage* customLibrary_;
    AddMdlFilePage* mdlFile_;
    AddGuidPage* guid_;
};

} // namespace sylva
