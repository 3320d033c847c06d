#include "charts/qt/ctlChartControls.h"

#include "charts/ChartEdits.h"
#include "charts/ChartFolder.h"
#include "charts/ChartItem.h"
#include "charts/ChartNames.h"
#include "common/Prompter.h"
#include "common/Twips.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <filesystem>

namespace fretlore {

namespace {

using namespace fretlore::charts;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

void PlaceInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(TwipsToPixelsRounded(left), TwipsToPixelsRounded(top),
                        TwipsToPixelsRounded(width), TwipsToPixelsRounded(height));
}

QToolButton* MakeButton(QWidget* parent, const char* objectName, const QString& text,
                        const QString& toolTip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(text);
    button->setToolTip(toolTip);
    button->setAutoRaise(false);
    QFont small = button->font();
    small.setPointSizeF(6.5);
    button->setFont(small);
    return button;
}

// Chart names sort as the chart list shows them: letter case not counting.
bool ChartNameBefore(const QString& a, const QString& b) {
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

const char* const kWelcomeDescription =
    "To play charts simply add some text to this label for some help on how to play the "
    "charts and this text color looks kind of neat...";

} // namespace

ctlChartControls::ctlChartControls(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ctlChartControls"));
    PlaceInTwips(this, 0, 0, 2025, 4560);
    setFixedSize(size());
    setAutoFillBackground(true);
    QPalette green = palette();
    green.setColor(QPalette::Window, QColor(0, 64, 0));
    setPalette(green);

    // The description lies under the buttons; it is shown instead of them while a chart plays.
    lblChartCaption = new QLabel(this);
    lblChartCaption->setObjectName(QStringLiteral("lblChartCaption"));
    lblChartCaption->setWordWrap(true);
    lblChartCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblChartCaption->setStyleSheet(QStringLiteral("color: rgb(192, 192, 192);"));
    lblChartCaption->setText(QString::fromLatin1(kWelcomeDescription));
    PlaceInTwips(lblChartCaption, 60, 3440, 1940, 1215);

    lstCharts = new QListWidget(this);
    lstCharts->setObjectName(QStringLiteral("lstCharts"));
    lstCharts->setStyleSheet(QStringLiteral("background-color: rgb(224, 224, 224);"));
    PlaceInTwips(lstCharts, 45, 50, 1935, 3345);

    cmdAdd = MakeButton(this, "cmdAdd", QStringLiteral("New"), QStringLiteral("New Chart"));
    PlaceInTwips(cmdAdd, 40, 3460, 500, 375);
    cmdBlank = MakeButton(this, "cmdBlank", QStringLiteral("Blank"), QStringLiteral("Blank Chart"));
    PlaceInTwips(cmdBlank, 520, 3460, 500, 375);
    cmdView = MakeButton(this, "cmdView", QStringLiteral("View"), QStringLiteral("View Chart"));
    PlaceInTwips(cmdView, 1000, 3460, 500, 375);
    cmdDelete =
        MakeButton(this, "cmdDelete", QStringLiteral("Del"), QStringLiteral("Delete Chart"));
    PlaceInTwips(cmdDelete, 1480, 3460, 500, 375);

    lblArrangeCaption = new QLabel(QStringLiteral("Arrange Chart Items:"), this);
    lblArrangeCaption->setObjectName(QStringLiteral("lblArrangeCaption"));
    lblArrangeCaption->setStyleSheet(
        QStringLiteral("color: cyan; font-weight: bold; font-size: 7pt;"));
    PlaceInTwips(lblArrangeCaption, 60, 3885, 1980, 255);

    cmdUpDown[0] =
        MakeButton(this, "cmdUpDown0", QString(QChar(0x25B2)), QStringLiteral("Move Up"));
    PlaceInTwips(cmdUpDown[0], 40, 4150, 300, 200);
    cmdUpDown[1] =
        MakeButton(this, "cmdUpDown1", QString(QChar(0x25BC)), QStringLiteral("Move Down"));
    PlaceInTwips(cmdUpDown[1], 40, 4330, 300, 200);
    cmdDeleteItem =
        MakeButton(this, "cmdDeleteItem", QStringLiteral("Del"), QStringLiteral("Delete"));
    PlaceInTwips(cmdDeleteItem, 330, 4150, 400, 380);

    connect(lstCharts, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            ChartListClick();
        }
    });
    connect(cmdAdd, &QToolButton::clicked, this, &ctlChartControls::NewChart);
    connect(cmdBlank, &QToolButton::clicked, this, &ctlChartControls::BlankChart);
    connect(cmdView, &QToolButton::clicked, this, &ctlChartControls::ViewChart);
    connect(cmdDelete, &QToolButton::clicked, this, &ctlChartControls::DeleteChart);
    connect(cmdUpDown[0], &QToolButton::clicked, this, [this] { MoveItem(0); });
    connect(cmdUpDown[1], &QToolButton::clicked, this, [this] { MoveItem(1); });
    connect(cmdDeleteItem, &QToolButton::clicked, this, &ctlChartControls::DeleteItem);
}

