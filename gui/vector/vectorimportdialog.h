// File > Import Vector Data...: the map data file (the one opened last offered again), its
// layers with their feature counts, the two filters, and the forests and houses the import would
// add, shown on the tile while the dialog is open. OK keeps them as one undo step; Cancel takes
// them away again.
#pragma once

#include "core/vector/importpreview.h"
#include "core/vector/vectorimport.h"
#include "core/vector/vectormodule.h"

#include <QDialog>

#include <functional>
#include <memory>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTreeWidget;

namespace sylva {

class TileDocument;

class VectorImportDialog : public QDialog {
    Q_OBJECT

  public:
    // `chooseFile` asks for a map data file, starting at the given path; empty for none.
    using ChooseFile = std::function<QString(const QString& start)>;

    // `module` reads the map data.
    VectorImportDialog(const VectorModule& module, TileDocument& document, ChooseFile chooseFile,
                       QWidget* parent = nullptr);
    ~VectorImportDialog() override;

    // Reads a map data file and shows what it would add.
    void openFile(const QString& path);

    QLineEdit* fileEdit() const { return file_; }
    QTreeWidget* layerList() const { return layers_; }
    QLineEdit* forestFilterEdit() const { return forestFilter_; }
    QLineEdit* buildingFilterEdit() const { return buildingFilter_; }
    QLabel* summaryLabel() const { return summary_; }
    QDialogButtonBox* buttons() const { return buttons_; }

    void accept() override;
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Imports again with the filters as they stand and shows the result on the tile.
    void refresh();
    void forget(const QString& why);
    // Takes the shown preview off the tile again; nothing when none is shown.
    void withdrawPreview();
    VectorImportSettings currentSettings() const;

    const VectorModule& module_;
    TileDocument& document_;
    ChooseFile chooseFile_;
    ImportPreview preview_;
    std::shared_ptr<const VectorSource> source_;
    VectorImport import_;
    bool previewShown_ = false;
    QLineEdit* file_;
    QTreeWidget* layers_;
    QLineEdit* forestFilter_;
    QLineEdit* buildingFilter_;
    QLabel* summary_;
    QDialogButtonBox* buttons_;
};

} // namespace sylva
