#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace fretlore {

// The three-line read-out beside the fretboard: a grey title over a green value, for the
// chord or scale, its formula or construction, and its notes.
class ctlDis : public QWidget {
    Q_OBJECT
public:
    explicit ctlDis(QWidget* parent = nullptr);

    QString DisplayTitle(int line) const;
    void SetDisplayTitle(int line, const QString& text);
    QString Display(int line) const;
    void SetDisplay(int line, const QString& text);
    // Empties the three values; the titles stay.
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QLabel*, 3> titles_{};
    std::array<QLabel*, 3> values_{};
};

} // namespace fretlore
