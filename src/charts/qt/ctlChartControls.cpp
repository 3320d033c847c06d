/*
 * Manages the chart folder's list and the chosen chart's items. The chart list is a sorted
 * QListWidget. Choosing a row loads that chart's file into items_, whose selection model
 * itemSelection_ is shared with whatever item view is attached, and choosing an item emits the
 * signal that shows it. Deleting or moving an item rewrites the chart file at once through
 * SaveChart. Many list changes run under QSignalBlocker, so intermediate rows load no chart and
 * the final setCurrentRow fires ChartListClick only once; CheckCharts must run first, since
 * ChartListClick builds file paths from chartPath_.
 */
#include "charts/qt/ctlChartControls.h"

#include "charts/ChartEdits.h"
#include "charts/ChartFolder.h"
#include "charts/ChartItem.h"
#include "charts/ChartNames.h"
#include "charts/ChartTrash.h"
#include "common/Prompter.h"
#include "common/qt/SkinColours.h"
#include "common/qt/TranslatedCoreMessage.h"
#include "common/qt/TwipsLayout.h"

#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

namespace fretlore {

namespace {

using namespace fretlore::charts;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Every button gets the same small zoomed font and is never auto-raised; callers place it in twips
// afterwards.
QToolButton* MakeButton(QWidget* parent, const char* objectName, const QString& text,
                        const QString& toolTip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setText(text);
    button->setToolTip(toolTip);
    button->setAutoRaise(false);
    QFont small = button->font();
    small.setPointSizeF(ZoomedPoints(6.5));
    button->setFont(small);
    return button;
}

// Chart names sort as the chart list shows them: letter case not counting.
bool ChartNameBefore(const QString& a, const QString& b) {
    // Ties under case folding fall back to an exact compare, giving the strict order that both the
    // sort and the halving search need: "apple" comes before "Banana" because case is ignored, and
    // "Blues" before "blues" because the exact compare puts upper case first.
    const int folded = QString::compare(a, b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

// Only marked for translation here; tr() in the constructor translates it, and LoadChart later
// replaces it with the chart's description.
const char* const kWelcomeDescription = QT_TRANSLATE_NOOP(
    "fretlore::ctlChartControls",
    "To play charts simply add some text to this label for some help on how to play the "
    "charts and this text color looks kind of neat...");

} // namespace

// itemSelection_ is built on items_, which works only because items_ is declared before it in the
// class.
ctlChartControls::ctlChartControls(QWidget* parent) : QWidget(parent), itemSelection_(&items_) {
    setObjectName(QStringLiteral("ctlChartControls"));
    PlaceTwips(this, 0, 0, 2025, 4560);
    setFixedSize(size());
    // A dark green board; the chart list on it is light grey paper with black names.
    PaintFace(this, QColor(0, 64, 0), kCaptionOnDark);

    // The description lies under the buttons; it is shown instead of them while a chart plays.
    lblChartCaption_ = new QLabel(this);
    lblChartCaption_->setObjectName(QStringLiteral("lblChartCaption"));
    lblChartCaption_->setWordWrap(true);
    lblChartCaption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblChartCaption_->setStyleSheet(QStringLiteral("color: rgb(192, 192, 192);"));
    lblChartCaption_->setText(tr(kWelcomeDescription));
    PlaceTwips(lblChartCaption_, 60, 3440, 1940, 1215);

    lstCharts_ = new QListWidget(this);
    lstCharts_->setObjectName(QStringLiteral("lstCharts"));
    QPalette paper = lstCharts_->palette();
    // All three colour groups get the same paper, so the list looks the same when disabled or
    // unfocused.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paper.setColor(group, QPalette::Base, QColor(224, 224, 224));
        paper.setColor(group, QPalette::Text, Qt::black);
    }
    lstCharts_->setPalette(paper);
    PlaceTwips(lstCharts_, 45, 50, 1935, 3345);

    cmdAdd_ = MakeButton(this, "cmdAdd", tr("New"), tr("New Chart"));
    PlaceTwips(cmdAdd_, 40, 3460, 500, 375);
    cmdBlank_ = MakeButton(this, "cmdBlank", tr("Blank"), tr("Blank Chart"));
    PlaceTwips(cmdBlank_, 520, 3460, 500, 375);
    cmdView_ = MakeButton(this, "cmdView", tr("View"), tr("View Chart"));
    PlaceTwips(cmdView_, 1000, 3460, 500, 375);
    cmdDelete_ = MakeButton(this, "cmdDelete", tr("Del"), tr("Delete Chart"));
    PlaceTwips(cmdDelete_, 1480, 3460, 500, 375);

    lblArrangeCaption_ = new QLabel(tr("Arrange Chart Items:"), this);
    lblArrangeCaption_->setObjectName(QStringLiteral("lblArrangeCaption"));
    lblArrangeCaption_->setStyleSheet(
        QStringLiteral("color: cyan; font-weight: bold; font-size: 7pt;"));
    PlaceTwips(lblArrangeCaption_, 60, 3885, 1980, 255);

    cmdUpDown_[0] = MakeButton(this, "cmdUpDown0", QString(QChar(0x25B2)), tr("Move Up"));
    PlaceTwips(cmdUpDown_[0], 40, 4150, 300, 200);
    cmdUpDown_[1] = MakeButton(this, "cmdUpDown1", QString(QChar(0x25BC)), tr("Move Down"));
    PlaceTwips(cmdUpDown_[1], 40, 4330, 300, 200);
    cmdDeleteItem_ = MakeButton(this, "cmdDeleteItem", tr("Del"), tr("Delete"));
    PlaceTwips(cmdDeleteItem_, 330, 4150, 400, 380);

    // A row of -1 (list emptied or choice cleared) is ignored here; DeleteChart handles the empty
    // list itself.
    connect(lstCharts_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            ChartListClick();
        }
    });
    connect(cmdAdd_, &QToolButton::clicked, this, &ctlChartControls::NewChart);
    connect(cmdBlank_, &QToolButton::clicked, this, &ctlChartControls::BlankChart);
    connect(cmdView_, &QToolButton::clicked, this, &ctlChartControls::ViewChart);
    connect(cmdDelete_, &QToolButton::clicked, this, &ctlChartControls::DeleteChart);
    connect(cmdUpDown_[0], &QToolButton::clicked, this, [this] { MoveItem(0); });
    connect(cmdUpDown_[1], &QToolButton::clicked, this, [this] { MoveItem(1); });
    connect(cmdDeleteItem_, &QToolButton::clicked, this, &ctlChartControls::DeleteItem);
    connect(&itemSelection_, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) {
                    ItemListClick();
                }
            });
    // The arrange buttons follow the chart's items however they come and go: loaded, added
    // from the main window, moved or deleted.
    const auto followItems = [this] { EnableItemButtons(ItemCount() > 0); };
    connect(&items_, &QAbstractItemModel::rowsInserted, this, followItems);
    connect(&items_, &QAbstractItemModel::rowsRemoved, this, followItems);
    connect(&items_, &QAbstractItemModel::modelReset, this, followItems);
    connect(&itemSelection_, &QItemSelectionModel::currentRowChanged, this, followItems);
}

