// The dialog bar under the toolbar: the class and XML object choosers, the XML parameters button
// and the open tile's file name.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace sylva {

class DialogBar : public QWidget {
    Q_OBJECT
public:
    explicit DialogBar(QWidget* parent = nullptr);

    QComboBox* classes() const { return classes_; }
    QComboBox* objects() const { return objects_; }
    QPushButton* xmlParams() const { return xmlParams_; }
    QLineEdit* tileName() const { return tileName_; }

    QString selectedClass() const;
    QString selectedObject() const;
    // Shows the text after the last separator of the path.
    void showTileName(const QString& path);

private:
    QComboBox* classes_;
    QComboBox* objects_;
    QPushButton* xmlParams_;
    QLineEdit* tileName_;
};

} // namespace sylva
