#include "MainWindowFixture.h"
#include "app/frmTabWindow.h"
#include "app/frmTips.h"
#include "charts/qt/clsChart.h"
#include "charts/qt/ctlChartControls.h"
#include "charts/qt/frmChart.h"
#include "common/qt/SkinColours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>

// Every caption of the windows is read as it is drawn, in a light and in a dark desktop theme:
// the colour a caption's area shows most is what it stands on, the colour that stands out most
// from that is its text, and the two must differ as much as readable text needs.
namespace fretlore::test {
namespace {

constexpr double kReadable = 4.5;

// The desktop's palette for one scope.
class ScopedPalette {
public:
    explicit ScopedPalette(const QPalette& palette) : old_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~ScopedPalette() { QApplication::setPalette(old_); }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QPalette old_;
};

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 60));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Light, QColor(80, 80, 85));
    dark.setColor(QPalette::Midlight, QColor(65, 65, 70));
    dark.setColor(QPalette::Mid, QColor(40, 40, 42));
    dark.setColor(QPalette::Dark, QColor(25, 25, 27));
    dark.setColor(QPalette::Shadow, Qt::black);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(45, 45, 48));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

struct Theme {
    const char* name;
    QPalette palette;
};

std::vector<Theme> Themes() {
    return {{"light", QApplication::style()->standardPalette()}, {"dark", DarkPalette()}};
}

// How far the text of `area` stands out from what it stands on, as drawn in `image`.
double DrawnContrast(const QImage& image, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        best = std::max(best, ContrastRatio(QColor(it.key()), QColor(ground)));
    }
    return best;
}

QString TextOf(QWidget* widget) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->pixmap().isNull() ? label->text() : QString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        return button->isEnabled() ? button->text() : QString(); // a greyed button is not read
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->currentText();
    }
    if (auto* menuBar = qobject_cast<QMenuBar*>(widget)) {
        return menuBar->actions().isEmpty() ? QString() : menuBar->actions().front()->text();
    }
    return {};
}

// Every shown caption of `window` that reads too faintly, with its ratio.
std::vector<std::string> FaintCaptions(QWidget& window) {
    const QImage image = window.grab().toImage();
    std::vector<std::string> faint;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        const QString text = TextOf(widget);
        if (text.trimmed().isEmpty() || !widget->isVisibleTo(&window) || widget->isWindow()) {
            continue;
        }
        QRect area(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        // A control lying under another (the keypad under the chart manager) is not read.
        QWidget* onTop = window.childAt(area.center());
        if (onTop != widget && (onTop == nullptr || !widget->isAncestorOf(onTop))) {
            continue;
        }
        if (qobject_cast<QLabel*>(widget) == nullptr) {
            area.adjust(3, 3, -3, -3); // inside the button's border
        }
        area &= image.rect();
        if (area.isEmpty()) {
            continue;
        }
        const double ratio = DrawnContrast(image, area);
        if (ratio < kReadable) {
            faint.push_back(QStringLiteral("%1 \"%2\" %3")
                                .arg(widget->objectName(), text)
                                .arg(ratio, 0, 'f', 2)
                                .toStdString());
        }
    }
    return faint;
}

// With FRETLORE_SCREENSHOT_DIR set, the window as read here is kept as a picture for the
// development notes: main-window-light.png and main-window-dark.png.
void SaveForTheNotes(QWidget& window, const char* theme) {
    const QString folder = qEnvironmentVariable("FRETLORE_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        window.grab().save(
            QStringLiteral("%1/main-window-%2.png").arg(folder, QString::fromLatin1(theme)));
    }
}

class ContrastTest : public MainWindowTest {};

TEST_F(ContrastTest, EveryCaptionReadsInALightAndADarkTheme) {
    for (const Theme& theme : Themes()) {
        SCOPED_TRACE(theme.name);
        ScopedPalette palette(theme.palette);
        Start();
        Click(QStringLiteral("Key/cmdKey2"));
        Click(QStringLiteral("ChordExt/cmdExt10"));
        // The tempo beside the player's buttons is among the captions read.
        ASSERT_FALSE(window_->findChild<QLabel*>(QStringLiteral("lblTempo"))->text().isEmpty());
        EXPECT_EQ(FaintCaptions(*window_), std::vector<std::string>()) << "chord dictionary";
        SaveForTheNotes(*window_, theme.name);
        window_->TabWindowForm()->SetTabText(QStringLiteral("1(e) -----3-----"));
        EXPECT_EQ(FaintCaptions(*window_->TabWindowForm()), std::vector<std::string>())
            << "tab window";

        Choose(window_->HiddenMenu(), QStringLiteral("Manage Charts"));
        EXPECT_EQ(FaintCaptions(*window_), std::vector<std::string>()) << "chart manager";
        Choose(window_->HiddenMenu(), QStringLiteral("Play Charts"));
        EXPECT_EQ(FaintCaptions(*window_), std::vector<std::string>()) << "chart play";
        EXPECT_EQ(FaintCaptions(*window_->TabWindowForm()), std::vector<std::string>())
            << "chart items";

        Choose(window_->HiddenMenu(), QStringLiteral("&View Current Chart"));
        ASSERT_NE(window_->ChartView(), nullptr);
        frmChart* sheet = window_->ChartView()->ChartForm();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(FaintCaptions(*sheet), std::vector<std::string>()) << "chart window";
        sheet->close();

        frmTips tips;
        tips.SetTipText(QStringLiteral("Charts can contain chords, scales and note maps."));
        tips.show();
        EXPECT_EQ(FaintCaptions(tips), std::vector<std::string>()) << "tip of the day";
        window_.reset();
    }
}

} // namespace
} // namespace fretlore::test