// A view that outlives the chart manager is left showing nothing rather than a model that is
// gone.
ctlChartControls::~ctlChartControls() {
    if (itemView_) {
        itemView_->setModel(nullptr);
    }
}

void ctlChartControls::SetStartChart(const QString& chartName) {
    startChart_ = chartName;
    // The chart is chosen only when the name is already listed; otherwise the name is just
    // remembered.
    SelectChart(chartName);
}

void ctlChartControls::ShowItemsIn(QAbstractItemView* view) {
    AttachItemView(view);
    CheckCharts();
}

void ctlChartControls::AttachItemView(QAbstractItemView* view) {
    itemView_ = view;
    if (itemView_) {
        itemView_->setSelectionMode(QAbstractItemView::SingleSelection);
        itemView_->setModel(&items_);
        // Qt does not delete a view's old selection model when a new one is set, so the view's own
        // is deleted here; the check keeps the shared model from being deleted when the same view
        // is attached twice.
        QItemSelectionModel* own = itemView_->selectionModel();
        itemView_->setSelectionModel(&itemSelection_);
        if (own != &itemSelection_) {
            delete own;
        }
        // The item list is usable whenever the chart list is.
        itemView_->setEnabled(lstCharts_->isEnabled());
    }
}

void ctlChartControls::CheckCharts() {
    // The folder is made if it is missing, before it is listed.
    chartPath_ = Q(ChartFolder());
    EnsureChartFolder();
    ListChartFiles();
}

