/*
 * Exercises SaveStore against real files, since its promises concern what is left on disk as much
 * as what it returns. A test usually sets values, calls Save, then reads them back through a
 * second store that has only loaded the file, so nothing can pass from memory alone. Damaged or
 * odd inputs are written by hand first, and the checks then compare returned defaults, the number
 * of logged warnings and the exact names in the folder. The fixture's tests share only the helpers
 * and a private temporary folder, so they need no order among themselves. The last test needs no
 * folder and swaps environment variables instead.
 */
#include "engine/save/SaveStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <sstream>

#include "engine/save/SaveFiles.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so a kept file can be compared exactly. A file that
// cannot be opened also reads as an empty string, so existence has to be checked separately.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The temporary stream is closed at the end of the statement, so the
// text can be read by the time this returns. The folder must already exist, because a failed open
// goes unreported.
void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// Lists one level only, with folders and links counted as names too. Comparing the whole set
// catches leftovers that a check for one expected file would miss.
std::set<std::string> FileNames(const fs::path& directory) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.insert(entry.path().filename().string());
    return names;
}

// Other log levels are ignored. Create the capture just before the action under test, so that the
// count covers that action alone.
int WarningCount(const LogCapture& capture) {
    int count = 0;
    for (const LogLine& line : capture.lines())
        count += line.level == LogLevel::Warning ? 1 : 0;
    return count;
}

class SaveStoreTest : public ::testing::Test {
protected:
    // Two random numbers in the name keep test processes running at the same time out of each
    // other's folders.
    void SetUp() override {
        std::random_device random;
        std::ostringstream name;
        name << "savestore-test-" << std::hex << random() << random();
        dir = fs::temp_directory_path() / name.str();
        fs::create_directories(dir);
    }
    // remove_all deletes a symbolic link itself and not its target, so the links some tests create
    // are removed without touching what they point to.
    void TearDown() override { fs::remove_all(dir); }

    // Goes through a new store, so the values it returns come from the file. This is not a pure
    // read: Load may move an unusable save.json aside, and some tests call this just for that
    // effect.
    SaveStore Reloaded(const fs::path& directory) const {
        SaveStore store(directory);
        store.Load();
        return store;
    }

    fs::path dir;
};

TEST_F(SaveStoreTest, EveryTypeRoundTripsExactlyThroughAFreshInstance) {
    // Values that a short decimal form or a careless conversion would lose: 1234567.8f is really
    // stored as 1234567.75, -0.0f has only its sign to lose, and nextafter(1.0f, 2.0f) differs
    // from 1 in the last bit alone.
    const std::vector<float> floats = {0.1f,
                                       -3.75f,
                                       1234567.8f,
                                       -0.0f,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::lowest(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::nextafter(1.0f, 2.0f)};
    const std::vector<std::vector<int>> lists = {
        {},
        {0, 2, 1, 0, 0, 3, 0, 1, 5},
        {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}};

    SaveStore store(dir);
    for (std::size_t i = 0; i < floats.size(); ++i)
        store.SetFloat("F" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < lists.size(); ++i)
        store.SetIntList("L" + std::to_string(i), lists[i]);
    store.SetBool("True", true);
    store.SetBool("False", false);
    ASSERT_TRUE(store.Save());

    const SaveStore loaded = Reloaded(dir);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        SCOPED_TRACE("float " + std::to_string(i));
        // Compares bits because -0.0f == 0.0f is true and would hide a lost sign. The default 42
        // is not among the saved values, so a missing key fails as well; the default {7} does the
        // same for the lists below.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(loaded.GetFloat("F" + std::to_string(i), 42.0f)),
                  std::bit_cast<std::uint32_t>(floats[i]));
    }
    for (std::size_t i = 0; i < lists.size(); ++i)
        EXPECT_EQ(loaded.GetIntList("L" + std::to_string(i), {7}), lists[i]);
    // Each default is the opposite of the saved flag, so a lost key cannot pass. HasKey must also
    // report a key whose value is false.
    EXPECT_TRUE(loaded.GetBool("True", false));
    EXPECT_FALSE(loaded.GetBool("False", true));
    EXPECT_TRUE(loaded.HasKey("False"));
}

