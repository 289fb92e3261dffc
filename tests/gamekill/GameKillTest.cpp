// Kills the game itself, headless, with SIGKILL at random moments, most of them inside its own
// saves: talent purchases and coin credits while the bot plays run after run, and the saves of
// the window losing focus while the monkey presses. Each round starts from the save the last one
// left, and every kRoundsPerSave rounds the player starts over from no save at all, so that the
// bot always has talents left to buy (else after a couple of hundred rounds every talent is at its
// maximum and no kill lands inside a purchase any more). After every kill the save must load without a warning and hold the state of the last save
// that returned, or of the save that had begun and not returned, as the game's save trace says.
// GAME_KILL_ROUNDS sets the number of kills (default 8); GAME_KILL_BINARY another build of the game
// (the Release one plays many times faster than this build's).
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/save/SaveStore.h"
#include "engine/scene/Log.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kRoundsPerSave = 40;

int Rounds() {
    const char* text = std::getenv("GAME_KILL_ROUNDS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : 8;
}

std::string GameBinary() {
    const char* path = std::getenv("GAME_KILL_BINARY");
    return path && *path ? path : GAME_BINARY;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The whole lines of a file: a kill may cut the last one short, and a cut line was never written.
std::vector<std::string> WholeLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// How far a save's talents rose above the save before it's; -1 when one of them fell.
int LevelsGained(const json& before, const json& after) {
    int gained = 0;
    for (const char* key : {"PowerUp", "PowerUp2"}) {
        const json& was = before.value(key, json::array());
        const json& now = after.value(key, json::array());
        for (std::size_t i = 0; i < std::max(was.size(), now.size()); ++i) {
            const int step =
                (i < now.size() ? now[i].get<int>() : 0) - (i < was.size() ? was[i].get<int>() : 0);
            if (step < 0) return -1;
            gained += step;
        }
    }
    return gained;
}

// What a save may change in the purse and the talents since the save before it: a purchase raises
// one talent by a level and spends coins, a credit adds coins, the background and quitting change
// neither. Nothing else touches them between two saves, so anything else is a coin or a talent lost.
bool LegalStep(const json& before, const std::string& kind, const json& after) {
    const double was = before.value("Coin", 0.0);
    const double now = after.value("Coin", 0.0);
    const int gained = LevelsGained(before, after);
    if (kind == "purchase") return gained == 1 && now < was;
    if (kind == "credit") return gained == 0 && now >= was;
    return gained == 0 && now == was;
}

// What the trace says of the saves up to the kill, the first of them following `start`.
struct TracedSaves {
    std::optional<json> returned;  // the state of the last save that returned
    std::optional<json> begun;     // the state of a save that had begun and not returned
    std::string begunKind;
    std::map<std::string, int> returnedByKind;
    std::vector<std::string> faults;
};

TracedSaves ReadTrace(const fs::path& file, const std::optional<json>& start) {
    TracedSaves traced;
    json last = start.value_or(json::object());
    for (const std::string& line : WholeLines(ReadFile(file))) {
        const std::size_t kindEnd = line.find(' ', line.find(' ') + 1);
        const std::string head = line.substr(0, kindEnd);
        const std::string rest = kindEnd == std::string::npos ? "" : line.substr(kindEnd + 1);
        if (head.rfind("begin ", 0) == 0 && !traced.begun) {
            traced.begun = json::parse(rest, nullptr, false);
            traced.begunKind = head.substr(6);
            if (traced.begun->is_discarded()) {
                traced.faults.push_back("unreadable state: " + line);
            } else if (!LegalStep(last, traced.begunKind, *traced.begun)) {
                traced.faults.push_back("a coin or talent lost on the way from\n  " + last.dump() +
                                        "\nto\n  " + line);
            }
            last = *traced.begun;
        } else if (head == "end " + traced.begunKind && rest == "saved" && traced.begun) {
            traced.returned = std::exchange(traced.begun, std::nullopt);
            ++traced.returnedByKind[traced.begunKind];
        } else {
            traced.faults.push_back("out of order or failed: " + line);
        }
    }
    return traced;
}

// The saves of this kind (any kind: empty) the trace shows beginning.
int BeginsIn(const fs::path& file, const std::string& kind) {
    const std::string head = kind.empty() ? "begin " : "begin " + kind + " ";
    int begins = 0;
    for (const std::string& line : WholeLines(ReadFile(file)))
        if (line.rfind(head, 0) == 0) ++begins;
    return begins;
}

std::optional<json> SaveOnDisk(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    return json::parse(ReadFile(file), nullptr, false);
}

std::string Show(const std::optional<json>& state) {
    return state ? state->dump() : "(no save)";
}

// The game, started headless on the kill folder, its output kept in a log file.
class Game {
public:
    Game(std::vector<std::string> args, const fs::path& log) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        args.insert(args.begin(), GameBinary());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (pid_ > 0) Kill();
    }

    bool Started() const { return pid_ > 0; }

    // True while the game runs (it may end by itself: a quit, or a crash).
    bool Running() {
        if (pid_ <= 0) return false;
        if (::waitpid(pid_, &status_, WNOHANG) != pid_) return true;
        pid_ = -1;
        return false;
    }

    // Kills the game and reaps it. False when it had ended by itself, with another status than 0.
    bool Kill() {
        if (Running()) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status_, 0);
            pid_ = -1;
        }
        return (WIFSIGNALED(status_) && WTERMSIG(status_) == SIGKILL) ||
               (WIFEXITED(status_) && WEXITSTATUS(status_) == 0);
    }
    bool Killed() const { return WIFSIGNALED(status_); }

