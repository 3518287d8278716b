// The verbs that make the game folder ready: the files the plug-in reads, and
// what may be written there.

#include "folder_lock.h"
#include "run_state.h"
#include "verb_table.h"

#include "host/settings.h"

#include <filesystem>
#include <fstream>

namespace scenario {
namespace {

namespace fs = std::filesystem;
using teller::fail;
using teller::Run;

// A file the scenario cannot write fails its step: the run goes on with the
// file as it was, and the transcript says so rather than playing on unseen.
void writeGameFile(Run& run, GameFile file, const std::string& bytes) {
    const char* name = fileNameOf(file);
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) {
        fail(run, std::string(name) + " written", "it cannot be written here");
    }
    run.saveWatch.last = teller::identityOf("Banking.dat"); // the scenario's, not a save
}

bool parseWrite(LineParser& p, Action& a) {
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
    fs::remove(fileNameOf(a.file), error);
    if (error) {
        fail(run, std::string(fileNameOf(a.file)) + " removed", error.message());
    }
    run.saveWatch.last = teller::identityOf("Banking.dat");
}

bool parseProtect(LineParser& p, Action& a) {
    const Named<GameFile> files[] = {{fileNameOf(GameFile::BankingDat), GameFile::BankingDat},
                                     {fileNameOf(GameFile::Folder), GameFile::Folder}};
    const Named<bool> states[] = {{"read-only", true}, {"writable", false}};
    return oneOf(p, a.file, files) && oneOf(p, a.readOnly, states);
}

void protectFolder(Run& run, bool readOnly) {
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

bool knownSetting(const std::string& key) {
    return key == settingLoseMoneyOnDeath || key == settingPercentLostOnDeath;
}

bool parseIni(LineParser& p, Action& a) {
    while (!p.atEnd()) {
        const Token& token = *p.peek();
        const auto equals = token.text.find('=');
        if (token.quoted || equals == std::string::npos || equals == 0 ||
            token.text.find_first_of("[]\n") != std::string::npos) {
            return p.fail(token.column, "bad setting \"" + token.text + "\"",
                          "write KEY=VALUE, for example LOSE_MONEY_ON_DEATH=0");
        }
        if (!knownSetting(token.text.substr(0, equals))) {
            p.warn(token.column,
                   "the plug-in reads no key \"" + token.text.substr(0, equals) + "\"",
                   std::string("it reads ") + settingLoseMoneyOnDeath + " and " +
                       settingPercentLostOnDeath + "; the file is written as asked");
        }
        a.texts.push_back(token.text);
        ++p.next;
    }
    if (a.texts.empty()) {
        return p.fail(p.columnHere(), "missing setting", "for example: ini LOSE_MONEY_ON_DEATH=0");
    }
    return true;
}

void ini(Run& run, const Action& a) {
    std::string text = "[MISC]\r\n";
    for (const std::string& pair : a.texts) {
        text += pair + "\r\n";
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
    {"ini", nullptr, "ini KEY=VALUE ...",
     "writes `Banks.ini` with a `[MISC]` section holding these keys; a key the plug-in does not "
     "read is written all the same, with a warning",
     parseIni, ini},
};

} // namespace

std::span<const VerbRow> fileVerbs() {
    return verbs;
}

} // namespace scenario
