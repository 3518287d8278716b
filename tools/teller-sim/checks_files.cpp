// The checks of the files in the game folder: the save file, the damaged save
// files the plug-in kept, and its log.

#include "file_watch.h"
#include "observe.h"
#include "run_state.h"
#include "verb_table.h"

#include "account/account.h"
#include "native/log.h"
#include "sim/game_folder.h"
#include "sim/save_file.h"

#include <sstream>

namespace scenario {
namespace {

using teller::fail;
using teller::Run;

// One number of Banking.dat as money (the balance in cents, or the debt in
// dollars); a file that does not hold clean numbers is shown as what it holds:
// what the plug-in makes of it is not an amount the file states.
std::string shownNumberInFile(bool debt) {
    const auto bytes = sim::readWholeFile("Banking.dat");
    if (!bytes) {
        return "no Banking.dat";
    }
    const sim::SaveFileNumbers numbers = sim::readSaveFileNumbers(*bytes);
    if (!numbers.clean) {
        return "Banking.dat holds " + teller::quoted(*bytes);
    }
    return teller::money(debt ? std::int64_t{*numbers.credit} * 100 : *numbers.balance);
}

void balance(Run& run, const Action& a) {
    teller::expectEqual(run, "balance " + teller::money(a.number),
                        "balance " + shownNumberInFile(false));
}

void debt(Run& run, const Action& a) {
    teller::expectEqual(run, "debt " + teller::money(a.number), "debt " + shownNumberInFile(true));
}

// The bytes in quotes, or `none` for no such file.
bool bytesOrNone(LineParser& p, Action& a, const char* example) {
    if (p.word("none")) {
        a.none = true;
        return true;
    }
    a.texts.emplace_back();
    return text(p, a.texts.back(), "the file's bytes", example);
}

// "Banking.dat "5000 0"", or "no Banking.dat".
void expectFile(Run& run, const Action& a, const std::string& name) {
    const auto bytes = sim::readWholeFile(name.c_str());
    teller::expectEqual(run, a.none ? "no " + name : name + " " + teller::quoted(a.texts[0]),
                        bytes ? name + " " + teller::quoted(*bytes) : "no " + name);
}

bool parseFile(LineParser& p, Action& a) {
    return bytesOrNone(p, a, "for example: expect file \"5000 0\"");
}

void file(Run& run, const Action& a) {
    expectFile(run, a, "Banking.dat");
}

// The plug-in keeps the N-th damaged save file it sets aside under this name.
std::string keptName(std::int64_t n) {
    return std::string(keptFileName) + (n == 1 ? "" : "." + std::to_string(n));
}

bool parseKept(LineParser& p, Action& a) {
    return integer(p, a.number, "which kept file", 1, 9999,
                   "write 1 for Banking.dat.bad, 2 for Banking.dat.bad.2, and so on") &&
           bytesOrNone(p, a, "for example: expect kept 1 \"50x0 0\"");
}

void kept(Run& run, const Action& a) {
    expectFile(run, a, keptName(a.number));
}

bool parseLog(LineParser& p, Action& a) {
    a.texts.emplace_back();
    return text(p, a.texts.back(), "a part of a log line",
                "for example: expect log \"Banking.dat\"");
}

// A line holds the text anywhere in it, so that a check need not spell out the
// numbers and system messages around what it looks for.
void log(Run& run, const Action& a) {
    const std::string wanted = a.texts[0];
    const std::string expected = "a line of Teller.log holding " + teller::quoted(wanted);
    const auto bytes = sim::readWholeFile(logFileName);
    if (!bytes) {
        return fail(run, expected, "no Teller.log");
    }
    std::istringstream lines(*bytes);
    std::string line;
    std::string last;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.find(wanted) != std::string::npos) {
            return;
        }
        last = line;
    }
    fail(run, expected, "no such line; the last of its lines is " + teller::quoted(last));
}

const CheckRow checks[] = {
    {"balance", "balance $x",
     "the balance in `Banking.dat` (a file that does not load cleanly fails, showing what it "
     "holds)",
     amount, balance},
    {"debt", "debt $x",
     "the debt in `Banking.dat`, in whole dollars (a file that does not load cleanly fails, "
     "showing what it holds)",
     amount, debt},
    {"file", "file \"bytes\"|none", "the bytes of `Banking.dat`, or no file", parseFile, file},
    {"kept", "kept N \"bytes\"|none",
     "the bytes of the N-th damaged save file the plug-in kept (`Banking.dat.bad` for 1, "
     "`Banking.dat.bad.2` for 2, ...), or no such file",
     parseKept, kept},
    {"log", "log \"text\"",
     "a line of `Teller.log` holds that text (anywhere in the line, in its case)", parseLog, log},
};

} // namespace

std::span<const CheckRow> fileChecks() {
    return checks;
}

} // namespace scenario
