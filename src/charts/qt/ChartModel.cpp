/*
 * Presents a ChartContents as a flat Qt list model, one row per item. Edits go through
 * charts::RemoveItem and charts::MoveItem, each wrapped in the matching Qt notifications so
 * attached views stay in step with chart_.
 */
#include "charts/qt/ChartModel.h"

#include "charts/ChartEdits.h"

namespace fretlore {

ChartModel::ChartModel(QObject* parent) : QAbstractListModel(parent) {}

int ChartModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no child rows.
    return parent.isValid() ? 0 : ItemCount();
}

QVariant ChartModel::data(const QModelIndex& index, int role) const {
    // Rows past the end answer an empty QVariant rather than reaching Item's at().
    if (!index.isValid() || index.row() >= ItemCount()) {
        return {};
    }
    const charts::ChartItem& item = Item(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(item.caption);
    case kCodeRole:
        return QString::fromStdString(item.code);
    default:
        return {};
    }
}

void ChartModel::SetChart(charts::ChartContents chart) {
    // A reset, because the whole chart is replaced at once.
    beginResetModel();
    chart_ = std::move(chart);
    endResetModel();
}

const charts::ChartItem& ChartModel::Item(int row) const {
    return chart_.items.at(static_cast<std::size_t>(row));
}

void ChartModel::Append(charts::ChartItem item) {
    beginInsertRows(QModelIndex(), ItemCount(), ItemCount());
    chart_.items.push_back(std::move(item));
    endInsertRows();
}

int ChartModel::Remove(int row) {
    // An out-of-range row still goes to RemoveItem for its answer, but without any removal
    // notification to views.
    if (row < 0 || row >= ItemCount()) {
        return charts::RemoveItem(chart_, row);
    }
    beginRemoveRows(QModelIndex(), row, row);
    const int next = charts::RemoveItem(chart_, row);
    endRemoveRows();
    return next;
}

std::optional<int> ChartModel::Move(int row, bool up) {
    const std::optional<int> moved = charts::MoveItem(chart_, row, up);
    // Views are told only when a swap took place.
    if (moved) {
        // The two rows swap their texts; each stays where it is as a row.
        emit dataChanged(index(std::min(row, *moved)), index(std::max(row, *moved)));
    }
    return moved;
}

} // namespace fretlore
