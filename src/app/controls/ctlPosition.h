#pragma once

#include "app/controls/PadButton.h"

#include <QStringList>
#include <QWidget>
#include <array>

class QComboBox;

namespace fretlore {

// The position family list (chord mode) or scale category list (scale mode) above the seven
// variation buttons; the current variation's caption is bold.
class ctlPosition : public QWidget {
    Q_OBJECT
public:
    explicit ctlPosition(QWidget* parent = nullptr);

    void LoadChordTypes();
    void LoadScaleTypes();

    int Variation() const { return variation_; }
    void SetVariation(int v);
    int VariationCount() const { return variationCount_; }
    void SetVariationCount(int n);
    int ListIndex() const;
    void SetListIndex(int index);
    int TypeCode() const { return typeCode_; }
    void SetTypeCode(int code) { typeCode_ = code; }
    const QString& PosType() const { return posType_; }
    void SetPosType(const QString& text);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Index -1 appends.
    void AddItem(const QString& item, int index = -1);
    // Presses variation button 1..7 as a click would, unless it is greyed.
    void PressVariation(int variation);
    // Selects the entry `steps` below the current one in the list (above when negative).
    void StepList(int steps);

signals:
    void OnType(int iType);
    void OnVariation(int iVariation);
    void MouseUp();

private:
    void Load(const QStringList& entries);
    void BoldOnly(int button);

    QComboBox* list_;
    QWidget* holder_;
    std::array<PadButton*, 7> buttons_{};
    int variation_ = 0;
    int variationCount_ = 0;
    int typeCode_ = 0;
    QString posType_;
    bool enabled_ = false;
};

} // namespace fretlore