void ctlChartControls::SelectChart(const QString& chartName) {
    // Every matching row is made current in turn, so with unique names one row is chosen, and with
    // no match the choice stays as it was; the change fires ChartListClick.
    for (int row = 0; row < lstCharts_->count(); ++row) {
        if (lstCharts_->item(row)->text() == chartName) {
            lstCharts_->setCurrentRow(row);
        }
    }
}

int ctlChartControls::ChartCount() const {
    return lstCharts_->count();
}

int ctlChartControls::ItemCount() const {
    return items_.ItemCount();
}

int ctlChartControls::SelectedItem() const {
    // With no item chosen this answers 0, the first row, rather than -1.
    return std::max(CurrentItemRow(), 0);
}

void ctlChartControls::SelectItem(int position) {
    if (position < 0 || position >= ItemCount()) {
        return;
    }
    // Choosing the item that is already chosen still shows it, as a click would.
    if (CurrentItemRow() == position) {
        ItemListClick();
    } else {
        SelectItemRow(position);
    }
}

QString ctlChartControls::GetItemCode(int position) const {
    if (position < 0 || position >= ItemCount()) {
        return {};
    }
    return Q(ItemLine(items_.Item(position)));
}

void ctlChartControls::AddToChart(const QString& caption, const QString& code) {
    // Appending fires rowsInserted, which turns the arrange buttons on; the chart file is not
    // rewritten here.
    items_.Append({caption.toStdString(), code.toStdString()});
}

void ctlChartControls::ShowItem() {
    // selected records whether a selection change below already led to a showing, so the item is
    // not shown twice. Setting chart row 0 fires ChartListClick, which loads the chart and, once
    // initialized, calls ShowItem again; setting item row 0 fires ItemListClick, which does the
    // same. Only when neither happens is the current item shown directly, and with no current item
    // (-1) ShowChartItem does nothing.
    bool selected = false;
    // A chart already chosen, or an empty list, is announced through ChartSelected instead.
    if (ChartCount() > 0 && lstCharts_->currentRow() < 0) {
        lstCharts_->setCurrentRow(0);
        selected = true;
    } else {
        emit ChartSelected();
    }
    if (ItemCount() > 0 && CurrentItemRow() < 0) {
        SelectItemRow(0);
        selected = true;
    }
    if (!selected) {
        ShowChartItem(CurrentItemRow());
    }
}

void ctlChartControls::ShowButtons(bool flag) {
    for (QWidget* control :
         {static_cast<QWidget*>(cmdAdd_), static_cast<QWidget*>(cmdBlank_),
          static_cast<QWidget*>(cmdView_), static_cast<QWidget*>(cmdDelete_),
          static_cast<QWidget*>(cmdUpDown_[0]), static_cast<QWidget*>(cmdUpDown_[1]),
          static_cast<QWidget*>(cmdDeleteItem_), static_cast<QWidget*>(lblArrangeCaption_)}) {
        control->setVisible(flag);
    }
    // The caption takes the buttons' place, so it is shown exactly when they are hidden.
    lblChartCaption_->setVisible(!flag);
}

void ctlChartControls::EnableLists(bool flag) {
    lstCharts_->setEnabled(flag);
    if (itemView_) {
        itemView_->setEnabled(flag);
    }
}

void ctlChartControls::ItemButtons() {
    const bool hasItems = ItemCount() > 0;
    // View needs items to show; New, Blank and Delete are left as they are.
    cmdView_->setEnabled(hasItems);
    EnableItemButtons(hasItems);
}

void ctlChartControls::EnableItemButtons(bool flag) {
    cmdUpDown_[0]->setEnabled(flag);
    cmdUpDown_[1]->setEnabled(flag);
    cmdDeleteItem_->setEnabled(flag);
}

void ctlChartControls::UpdateChartButtons() {
    if (ChartCount() == 0) {
        cmdDelete_->setEnabled(false);
        cmdView_->setEnabled(false);
        EnableItemButtons(false);
        // OnNoChart goes out on each call with an empty list; the other branch leaves the arrange
        // buttons to followItems and ItemButtons.
        emit OnNoChart();
    } else {
        cmdDelete_->setEnabled(true);
        cmdView_->setEnabled(true);
    }
}