void ctlChartControls::SetStartChart(const QString& chartName) {
    m_StartChart = chartName;
    SelectChart(chartName);
}

void ctlChartControls::SetLstItems(QListWidget* list) {
    if (m_lstItem) {
        disconnect(m_lstItem, nullptr, this, nullptr);
    }
    m_lstItem = list;
    if (m_lstItem) {
        m_lstItem->clear();
        connect(m_lstItem, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0) {
                ItemListClick();
            }
        });
        FillItemList();
    }
    CheckCharts();
}

void ctlChartControls::CheckCharts() {
    m_ChartPath = Q(ChartFolder());
    EnsureChartFolder();
    ListChartFiles();
}

void ctlChartControls::SelectChart(const QString& chartName) {
    for (int row = 0; row < lstCharts->count(); ++row) {
        if (lstCharts->item(row)->text() == chartName) {
            lstCharts->setCurrentRow(row);
        }
    }
}

int ctlChartControls::ChartCount() const {
    return lstCharts->count();
}

int ctlChartControls::ItemCount() const {
    return static_cast<int>(m_chart.items.size());
}

int ctlChartControls::SelectedItem() const {
    return m_lstItem && m_lstItem->currentRow() >= 0 ? m_lstItem->currentRow() : 0;
}

void ctlChartControls::SelectItem(int position) {
    if (!m_lstItem || position < 0 || position >= m_lstItem->count()) {
        return;
    }
    // Choosing the item that is already chosen still shows it, as a click would.
    if (m_lstItem->currentRow() == position) {
        ItemListClick();
    } else {
        m_lstItem->setCurrentRow(position);
    }
}

QString ctlChartControls::GetItemCode(int position) const {
    if (position < 0 || position >= ItemCount()) {
        return {};
    }
    return Q(ItemLine(m_chart.items[static_cast<std::size_t>(position)]));
}

void ctlChartControls::AddToChart(const QString& strCaption, const QString& strCode) {
    m_chart.items.push_back({strCaption.toStdString(), strCode.toStdString()});
    if (m_lstItem) {
        QSignalBlocker quiet(m_lstItem);
        m_lstItem->addItem(strCaption);
    }
}

void ctlChartControls::ShowItem() {
    bool selected = false;
    if (ChartCount() > 0 && lstCharts->currentRow() < 0) {
        lstCharts->setCurrentRow(0);
        selected = true;
    } else {
        emit ChartSelected();
    }
    if (m_lstItem && m_lstItem->count() > 0 && m_lstItem->currentRow() < 0) {
        m_lstItem->setCurrentRow(0);
        selected = true;
    }
    if (!selected) {
        ShowChartItem(m_lstItem ? m_lstItem->currentRow() : -1);
    }
}

void ctlChartControls::ShowButtons(bool flag) {
    for (QWidget* control :
         {static_cast<QWidget*>(cmdAdd), static_cast<QWidget*>(cmdBlank),
          static_cast<QWidget*>(cmdView), static_cast<QWidget*>(cmdDelete),
          static_cast<QWidget*>(cmdUpDown[0]), static_cast<QWidget*>(cmdUpDown[1]),
          static_cast<QWidget*>(cmdDeleteItem), static_cast<QWidget*>(lblArrangeCaption)}) {
        control->setVisible(flag);
    }
    lblChartCaption->setVisible(!flag);
}

void ctlChartControls::EnableLists(bool flag) {
    lstCharts->setEnabled(flag);
    if (m_lstItem) {
        m_lstItem->setEnabled(flag);
    }
}