TEST_F(SaveStoreTest, MissingKeyOrValueOfAnotherTypeGivesTheDefault) {
    SaveStore store(dir);
    store.SetFloat("Coin", 5.0f);
    store.SetBool("FirstPlay", true);
    store.SetIntList("PowerUp", {1, 2});
    const std::vector<int> defList = {9, 9};

    // Each getter is tried with an absent key and with keys holding the two other types. No
    // conversion is allowed: the flag FirstPlay must not read as 1.0.
    for (const std::string key : {"Missing", "FirstPlay", "PowerUp"})
        EXPECT_EQ(store.GetFloat(key, -1.5f), -1.5f);
    for (const std::string key : {"Missing", "Coin", "PowerUp"})
        EXPECT_TRUE(store.GetBool(key, true)) << key;
    for (const std::string key : {"Missing", "Coin", "FirstPlay"})
        EXPECT_EQ(store.GetIntList(key, defList), defList);
    EXPECT_FALSE(store.HasKey("Missing"));

    // Setting a key again with another type replaces the value and its type.
    store.SetBool("Coin", false);
    // Coin held 5.0 and now holds a flag, so the float getter falls back to its default; the old
    // float must not linger beside the new value.
    EXPECT_EQ(store.GetFloat("Coin", -1.0f), -1.0f);
    EXPECT_FALSE(store.GetBool("Coin", true));
}

TEST_F(SaveStoreTest, NonFiniteFloatIsRefusedAndTheKeyKeepsItsValue) {
    SaveStore store(dir);
    store.SetFloat("CameraSlider", 2.5f);
    LogCapture capture;
    store.SetFloat("CameraSlider", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("CameraSlider", std::numeric_limits<float>::infinity());
    store.SetFloat("Fresh", -std::numeric_limits<float>::infinity());
    // One warning for each refused call: NaN, infinity and minus infinity. A refused value must
    // not create the key Fresh either, and the save afterwards still succeeds.
    EXPECT_EQ(WarningCount(capture), 3);
    EXPECT_FALSE(store.HasKey("Fresh"));
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Reloaded(dir).GetFloat("CameraSlider", 0.0f), 2.5f);
}

