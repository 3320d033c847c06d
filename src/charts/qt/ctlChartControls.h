#pragma once

#include "charts/ChartFile.h"

#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

class QToolButton;

namespace fretlore {

// The chart manager: lists the charts of the chart folder, loads the chosen chart into the item
// list that the tablature window lends it, creates and deletes charts, reorders and deletes
// items, and tells its owner through signals which item to show and which chart to view.
class ctlChartControls : public QWidget {
    Q_OBJECT
public:
    explicit ctlChartControls(QWidget* parent = nullptr);

    QString ChartPath() const { return m_ChartPath; }
    QString ChartName() const { return m_ChartName; }
    QString ChartFile() const { return m_ChartFile; }

    // False until the main window has finished starting: until then selecting a chart neither
    // shows an item nor tells the owner.
    bool Initialized() const { return m_Initialized; }
    void SetInitialized(bool initialized) { m_Initialized = initialized; }

    QString StartChart() const { return m_StartChart; }
    void SetStartChart(const QString& chartName);

    // Takes the item list box to fill and answers its clicks, then lists the charts.
    void SetLstItems(QListWidget* list);
    QListWidget* LstItems() const { return m_lstItem; }

    void CheckCharts();
    void SelectChart(const QString& chartName);
    int ChartCount() const;
    int ItemCount() const;
    int SelectedItem() const;
    void SelectItem(int position);
    QString GetItemCode(int position) const;
    void AddToChart(const QString& strCaption, const QString& strCode);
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

signals:
    void ChartSelected();
    void OnNoChart();
    void OnItemShown(const QString& strItemName);
    void OnChartClick(const QString& chartFile, const QString& chartName);
    void OnChartView(const QString& chartFile, const QString& chartName);
    void ShowChartMap(const QString& strCode, bool b1, bool b2);
    void ShowChartScale(const QString& strCode);
    void ShowChartChord(const QString& strCode);

private:
    void ChartListClick();
    void ItemListClick();
    int InsertChartSorted(const QString& chartName);
    void FillItemList();
    void SelectItemRow(int position);

    QString m_ChartPath;
    QString m_ChartName;
    QString m_ChartFile;
    QString m_StartChart;
    bool m_Initialized = false;

    // The chart as loaded: the description and, for each caption in the item list, its code.
    charts::ChartContents m_chart;

    QPointer<QListWidget> m_lstItem;
    QListWidget* lstCharts;
    QToolButton* cmdAdd;
    QToolButton* cmdBlank;
    QToolButton* cmdView;
    QToolButton* cmdDelete;
    QLabel* lblArrangeCaption;
    QToolButton* cmdUpDown[2];
    QToolButton* cmdDeleteItem;
    QLabel* lblChartCaption;
};

} // namespace fretlore
