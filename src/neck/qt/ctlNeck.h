#pragma once

#include "neck/Fretboard.h"
#include "neck/qt/ImageSurface.h"

#include <QWidget>

// The fretboard as the main window shows it: a fixed-size board that draws chords, scales and
// note maps, takes the keyboard focus and reports where the mouse was released over it. It
// starts with the label switches the guitarist left and remembers each change of them.
namespace fretlore {

class ctlNeck final : public QWidget {
    Q_OBJECT
public:
    explicit ctlNeck(QWidget* parent = nullptr);
    ~ctlNeck() override;

    // Every drawing operation, the codes, the clicked frets and the tablature texts.
    Fretboard& Board() { return board_; }
    const Fretboard& Board() const { return board_; }

    // The label switches: the board shows or hides the labels at once, and the choice is
    // remembered for the next board.
    void SetFretNumbers(bool shown);
    void SetStringNumbers(bool shown);
    // Draws the neck for the other hand at once, and remembers it for every later board and
    // chart sheet.
    void SetLeftHanded(bool leftHanded);

signals:
    void OnChord();
    void OnScale();
    void OnMap();
    void Cleared();
    void NoChord();
    void Click();
    void GenerateChord(const QString& midiCode);
    // A mouse button was released over the board, at (x, y) in twips.
    void MouseDown(float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Passes the board's events on as the widget's signals.
    class Relay final : public FretboardListener {
    public:
        explicit Relay(ctlNeck& owner) : owner_(owner) {}
        void OnChord() override { emit owner_.OnChord(); }
        void OnScale() override { emit owner_.OnScale(); }
        void OnMap() override { emit owner_.OnMap(); }
        void Cleared() override { emit owner_.Cleared(); }
        void NoChord() override { emit owner_.NoChord(); }
        void GenerateChord(const std::string& midiCode) override {
            emit owner_.GenerateChord(QString::fromStdString(midiCode));
        }

    private:
        ctlNeck& owner_;
    };

    ImageSurface surface_;
    Relay relay_;
    Fretboard board_;
    bool pressed_ = false;
};

} // namespace fretlore
