// The sync log as rows of a list view. The lines stay in the core log; a row's text is made only
// when the view asks for it, that is for the rows on screen, so a log of millions of lines costs
// the window nothing a line.
#pragma once

#include <QAbstractListModel>

namespace sylva {

class SyncLog;

class SyncLogModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit SyncLogModel(const SyncLog& log, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Takes in the lines appended since the last call; true when there were any.
    bool refresh();
    // Starts over from the log as it is now, after it was cleared.
    void reset();

  private:
    const SyncLog& log_;
    int rows_ = 0;
};

} // namespace sylva
