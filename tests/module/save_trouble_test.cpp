// Saves in game folders that are not as they should be: what the player sees at
// the counter, what stays on disk and what Teller.log says.

#include "host/main_loop.h"
#include "sim/save_file.h"
#include "support/fixture.h"
#include "support/log_lines.h"
#include "support/visit.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// The warning the player reads below the balance (a copy on purpose: the guide names it).
constexpr const char* warning = "Balance not saved - see Teller.log";

using std::filesystem::perms;

// Runs the module against a Banking.dat, or a folder around it, that makes loading or saving hard.
// The helpers damage the work folder first, since the module reads the file once it is loaded,
// then frames are played until a save falls due. A test then compares up to four things: the file
// on disk, any copy kept beside it, the text at the counter and the lines of the log. Amounts are
// in cents, balance first and credit second, so "5000 0" shows as $50.
class SaveTroubleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        writeFile("Banking.dat", "5000 0");
    }
    // The player banked $50 and pays $20 in at Valentine's counter.
    void depositTwentyAtACounter() {
        // The deposit needs the module loaded, the player at the counter and the menu open, in
        // that order. The last frame lets it show: 5000 + 2000 = 7000, or $70, while the file
        // still holds 5000 until a save succeeds.
        loadModule();
        visitCounter(0);
        openDepositMenu();
        deposit(2000);
        sim::runFrame();
    }
    void makeReadOnly(const char* name) {
        // Without an option, permissions() replaces the whole set, so naming only the read bits
        // takes the write bits away.
        std::filesystem::permissions(workDir / name,
                                     perms::owner_read | perms::group_read | perms::others_read);
    }
    void makeWritable(const char* name) {
        // Adds the one bit; replacing the set here would leave the file writable but no longer
        // readable.
        std::filesystem::permissions(workDir / name, perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
    // A folder in the way of the temporary file, where a folder forbids new files.
    void blockTheTemporaryFile() {
        // The inner folder keeps the outer one from being empty, so a plain remove of the
        // temporary name fails too, not just creating a file there.
        std::filesystem::create_directories(workDir / "Banking.dat.tmp" / "held");
    }
    // Plays frames at the counter; true if a temporary file showed after any of them.
    bool playWatchingForATemporaryFile(int frames) {
        bool seen = false;
        for (int frame = 0; frame < frames; ++frame) {
            sim::runFrame();
            // Looked for after each frame, as a later frame may remove it again. Only a regular
            // file counts, so the folder made by blockTheTemporaryFile would not.
            seen = seen || std::filesystem::is_regular_file(workDir / "Banking.dat.tmp");
        }
        return seen;
    }
    // Matches by the start of the line, so failures of whatever cause are counted together.
    int failureLines() { return logLinesStartingWith(workDir, "Save failed"); }
};

TEST_F(SaveTroubleTest, AReadOnlyFileIsNeverTouchedAndTheCounterSaysSo) {
    makeReadOnly("Banking.dat");
    depositTwentyAtACounter();
    EXPECT_EQ(sim::hudShown().balance, "$70");
    EXPECT_FALSE(playWatchingForATemporaryFile(200)) << "no temporary file every second";
    // The deposit lives only in the module's memory at this point: the counter shows 7000 while
    // the disk keeps 5000.
    EXPECT_EQ(readFile("Banking.dat"), "5000 0");
    EXPECT_EQ(sim::hudShown().below, warning);
    EXPECT_EQ(failureLines(), 1) << "one line for a run of failures";
    EXPECT_THAT(logLines(workDir),
                testing::Contains(StartsWith("Save failed: Banking.dat is read-only (error ")));

    placePlayer({0.0f, 0.0f, 0.0f});
    sim::runFrame();
    EXPECT_EQ(sim::hudShown(), sim::HudShown{}) << "away from the counters nothing is shown";

    // The player is still away from the counters here: the save that now works must not depend on
    // a visit.
    makeWritable("Banking.dat");
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "7000 0");
    // Back to the counter before checking the warning, because away from it the text is empty
    // whether or not saves work.
    standAtCounter(0);
    sim::runFrame();
    EXPECT_EQ(sim::hudShown().below, "");
    EXPECT_EQ(logLinesStartingWith(workDir, "Saves work again"), 1);
}

