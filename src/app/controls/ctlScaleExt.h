#pragma once

#include <QWidget>
#include <array>

class QPushButton;

namespace fretlore {

// Up to twelve scale buttons: the scales of the category chosen in the position list.
class ctlScaleExt : public QWidget {
    Q_OBJECT
public:
    explicit ctlScaleExt(QWidget* parent = nullptr);

    // Fills the buttons with the scales of a category 0..6; other categories leave them blank.
    void SetSubTypes(int iSubType);
    // Chooses the scale `steps` buttons after the last one chosen in this category (before it
    // when negative), going round the named buttons; with none chosen, the first or the last.
    void Step(int steps);

signals:
    void Change(const QString& strScale);

private:
    QWidget* holder_;
    std::array<QPushButton*, 12> buttons_{};
    int chosen_ = -1;
};

} // namespace fretlore