void ctlChartControls::LoadChart() {
    ChartContents chart;
    // A chart that cannot be read (deleted from outside, say) shows as an empty chart.
    if (!chartFile_.isEmpty()) {
        if (auto read = ReadChartFile(chartFile_.toStdString())) {
            chart = std::move(*read);
        }
    }
    items_.SetChart(std::move(chart));
    // The caption shows the loaded chart's description, which is empty for a chart that could not
    // be read.
    lblChartCaption_->setText(Q(items_.Chart().description));
    ItemButtons();
}

void ctlChartControls::SaveChart() {
    if (itemView_) {
        itemView_->setFocus();
    }
    // Without a chosen chart there is no file to write, though the focus has still moved to the
    // item view.
    if (chartFile_.isEmpty()) {
        return;
    }
    // The rewrite replaces the file whole or not at all; when it fails the user hears of it,
    // since the list no longer matches what the file keeps.
    if (const std::error_code error = RewriteChartFile(chartFile_.toStdString(), items_.Chart())) {
        ActivePrompter().Inform(tr("The chart \"%1\" could not be saved (%2). Its file still holds "
                                   "the items as they were before.")
                                    .arg(chartName_, Q(error.message()))
                                    .toStdString(),
                                MessageIcon::Critical);
    }
}

void ctlChartControls::ListChartFiles() {
    // Blocked so that inserting rows, which can shift the current row, does not load a chart
    // midway.
    QSignalBlocker quiet(lstCharts_);
    // Names already listed are looked up in a set, and a first filling adds the whole sorted
    // list at once, so a folder of thousands of charts lists in time linear in their number.
    QSet<QString> listed;
    for (int row = 0; row < lstCharts_->count(); ++row) {
        listed.insert(lstCharts_->item(row)->text());
    }
    QStringList fresh;
    // A name listed twice by the folder is added once; charts gone from the folder stay listed,
    // since rows are only ever added here.
    for (const std::string& name : ListChartNames()) {
        QString chartName = Q(name);
        if (!listed.contains(chartName)) {
            listed.insert(chartName);
            fresh.push_back(std::move(chartName));
        }
    }
    // Sorted first, so an empty list takes them whole and a filled one gets each at the place the
    // halving search finds.
    std::sort(fresh.begin(), fresh.end(), ChartNameBefore);
    if (lstCharts_->count() == 0) {
        lstCharts_->addItems(fresh);
        return;
    }
    for (const QString& chartName : fresh) {
        InsertChartSorted(chartName);
    }
}

