#pragma once
// The account the bank keeps for the player, and its save file "Banking.dat".

#include <cstddef>
#include <cstdint>

// Money the bank holds for the player, in cents.
extern std::int32_t bankBalance;
// The credit recorded for the player, in whole dollars.
extern std::int32_t creditAmount;

// The save file, relative to the game's working directory, and the file a save
// is written to before it replaces the save file in one step.
inline constexpr const char* saveFileName = "Banking.dat";
inline constexpr const char* saveTempFileName = "Banking.dat.tmp";

// Reads "Banking.dat" into the two values as far as it can be read; whatever
// cannot be read keeps its value.
void loadAccount();
// Writes both values to "Banking.dat". A save that cannot be completed leaves the
// old file as it was.
void saveAccount();

// Longest save text: two 11-character numbers and the space between them.
constexpr std::size_t accountTextCapacity = 23;
// The save file's bytes for a pair: balance, one space, credit; returns the length.
std::size_t formatAccount(char (&text)[accountTextCapacity], std::int32_t balance,
                          std::int32_t credit);
