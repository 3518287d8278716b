#pragma once
// A text as the tools show it: between double quotes, with the escapes of the
// scenario language, so that what a trace or a transcript shows can be written
// back into a scenario as it stands.

#include <string>

namespace sim {

// The bytes with \n, \r, \t, \", \\ and \xNN for any other control byte.
std::string escapedText(const std::string& bytes);
// The same between double quotes.
std::string quotedText(const std::string& bytes);

} // namespace sim