private:
    pid_t pid_ = -1;
    int status_ = 0;
};

// When a round's kill comes: right after the trace shows the k-th save (of one kind, or of any)
// beginning (k above 0), or after a plain delay from the start, then a further random delay.
struct KillPlan {
    int atBegin = 0;
    std::string kind;
    std::chrono::microseconds delay{};
};

void WaitAndKill(Game& game, const KillPlan& plan, const fs::path& trace) {
    // A round that never gets to its save (the purse too thin to buy, say) is killed where it is.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (plan.atBegin > 0 && game.Running() && BeginsIn(trace, plan.kind) < plan.atBegin &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    std::this_thread::sleep_for(plan.delay);
    game.Kill();
}

struct Tally {
    int kills = 0;
    int endedByThemselves = 0;
    int halfWritten = 0;                  // kills that left a half-made temporary file
    int lastPurchaseKill = -1;            // the last round killed inside a purchase
    std::map<std::string, int> inside;    // kills inside a save, by kind
    std::map<std::string, int> returned;  // saves that returned, by kind

    std::string Text() const {
        std::string text = std::to_string(kills) + " kills (" + std::to_string(endedByThemselves) +
                           " rounds ended by themselves); inside a save:";
        for (const auto& [kind, count] : inside)
            text += " " + kind + " " + std::to_string(count);
        text += " (" + std::to_string(halfWritten) + " leaving a half-made temporary file); saves returned:";
        for (const auto& [kind, count] : returned)
            text += " " + kind + " " + std::to_string(count);
        return text;
    }
};

// A round in four the bot plays (purchases, credits), the others the monkey presses (focus losses
// most often, purchases and credits too): the bot's first save comes only after a whole run.
bool BotRound(int round) {
    return round % 4 == 0;
}

std::vector<std::string> RoundArgs(int round, const fs::path& dir, const fs::path& work) {
    std::vector<std::string> args{"--headless",
                                  "--seconds",
                                  "100000",
                                  "--seed",
                                  std::to_string(round + 1),
                                  "--save-dir",
                                  dir.string(),
                                  "--save-trace",
                                  (work / "trace").string()};
    if (BotRound(round)) {
        args.insert(args.end(), {"--autoplay", round % 8 == 0 ? "battle-priest" : "shaman", "--idle-bot"});
    } else {
        args.insert(args.end(), {"--monkey", "100000000", "--record", (work / "monkey.rec").string()});
    }
    return args;
}

