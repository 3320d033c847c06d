#pragma once

#include "charts/ChartFile.h"

#include <QAbstractListModel>
#include <optional>

namespace fretlore {

// The items of the current chart as a list of captions, one row an item. The chart manager
// loads and edits it; the tablature window's item list shows it.
class ChartModel final : public QAbstractListModel {
    Q_OBJECT
public:
    // The item's code, beside its caption under Qt::DisplayRole.
    static constexpr int kCodeRole = Qt::UserRole;

    explicit ChartModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The chart as loaded: its description and its items.
    const charts::ChartContents& Chart() const { return chart_; }
    void SetChart(charts::ChartContents chart);
    int ItemCount() const { return static_cast<int>(chart_.items.size()); }
    const charts::ChartItem& Item(int row) const;

    // Adds an item at the end.
    void Append(charts::ChartItem item);
    // Removes an item; returns the row to select next, as charts::RemoveItem.
    int Remove(int row);
    // Swaps an item with its neighbour; returns where it now is, as charts::MoveItem.
    std::optional<int> Move(int row, bool up);

private:
    charts::ChartContents chart_;
};

} // namespace fretlore
