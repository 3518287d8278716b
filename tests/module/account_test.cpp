// The save file as the player's game sees it: what a start-up loads from
// "Banking.dat", and what the autosave writes back.

#include "host/main_loop.h"
#include "sim/save_file.h"
#include "support/fixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>

using ::testing::ElementsAre;

namespace {

class AccountTest : public GameTest {};

// One row of the loading table. The result is judged by the text of the next autosave, not by
// reading the account's variables.
struct LoadCase {
    const char* what;
    // An absent file and an empty one are separate cases, so "" must not be used to mean no file.
    std::optional<std::string> file; // none: no file at all
    const char* saved;               // the pair in memory, as the next save writes it
};

// Before each case the account holds 111 and 222, loaded from an earlier file.
const LoadCase loadCases[] = {
    {"no file keeps both", std::nullopt, "111 222"},
    {"an empty file keeps both", "", "111 222"},
    {"white space only keeps both", " \t\r\n\v\f ", "111 222"},
    {"a plain pair", "5000 300", "5000 300"},
    {"blanks and CR LF around and between", "  \r\n5000 \r\n\t 300\r\n  ", "5000 300"},
    {"a negative balance", "-250 0", "-250 0"},
    {"a letter first: balance 0, credit kept", "abc 300", "0 222"},
    {"only the balance: credit kept", "500", "500 222"},
    {"only the balance and a blank: credit kept", "500 \r\n", "500 222"},
    {"a letter second: credit 0", "500 x", "500 0"},
    {"a decimal point ends the first and cannot start the second", "12.75 300", "12 0"},
    {"leading zeros", "007 0300", "7 300"},
    {"many leading zeros", std::string(5000, '0') + "42 " + std::string(300, '0') + "7", "42 7"},
    {"plus signs", "+5 +7", "5 7"},
    {"a sign without a digit first: balance 0, credit kept", "- 5", "0 222"},
    {"a sign without a digit second: credit 0", "5 -", "5 0"},
    {"both limits", "2147483647 -2147483648", "2147483647 -2147483648"},
    {"eleven nines first: the limit, credit kept", "99999999999 300", "2147483647 222"},
    {"one past the upper limit first", "2147483648 300", "2147483647 222"},
    {"one past the lower limit first", "-2147483649 300", "-2147483648 222"},
    {"out of range second: the limit", "500 99999999999", "500 2147483647"},
    {"out of range negative second", "500 -2147483649", "500 -2147483648"},
    {"what follows the second number is never read", "5 300 junk 9 9", "5 300"},
    {"Ctrl-Z is an ordinary character, not an end of file",
     "500 \x1A"
     "300",
     "500 0"},
    {"a NUL byte is an ordinary character", std::string("500 \0 300", 9), "500 0"},
    {"a byte-order mark is skipped",
     "\xEF\xBB\xBF"
     "5000 300",
     "5000 300"},
    {"half a byte-order mark is no number",
     "\xEF\xBB"
     "5000 300",
     "0 222"},
    {"a byte-order mark alone keeps both", "\xEF\xBB\xBF", "111 222"},
    {"UTF-16 LE (Notepad's Unicode) loads as its text", sim::utf16(" 5000\r\n\t300\r\n"),
     "5000 300"},
    {"UTF-16 LE: a letter first, as in plain text", sim::utf16("abc 300"), "0 222"},
    {"UTF-16 LE: a character beyond ASCII ends a number",
     sim::utf16("5000 3") + "\xE9\x00" + sim::utf16("00").substr(2), "5000 3"},
    {"UTF-16 LE: a digit's high byte set is no digit", sim::utf16("5000 ") + "3\x01", "5000 0"},
    {"UTF-16 LE: an odd last byte is no digit", sim::utf16("5000 ") + "3", "5000 0"},
    {"UTF-16 LE mark alone keeps both", "\xFF\xFE", "111 222"},
    {"UTF-16 big-endian does not load", "\xFE\xFF" + sim::utf16("5000 300").substr(2), "0 222"},
};

// The table's rules in short: a first number that is malformed or out of range ends the reading,
// so "abc 300" gives 0 and "99999999999 300" gives 2147483647, both with the credit still 222.
// When the text ends before a number begins, that number keeps its old value, as with "500", which
// gives "500 222".
TEST_F(AccountTest, EveryLoadingCase) {
    loadModule();
    for (const LoadCase& c : loadCases) {
        SCOPED_TRACE(c.what);
        // A new start of the script in the same process loads the file again over
        // what the account held before.
        writeFile("Banking.dat", "111 222");
        sim::restartScript();
        // By the end of this one frame 111 and 222 are in memory, and it is too early for an
        // autosave.
        sim::runFrame();
        // Without this the case with no file would load "111 222" from disk and pass without
        // showing that memory was kept.
        std::filesystem::remove(workDir / "Banking.dat");
        if (c.file) {
            writeFile("Banking.dat", *c.file);
        }
        sim::restartScript();
        // The restart begins the frame count anew, so exactly one interval reaches the first save.
        // The account's values outlive the restart, which the cases that keep both depend on.
        sim::runFrames(autosaveInterval);
        EXPECT_EQ(readFile("Banking.dat"), c.saved);
    }
}

// Keeps its own copy of the specified cadence on purpose: a save every 61st frame.
TEST_F(AccountTest, SavesHappenOnFrames61And122AndSoOn) {
    loadModule();
    std::vector<int> saveFrames;
    // 250 frames leave room for four saves, the last at 4 * 61 = 244; a fifth would come at 305.
    for (int frame = 1; frame <= 250; ++frame) {
        sim::runFrame();
        // The file's appearance is the sign of a save, so it is removed each time to let the next
        // one show.
        if (fileExists("Banking.dat")) {
            saveFrames.push_back(frame);
            std::filesystem::remove(workDir / "Banking.dat");
        }
    }
    EXPECT_THAT(saveFrames, ElementsAre(61, 122, 183, 244))
        << "the autosave interval is specified as 61 frames";
}

TEST_F(AccountTest, TheFirstSaveOfAFreshAccountCreatesZeroSpaceZero) {
    loadModule();
    // One frame short of the interval nothing may be written yet; the single frame after it must
    // bring the save.
    sim::runFrames(autosaveInterval - 1);
    EXPECT_FALSE(fileExists("Banking.dat"));
    sim::runFrame();
    EXPECT_EQ(readFile("Banking.dat"), "0 0");
    // A finished save leaves no temporary file beside the real one.
    EXPECT_FALSE(fileExists("Banking.dat.tmp"));
}

TEST_F(AccountTest, SavedBytesAreTheShortestDecimalsAndOneSpace) {
    // Each pair is the text loaded and the text expected back: plus signs, leading zeros, the sign
    // of a negative zero and extra white space all disappear, so "+0012 -0" comes back as "12 0".
    const std::pair<const char*, const char*> cases[] = {
        {"20000 1000", "20000 1000"}, {"-5 0", "-5 0"}, {"750 300", "750 300"},
        {"+0012 -0", "12 0"},         {"-0 +0", "0 0"}, {"-2147483648 0", "-2147483648 0"},
        {" 1\r\n2 ", "1 2"},          {"0 -1", "0 -1"},
    };
    writeFile("Banking.dat", "0 0");
    loadModule();
    for (const auto& [file, saved] : cases) {
        writeFile("Banking.dat", file);
        // The module stays loaded for all the pairs; the restart is what makes it read the file
        // just written.
        sim::restartScript();
        sim::runFrames(autosaveInterval);
        EXPECT_EQ(readFile("Banking.dat"), saved) << "loaded from \"" << file << '"';
    }
}

TEST_F(AccountTest, ALeftoverTemporaryFileIsIgnoredAndReplaced) {
    writeFile("Banking.dat", "750 300");
    // Had this been read as the account, the balance would be 999. It must not block the save
    // either, and its absence at the end shows that the save cleared it away.
    writeFile("Banking.dat.tmp", "999");
    loadModule();
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "750 300");
    EXPECT_FALSE(fileExists("Banking.dat.tmp"));
}