TEST_F(SaveStoreTest, HandWrittenFileKeepsUsableValuesAndKeepsTheWholeFileAsideBeforeSaving) {
    // The first three entries, PowerUp and Negative are usable; the other six are not. 1e300 is
    // beyond the float maximum of about 3.4e38, and 4294967296 is 2^32, which would wrap to 0 if
    // cut to 32 bits. One bad element, as in Mixed, rejects its whole list.
    const std::string text =
        R"({"Coin": 120, "SESlider": 0.5, "FirstPlay": true, "PowerUp": [0, 3, 1],
            "Name": "hero", "Nothing": null, "Nested": {"a": 1}, "Huge": 1e300,
            "Mixed": [1, 2.5], "TooBig": [4294967296], "Negative": [-7]})";
    WriteText(dir / "save.json", text);
    LogCapture capture;
    SaveStore store = Reloaded(dir);

    EXPECT_EQ(store.GetFloat("Coin", 0.0f), 120.0f);
    EXPECT_EQ(store.GetFloat("SESlider", 0.0f), 0.5f);
    EXPECT_TRUE(store.GetBool("FirstPlay", false));
    EXPECT_EQ(store.GetIntList("PowerUp", {}), (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(store.GetIntList("Negative", {}), (std::vector<int>{-7}));
    for (const std::string key : {"Name", "Nothing", "Nested", "Huge", "Mixed", "TooBig"}) {
        EXPECT_FALSE(store.HasKey(key)) << key;
    }
    // One warning for each dropped key, while the good keys beside them stay loaded.
    EXPECT_EQ(WarningCount(capture), 6);
    EXPECT_EQ(FileNames(dir), std::set<std::string>{"save.json"});  // nothing moves until a save

    ASSERT_TRUE(store.Save());
    // The copy must match the original byte for byte, since the new save.json no longer holds the
    // six dropped entries.
    EXPECT_EQ(ReadText(dir / "save.json.broken-1"), text);
    EXPECT_EQ(Reloaded(dir).GetFloat("Coin", 0.0f), 120.0f);
    ASSERT_TRUE(store.Save());  // kept once: later saves replace the store's own file
    EXPECT_EQ(FileNames(dir), (std::set<std::string>{"save.json", "save.json.broken-1"}));
}

TEST_F(SaveStoreTest, WholeNumberFloatsAreIntegersAndWhatCannotBeKeptGoesAside) {
    // keptAside is true when the text holds something the store cannot keep, so that saving over
    // it would lose data.
    struct Case {
        std::string text;
        bool keptAside;
    };
    // Each file is loaded, read as the game reads it (a float purse, a bool flag, a level list),
    // written back as the game writes it, and saved.
    const std::vector<Case> cases = {
        {R"({"Coin": 1234.0, "PowerUp": [1.0, 2.0, 0, 0, 1, 0, 0, 0, 0], "FirstPlay": true})", false},
        {R"({"Coin": 3, "PowerUp": [-2.0, 2147483647.0], "FirstPlay": false})", false},
        {R"({"Coin": "500"})", true},
        {R"({"Coin": 1e39})", true},
        {R"({"PowerUp": [1, 2147483648]})", true},
        {R"({"PowerUp": [1, 2.5]})", true},
        {R"({"FirstPlay": 1})", true},
        {R"({"Coin": true})", true},
        {R"({"Coin": 5, "Nickname": "hero"})", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].text);
        const fs::path caseDir = dir / std::to_string(i);
        fs::create_directories(caseDir);
        WriteText(caseDir / "save.json", cases[i].text);
        SaveStore store = Reloaded(caseDir);
        const float coin = store.GetFloat("Coin", 0.0f);
        const std::vector<int> levels = store.GetIntList("PowerUp", {});
        const bool firstPlay = store.GetBool("FirstPlay", false);
        // Writing the keys back puts defaults where values were dropped: "500" is not a float, so
        // Coin is saved as 0. The original text must survive in the kept file even though its key
        // has been set again.
        store.SetFloat("Coin", coin);
        store.SetIntList("PowerUp", levels);
        store.SetBool("FirstPlay", firstPlay);
        ASSERT_TRUE(store.Save());
        if (i == 0) {
            EXPECT_EQ(coin, 1234.0f);
            EXPECT_EQ(levels, (std::vector<int>{1, 2, 0, 0, 1, 0, 0, 0, 0}));
        }
        // 2147483647.0 is the largest int. Passing it through a float would round it to
        // 2147483648, which no longer fits, so this shows that the whole number is read at higher
        // precision.
        if (i == 1) {
            EXPECT_EQ(levels, (std::vector<int>{-2, 2147483647}));
        }
        // A kept file must hold the original text; otherwise the exact set of names shows that no
        // needless copy was made.
        if (cases[i].keptAside) {
            EXPECT_EQ(ReadText(caseDir / "save.json.broken-1"), cases[i].text);
        } else {
            EXPECT_EQ(FileNames(caseDir), std::set<std::string>{"save.json"});
        }
    }
}

TEST_F(SaveStoreTest, OnlyRegularFilesOfASaneSizeAreRead) {
    // A link to an endless device, a FIFO (opening it would wait for a writer) and a file far larger
    // than any save are each set aside at once, and the store starts empty.
    fs::create_directories(dir / "zero");
    fs::create_symlink("/dev/zero", dir / "zero" / "save.json");
    fs::create_directories(dir / "fifo");
    ASSERT_EQ(::mkfifo((dir / "fifo" / "save.json").c_str(), 0600), 0);
    fs::create_directories(dir / "large");
    // Valid JSON padded with 2 MiB of spaces, so its size is the only reason to refuse it.
    WriteText(dir / "large" / "save.json", "{\"Coin\": 1" + std::string(2 << 20, ' ') + "}");
    for (const char* name : {"zero", "fifo", "large"}) {
        SCOPED_TRACE(name);
        LogCapture capture;
        SaveStore store = Reloaded(dir / name);
        EXPECT_FALSE(store.HasKey("Coin"));
        EXPECT_EQ(WarningCount(capture), 1);
        // Here the move happens during Load, before any save, unlike a readable file with some
        // unusable entries, which stays in place until Save. The folder must remain usable, as the
        // save below shows.
        EXPECT_EQ(FileNames(dir / name), std::set<std::string>{"save.json.broken-1"});
        store.SetFloat("Coin", 2.0f);
        EXPECT_TRUE(store.Save());
    }
}

