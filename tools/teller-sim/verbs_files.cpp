// The verbs that make the game folder ready: the files the plug-in reads, and
// what may be written there.

#include "folder_lock.h"
#include "run_state.h"
#include "verb_table.h"

#include "host/setting_text.h"
#include "host/settings.h"
#include "sim/game_folder.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace scenario {
namespace {

namespace fs = std::filesystem;
using teller::fail;
using teller::Run;

// A file the scenario cannot write fails its step: the run goes on with the
// file as it was, and the transcript says so rather than playing on unseen.
void writeGameFile(Run& run, GameFile file, const std::string& bytes) {
    const char* name = fileNameOf(file);
    // Binary mode writes the bytes as given, so the \r\n that ini builds is not translated again,
    // and trunc discards the old contents.
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closing flushes the buffer, so a write that fails only at that point still shows in the
    // stream state tested next.
    out.close();
    if (!out) {
        fail(run, std::string(name) + " written", "it cannot be written here");
    }
    run.saveWatch.last = teller::identityOf("Banking.dat"); // the scenario's, not a save
}

bool parseWrite(LineParser& p, Action& a) {
    // This string becomes a.texts[0], which write hands to writeGameFile.
    a.texts.emplace_back();
    return fileName(p, a.file) && text(p, a.texts.back(), "the file's contents",
                                       "for example: write Banking.dat \"5000 0\"");
}

void write(Run& run, const Action& a) {
    writeGameFile(run, a.file, a.texts[0]);
}

bool parseRemove(LineParser& p, Action& a) {
    return fileName(p, a.file);
}

void remove(Run& run, const Action& a) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so the step passes when there was nothing
    // to remove.
    fs::remove(fileNameOf(a.file), error);
    if (error) {
        fail(run, std::string(fileNameOf(a.file)) + " removed", error.message());
    }
    // Taken again after the removal, so that the save watch does not count the scenario's own
    // change as a save.
    run.saveWatch.last = teller::identityOf("Banking.dat");
}

bool parseProtect(LineParser& p, Action& a) {
    const Named<GameFile> files[] = {{fileNameOf(GameFile::BankingDat), GameFile::BankingDat},
                                     {fileNameOf(GameFile::Folder), GameFile::Folder}};
    const Named<bool> states[] = {{"read-only", true}, {"writable", false}};
    return oneOf(p, a.file, files) && oneOf(p, a.readOnly, states);
}

void protectFolder(Run& run, bool readOnly) {
    // The game folder is the working directory. A false return means the system cannot give the
    // state asked for, which is reported as not modelled and not as a failed expectation.
    if (!teller::forbidNewFiles(fs::current_path(), readOnly)) {
        teller::notModelled(run, "a folder where no new file can be made: this system still lets "
                                 "new files be made in a read-only folder (as root without an "
                                 "immutable flag, as under wine)");
    }
}

void protect(Run& run, const Action& a) {
    if (a.file == GameFile::Folder) {
        return protectFolder(run, a.readOnly);
    }
    // Read-only clears all three write bits, while writable gives back only the owner's. A file
    // with mode 664 becomes 444 and then 644, so the round trip need not restore the first mode.
    const auto writeBits =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    std::error_code error;
    fs::permissions(fileNameOf(a.file), a.readOnly ? writeBits : fs::perms::owner_write,
                    a.readOnly ? fs::perm_options::remove : fs::perm_options::add, error);
    if (error) {
        fail(run,
             std::string(fileNameOf(a.file)) + " made " + (a.readOnly ? "read-only" : "writable"),
             error.message());
    }
}

// The keys the plug-in reads in one section, "A, B and C", for a warning.
std::string keysOf(const std::string& section) {
    std::vector<std::string> keys;
    // These two keys are added by hand, and the number keys and text keys come from their tables.
    // A section matching none of them gives an empty list, which parseIni words differently.
    if (sameSettingName(section.c_str(), "MISC")) {
        keys = {settingLoseMoneyOnDeath, settingPercentLostOnDeath};
    }
    for (const NumberKey& row : numberKeys) {
        if (sameSettingName(section.c_str(), row.section)) {
            keys.emplace_back(row.key);
        }
    }
    for (int i = 0; sameSettingName(section.c_str(), textSection) && i < textKeyCount; ++i) {
        keys.emplace_back(textKeyName(i));
    }
    std::string list;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The last key is joined with "and", the ones between with commas: two keys give "A and
        // B", three give "A, B and C".
        list += (i == 0 ? "" : i + 1 == keys.size() ? " and " : ", ") + keys[i];
    }
    return list;
}

// "[CREDIT]" names the section the pairs after it go to; without one they go to
// [MISC], as the first settings did.
bool parseSection(LineParser& p, std::string& section) {
    // Needs a token to look at, so parseIni tests atEnd before calling.
    const Token& token = *p.peek();
    if (token.quoted || !token.text.starts_with('[')) {
        // The token is not taken here: it is the first KEY=VALUE pair and is read by parseIni's
        // loop.
        section = "MISC";
        return true;
    }
    // Fewer than three characters means an empty name, as in []. The first bracket after the
    // opening one must be the last character: in [CREDIT] it is at index 7 of 8, while [A]B] has
    // one too early and is refused.
    if (token.text.size() < 3 || !token.text.ends_with(']') ||
        token.text.find_first_of("[]", 1) != token.text.size() - 1) {
        return p.fail(token.column,
                      "bad section "
                      " + token.text + "
                      "",
                      "write the section's name in brackets, for example [CREDIT]");
    }
    section = token.text.substr(1, token.text.size() - 2);
    ++p.next;
    return true;
}

