#pragma once

#include <QString>

namespace fretlore {

// What a chart view is asked to show: a chart file under its name, or the blank sheet that
// needs no chart at all.
struct ChartSelection {
    enum class Kind { File, Blank };

    static ChartSelection Blank() { return {Kind::Blank, {}, {}}; }
    static ChartSelection File(QString file, QString name) {
        return {Kind::File, std::move(file), std::move(name)};
    }

    bool IsBlank() const { return kind == Kind::Blank; }

    Kind kind = Kind::File;
    QString file; // empty when no chart is selected
    QString name;
};

} // namespace fretlore