TEST_F(SaveStoreTest, MissingFileStartsEmptyWithoutWarning) {
    WriteText(dir / "a-file", "x");
    // The second path runs through a regular file, so the lookup fails because a parent is not a
    // folder, a different system error from a plain missing file. Both must count as no save.
    for (const fs::path& folder : {dir, dir / "a-file" / "save"}) {  // no file, or no folder at all
        LogCapture capture;
        SaveStore store(folder);
        // Set before Load on purpose: loading must discard what was in memory even when there is
        // no file to replace it.
        store.SetFloat("Coin", 3.0f);
        store.Load();
        EXPECT_FALSE(store.HasKey("Coin"));
        EXPECT_EQ(WarningCount(capture), 0);
    }
    EXPECT_EQ(FileNames(dir), std::set<std::string>{"a-file"});
}

TEST_F(SaveStoreTest, BrokenFileIsKeptAsideAndDefaultsAreUsed) {
    // Covers text cut short, text that is not JSON, valid JSON whose root is not an object, extra
    // text after a complete object, and bytes that are not valid UTF-8. Where Coin can be seen in
    // the text, it must still not be picked up.
    const std::vector<std::string> contents = {
        "",   "{\"Coin\": 5",           "{not json}", "[1, 2, 3]", "\"Coin\"",
        "12", "{\"Coin\": 5} trailing", "\xff\xfe{}"};
    for (std::size_t i = 0; i < contents.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const fs::path caseDir = dir / std::to_string(i);
        fs::create_directories(caseDir);
        WriteText(caseDir / "save.json", contents[i]);

        LogCapture capture;
        const SaveStore store = Reloaded(caseDir);
        EXPECT_FALSE(store.HasKey("Coin"));
        EXPECT_EQ(store.GetFloat("Coin", 0.0f), 0.0f);
        // The file is rejected as a whole, so there is one warning however much is wrong inside
        // it.
        EXPECT_EQ(WarningCount(capture), 1);
        EXPECT_EQ(FileNames(caseDir), std::set<std::string>{"save.json.broken-1"});
        EXPECT_EQ(ReadText(caseDir / "save.json.broken-1"), contents[i]);
    }
}

TEST_F(SaveStoreTest, LaterBrokenFilesNeverReplaceOnesKeptEarlier) {
    // Occupies number 2 in advance. The first broken file takes number 1, and the second must skip
    // 2 and become 3.
    WriteText(dir / "save.json.broken-2", "kept by hand");
    WriteText(dir / "save.json", "first {");
    Reloaded(dir);
    WriteText(dir / "save.json", "second {");
    Reloaded(dir);

    EXPECT_EQ(ReadText(dir / "save.json.broken-1"), "first {");
    EXPECT_EQ(ReadText(dir / "save.json.broken-2"), "kept by hand");
    EXPECT_EQ(ReadText(dir / "save.json.broken-3"), "second {");

    // The next save starts afresh beside the kept files.
    SaveStore store(dir);
    store.SetBool("FirstPlay", true);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(Reloaded(dir).GetBool("FirstPlay", false));
    EXPECT_EQ(ReadText(dir / "save.json.broken-1"), "first {");
}

TEST_F(SaveStoreTest, UnreadableSaveIsKeptAsideWithoutCrashing) {
    // A non-empty folder stands where the save file should be. It has to be moved whole, since its
    // content may matter to someone.
    fs::create_directories(dir / "save.json" / "inside");
    LogCapture capture;
    const SaveStore store = Reloaded(dir);
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(WarningCount(capture), 1);
    EXPECT_TRUE(fs::is_directory(dir / "save.json.broken-1" / "inside"));
}