bool parseIni(LineParser& p, Action& a) {
    // Slot 0 holds the section's name and the pairs follow from slot 1, the layout that ini relies
    // on.
    a.texts.emplace_back();
    if (!p.atEnd() && !parseSection(p, a.texts[0])) {
        return false;
    }
    const std::string section = a.texts[0]; // a.texts grows below
    while (!p.atEnd()) {
        const Token& token = *p.peek();
        const auto equals = token.text.find('=');
        // Brackets are refused only before the equals sign, so KEY=[x] passes and A[1]=2 does not.
        // With no bracket at all the search gives npos, which is not below equals. Line breaks are
        // refused anywhere, as they would start another line in the file.
        if (token.quoted || equals == std::string::npos || equals == 0 ||
            token.text.find_first_of("[]\n\r") < equals ||
            token.text.find_first_of("\n\r") != std::string::npos) {
            return p.fail(token.column, "bad setting \"" + token.text + "\"",
                          "write KEY=VALUE, for example LOSE_MONEY_ON_DEATH=0");
        }
        const std::string key = token.text.substr(0, equals);
        // An unknown key only warns; the pair is stored below like the others.
        if (!readsSetting(section.c_str(), key.c_str())) {
            const std::string known = keysOf(section);
            p.warn(token.column, "the plug-in reads no key \"" + key + "\" in [" + section + "]",
                   (known.empty() ? std::string("it reads no key in that section")
                                  : "there it reads " + known) +
                       "; the file is written as asked");
        }
        a.texts.push_back(token.text);
        ++p.next;
    }
    // Only the section slot is filled, which covers both an empty line and a section named without
    // pairs.
    if (a.texts.size() == 1) {
        return p.fail(p.columnHere(), "missing setting",
                      "for example: ini LOSE_MONEY_ON_DEATH=0, or ini [CREDIT] OFFER_CREDITS=1");
    }
    return true;
}

// The section's name if the line is a section's header.
std::optional<std::string> sectionHeader(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] != '[') {
        return std::nullopt;
    }
    const auto close = line.find(']', first);
    // Without a closing bracket the name runs to the end of the line.
    std::string name =
        line.substr(first + 1, close == std::string::npos ? std::string::npos : close - first - 1);
    // For a name of blanks only, the search gives npos and everything is erased; the next search
    // then gives npos too, and npos + 1 wraps to 0, which is harmless on the empty string.
    name.erase(0, name.find_first_not_of(" \t"));
    name.erase(name.find_last_not_of(" \t") + 1);
    return name;
}

// Banks.ini as it is, less every section of that name; its other lines are kept
// as they were.
std::string withoutSection(const std::string& text, const std::string& section) {
    std::string kept;
    // Starts false, so lines ahead of the first header are kept.
    bool dropping = false;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        // Includes the line break, so kept lines retain their own endings; a last line without one
        // runs to the end of the text.
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(at, next - at);
        if (const auto header = sectionHeader(line)) {
            // Decided again at each header: dropping lasts until a header with another name, and a
            // repeat of the section further down is dropped as well.
            dropping = sameSettingName(header->c_str(), section.c_str());
        }
        if (!dropping) {
            kept += line;
        }
        at = next;
    }
    // The caller appends a header next, which would otherwise be joined to an unfinished last
    // line.
    if (!kept.empty() && kept.back() != '\n') {
        kept += "\r\n";
    }
    return kept;
}

void ini(Run& run, const Action& a) {
    // A file that cannot be read counts as empty, so the result is then just the new section.
    const std::string before = sim::readWholeFile(fileNameOf(GameFile::BanksIni)).value_or("");
    // The rewritten section moves to the end. With [MISC] A=1 followed by [CREDIT] B=2, setting
    // A=0 gives [CREDIT] B=2 followed by [MISC] A=0. Keys of the old section that are not named
    // again are lost.
    std::string text = withoutSection(before, a.texts[0]) + "[" + a.texts[0] + "]\r\n";
    for (std::size_t i = 1; i < a.texts.size(); ++i) {
        text += a.texts[i] + "\r\n";
    }
    writeGameFile(run, GameFile::BanksIni, text);
}

const VerbRow verbs[] = {
    {"write", nullptr, "write Banks.ini|Banking.dat \"text\"",
     "writes one of the two files the plug-in reads; texts take the escapes below", parseWrite,
     write},
    {"remove", nullptr, "remove Banks.ini|Banking.dat", "removes that file", parseRemove, remove},
    {"protect", nullptr, "protect Banking.dat|folder read-only|writable",
     "makes `Banking.dat` read-only, or the game folder one where no new file can be made "
     "(its files can still be written), or either writable again; where this system cannot "
     "make such a folder the run stops there, as not modelled (exit code 3)",
     parseProtect, protect},
    {"ini", nullptr, "ini [SECTION] KEY=VALUE ...",
     "writes that section of `Banks.ini` (`[MISC]` without one) holding these keys, in place of "
     "any section of that name, and keeps the file's other sections; a value with spaces is "
     "written in double quotes (KEY=\"a b\"); a key the plug-in does not read is written all "
     "the same, with a warning",
     parseIni, ini},
};

} // namespace

// The view stays valid because the array has static storage.
std::span<const VerbRow> fileVerbs() {
    return verbs;
}

} // namespace scenario