void ctlChartControls::ShowChartItem(int position) {
    if (position < 0 || position >= ItemCount()) {
        return;
    }
    const ChartItem& item = items_.Item(position);
    // Only the caption decides the kind; a caption of no known kind shows nothing but is still
    // reported through OnItemShown.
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

// A name the chart cannot take is explained and offered again as typed, to be mended rather
// than typed anew.
void ctlChartControls::NewChart() {
    std::string proposed = tr("New Chart").toStdString();
    // Each pass asks again with the last text typed; only Ignore and Create leave the loop.
    for (;;) {
        const std::optional<std::string> typed = ActivePrompter().InputUpTo(
            tr("Enter a name for the new chart.\n\n(17 Char. Max)").toStdString(),
            tr("New Chart").toStdString(), proposed, kMaxNewChartNameLength);
        const NewChartCheck check = CheckNewChartName(typed);
        switch (check.verdict) {
        case NewChartVerdict::Ignore:
            lstCharts_->setFocus();
            return;
        case NewChartVerdict::TooLong:
            ActivePrompter().Inform(TranslatedCoreMessage(check.message), MessageIcon::Critical);
            break;
        case NewChartVerdict::Unusable:
            ActivePrompter().Inform(TranslatedCoreMessage(check.message), MessageIcon::Exclamation);
            break;
        case NewChartVerdict::Exists:
            ActivePrompter().Inform(TranslatedCoreMessage(check.message), MessageIcon::Exclamation);
            UpdateChartButtons();
            break;
        case NewChartVerdict::Create:
            CreateChart(check.name);
            lstCharts_->setFocus();
            return;
        }
        // Reached only after a refused name has been explained; the refused text becomes the next
        // proposal.
        proposed = *typed;
    }
}

void ctlChartControls::CreateChart(const std::string& name) {
    // The folder is made again in case it went missing after the list was filled.
    EnsureChartFolder();
    // A chart whose file could not be made would be listed but lose every item added to it, so
    // the user hears of it and the list stays as the folder is.
    if (const std::error_code error = CreateEmptyChartFile(ChartFileOf(name))) {
        ActivePrompter().Inform(tr("The chart \"%1\" could not be created (%2).")
                                    .arg(Q(name), Q(error.message()))
                                    .toStdString(),
                                MessageIcon::Critical);
        return;
    }
    // The name is inserted quietly and then chosen outside the blocker, so currentRowChanged fires
    // once and ChartListClick loads the new, empty chart.
    const int row = [&] {
        QSignalBlocker quiet(lstCharts_);
        return InsertChartSorted(Q(name));
    }();
    lstCharts_->setCurrentRow(row);
    UpdateChartButtons();
}

void ctlChartControls::DeleteChart() {
    if (ChartCount() == 0 || lstCharts_->currentRow() < 0) {
        return;
    }
    lstCharts_->setFocus();
    const MessageAnswer answer = ActivePrompter().Message(
        tr("Are you sure you wish to delete \"%1\" chart?").arg(chartName_).toStdString(),
        kMessageTitle, MessageIcon::Exclamation, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
        return;
    }
    // A refused or failed deletion leaves the list and the chosen chart as they were.
    if (!DiscardChartFile()) {
        return;
    }
    {
        // The row is removed and the choice cleared quietly; clearing to -1 makes the later
        // setCurrentRow(0) a real change, so ChartListClick loads the new first chart even when
        // the deleted chart sat at row 0.
        QSignalBlocker quiet(lstCharts_);
        delete lstCharts_->takeItem(lstCharts_->currentRow());
        lstCharts_->setCurrentRow(-1);
    }
    if (ChartCount() > 0) {
        lstCharts_->setCurrentRow(0);
    } else {
        // With no charts left the names are cleared before LoadChart, which then loads an empty
        // chart; the owner hears of the empty choice, and UpdateChartButtons sends OnNoChart.
        chartName_.clear();
        chartFile_.clear();
        LoadChart();
        emit OnChartClick(chartFile_, chartName_);
    }
    UpdateChartButtons();
}

// A deleted chart goes to the desktop's trash, so a slip of the mouse costs nothing. Where there
// is no trash for it the user decides whether it goes for good.
bool ctlChartControls::DiscardChartFile() {
    const std::string file = chartFile_.toStdString();
    const std::error_code trashProblem = MoveChartToTrash(file);
    std::error_code ignored;
    // A file that is already gone after a failed move to the trash counts as discarded.
    if (!trashProblem || !std::filesystem::exists(file, ignored)) {
        return true;
    }
    const std::string name = chartName_.toStdString();
    const MessageAnswer answer =
        ActivePrompter().Message(tr("The chart \"%1\" could not be moved to the trash (%2).\n\n"
                                    "Delete it for good?")
                                     .arg(Q(name), Q(trashProblem.message()))
                                     .toStdString(),
                                 kMessageTitle, MessageIcon::Exclamation, MessageButtons::YesNo);
    // Answering No keeps the file, and the chart stays listed.
    if (answer != MessageAnswer::Yes) {
        return false;
    }
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) {
        ActivePrompter().Inform(tr("The chart \"%1\" could not be deleted (%2).")
                                    .arg(Q(name), Q(error.message()))
                                    .toStdString(),
                                MessageIcon::Critical);
        return false;
    }
    return true;
}

void ctlChartControls::ShowListedChart(const QString& chartName) {
    // A name not yet listed goes in at its sorted place without loading anything; ChooseRow then
    // loads it once.
    int row = RowOf(chartName);
    if (row < 0) {
        QSignalBlocker quiet(lstCharts_);
        row = InsertChartSorted(chartName);
    }
    ChooseRow(row);
    UpdateChartButtons();
}

void ctlChartControls::RenameListedChart(const QString& oldName, const QString& newName) {
    const int oldRow = RowOf(oldName);
    if (oldRow < 0) {
        return;
    }
    int row = 0;
    {
        // The old entry is removed and the new one inserted quietly, so neither name loads a chart
        // midway; ChooseRow then loads the chart under its new name whether or not the row number
        // changed.
        QSignalBlocker quiet(lstCharts_);
        delete lstCharts_->takeItem(oldRow);
        row = InsertChartSorted(newName);
    }
    ChooseRow(row);
}

bool ctlChartControls::ListsEnabled() const {
    return lstCharts_->isEnabled();
}