TEST_F(SaveStoreTest, SaveReplacesTheOldFileAndLeavesNoTemporaryBehind) {
    // A temporary left by an earlier crash, here a link pointing elsewhere, must be replaced, not
    // written through.
    WriteText(dir / "victim", "untouched");
    // Opening this name for writing in the ordinary way would follow the link and overwrite
    // victim.
    fs::create_symlink(dir / "victim", dir / "save.json.tmp");

    SaveStore store(dir);
    store.SetFloat("Coin", 10.0f);
    ASSERT_TRUE(store.Save());
    // The first save finds no save.json and the second finds one, so both creating and replacing
    // are covered.
    store.SetFloat("Coin", 25.0f);
    store.SetIntList("PowerUp", {1});
    ASSERT_TRUE(store.Save());

    EXPECT_EQ(FileNames(dir), (std::set<std::string>{"save.json", "victim"}));
    EXPECT_EQ(ReadText(dir / "victim"), "untouched");
    const SaveStore loaded = Reloaded(dir);
    EXPECT_EQ(loaded.GetFloat("Coin", 0.0f), 25.0f);
    EXPECT_EQ(loaded.GetIntList("PowerUp", {}), std::vector<int>{1});

    // Deleting everything and saving leaves an empty store on disk.
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Coin"));
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(Reloaded(dir).HasKey("Coin"));
}

TEST_F(SaveStoreTest, SaveCreatesAFolderThatDoesNotExistYet) {
    // Three levels are missing, so creating just the last folder would not be enough.
    const fs::path nested = dir / "not" / "there" / "yet";
    SaveStore store(nested);
    store.SetBool("TutorialCarlic", true);
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(Reloaded(nested).GetBool("TutorialCarlic", false));
    EXPECT_EQ(FileNames(nested), std::set<std::string>{"save.json"});
}

TEST_F(SaveStoreTest, AFolderAtTheTemporaryNameDoesNotBlockSaving) {
    // A folder with content cannot be deleted like a stale temporary file, so Save moves it aside
    // under a numbered name and keeps the note inside.
    fs::create_directories(dir / "save.json.tmp" / "inside");
    WriteText(dir / "save.json.tmp" / "inside" / "note", "kept");
    SaveStore store(dir);
    store.SetFloat("Coin", 7.0f);
    ASSERT_TRUE(store.Save());
    store.SetFloat("Coin", 8.0f);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Reloaded(dir).GetFloat("Coin", 0.0f), 8.0f);
    EXPECT_EQ(ReadText(dir / "save.json.tmp.broken-1" / "inside" / "note"), "kept");
}

TEST_F(SaveStoreTest, ASaveWaitsForAnotherCopySavingInTheSameFolder) {
    SaveStore store(dir);
    store.SetFloat("Coin", 1.0f);
    {
        // A wait of zero means the lock is taken at once or not at all. The conflict arises
        // between two objects in one process, so a single test can play both copies. The lock is
        // released at the closing brace, after which the same store can save.
        const FolderLock otherCopy(dir, std::chrono::milliseconds(0));
        ASSERT_TRUE(otherCopy.held());
        LogCapture capture;
        EXPECT_FALSE(store.Save());  // the other copy never lets go
        EXPECT_EQ(WarningCount(capture), 1);
    }
    // Without the lock Save gives up before save.json appears; it must not write anyway.
    EXPECT_FALSE(fs::exists(dir / "save.json"));
    EXPECT_TRUE(store.Save());
}

TEST_F(SaveStoreTest, TwoCopiesSavingIntoOneFolderNeverBreakTheSave) {
    // Two processes save as fast as they can, each its own long list, while this one reads the file
    // the whole time: every read is one whole save of one of them, and every save returns true.
    std::vector<pid_t> writers;
    for (int id = 1; id <= 2; ++id) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The child leaves through _exit because returning would run the fixture's TearDown and
        // delete the folder the other processes are still using. It reports failures through its
        // exit status, since its own test results never reach the parent.
        if (pid == 0) {
            SaveStore store(dir);
            int failed = 0;
            for (int i = 0; i < 150; ++i) {
                // The length grows from 4000 to 4149, so successive saves differ in size and a mix
                // of two of them is likely to be invalid JSON.
                store.SetIntList("PowerUp", std::vector<int>(4000 + i, id));
                failed += store.Save() ? 0 : 1;
            }
            ::_exit(failed == 0 ? 0 : 1);
        }
        writers.push_back(pid);
    }
    int reads = 0;
    int exited = 0;
    while (exited < 2) {
        // Other statuses are skipped, as there may be no file before the first save. The limit of
        // 1 MiB is far above what these lists need.
        const FileRead read = ReadRegularFile(dir / "save.json", 1 << 20);
        if (read.status == FileRead::Status::Read) {
            ++reads;
            // With exceptions turned off, broken text gives a discarded value, which is_object
            // reports as false.
            const auto root = nlohmann::json::parse(read.text, nullptr, false);
            ASSERT_TRUE(root.is_object()) << "read " << reads << " found a broken save";
        }
        for (pid_t& pid : writers) {
            int status = 0;
            // WNOHANG keeps the reading loop going while the children run. A finished child is
            // marked with 0 and must be skipped from then on, because waitpid with 0 would wait
            // for any child in the process group.
            if (pid > 0 && ::waitpid(pid, &status, WNOHANG) == pid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save of one copy failed";
                pid = 0;
                ++exited;
            }
        }
    }
    // Without this the test could pass without having read a single save.
    EXPECT_GT(reads, 0);
}

