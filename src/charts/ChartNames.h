#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the user may call a chart. A chart's name becomes its file name, so a name that would
// reach outside the chart folder, or that no file can carry, is refused before anything is
// written.
namespace fretlore::charts {

// The longest name the "New Chart" box accepts, in characters.
inline constexpr std::size_t kMaxNewChartNameLength = 17;

// The message to show when the name cannot name a chart file, or nothing when it can.
std::optional<std::string> ChartNameProblem(std::string_view name);

// Characters of a UTF-8 text (a broken byte counts as one).
std::size_t CharacterCount(std::string_view utf8);

// What the "New Chart" box's answer asks for.
enum class NewChartVerdict {
    Ignore,   // empty or cancelled: nothing happens, nothing is said
    TooLong,  // "Too many characters!"
    Unusable, // the name cannot name a chart file
    Exists,   // a chart of that name is already there
    Create,
};

struct NewChartCheck {
    NewChartVerdict verdict = NewChartVerdict::Ignore;
    std::string name;    // the answer without blanks around it
    std::string message; // what to tell the user; empty for Ignore and Create
};

// Judges an answer of the "New Chart" box against the chart folder.
NewChartCheck CheckNewChartName(const std::optional<std::string>& answer);

} // namespace fretlore::charts