TEST(GameKill, EverySaveThatReturnedSurvivesAKillOfTheGame) {
    char pattern[] = "/tmp/game-kill-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path work = pattern;
    const fs::path dir = work / "save";
    const fs::path file = dir / "save.json";
    std::mt19937 random(2024);
    // The bot saves a credit or two and a purchase or two after each run; the monkey saves at
    // every focus loss, a few times a second.
    std::uniform_int_distribution<int> whichSave(1, 4);
    std::uniform_int_distribution<int> afterBegin(0, 3000);
    std::uniform_int_distribution<int> plainDelay(0, 3000000);

    Tally tally;
    std::optional<json> onDisk;  // the save as the last round left it
    const int rounds = Rounds();
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const fs::path trace = work / "trace";
        fs::remove(trace);
        if (round > 0 && round % kRoundsPerSave == 0) {
            fs::remove_all(dir);
            onDisk.reset();
        }
        KillPlan plan;
        if (round % 4 == 2) {
            plan.delay = std::chrono::microseconds(plainDelay(random));
        } else if (BotRound(round) && round % 8 == 4) {
            // Purchases are the rarest saves: every other bot round waits for its first one.
            plan.atBegin = 1;
            plan.kind = "purchase";
            plan.delay = std::chrono::microseconds(afterBegin(random));
        } else {
            plan.atBegin = whichSave(random);
            plan.delay = std::chrono::microseconds(afterBegin(random));
        }
        Game game(RoundArgs(round, dir, work), work / "game.log");
        ASSERT_TRUE(game.Started());
        WaitAndKill(game, plan, trace);
        const std::string where = "round " + std::to_string(round) + " (kill " +
                                  std::to_string(plan.delay.count()) + " us after save " +
                                  std::to_string(plan.atBegin) + "): ";
        ASSERT_TRUE(game.Kill()) << where << "the game failed by itself:\n" << ReadFile(work / "game.log");
        ++(game.Killed() ? tally.kills : tally.endedByThemselves);

        const TracedSaves traced = ReadTrace(trace, onDisk);
        for (const std::string& fault : traced.faults)
            ADD_FAILURE() << where << fault;
        for (const auto& [kind, count] : traced.returnedByKind)
            tally.returned[kind] += count;
        if (traced.begun) {
            ++tally.inside[traced.begunKind];
            if (traced.begunKind == "purchase") tally.lastPurchaseKill = round;
            if (fs::exists(dir / "save.json.tmp")) ++tally.halfWritten;
        }

        const std::optional<json> now = SaveOnDisk(file);
        const std::optional<json> old = traced.returned ? traced.returned : onDisk;
        EXPECT_TRUE(now == old || (traced.begun && now == traced.begun))
            << where << "the save holds\n  " << Show(now) << "\nthe last returned save\n  " << Show(old)
            << "\nthe save begun\n  " << Show(traced.begun);
        engine::LogCapture log;
        engine::SaveStore(dir).Load();
        for (const engine::LogLine& line : log.lines())
            ADD_FAILURE() << where << line.text;
        std::error_code noFolder;  // killed before the first save
        for (const fs::directory_entry& entry : fs::directory_iterator(dir, noFolder))
            EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos)
                << where << entry.path();
        onDisk = now;
        if ((round + 1) % 100 == 0) std::printf("after %d rounds: %s\n", round + 1, tally.Text().c_str());
    }
    std::printf("%s\n", tally.Text().c_str());
    int inside = 0;
    for (const auto& [kind, count] : tally.inside)
        inside += count;
    if (rounds >= 100) {
        EXPECT_GT(inside, rounds / 4) << "too few kills landed inside a save";
    }
    if (rounds >= 200) {
        for (const char* kind : {"purchase", "credit", "background"})
            EXPECT_GT(tally.inside[kind], 0) << "no kill landed inside a " << kind << " save";
        EXPECT_GE(tally.lastPurchaseKill, rounds - 100) << "no kill landed inside a purchase in the last 100 rounds";
    }
    if (!HasFailure()) {
        std::error_code ec;
        fs::remove_all(work, ec);
    } else {
        std::printf("the rounds' files are kept in %s\n", work.c_str());
    }
}

}  // namespace