TEST_F(SaveStoreTest, FailedSaveReportsFalseAndKeepsTheOldSave) {
    // The folder is a file: nothing can be written.
    WriteText(dir / "plain-file", "x");
    SaveStore blocked(dir / "plain-file");
    blocked.SetFloat("Coin", 1.0f);
    {
        LogCapture capture;
        EXPECT_FALSE(blocked.Save());
        EXPECT_EQ(WarningCount(capture), 1);
    }

    // The save cannot be renamed into place: the temporary goes and what was there stays.
    fs::create_directories(dir / "save.json" / "inside");
    SaveStore store(dir);
    store.SetFloat("Coin", 1.0f);
    LogCapture capture;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(WarningCount(capture), 1);
    EXPECT_EQ(FileNames(dir), (std::set<std::string>{"plain-file", "save.json"}));
    EXPECT_TRUE(fs::is_directory(dir / "save.json" / "inside"));
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied before Set runs, because changing the environment may invalidate
        // the pointer from getenv.
        if (const char* old = std::getenv(name)) previous = old;
        Set(value);
    }
    // An empty optional means the variable was not set, so it is removed again; a variable that
    // was set but empty gets its empty value back.
    ~ScopedEnv() { Set(previous ? previous->c_str() : nullptr); }
    // A copy would restore the variable a second time, possibly after other code had changed it.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Set(const char* value) {
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // below do.
    const char* name;
    std::optional<std::string> previous;
};

TEST(SaveStoreDefaultDirectory, UsesTheUserDataFolderAndOnlyPlainAppNames) {
    const fs::path here = fs::current_path();
    // A null xdg or home means that the variable is unset for that case, which differs from set
    // but empty.
    struct Case {
        const char* xdg;
        const char* home;
        std::string app;
        fs::path expected;
    };
    // An absolute XDG_DATA_HOME wins; if it is unset, empty or relative, .local/share under an
    // absolute HOME is used, and failing that the current folder. An app name must be one plain
    // path component: joining /data with /etc would give /etc, and ".." would climb out of the
    // data folder.
    const std::vector<Case> cases = {
        {"/data", "/home/p", "game", "/data/game"},
        {nullptr, "/home/p", "game", "/home/p/.local/share/game"},
        {"", "/home/p", "game", "/home/p/.local/share/game"},
        {"relative/dir", "/home/p", "game", "/home/p/.local/share/game"},
        {nullptr, nullptr, "game", here},
        {nullptr, "relative", "game", here},
        {"/data", "/home/p", "", here},
        {"/data", "/home/p", "..", here},
        {"/data", "/home/p", "../elsewhere", here},
        {"/data", "/home/p", "sub/dir", here},
        {"/data", "/home/p", "/etc", here},
    };
    for (const Case& c : cases) {
        // The null checks are needed because appending a null pointer to a std::string is
        // undefined.
        SCOPED_TRACE(std::string("xdg=") + (c.xdg ? c.xdg : "(unset)") +
                     " home=" + (c.home ? c.home : "(unset)") + " app=" + c.app);
        // Created inside the loop, so both variables are restored before the next case starts.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(SaveStore::DefaultDirectory(c.app), c.expected);
    }
}

}  // namespace
}  // namespace engine
