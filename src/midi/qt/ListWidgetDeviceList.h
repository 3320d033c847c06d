#pragma once

#include "midi/MidiOut.h"

#include <QListWidget>

namespace fretlore {

// A list widget as the output layer fills it: the device names, each with its identifier.
class ListWidgetDeviceList final : public DeviceListControl {
public:
    explicit ListWidgetDeviceList(QListWidget& list) : list_(list) {}

    void Clear() override { list_.clear(); }
    void AddItem(const std::string& text, int itemData) override {
        auto* item = new QListWidgetItem(QString::fromStdString(text), &list_);
        item->setData(Qt::UserRole, itemData);
    }

private:
    QListWidget& list_;
};

} // namespace fretlore
