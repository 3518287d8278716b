// A game killed in the middle of a save: a program saves two pairs in turn and
// is killed at a random moment, over and over; every time, "Banking.dat" must
// load to one of the two pairs. TELLER_SAVE_KILLS sets the number of kills.

#include "account/account.h"
#include "sim/random_player.h"
#include "support/fixture.h"

#include <gmock/gmock.h>

#include <random>

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace {

using ::testing::AnyOf;
using ::testing::Eq;

#ifdef _WIN32
constexpr int defaultKills = 200;

std::string churnProgram() {
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string self(path, length);
    return self.substr(0, self.find_last_of("\\/") + 1) + TELLER_SAVE_CHURN_NAME;
}

// Starts the program, waits for its first save, lets it run for the given time
// and kills it.
void runAndKill(int microseconds) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherit, 0));
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    std::string command = '"' + churnProgram() + '"';
    // Wine refuses a process now and then while the machine is busy with other
    // tests; that says nothing about the save, so it is asked again.
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 nullptr, &startup, &process) != 0;
        if (!started) {
            Sleep(100);
        }
    }
    ASSERT_TRUE(started) << "the saving program could not be started: error " << GetLastError();
    CloseHandle(writeEnd);
    char ready = 0;
    DWORD got = 0;
    ReadFile(readEnd, &ready, 1, &got, nullptr);
    Sleep(static_cast<DWORD>(microseconds / 1000));
    TerminateProcess(process.hProcess, 9);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(readEnd);
    ASSERT_EQ(ready, 'r');
}
#else
constexpr int defaultKills = 1000;

void runAndKill(int microseconds) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    char* argv[] = {const_cast<char*>(TELLER_SAVE_CHURN_PATH), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, TELLER_SAVE_CHURN_PATH, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    ASSERT_EQ(spawned, 0);
    char ready = 0;
    const ssize_t got = read(pipeEnds[0], &ready, 1);
    usleep(static_cast<useconds_t>(microseconds));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeEnds[0]);
    ASSERT_EQ(got, 1);
    ASSERT_TRUE(WIFSIGNALED(status));
}
#endif

class SaveKillTest : public GameTest {};

TEST_F(SaveKillTest, AKilledSaveAlwaysLeavesTheOldPairOrTheNew) {
    const std::string first = "-2147483648 2147483647";
    const std::string second = "123456789 -42";
    writeFile("Banking.dat", second);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delay(0, 3000);
    const int kills = static_cast<int>(countFromEnvironment("TELLER_SAVE_KILLS", defaultKills));
    int leftovers = 0;
    int firstPairs = 0;
    for (int round = 0; round < kills; ++round) {
        runAndKill(delay(random));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_THAT(readFile("Banking.dat"), AnyOf(Eq(first), Eq(second))) << "kill " << round;
        bankBalance = 1;
        creditAmount = 1;
        loadAccount();
        ASSERT_THAT(bankBalance, AnyOf(Eq(-2147483647 - 1), Eq(123456789)));
        ASSERT_EQ(creditAmount, bankBalance == 123456789 ? -42 : 2147483647);
        leftovers += fileExists("Banking.dat.tmp") ? 1 : 0;
        firstPairs += bankBalance == 123456789 ? 0 : 1;
    }
    RecordProperty("kills", kills);
    RecordProperty("killsLeavingATemporaryFile", leftovers);
    RecordProperty("killsLeavingTheFirstPair", firstPairs);
    // A leftover temporary file means the kill fell between creating it and the move.
    std::printf("%d kills, %d of them in the middle of a save (temporary file left), "
                "%d left the first pair\n",
                kills, leftovers, firstPairs);
}

} // namespace
