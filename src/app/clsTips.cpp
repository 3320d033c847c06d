/*
 * Runs one showing of the tip of the day. Show fills tips_ from the tip file and uses a random
 * number to pick the starting tip. It then fills the form and runs it modally. The form's Next
 * request steps currentTip_ through NextTip, and its OK is passed on as this object's OKClick.
 */
#include "app/clsTips.h"

#include "app/ModalRunner.h"
#include "app/TipsFile.h"
#include "app/frmTips.h"

#include <chrono>
#include <random>

namespace fretlore {

clsTips::clsTips(QObject* parent) : QObject(parent), tipForm_(std::make_unique<frmTips>()) {
    connect(tipForm_.get(), &frmTips::OKClick, this, &clsTips::OKClick);
    connect(tipForm_.get(), &frmTips::NextTip, this, &clsTips::OnNextTip);
}

clsTips::~clsTips() = default;

void clsTips::Show(const QString& tipFile, int loadTipsAtStart) {
    // Seeded from the steady clock so each showing can start on a different tip.
    std::mt19937 random(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    tips_.clear();
    for (const std::string& tip : GatherTips(tipFile.toStdString())) {
        tips_ << QString::fromStdString(tip);
    }
    const double r = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    currentTip_ = PickTip(static_cast<int>(tips_.size()), r);
    ShowCurrentTip();
    tipForm_->SetLoadTipsAtStartup(loadTipsAtStart != 0);
    RunModal(*tipForm_);
}

void clsTips::ShowCurrentTip() {
    // currentTip_ counts from 1; anything outside 1 to size, such as 0 with no tips, shows an
    // empty text instead of reading past the list.
    const bool known = currentTip_ >= 1 && currentTip_ <= tips_.size();
    tipForm_->SetTipText(known ? tips_.at(currentTip_ - 1) : QString());
}

void clsTips::OnNextTip() {
    // With no tips there is nothing to step to, so the text stays as it is.
    if (tips_.isEmpty()) {
        return;
    }
    currentTip_ = NextTip(currentTip_, static_cast<int>(tips_.size()));
    ShowCurrentTip();
}

} // namespace fretlore
