// Kills a writer with SIGKILL at random moments while it saves, over and over, and after every
// kill finds the save loadable and holding the last value whose save returned, or the next one.
// SAVE_KILL_ROUNDS sets the number of kills (default 300).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/save/SaveStore.h"
#include "engine/scene/Log.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

int Rounds() {
    const char* text = std::getenv("SAVE_KILL_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : 300;
}

// A writer started on `dir`, its standard output read through a pipe.
class Writer {
public:
    explicit Writer(const fs::path& dir) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);
        std::string program = SAVE_KILL_WRITER;
        std::string folder = dir.string();
        char* argv[] = {program.data(), folder.data(), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~Writer() {
        if (pid_ > 0) Kill();
        if (out_ >= 0) ::close(out_);
    }

    bool Started() const { return pid_ > 0 && out_ >= 0; }

    // Reads until the writer has said "ready" (it has loaded the save); false if it died first.
    bool WaitReady() {
        while (output_.find("ready\n") == std::string::npos) {
            if (!ReadSome()) return false;
        }
        return true;
    }

    // Kills the writer, reaps it and reads what it printed up to its death. False when it had
    // already stopped by itself (a save that failed).
    bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        while (ReadSome()) {
        }
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // The last value whose save returned, or `before` when it printed none.
    int LastSaved(int before) const {
        std::istringstream lines(output_);
        std::string line;
        int last = before;
        while (std::getline(lines, line)) {
            if (line != "ready" && !line.empty()) last = std::stoi(line);
        }
        return last;
    }

private:
    bool ReadSome() {
        char buffer[4096];
        const ssize_t got = ::read(out_, buffer, sizeof buffer);
        if (got <= 0) return false;
        output_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
};

TEST(SaveKill, EverySaveThatReturnedSurvivesAKillAtAnyMoment) {
    char pattern[] = "/tmp/save-kill-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    std::mt19937 random(12345);
    // A save takes a few milliseconds (it waits for the disk), so kills within 12 ms of the
    // load land before the first save, inside one, or between two.
    std::uniform_int_distribution<int> delayMicros(0, 12000);

    int saved = 0;    // the counter as the last returned save left it
    int midSave = 0;  // kills that left a half-made temporary file behind
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round) {
        Writer writer(dir);
        ASSERT_TRUE(writer.Started());
        ASSERT_TRUE(writer.WaitReady()) << "round " << round << ": the writer died while loading";
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ASSERT_TRUE(writer.Kill()) << "round " << round << ": the writer stopped before the kill";
        const int returned = writer.LastSaved(saved);
        std::error_code exists;
        if (fs::exists(dir / "save.json.tmp", exists)) ++midSave;

        engine::LogCapture log;
        engine::SaveStore store(dir);
        store.Load();
        ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines().front().text;
        const auto coin = static_cast<int>(store.GetFloat("Coin", 0.0f));
        ASSERT_TRUE(coin == returned || coin == returned + 1)
            << "round " << round << ": the save holds " << coin << " after " << returned << " returned";
        const std::vector<int> talents = store.GetIntList("PowerUp", {});
        ASSERT_EQ(talents.size(), static_cast<std::size_t>(coin)) << "round " << round;
        ASSERT_TRUE(talents.empty() || talents.back() == coin) << "round " << round;
        saved = coin;
    }
    EXPECT_GT(saved, rounds / 2) << "too few saves returned: the kills should land among the saves";
    if (rounds >= 100) {
        EXPECT_GT(midSave, 0) << "no kill landed inside a save";
    }
    std::printf("%d kills among %d saves, %d of them inside a save\n", rounds, saved, midSave);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
