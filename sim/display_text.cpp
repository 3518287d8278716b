/*
 * Makes raw bytes printable one at a time. Bytes from 0x80 up pass through unchanged, so UTF-8
 * text stays readable.
 */
#include "sim/display_text.h"

#include <cstdio>

namespace sim {

std::string escapedText(const std::string& bytes) {
    std::string out;
    for (const char ch : bytes) {
        // Where char is signed, a byte such as 0xC3 would be negative and wrongly count as below
        // 0x20.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                // Room for four characters and the terminator: byte 0x1B becomes \x1B.
                char escape[5];
                std::snprintf(escape, sizeof escape, "\\x%02X", c);
                out += escape;
            } else {
                out += ch;
            }
        }
    }
    return out;
}

std::string quotedText(const std::string& bytes) {
    return "\"" + escapedText(bytes) + "\"";
}

} // namespace sim
