#pragma once
// The common ground of every test: a fresh simulated game in a fresh working
// directory, and a loud failure for anything the game would have rejected.

#include "sim/sim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The plug-in as the game loads it (Teller.asi or Teller.so), DllMain included.
    void loadModule();
    // The plug-in's sources linked into this program, attached through DllMain
    // (only in the programs that link them).
    void attachLinked();

    // Files in the game's working directory.
    void writeFile(const std::string& name, const std::string& contents);
    std::string readFile(const std::string& name) const;
    bool fileExists(const std::string& name) const;

    std::filesystem::path workDir;

private:
    std::filesystem::path previousDir;
};

// For programs that link the plug-in's sources. The linked plug-in lives as long
// as the test program, but each test plays a new game process, in which no
// prompt of an earlier test's game exists: its prompt handles are cleared.
void forgetEarlierGames();

// Runs a function on the script's own context, where native calls are allowed.
void runOnScriptContext(const std::function<void()>& body);

namespace sim {
// A fault as a failed check prints it: its id.
void PrintTo(Fault fault, std::ostream* out);
} // namespace sim

// Whether a prompt with this text is offered now; a failure lists what is.
::testing::AssertionResult isOffered(const std::string& text);
// Whether no prompt with this text is offered now; a failure lists what is.
::testing::AssertionResult isNotOffered(const std::string& text);