void ctlChartControls::ItemButtons() {
    const bool hasItems = ItemCount() > 0;
    cmdView->setEnabled(hasItems);
    EnableItemButtons(hasItems);
}

void ctlChartControls::EnableItemButtons(bool flag) {
    cmdUpDown[0]->setEnabled(flag);
    cmdUpDown[1]->setEnabled(flag);
    cmdDeleteItem->setEnabled(flag);
}

void ctlChartControls::UpdateChartButtons() {
    if (ChartCount() == 0) {
        cmdDelete->setEnabled(false);
        cmdView->setEnabled(false);
        EnableItemButtons(false);
        emit OnNoChart();
    } else {
        cmdDelete->setEnabled(true);
        cmdView->setEnabled(true);
    }
}

void ctlChartControls::LoadChart() {
    m_chart = {};
    // A chart that cannot be read (deleted from outside, say) shows as an empty chart.
    if (!m_ChartFile.isEmpty()) {
        if (auto chart = ReadChartFile(m_ChartFile.toStdString())) {
            m_chart = std::move(*chart);
        }
    }
    FillItemList();
    lblChartCaption->setText(Q(m_chart.description));
    ItemButtons();
}

void ctlChartControls::SaveChart() {
    if (m_lstItem) {
        m_lstItem->setFocus();
    }
    if (m_ChartFile.isEmpty()) {
        return;
    }
    // The rewrite replaces the file whole or not at all; when it fails the user hears of it,
    // since the list no longer matches what the file keeps.
    if (const std::error_code error = RewriteChartFile(m_ChartFile.toStdString(), m_chart)) {
        ActivePrompter().Inform("The chart \"" + m_ChartName.toStdString() +
                                    "\" could not be saved (" + error.message() +
                                    "). Its file still holds the items as they were before.",
                                MessageIcon::Critical);
    }
}

