#pragma once

#include <string>
#include <string_view>
#include <vector>

// Builds the JSON that --json prints, commas and quoting done here so no command can get them
// wrong. Chart names and descriptions come from files: every text is written as valid JSON,
// control characters escaped and bytes that are not UTF-8 replaced by U+FFFD.
namespace fretlore::cli {

class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view text);
    JsonWriter& Number(int number);
    JsonWriter& Null();
    JsonWriter& StringList(const std::vector<std::string>& texts);

    const std::string& Text() const { return text_; }
    // Starts again, keeping the room, for the next line of JSON lines.
    void Clear();

private:
    void BeforeValue();

    std::string text_;
    bool needsComma_ = false;
};

} // namespace fretlore::cli