// With the temporary file impossible but Banking.dat itself writable, the save falls back to
// writing straight into it. That counts as success: no warning, no failure line, only one note in
// the log.
TEST_F(SaveTroubleTest, AFolderThatForbidsNewFilesIsSavedInPlace) {
    blockTheTemporaryFile();
    depositTwentyAtACounter();
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "7000 0");
    EXPECT_EQ(sim::hudShown().below, "");
    EXPECT_EQ(failureLines(), 0);
    EXPECT_EQ(logLinesStartingWith(
                  workDir, "Saves write Banking.dat in place: Banking.dat.tmp cannot be created"),
              1);
}

// Both ways to save are closed here: the temporary file cannot be created, and the fallback of
// writing in place meets a read-only file.
TEST_F(SaveTroubleTest, NoTemporaryFileAndAReadOnlyFileShowTheWarning) {
    blockTheTemporaryFile();
    makeReadOnly("Banking.dat");
    depositTwentyAtACounter();
    sim::runFrames(200);
    EXPECT_EQ(readFile("Banking.dat"), "5000 0");
    EXPECT_EQ(sim::hudShown().below, warning);
    EXPECT_EQ(failureLines(), 1);
}

TEST_F(SaveTroubleTest, ALeftoverTemporaryFileThatWouldBlockTheSaveIsCleared) {
    writeFile("Banking.dat.tmp", "999 9");
#ifdef _WIN32
    // Tried one at a time, because each attribute alone can make Windows refuse to write over or
    // replace a file.
    const DWORD blockingAttributes[] = {FILE_ATTRIBUTE_READONLY, FILE_ATTRIBUTE_HIDDEN,
                                        FILE_ATTRIBUTE_SYSTEM};
#else
    // One pass only; the value just labels the trace, and the file is made read-only through its
    // permissions instead.
    const int blockingAttributes[] = {0};
#endif
    for (const auto attribute : blockingAttributes) {
        SCOPED_TRACE(attribute);
        // Each pass starts from a fresh world and freshly written files, so that nothing the pass
        // before saved or cleared can make this one succeed.
        sim::resetWorld();
        writeFile("Banking.dat", "5000 0");
        writeFile("Banking.dat.tmp", "999 9");
#ifdef _WIN32
        ASSERT_TRUE(SetFileAttributesA((workDir / "Banking.dat.tmp").string().c_str(), attribute));
#else
        makeReadOnly("Banking.dat.tmp");
#endif
        loadModule();
        sim::runFrames(autosaveInterval);
        EXPECT_EQ(readFile("Banking.dat"), "5000 0");
        EXPECT_FALSE(fileExists("Banking.dat.tmp"));
        EXPECT_EQ(failureLines(), 0);
        // The save that follows finds a plain, writable file.
        sim::world().visit.cash = 0;
        // A pair the module does not hold: "5000 0" can come back only if this second save really
        // wrote the file.
        writeFile("Banking.dat", "1 1");
        sim::runFrames(autosaveInterval);
        EXPECT_EQ(readFile("Banking.dat"), "5000 0");
    }
}

