// The four pages of the XML object parameter dialog, each a way of naming the object to place:
// from the loaded libraries, from another XML library file, a new object from a model file, or
// a new object by a known GUID.
#pragma once

#include "core/library/libraryclass.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace sylva {

// What a page names: the class, the object with its GUID and, for new objects, its model file
// and size.
struct XmlObjectChoice {
    std::string className;
    std::string name;
    std::string guid;
    std::string mdlFile;
    float length = 10.0f;
    float width = 10.0f;
    bool hasSize = false;
};

// A file-open dialog with a title; an empty text for Cancel. Tests put their own here.
using FileChooser = std::function<QString(const QString& title)>;

class SelectFromListPage : public QWidget {
    Q_OBJECT
  public:
    SelectFromListPage(const std::vector<LibraryClass>& classes, QWidget* parent = nullptr);
    // Selects the first class, then the first object, beginning with the texts (case ignored).
    void preselect(const QString& className, const QString& objectName);
    XmlObjectChoice choice() const;

    QComboBox* classes() const { return classes_; }
    QComboBox* objects() const { return objects_; }

  private:
    void refillObjects();
    const std::vector<LibraryClass>& library_;
    QComboBox* classes_;
    QComboBox* objects_;
};

class AddCustomLibraryPage : public QWidget {
    Q_OBJECT
  public:
    explicit AddCustomLibraryPage(QWidget* parent = nullptr);
    // Reads a library file and offers its named objects.
    void loadLibrary(const QString& path);
    XmlObjectChoice choice() const;
    QString libraryPath() const;

    FileChooser chooseFile;
    QLineEdit* fileEdit() const { return file_; }
    QPushButton* browseButton() const { return browse_; }
    QComboBox* objects() const { return objects_; }

  private:
    QLineEdit* file_;
    QPushButton* browse_;
    QComboBox* objects_;
    LibraryClass library_;
};

class AddMdlFilePage : public QWidget {
    Q_OBJECT
  public:
    explicit AddMdlFilePage(QWidget* parent = nullptr);
    XmlObjectChoice choice() const;

    FileChooser chooseFile;
    QLineEdit* mdlEdit() const { return mdl_; }
    QPushButton* browseButton() const { return browse_; }
    QLineEdit* guidEdit() const { return guid_; }
    QPushButton* generateButton() const { return generate_; }
    QLineEdit* nameEdit() const { return name_; }
    QDoubleSpinBox* lengthBox() const { return length_; }
    QDoubleSpinBox* widthBox() const { return width_; }

  private:
    QLineEdit* mdl_;
    QPushButton* browse_;
    QLineEdit* guid_;
    QPushButton* generate_;
    QLineEdit* name_;
    QDoubleSpinBox* length_;
    QDoubleSpinBox* width_;
};

class AddGuidPage : public QWidget {
    Q_OBJECT
  public:
    explicit AddGuidPage(QWidget* parent = nullptr);
    XmlObjectChoice choice() const;

    QLineEdit* guidEdit() const { return guid_; }
    QLineEdit* nameEdit() const { return name_; }
    QDoubleSpinBox* lengthBox() const { return length_; }
    QDoubleSpinBox* widthBox() const { return width_; }

  private:
    QLineEdit* guid_;
    QLineEdit* name_;
    QDoubleSpinBox* length_;
    QDoubleSpinBox* width_;
};

} // namespace sylva
