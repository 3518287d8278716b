/*
 * Gives each test its own working folder and a reset simulated world, and turns the faults
 * recorded in that world into test failures. SetUp changes the current directory of the whole
 * process and TearDown puts it back, so two of these tests cannot run at once in one process.
 * runOnScriptContext lends a function the script's context for one frame.
 */
#include "support/fixture.h"

#include "sim/game_folder.h"
#include "sim/player.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

void GameTest::SetUp() {
    previousDir = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    workDir =
        sim::makeGameFolder("test-" + std::string(info->test_suite_name()) + "-" + info->name());
    std::filesystem::current_path(workDir);
    sim::resetWorld();
}

void GameTest::TearDown() {
    // Faults are reported before anything is torn down, while the world still holds them.
    for (const sim::RaisedFault& fault : sim::world().faults) {
        ADD_FAILURE() << "the simulated game was misused in frame " << fault.frame << ": "
                      << sim::faultText(fault) << " [" << sim::faultName(fault.id) << "]";
    }
    sim::detachLinkedPlugin();
    sim::resetWorld();
    // The folder must be left before it is removed: Windows does not delete a process's current
    // directory.
    std::filesystem::current_path(previousDir);
    sim::removeGameFolder(workDir);
}

void GameTest::loadModule() {
    ASSERT_TRUE(sim::loadPlugin(TELLER_PLUGIN_PATH));
}

void GameTest::writeFile(const std::string& name, const std::string& contents) {
    std::ofstream file(workDir / name, std::ios::binary | std::ios::trunc);
    file << contents;
}

std::string GameTest::readFile(const std::string& name) const {
    return sim::readWholeFile(workDir / name).value_or("");
}

bool GameTest::fileExists(const std::string& name) const {
    return std::filesystem::exists(workDir / name);
}

namespace {
std::function<void()> scriptBody;

void testScript() {
    scriptBody();
    // The body runs once. The endless wait keeps the script from returning by itself, until
    // stopScript ends it.
    for (;;) {
        scriptWait(0);
    }
}
} // namespace

void runOnScriptContext(const std::function<void()>& body) {
    scriptBody = body;
    // The address of scriptBody serves only as a module handle; no module lies behind it.
    scriptRegister(reinterpret_cast<HMODULE>(&scriptBody), testScript);
    sim::runFrame();
    sim::stopScript();
}

void sim::PrintTo(Fault fault, std::ostream* out) {
    *out << faultName(fault);
}

namespace {

std::string offeredList() {
    std::string list;
    for (const std::string& text : sim::offeredTexts()) {
        // Texts A and B give "A", "B": only the first goes without the comma.
        list += (list.empty() ? "\"" : ", \"") + text + "\"";
    }
    return list.empty() ? "nothing" : list;
}

} // namespace

::testing::AssertionResult isOffered(const std::string& text) {
    if (sim::offered(text)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "\"" << text << "\" expected to be offered; offered: " << offeredList();
}

::testing::AssertionResult isNotOffered(const std::string& text) {
    if (!sim::offered(text)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "\"" << text << "\" expected not to be offered; offered: " << offeredList();
}