// What a save replaces that did not load cleanly is kept, under a name no earlier
// kept file has.
TEST_F(SaveTroubleTest, ADamagedFileIsKeptBeforeTheFirstSaveReplacesIt) {
    // The balance is readable and the credit is not, so the module goes on with 5000 and 0, and
    // the first save would lose the word "junk".
    writeFile("Banking.dat", "5000 junk");
    loadModule();
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat.bad"), "5000 junk");
    EXPECT_EQ(readFile("Banking.dat"), "5000 0");
    EXPECT_THAT(logLines(workDir),
                testing::Contains("Kept the original Banking.dat as Banking.dat.bad before "
                                  "replacing it"));
    sim::runFrames(autosaveInterval * 3);
    EXPECT_EQ(readFile("Banking.dat.bad"), "5000 junk") << "kept once, by the first save";
    EXPECT_FALSE(fileExists("Banking.dat.bad.2"));

    // The literal is split because a hex escape takes every hex digit that follows: "\xBF12" would
    // be read as one escape. The second text has two good numbers, yet the extra "$" alone makes
    // it damaged.
    for (const char* damaged : {"\xEF\xBB\xBF"
                                "12 x",
                                "7000 300 $"}) {
        writeFile("Banking.dat", damaged);
        // The new run reads the damaged file afresh; its first save then keeps it under the next
        // free name, .bad.2 and then .bad.3.
        sim::restartScript();
        sim::runFrames(autosaveInterval);
    }
    EXPECT_EQ(readFile("Banking.dat.bad.2"), "\xEF\xBB\xBF"
                                             "12 x");
    EXPECT_EQ(readFile("Banking.dat.bad.3"), "7000 300 $");
    EXPECT_EQ(readFile("Banking.dat.bad"), "5000 junk");
}

// Clean files, and files whose every byte is white space or part of a number
// read, lose nothing when the pair replaces them: none is kept aside.
TEST_F(SaveTroubleTest, FilesThatLoseNothingAreNotKept) {
    // Among the edge cases are a negative balance, the largest 32-bit credit, an empty file, a
    // missing credit, and "5000-3", where the minus sign itself starts the second number.
    for (const char* file : {" 5000\r\n0\r\n",
                             "\xEF\xBB\xBF"
                             "5000 0",
                             "-1 2147483647", "", " \r\n", "5000", "5000-3"}) {
        writeFile("Banking.dat", file);
        sim::resetWorld();
        loadModule();
        sim::runFrames(autosaveInterval);
        EXPECT_FALSE(fileExists("Banking.dat.bad")) << file;
        EXPECT_THAT(logLines(workDir), testing::Not(testing::Contains(HasSubstr("kept aside"))));
        // Unloaded before the file is removed, so that the next text is read by a newly loaded
        // module.
        sim::unloadPlugin();
        std::filesystem::remove(workDir / "Banking.dat");
    }
    // The loop removed the last file, so this run covers the case of no Banking.dat at all.
    loadModule();
    sim::runFrames(autosaveInterval);
    EXPECT_FALSE(fileExists("Banking.dat.bad"));
}

TEST_F(SaveTroubleTest, ANotepadUnicodeFileLoadsAndIsSavedAsPlainText) {
    writeFile("Banking.dat", sim::utf16(" 5000\r\n0\r\n"));
    loadModule();
    visitCounter(0);
    EXPECT_EQ(sim::hudShown().balance, "$50");
    EXPECT_THAT(logLines(workDir), testing::Contains(StartsWith("Loaded Banking.dat cleanly: ")));
    sim::runFrames(autosaveInterval);
    // The two numbers survive the change of encoding and line breaks, so the rewritten file loses
    // nothing and no copy is kept.
    EXPECT_EQ(readFile("Banking.dat"), "5000 0");
    EXPECT_FALSE(fileExists("Banking.dat.bad"));
}

// A character beyond ASCII is no part of a number: the file is damaged, and kept.
TEST_F(SaveTroubleTest, AUnicodeFileWithOtherCharactersIsKeptAsDamaged) {
    // The two bytes are U+20AC in little-endian order, added raw to match the UTF-16 text before
    // them. They stand where the credit should, so the balance loads as 5000 and the credit
    // becomes 0.
    const std::string damaged = sim::utf16("5000 ") + "\xAC\x20"; // the euro sign
    writeFile("Banking.dat", damaged);
    loadModule();
    visitCounter(0);
    EXPECT_EQ(sim::hudShown().balance, "$50");
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat"), "5000 0");
    // The kept copy must equal the original byte for byte, still in UTF-16, not as converted text.
    EXPECT_EQ(readFile("Banking.dat.bad"), damaged);
    EXPECT_THAT(logLines(workDir),
                testing::Contains(StartsWith("Loaded Banking.dat in part (the credit is not a "
                                             "number")));
}

