#pragma once
// The account the bank keeps for the player, and its save file "Banking.dat".

#include <cstddef>
#include <cstdint>

// Money the bank holds for the player, in cents.
extern std::int32_t bankBalance;
// The credit recorded for the player, in whole dollars.
extern std::int32_t creditAmount;
// While a debt is recorded and credits are offered: the day number on which the
// next weekly interest falls due; 0 while there is none.
extern std::int32_t interestDueDay;

// The save file, relative to the game's working directory, and the file a save
// is written to before it replaces the save file in one step.
inline constexpr const char* saveFileName = "Banking.dat";
inline constexpr const char* saveTempFileName = "Banking.dat.tmp";
// A save file that did not load cleanly is kept under the first of these names
// no file has yet: "Banking.dat.bad", then "Banking.dat.bad.2", ".3", ...
inline constexpr const char* keptFileName = "Banking.dat.bad";

// How a load went: no file, a file that could not be read, read whole, read in part.
enum class LoadOutcome : std::uint8_t { Missing, Unreadable, Clean, Partial };

// Which of the loading rules made a load partial.
enum class LoadRule : std::uint8_t {
    None,
    NoNumber,
    BalanceNotANumber,
    BalanceOutOfRange,
    OnlyBalance,
    NumbersRunTogether,
    CreditNotANumber,
    CreditOutOfRange,
    TextAfterCredit,
    BalanceDecimalPoint, // the point ends the balance, and the credit reads as no number
    CreditDecimalPoint,  // the point ends the credit
    DueDayNotADay,       // the third number is no day number: ignored, the week starts again
    TextAfterDueDay,
};

// Room for a number as a file writes it, for the log: its sign, digits and any
// decimal point, cut short past this, with the terminating zero.
constexpr std::size_t numberTextCapacity = 24;

// What one load found, for the log.
struct AccountLoad {
    LoadOutcome outcome = LoadOutcome::Missing; // how it went
    LoadRule rule = LoadRule::None;             // for a partial load, the rule that applied
    int error = 0;                              // the system's, when the file could not be read
    // The file holds bytes the load did not take in, which a save would drop: it is
    // kept aside before the first save replaces it.
    bool keptAside = false;
    // For a decimal point or an odd due day, the number as written ("12.75").
    char pointNumber[numberTextCapacity] = {};
};

// Reads "Banking.dat" into the two values as far as it can be read; whatever
// cannot be read keeps its value. Starts a new run of saves: a file that holds
// what the load did not take in is kept aside before the first save replaces it,
// and a file that could not be read is read again before a save writes over it.
AccountLoad loadAccount();

// At start-up, after the load: the pair in memory was taken over from an earlier
// run of this process, which is newer than any Banking.dat. A file read again
// later then only decides whether it is kept aside; it changes no value.
void accountTakenOver();

// The step at which a save failed; None for a save that worked. Each way of
// saving goes through its steps in this order: through the temporary file
// ReadOnly to SyncFolder, in place ReadOnly, KeepOriginal, then OpenInPlace on.
enum class SaveStep : std::uint8_t {
    None,
    ReadOnly,
    WriteTemp,
    FlushTemp,
    CloseTemp,
    KeepOriginal,
    Replace,
    SyncFolder,
    OpenInPlace,
    WriteInPlace,
    FlushInPlace,
    CloseInPlace,
};

// How a save wrote the file: a temporary file moved over it, or the file itself.
enum class SaveWay : std::uint8_t { ThroughTemp, InPlace };

// What one save did, for the log and the HUD warning.
struct SaveOutcome {
    // Banking.dat does not hold the pair as this run last saved it: the pair changed
    // since, or the file was changed, emptied or removed. Only then is it written.
    bool pairChanged = false;
    SaveStep failedStep = SaveStep::None; // where it failed, if it did
    int error = 0;                        // the system's error code of that step
    SaveWay way = SaveWay::ThroughTemp;   // how it wrote the file
    int tempError = 0;            // why the temporary file was given up, when saved in place
    const char* keptAs = nullptr; // where this save kept the original it replaces
    // The file that could not be read at start-up was read again before this save.
    bool readAgain = false;
    AccountLoad reading; // what reading it again found
};

// Writes the account to "Banking.dat" if it does not hold it already: the pair,
// and while a debt is recorded and its interest has a due day, that day. A save
// that cannot be completed leaves the old file as it was, and says at which step
// it failed.
SaveOutcome saveAccount();

// Longest save text: two 11-character numbers, a day number of at most 7 digits
// and the spaces between them.
constexpr std::size_t accountTextCapacity = 31;
// The save file's bytes: balance, one space, credit, and while the credit is a
// debt (above 0) with a due day (not 0) one more space and that day; returns
// the length.
std::size_t formatAccount(char (&text)[accountTextCapacity], std::int32_t balance,
                          std::int32_t credit, std::int32_t dueDay);
