#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

namespace fretlore {

class frmTips;

// One showing of the tip of the day: gathers the tips, picks one at random and runs the window.
class clsTips : public QObject {
    Q_OBJECT
public:
    explicit clsTips(QObject* parent = nullptr);
    ~clsTips() override;

    // Returns when the window has closed.
    void Show(const QString& tipFile, int loadTipsAtStart);

    const QStringList& Tips() const { return tips_; }
    int CurrentTip() const { return currentTip_; }
    frmTips* TipForm() const { return tipForm_.get(); }

signals:
    void OKClick(int loadWithStart);

private:
    void ShowCurrentTip();
    void OnNextTip();

    std::unique_ptr<frmTips> tipForm_;
    QStringList tips_;
    int currentTip_ = 0;
};

} // namespace fretlore
