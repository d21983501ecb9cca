// The sync log's list model.
#include "gui/netsync/synclogmodel.h"

#include "core/syncwire/synclog.h"

#include <algorithm>
#include <limits>

namespace sylva {

// Presents the core log as list rows while keeping nothing but a row count, rows_. That count
// stands still while the log grows and moves on in refresh() or reset(), which also notify the
// view, so view and model agree between those calls.
SyncLogModel::SyncLogModel(const SyncLog& log, QObject* parent) : QAbstractListModel(parent), log_(log) {}

int SyncLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

QVariant SyncLogModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rows_)
        return {};
    return QString::fromStdString(log_.line(static_cast<std::size_t>(index.row())));
}

namespace {

// A view counts its rows in an int.
int rowsOf(const SyncLog& log) {
    return static_cast<int>(std::min<std::size_t>(log.size(), std::numeric_limits<int>::max()));
}

} // namespace

bool SyncLogModel::refresh() {
    const int lines = rowsOf(log_);
    if (lines <= rows_)
        return false;
    // The last row is inclusive: with 5 rows known and 8 lines in the log, rows 5 to 7 are
    // announced.
    beginInsertRows(QModelIndex(), rows_, lines - 1);
    rows_ = lines;
    endInsertRows();
    return true;
}

void SyncLogModel::reset() {
    beginResetModel();
    rows_ = rowsOf(log_);
    endResetModel();
}

} // namespace sylva
