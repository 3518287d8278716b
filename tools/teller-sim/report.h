#pragma once
// The transcript: for a person to read, as JSON lines for tools, or failures only.

#include "runner.h"

#include <cstdio>

namespace teller {

enum class ReportStyle { Text, Json, Quiet };

struct Reporter {
    ReportStyle style = ReportStyle::Text;
    std::FILE* out = stdout;
};

void reportStep(const Step& step, void* reporter);
std::string jsonString(const std::string& text);

} // namespace teller
