#pragma once

#include "charts/qt/ChartModel.h"
#include "charts/qt/ChartSelection.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <string>

class QLabel;
class QListWidget;
class QToolButton;

namespace fretlore {

// The chart manager: lists the charts of the chart folder, loads the chosen chart into its item
// model (which the tablature window's item list shows), creates and deletes charts, reorders
// and deletes items, and tells its owner through signals which item to show and which chart to
// view.
class ctlChartControls : public QWidget {
    Q_OBJECT
public:
    explicit ctlChartControls(QWidget* parent = nullptr);
    ~ctlChartControls() override;

    QString ChartPath() const { return chartPath_; }
    QString ChartName() const { return chartName_; }
    QString ChartFile() const { return chartFile_; }

    // False until the main window has finished starting: until then selecting a chart neither
    // shows an item nor tells the owner.
    bool Initialized() const { return initialized_; }
    void SetInitialized(bool initialized) { initialized_ = initialized; }

    QString StartChart() const { return startChart_; }
    void SetStartChart(const QString& chartName);

    // The current chart's items, and which of them is chosen.
    ChartModel& Items() { return items_; }
    QItemSelectionModel& ItemSelection() { return itemSelection_; }

    // Shows the items in the view and answers its clicks, then lists the charts.
    void ShowItemsIn(QAbstractItemView* view);
    // Shows the items in a view that comes after the charts were listed.
    void AttachItemView(QAbstractItemView* view);
    QAbstractItemView* ItemView() const { return itemView_; }

    void CheckCharts();
    void SelectChart(const QString& chartName);
    int ChartCount() const;
    int ItemCount() const;
    int SelectedItem() const;
    void SelectItem(int position);
    QString GetItemCode(int position) const;
    void AddToChart(const QString& caption, const QString& code);
    void ShowItem();
    void ShowButtons(bool flag);
    void EnableLists(bool flag);
    void ItemButtons();
    void EnableItemButtons(bool flag);
    void UpdateChartButtons();
    void LoadChart();
    void SaveChart();
    void ListChartFiles();
    void ShowChartItem(int position);

    // The buttons' actions, also for the main window's menus.
    void NewChart();
    void DeleteChart();
    void DeleteItem();
    void MoveItem(int direction); // 0 up, 1 down
    void ViewChart();
    void BlankChart();

    QString Description() const;

    // A chart taken into the chart folder (or replaced there): listed when it is new, then
    // chosen and loaded afresh.
    void ShowListedChart(const QString& chartName);
    // The chart's file has a new name: its entry follows, keeps its place in the order and
    // stays chosen.
    void RenameListedChart(const QString& oldName, const QString& newName);
    // False while a chart plays: the charts must not change under it.
    bool ListsEnabled() const;

signals:
    void ChartSelected();
    void OnNoChart();
    void OnItemShown(const QString& itemName);
    void OnChartClick(const QString& chartFile, const QString& chartName);
    void OnChartView(const fretlore::ChartSelection& chart);
    void ShowChartMap(const QString& code, bool clicked, bool viewing);
    void ShowChartScale(const QString& code);
    void ShowChartChord(const QString& code);

private:
    void ChartListClick();
    void CreateChart(const std::string& name);
    void ItemListClick();
    int InsertChartSorted(const QString& chartName);
    int RowOf(const QString& chartName) const;
    void ChooseRow(int row);
    bool DiscardChartFile();
    int CurrentItemRow() const;
    void SelectItemRow(int position);

    QString chartPath_;
    QString chartName_;
    QString chartFile_;
    QString startChart_;
    bool initialized_ = false;

    // The chart as loaded: the description and the items, each a caption and its code.
    ChartModel items_;
    QItemSelectionModel itemSelection_;
    QPointer<QAbstractItemView> itemView_;

    QListWidget* lstCharts_;
    QToolButton* cmdAdd_;
    QToolButton* cmdBlank_;
    QToolButton* cmdView_;
    QToolButton* cmdDelete_;
    QLabel* lblArrangeCaption_;
    QToolButton* cmdUpDown_[2];
    QToolButton* cmdDeleteItem_;
    QLabel* lblChartCaption_;
};

} // namespace fretlore
