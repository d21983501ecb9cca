// The dialog bar under the toolbar: the class and XML object choosers, the XML parameters button
// and the open tile's file name.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace sylva {

class LibraryNotice;
class ObjectLibrary;

class DialogBar : public QWidget {
    Q_OBJECT
  public:
    explicit DialogBar(QWidget* parent = nullptr);

    QComboBox* classes() const { return classes_; }
    QComboBox* objects() const { return objects_; }
    QPushButton* xmlParams() const { return xmlParams_; }
    QLineEdit* tileName() const { return tileName_; }
    LibraryNotice* libraryNotice() const { return libraryNotice_; }

    QString selectedClass() const;
    QString selectedObject() const;

    // The class list the choosers show and extend.
    void setLibrary(ObjectLibrary* library) { library_ = library; }
    // Every class of the list in order, the first selected, then its objects.
    void refillClasses();
    // The objects of the class whose name is exactly the selected class, the first selected.
    void refillObjects();
    // Selects the first class beginning with the name (letter case ignored); when there is
    // none, the name is added to the chooser and a new empty class to the list.
    void selectOrAddClass(const QString& name);
    // The same for an object of the selected class, with the values a new item takes.
    void selectOrAddObject(const QString& name, const QString& guid, float length, float width,
                           const QString& mdlFile);
    // Shows the text after the last separator of the path.
    void showTileName(const QString& path);

    // A transparent bar shows the background of the bar it sits in; otherwise it paints its own.
    bool transparent() const { return transparent_; }
    void setTransparent(bool on);

  signals:
    void selectionChanged(const QString& className, const QString& objectName);

  private:
    QComboBox* classes_;
    QComboBox* objects_;
    QPushButton* xmlParams_;
    QLineEdit* tileName_;
    LibraryNotice* libraryNotice_;
    ObjectLibrary* library_ = nullptr;
    bool transparent_ = true;
};

} // namespace sylva
