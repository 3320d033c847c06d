/*
 * Appends JSON text to one string through chained calls. needsComma_ is the only state: every
 * value sets it in BeforeValue, while opening brackets and Key clear it, so commas fall only
 * between siblings. For example, BeginObject, Key("a"), Number(1), Key("b"), Null, EndObject gives
 * {"a":1,"b":null}.
 */
#include "cli/JsonWriter.h"

#include "cli/PrintableText.h"

namespace fretlore::cli {

// Puts the separating comma before any value that follows a sibling, then marks one as needed for
// whatever comes next.
void JsonWriter::BeforeValue() {
    if (needsComma_) {
        text_ += ',';
    }
    needsComma_ = true;
}

JsonWriter& JsonWriter::BeginObject() {
    BeforeValue();
    text_ += '{';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::EndObject() {
    text_ += '}';
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::BeginArray() {
    BeforeValue();
    text_ += '[';
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::EndArray() {
    text_ += ']';
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    String(key);
    text_ += ':';
    // The value after a key follows the colon directly, with no comma.
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    BeforeValue();
    text_ += '"';
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '"' || byte == '\\') {
            text_ += '\\';
            text_ += static_cast<char>(byte);
            ++at;
        } else if (byte < 0x20 || byte == 0x7F) {
            text_ += "\\u00";
            text_ += kHex[byte >> 4];
            text_ += kHex[byte & 0x0F];
            ++at;
        } else if (const std::size_t length = Utf8CharacterLength(text.substr(at)); length > 0) {
            text_.append(text.substr(at, length));
            at += length;
        } else {
            // Each byte that starts no valid UTF-8 character becomes its own U+FFFD, so two stray
            // bytes give two.
            text_ += "\\ufffd";
            ++at;
        }
    }
    text_ += '"';
    return *this;
}

JsonWriter& JsonWriter::Number(int number) {
    BeforeValue();
    text_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::Null() {
    BeforeValue();
    text_ += "null";
    return *this;
}

JsonWriter& JsonWriter::StringList(const std::vector<std::string>& texts) {
    BeginArray();
    for (const std::string& text : texts) {
        String(text);
    }
    return EndArray();
}

void JsonWriter::Clear() {
    text_.clear();
    needsComma_ = false;
}

} // namespace fretlore::cli
