#pragma once

#include <QString>
#include <string>

// The core's messages in the guitarist's language: looked up in the installed translation under
// the core's fixed context, a message with a chart's name or a file's reason filled in by its
// fixed words. A message no translation holds comes back as the core wrote it.
namespace fretlore {

QString TranslatedCoreText(const std::string& message);

std::string TranslatedCoreMessage(const std::string& message);

} // namespace fretlore