// The pair in memory (750 300) differs from what the file holds while it cannot
// be written (1 1), so an untouched file shows.
class UnwritableSaveTest : public AccountTest {
protected:
    // The order matters: the first frame loads 750 300, and only then is the file overwritten.
    // Sixty frames remain before the first autosave, so the caller has time to put its obstacle in
    // place.
    void startWithTheFileHolding(const char* text) {
        writeFile("Banking.dat", "750 300");
        loadModule();
        sim::runFrame();
        writeFile("Banking.dat", text);
    }
};

TEST_F(UnwritableSaveTest, AReadOnlyFileStaysUntouchedUntilItIsWritableAgain) {
    using std::filesystem::perms;
    startWithTheFileHolding("1 1");
    // Without an option this call replaces the permissions, so no write bit is left for anyone.
    std::filesystem::permissions(workDir / "Banking.dat",
                                 perms::owner_read | perms::group_read | perms::others_read);
    // Three intervals cover three attempts, so a retry after a failed save is tested as well.
    sim::runFrames(3 * autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "1 1");
    EXPECT_FALSE(fileExists("Banking.dat.tmp"));
    // Only the write bit is added and the read bits stay. Any 61 frames in a row contain a save,
    // so the single interval below is enough.
    std::filesystem::permissions(workDir / "Banking.dat", perms::owner_write,
                                 std::filesystem::perm_options::add);
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "750 300");
}

TEST_F(UnwritableSaveTest, ASaveThatCannotCreateItsTemporaryFileWritesInPlace) {
    startWithTheFileHolding("1 1");
    // Something in the way of the temporary file that no save can replace.
    std::filesystem::create_directories(workDir / "Banking.dat.tmp" / "held");
    // The directory is not empty, so neither a plain remove nor a rename can put a file in its
    // place. The save must then write to "Banking.dat" directly, which is still writable here.
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "750 300");
}

TEST_F(UnwritableSaveTest, NoTemporaryFileAndAReadOnlyFileLeaveTheOldOne) {
    using std::filesystem::perms;
    startWithTheFileHolding("1 1");
    // Both ways of saving are closed: the directory stops the temporary file, and the permissions
    // stop writing in place.
    std::filesystem::create_directories(workDir / "Banking.dat.tmp" / "held");
    std::filesystem::permissions(workDir / "Banking.dat",
                                 perms::owner_read | perms::group_read | perms::others_read);
    sim::runFrames(3 * autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "1 1");
    // remove_all is needed because the directory has something in it. With the write bit back too,
    // the next save must succeed, which shows that the pair in memory survived the failed
    // attempts.
    std::filesystem::remove_all(workDir / "Banking.dat.tmp");
    std::filesystem::permissions(workDir / "Banking.dat", perms::owner_write,
                                 std::filesystem::perm_options::add);
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "750 300");
}

} // namespace
