/*
 * Writes one step of a scenario run to a stream, as readable text, as its failures alone or as one
 * JSON object on a line. reportStep gets its Reporter through an untyped pointer, and the style in
 * it picks json or text. Both read the step without changing it and keep nothing from one step to
 * the next. They follow step.action, so the action must still exist when the step is reported.
 */
#include "report.h"

#include "sim/display_text.h"

#include <string>

namespace teller {
namespace {

std::string frames(const Step& step) {
    // A first frame of 0 marks a step in which no frame ran; otherwise one frame reads "frame 12"
    // and several "frames 12-20".
    if (step.firstFrame == 0) {
        return "no frame";
    }
    if (step.firstFrame == step.lastFrame) {
        return "frame " + std::to_string(step.firstFrame);
    }
    return "frames " + std::to_string(step.firstFrame) + "-" + std::to_string(step.lastFrame);
}

void text(const Step& step, std::FILE* out, bool failuresOnly) {
    const int line = step.action->line;
    // The quiet form: a step with no failure and nothing unmodelled prints nothing. Each entry
    // repeats the line number and source, because no heading comes before it here.
    if (failuresOnly) {
        for (const Failure& failure : step.failures) {
            std::fprintf(out, "line %d: %s\n  expected: %s\n  seen:     %s\n", line,
                         step.action->source.c_str(), failure.expected.c_str(),
                         failure.seen.c_str());
        }
        if (!step.notModelled.empty()) {
            std::fprintf(out, "line %d: %s\n  not modelled here: %s\n", line,
                         step.action->source.c_str(), step.notModelled.c_str());
        }
        return;
    }
    // The widths line the sources up in a column; a longer number or frame range pushes the source
    // to the right and is not cut.
    std::fprintf(out, "line %-3d %-14s %s\n", line, frames(step).c_str(),
                 step.action->source.c_str());
    for (const std::string& change : step.changes) {
        std::fprintf(out, "             %s\n", change.c_str());
    }
    for (const auto& [frame, bytes] : step.saves) {
        // The cast makes the frame's type match %llu on every platform.
        std::fprintf(out, "             Banking.dat written at frame %llu: \"%s\"\n",
                     static_cast<unsigned long long>(frame), sim::escapedText(bytes).c_str());
    }
    for (const Failure& failure : step.failures) {
        std::fprintf(out, "             FAILED: expected %s\n                     seen %s\n",
                     failure.expected.c_str(), failure.seen.c_str());
    }
    if (!step.notModelled.empty()) {
        std::fprintf(out, "             NOT MODELLED HERE: %s\n", step.notModelled.c_str());
    }
    // Only a step that checks something gets a verdict; others end without one.
    if (step.expectation && step.failures.empty()) {
        std::fprintf(out, "             ok\n");
    }
    for (const std::string& call : step.trace) {
        std::fprintf(out, "               %s\n", call.c_str());
    }
}

std::string jsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) {
        // The text starts as "[", so a length above 1 means an item is already there. Even an
        // empty item counts, as its two quotes are written.
        out += (out.size() > 1 ? "," : "") + jsonString(item);
    }
    return out + "]";
}

// The whole object is built first and printed in one call. The lists of changes, saves and
// failures are there even when empty, while expectation, not_modelled and trace appear only when
// they apply, so a reader must allow for their absence.
void json(const Step& step, std::FILE* out) {
    std::string line = "{\"line\":" + std::to_string(step.action->line) +
                       ",\"action\":" + jsonString(step.action->source) + ",\"frames\":[" +
                       std::to_string(step.firstFrame) + "," + std::to_string(step.lastFrame) +
                       "],\"changes\":" + jsonList(step.changes) + ",\"saves\":[";
    for (std::size_t i = 0; i < step.saves.size(); ++i) {
        // The std::string is needed because two plain literals cannot be joined with +.
        line += (i ? "," : "") + std::string("{\"frame\":") + std::to_string(step.saves[i].first) +
                ",\"bytes\":" + jsonString(step.saves[i].second) + "}";
    }
    line += "],\"failures\":[";
    for (std::size_t i = 0; i < step.failures.size(); ++i) {
        line += (i ? "," : "") + std::string("{\"expected\":") +
                jsonString(step.failures[i].expected) +
                ",\"seen\":" + jsonString(step.failures[i].seen) + "}";
    }
    line += "]";
    if (step.expectation) {
        line +=
            std::string(",\"expectation\":") + (step.failures.empty() ? "\"met\"" : "\"failed\"");
    }
    if (!step.notModelled.empty()) {
        line += ",\"not_modelled\":" + jsonString(step.notModelled);
    }
    if (!step.trace.empty()) {
        line += ",\"trace\":" + jsonList(step.trace);
    }
    std::fprintf(out, "%s}\n", line.c_str());
}

} // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, a byte from 0x80 up would be negative, and %04x would print it
        // with leading f digits.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            // Six characters and the closing null take 7 of the 8 places.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

void reportStep(const Step& step, void* context) {
    // The cast is unchecked: context must point to a Reporter that lives through the call.
    const auto& reporter = *static_cast<const Reporter*>(context);
    switch (reporter.style) {
    case ReportStyle::Json:
        return json(step, reporter.out);
    case ReportStyle::Quiet:
        return text(step, reporter.out, true);
    case ReportStyle::Text:
        return text(step, reporter.out, false);
    }
}

} // namespace teller