int ctlChartControls::RowOf(const QString& chartName) const {
    // The first match wins; -1 means the name is not listed.
    for (int row = 0; row < lstCharts_->count(); ++row) {
        if (lstCharts_->item(row)->text() == chartName) {
            return row;
        }
    }
    return -1;
}

// Choosing the chart already chosen loads it again, since its file may have changed.
void ctlChartControls::ChooseRow(int row) {
    if (lstCharts_->currentRow() == row) {
        ChartListClick();
    } else {
        lstCharts_->setCurrentRow(row);
    }
}

void ctlChartControls::DeleteItem() {
    // The raw current row is used, so with no item chosen nothing is deleted (SelectedItem would
    // answer 0 instead).
    const int position = CurrentItemRow();
    if (position < 0 || position >= ItemCount()) {
        return;
    }
    const std::string caption = items_.Item(position).caption;
    const MessageAnswer answer = ActivePrompter().Message(
        tr("Are you sure you wish to delete \"%1\" from this chart?").arg(Q(caption)).toStdString(),
        kMessageTitle, MessageIcon::Exclamation, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
        return;
    }
    // The removal and the clearing run with the selection's signals blocked, so the row shifts
    // they cause neither show an item nor run followItems; the model's own rowsRemoved still
    // updates the arrange buttons. Because the choice is cleared, selecting next is a real change,
    // and the item now at that row is shown.
    const int next = [&] {
        QSignalBlocker quiet(&itemSelection_);
        const int row = items_.Remove(position);
        itemSelection_.setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
        return row;
    }();
    // next is the row Remove answers; a row outside the list selects nothing.
    SelectItemRow(next);
    if (itemView_) {
        itemView_->setFocus();
    }
    // Every deletion is written to the file at once.
    SaveChart();
    EnableItemButtons(ItemCount() > 0);
}

void ctlChartControls::MoveItem(int direction) {
    // direction 0 moves up and any other value moves down; an empty answer means nothing moved,
    // and the file is left alone.
    const std::optional<int> moved = items_.Move(CurrentItemRow(), direction == 0);
    if (!moved) {
        return;
    }
    SelectItemRow(*moved);
    SaveChart();
}

void ctlChartControls::ViewChart() {
    emit OnChartView(ChartSelection::File(chartFile_, chartName_));
}

void ctlChartControls::BlankChart() {
    emit OnChartView(ChartSelection::Blank());
}

QString ctlChartControls::Description() const {
    return Q(items_.Chart().description);
}

void ctlChartControls::ChartListClick() {
    if (ChartCount() > 0 && lstCharts_->currentItem() != nullptr) {
        chartName_ = lstCharts_->currentItem()->text();
        // The file is chartPath_, the name and kChartExtension joined with no separator added, so
        // CheckCharts must already have set chartPath_.
        chartFile_ = chartPath_ + chartName_ + Q(std::string(kChartExtension));
        LoadChart();
        if (initialized_) {
            ShowItem();
        }
    } else {
        // With no current row no chart is chosen; once initialized, the owner is still told, with
        // empty names.
        chartName_.clear();
        chartFile_.clear();
    }
    if (initialized_) {
        emit OnChartClick(chartFile_, chartName_);
    }
}

void ctlChartControls::ItemListClick() {
    ShowItem();
}

int ctlChartControls::InsertChartSorted(const QString& chartName) {
    // The list is kept sorted, so the place is found by halving.
    int low = 0;
    int high = lstCharts_->count();
    // Finds the first row whose name is not before chartName. For example, with rows Alpha, blues,
    // Delta and the name "Chord": middle 1, blues is before Chord, so low becomes 2; middle 2,
    // Delta is not before Chord, so high becomes 2; the name goes in at row 2. An equal name goes
    // in before the existing one.
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (ChartNameBefore(lstCharts_->item(middle)->text(), chartName)) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // The row is answered so that callers can choose the new entry.
    lstCharts_->insertItem(low, chartName);
    return low;
}

int ctlChartControls::CurrentItemRow() const {
    return itemSelection_.currentIndex().isValid() ? itemSelection_.currentIndex().row() : -1;
}

void ctlChartControls::SelectItemRow(int position) {
    // Positions out of range, including -1, change nothing.
    if (position >= 0 && position < ItemCount()) {
        itemSelection_.setCurrentIndex(items_.index(position), QItemSelectionModel::ClearAndSelect);
    }
}

} // namespace fretlore