TEST_F(SaveTroubleTest, AByteOrderMarkAsNotepadWritesItIsSkipped) {
    writeFile("Banking.dat", "\xEF\xBB\xBF"
                             "5000 0");
    loadModule();
    visitCounter(0);
    EXPECT_EQ(sim::hudShown().balance, "$50");
    EXPECT_THAT(logLines(workDir), testing::Contains(StartsWith("Loaded Banking.dat cleanly: ")));
}

// A file that exists but cannot be read is never replaced unseen.
#ifdef _WIN32
HANDLE holdExclusively(const std::filesystem::path& file) {
    // The share mode of 0 refuses every other open, for reading, writing or deleting, until the
    // handle is closed. The caller must check for INVALID_HANDLE_VALUE and close the handle.
    return CreateFileA(file.string().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Held for a moment at the start, as a virus scanner holds a file: read at the first save.
TEST_F(SaveTroubleTest, AFileHeldAtTheStartIsLoadedAtTheFirstSave) {
    writeFile("Banking.dat", "5000 0");
    const HANDLE held = holdExclusively(workDir / "Banking.dat");
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    loadModule();
    // The start-up has to run while the file is held; closing the handle any earlier would test an
    // ordinary load.
    sim::runFrame();
    CloseHandle(held);
    visitCounter(0);
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(sim::hudShown().balance, "$50");
    EXPECT_EQ(readFile("Banking.dat"), "5000 0");
    EXPECT_FALSE(fileExists("Banking.dat.bad"));
    EXPECT_THAT(logLines(workDir),
                testing::Contains(StartsWith("Banking.dat, unreadable at the start, loaded cleanly "
                                             "now")));
}

TEST_F(SaveTroubleTest, AFileHeldByAnotherProgramIsNeverReplaced) {
    writeFile("Banking.dat", "5000 0");
    const HANDLE held = holdExclusively(workDir / "Banking.dat");
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    loadModule();
    visitCounter(0);
    // Two intervals give the module more than one try, which is what makes the count of one "still
    // cannot be read" line below meaningful.
    sim::runFrames(2 * autosaveInterval);
    EXPECT_EQ(sim::hudShown().below, warning);
    EXPECT_THAT(logLines(workDir),
                testing::Contains(StartsWith("Banking.dat cannot be read (error 32: ")));
    EXPECT_THAT(logLines(workDir),
                testing::Contains(
                    StartsWith("Save failed: the original Banking.dat could not be kept aside")));
    EXPECT_EQ(logLinesStartingWith(workDir, "Banking.dat still cannot be read (error 32: "), 1);
    CloseHandle(held);
    sim::runFrames(autosaveInterval);
    // Had the module saved without reading again, the $50 it never loaded would have been lost
    // from the file.
    EXPECT_EQ(readFile("Banking.dat"), "5000 0") << "read again before it is written over";
    EXPECT_FALSE(fileExists("Banking.dat.bad"));
    EXPECT_EQ(sim::hudShown().below, "");
}
#else
TEST_F(SaveTroubleTest, AFileThatCannotBeReadIsMovedAsideBeforeASave) {
    // A folder in the file's place stands for a file nobody may read.
    std::filesystem::remove(workDir / "Banking.dat");
    // Opening a folder as a file fails, but it can still be renamed, so the way of moving the
    // original aside stays open.
    std::filesystem::create_directories(workDir / "Banking.dat");
    writeFile("Banking.dat/inside", "5000 0");
    loadModule();
    EXPECT_EQ(sim::hudShown().below, "");
    sim::runFrames(autosaveInterval);
    EXPECT_EQ(readFile("Banking.dat.bad/inside"), "5000 0");
    // Nothing could be read, so the pair starts at zero; the inner file under the new name shows
    // the original was moved whole first.
    EXPECT_EQ(readFile("Banking.dat"), "0 0");
    EXPECT_THAT(logLines(workDir),
                testing::Contains(StartsWith("Banking.dat cannot be read (error ")));
}
#endif

} // namespace
