#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Texts the core gives the guitarist: prompts on the read-out, the scales' usage tips and the
// reasons a chart name or a chart file is turned down. The core keeps them in English, as the
// command line shows them; the window looks each one up in its translation under
// kCoreMessageContext before it shows it. The build's template reads every text marked with
// CORE_TRANSLATE_NOOP, whose first argument is always that context.
#define CORE_TRANSLATE_NOOP(context, text) text

namespace fretlore {

inline constexpr const char* kCoreMessageContext = "CoreMessage";

// Messages with blanks to fill (%1, %2 ...): a chart's name, a file's reason for failing.
inline constexpr const char* kChartExistsMessage =
    CORE_TRANSLATE_NOOP("CoreMessage", "The chart \"%1\" already exists!");
inline constexpr const char* kChartNameSlashMessage = CORE_TRANSLATE_NOOP(
    "CoreMessage", "The chart name %1 cannot be used: a chart name cannot hold \"/\".");
inline constexpr const char* kChartNameDotsMessage = CORE_TRANSLATE_NOOP(
    "CoreMessage", "The chart name %1 cannot be used: a chart name cannot be made of dots alone.");
inline constexpr const char* kChartNameLongMessage =
    CORE_TRANSLATE_NOOP("CoreMessage", "The chart name %1 is too long for a file name.");
inline constexpr const char* kChartUnreadableMessage =
    CORE_TRANSLATE_NOOP("CoreMessage", "It could not be read (%1).");
inline constexpr const char* kChartLineMessage = CORE_TRANSLATE_NOOP(
    "CoreMessage", "Its line \"%1\" is not a chord, a scale, a note map or a description.");
inline constexpr const char* kSoundFontUnusableMessage =
    CORE_TRANSLATE_NOOP("CoreMessage", "The SoundFont file \"%1\" cannot be used: %2.");

// Every message above, for the window to know a filled one again by its fixed words.
std::span<const char* const> CoreMessagesWithBlanks();

// The message with %1, %2 ... replaced by the values in order; a blank without a value stays.
std::string FillIn(std::string_view message, std::initializer_list<std::string_view> values);

} // namespace fretlore