void ctlChartControls::ListChartFiles() {
    QSignalBlocker quiet(lstCharts);
    for (const std::string& name : ListChartNames()) {
        const QString chartName = Q(name);
        if (lstCharts->findItems(chartName, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
            InsertChartSorted(chartName);
        }
    }
}

void ctlChartControls::ShowChartItem(int position) {
    if (position < 0 || position >= ItemCount()) {
        return;
    }
    const ChartItem& item = m_chart.items[static_cast<std::size_t>(position)];
    switch (KindOfCaption(item.caption)) {
    case ChartItemKind::Map: {
        const MapOfItem map = ReadMapCode(item.code);
        emit ShowChartMap(Q(map.notes), map.flag, true);
        break;
    }
    case ChartItemKind::Scale:
        emit ShowChartScale(Q(CodeWithRoot(item)));
        break;
    case ChartItemKind::Chord:
        emit ShowChartChord(Q(CodeWithRoot(item)));
        break;
    case ChartItemKind::None:
        break;
    }
    emit OnItemShown(Q(ItemNameOf(item.caption)));
}

void ctlChartControls::NewChart() {
    const NewChartCheck check = CheckNewChartName(ActivePrompter().Input(
        "Enter a name for the new chart.\n\n(17 Char. Max)", "New Chart", "New Chart"));
    switch (check.verdict) {
    case NewChartVerdict::Ignore:
        break;
    case NewChartVerdict::TooLong:
        ActivePrompter().Inform(check.message, MessageIcon::Critical);
        break;
    case NewChartVerdict::Unusable:
        ActivePrompter().Inform(check.message, MessageIcon::Exclamation);
        break;
    case NewChartVerdict::Exists:
        ActivePrompter().Inform(check.message, MessageIcon::Exclamation);
        UpdateChartButtons();
        break;
    case NewChartVerdict::Create: {
        EnsureChartFolder();
        // A chart whose file could not be made would be listed but lose every item added to
        // it, so the user hears of it and the list stays as the folder is.
        if (const std::error_code error = CreateEmptyChartFile(ChartFileOf(check.name))) {
            ActivePrompter().Inform("The chart \"" + check.name + "\" could not be created (" +
                                        error.message() + ").",
                                    MessageIcon::Critical);
            break;
        }
        const int row = [&] {
            QSignalBlocker quiet(lstCharts);
            return InsertChartSorted(Q(check.name));
        }();
        lstCharts->setCurrentRow(row);
        UpdateChartButtons();
        break;
    }
    }
    lstCharts->setFocus();
}

void ctlChartControls::DeleteChart() {
    if (ChartCount() == 0 || lstCharts->currentRow() < 0) {
        return;
    }
    lstCharts->setFocus();
    const MessageAnswer answer = ActivePrompter().Message(
        "Are you sure you wish to delete \"" + m_ChartName.toStdString() + "\" chart?",
        kMessageTitle, MessageIcon::Exclamation, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove(m_ChartFile.toStdString(), ignored);
    {
        QSignalBlocker quiet(lstCharts);
        delete lstCharts->takeItem(lstCharts->currentRow());
        lstCharts->setCurrentRow(-1);
    }
    if (ChartCount() > 0) {
        lstCharts->setCurrentRow(0);
    } else {
        m_ChartName.clear();
        m_ChartFile.clear();
        LoadChart();
        emit OnChartClick(m_ChartFile, m_ChartName);
    }
    UpdateChartButtons();
}

void ctlChartControls::DeleteItem() {
    const int position = m_lstItem ? m_lstItem->currentRow() : -1;
    if (position < 0 || position >= ItemCount()) {
        return;
    }
    const std::string& caption = m_chart.items[static_cast<std::size_t>(position)].caption;
    const MessageAnswer answer = ActivePrompter().Message(
        "Are you sure you wish to delete \"" + caption + "\" from this chart?", kMessageTitle,
        MessageIcon::Exclamation, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
        return;
    }
    const int next = charts::RemoveItem(m_chart, position);
    {
        QSignalBlocker quiet(m_lstItem);
        delete m_lstItem->takeItem(position);
        m_lstItem->setCurrentRow(-1);
    }
    SelectItemRow(next);
    m_lstItem->setFocus();
    SaveChart();
    EnableItemButtons(ItemCount() > 0);
}

void ctlChartControls::MoveItem(int direction) {
    const int position = m_lstItem ? m_lstItem->currentRow() : -1;
    const std::optional<int> moved = charts::MoveItem(m_chart, position, direction == 0);
    if (!moved) {
        return;
    }
    {
        QSignalBlocker quiet(m_lstItem);
        m_lstItem->item(position)->setText(
            Q(m_chart.items[static_cast<std::size_t>(position)].caption));
        m_lstItem->item(*moved)->setText(
            Q(m_chart.items[static_cast<std::size_t>(*moved)].caption));
    }
    SelectItemRow(*moved);
    SaveChart();
}

void ctlChartControls::ViewChart() {
    emit OnChartView(m_ChartFile, m_ChartName);
}

void ctlChartControls::BlankChart() {
    emit OnChartView(QStringLiteral("BLANK"), QString());
}

QString ctlChartControls::Description() const {
    return Q(m_chart.description);
}

void ctlChartControls::ChartListClick() {
    if (ChartCount() > 0 && lstCharts->currentItem() != nullptr) {
        m_ChartName = lstCharts->currentItem()->text();
        m_ChartFile = m_ChartPath + m_ChartName + Q(std::string(kChartExtension));
        LoadChart();
        if (m_Initialized) {
            ShowItem();
        }
    } else {
        m_ChartName.clear();
        m_ChartFile.clear();
    }
    if (m_Initialized) {
        emit OnChartClick(m_ChartFile, m_ChartName);
    }
}

void ctlChartControls::ItemListClick() {
    ShowItem();
}

int ctlChartControls::InsertChartSorted(const QString& chartName) {
    int row = 0;
    while (row < lstCharts->count() && ChartNameBefore(lstCharts->item(row)->text(), chartName)) {
        ++row;
    }
    lstCharts->insertItem(row, chartName);
    return row;
}

void ctlChartControls::FillItemList() {
    if (!m_lstItem) {
        return;
    }
    QSignalBlocker quiet(m_lstItem);
    m_lstItem->clear();
    for (const ChartItem& item : m_chart.items) {
        m_lstItem->addItem(Q(item.caption));
    }
}

void ctlChartControls::SelectItemRow(int position) {
    if (m_lstItem && position >= 0 && position < m_lstItem->count()) {
        m_lstItem->setCurrentRow(position);
    }
}

} // namespace fretlore
