/*
 * Makes text safe to echo to a terminal. Utf8CharacterLength checks one UTF-8 character strictly
 * by its lead byte and the allowed range of its second byte. Printable walks the text with it,
 * copying whole valid characters and writing control characters and bad bytes as escapes.
 */
#include "cli/PrintableText.h"

namespace fretlore::cli {

namespace {

// Uppercase hex, so byte 0x1B is written as \x1B.
void AppendEscapedByte(std::string& out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

std::size_t Utf8CharacterLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte, narrowed where a lead needs it
    unsigned char high = 0xBF;
    // C0 and C1 leads could only encode ASCII in two bytes, so two-byte leads start at C2; é is C3
    // A9 and gives 2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs a second byte of 90 or more to rule out overlong forms; F4 stops at 8F, so
        // nothing goes past U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text, or a second byte outside the lead's range, starts
    // no character.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i))) {
            return 0;
        }
    }
    return length;
}

std::string Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\t' || byte == '\n' || byte == '\r') {
            out += byte == '\t' ? "\\t" : byte == '\n' ? "\\n" : "\\r";
            ++at;
            continue;
        }
        if (byte < 0x20 || byte == 0x7F) {
            AppendEscapedByte(out, byte);
            ++at;
            continue;
        }
        const std::size_t length = Utf8CharacterLength(text.substr(at));
        // U+0080..U+009F are the C1 controls; some terminals obey them as escapes.
        const bool c1Control =
            length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
        // A C1 control is escaped as both its bytes, so C2 85 becomes \xC2\x85. An invalid byte is
        // escaped alone, and the next byte is tried as a fresh start.
        if (length == 0 || c1Control) {
            const std::size_t count = c1Control ? 2 : 1;
            for (std::size_t i = 0; i < count; ++i) {
                AppendEscapedByte(out, static_cast<unsigned char>(text[at + i]));
            }
            at += count;
            continue;
        }
        out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

} // namespace fretlore::cli
