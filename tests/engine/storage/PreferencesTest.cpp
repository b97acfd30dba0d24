// The preferences store: types, restarts, damaged files, and a writer killed in the middle of saving.
#include "engine/storage/Preferences.h"
#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/ScratchDir.h"
#include "engine/storage/FullDiskVfs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <random>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace
{

namespace fs = std::filesystem;
using engine::PreferenceStore;

// Collects error lines of the log while alive.
class LogCapture
{
public:
    LogCapture()
    {
        m_id = engine::Log::AddHook(
            [this](engine::LogLevel level, std::string_view message, std::string_view)
            {
                if (level >= engine::LogLevel::Warning) m_lines.emplace_back(message);
            });
    }
    ~LogCapture() { engine::Log::RemoveHook(m_id); }
    bool Contains(std::string_view text) const
    {
        for (const auto& line : m_lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    const std::vector<std::string>& Lines() const { return m_lines; }

private:
    int m_id = 0;
    std::vector<std::string> m_lines;
};

void Sql(const fs::path& file, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

TEST(Engine_Preferences, TypedKeysAndDefaults)
{
    PreferenceStore prefs; // memory only
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    prefs.SetInt("Sound", 1);
    prefs.SetFloat("Volume", 0.25f);
    prefs.SetString("Language", "de");
    EXPECT_EQ(prefs.GetInt("Sound"), 1);
    EXPECT_EQ(prefs.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(prefs.GetString("Language"), "de");
    // A key read as another type gives the default, and is still there.
    EXPECT_EQ(prefs.GetFloat("Sound", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("Volume", "none"), "none");
    EXPECT_EQ(prefs.GetInt("Language", 3), 3);
    EXPECT_TRUE(prefs.HasKey("Sound"));
    // Setting replaces the type.
    prefs.SetString("Sound", "on");
    EXPECT_EQ(prefs.GetInt("Sound", 9), 9);
    EXPECT_EQ(prefs.GetString("Sound"), "on");

    prefs.DeleteKey("Sound");
    EXPECT_FALSE(prefs.HasKey("Sound"));
    EXPECT_EQ(prefs.Count(), 2u);
    prefs.DeleteAll();
    EXPECT_EQ(prefs.Count(), 0u);
    EXPECT_FALSE(prefs.HasKey("Language"));
}

TEST(Engine_Preferences, ValuesSurviveARestart)
{
    test::ScratchDir dir;
    const auto file = dir / "preferences.db";
    const std::string odd("nul\0inside \xE2\x82\xAC", 15);
    {
        PreferenceStore prefs;
        ASSERT_TRUE(prefs.Open(file));
        prefs.SetInt("min", INT_MIN);
        prefs.SetInt("max", INT_MAX);
        prefs.SetFloat("third", 1.0f / 3.0f);
        prefs.SetFloat("inf", -INFINITY);
        prefs.SetFloat("nan", NAN);
        prefs.SetString("empty", "");
        prefs.SetString("odd", odd);
        prefs.SetString("", "empty key");
        prefs.SetInt("gone", 1);
        ASSERT_TRUE(prefs.Save());
        prefs.DeleteKey("gone");
        // Close saves the last change.
    }
    PreferenceStore prefs;
    ASSERT_TRUE(prefs.Open(file));
    EXPECT_EQ(prefs.Count(), 8u);
    EXPECT_EQ(prefs.GetInt("min"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("max"), INT_MAX);
    EXPECT_EQ(prefs.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(prefs.GetFloat("inf"), -INFINITY);
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("empty", "default"), "");
    EXPECT_EQ(prefs.GetString("odd"), odd);
    EXPECT_EQ(prefs.GetString(""), "empty key");
    EXPECT_FALSE(prefs.HasKey("gone"));

    // DeleteAll and new keys in one save.
    prefs.DeleteAll();
    prefs.SetInt("fresh", 2);
    ASSERT_TRUE(prefs.Save());
    prefs.Close();
    ASSERT_TRUE(prefs.Open(file));
    EXPECT_EQ(prefs.Count(), 1u);
    EXPECT_EQ(prefs.GetInt("fresh"), 2);
}

TEST(Engine_Preferences, NothingReachesTheFileBeforeSave)
{
    test::ScratchDir dir;
    const auto file = dir / "preferences.db";
    PreferenceStore writer;
    ASSERT_TRUE(writer.Open(file));
    writer.SetInt("coins", 100);
    EXPECT_TRUE(writer.HasUnsavedChanges());
    {
        PreferenceStore reader;
        ASSERT_TRUE(reader.Open(file));
        EXPECT_FALSE(reader.HasKey("coins"));
    }
    ASSERT_TRUE(writer.Save());
    EXPECT_FALSE(writer.HasUnsavedChanges());
    PreferenceStore reader;
    ASSERT_TRUE(reader.Open(file));
    EXPECT_EQ(reader.GetInt("coins"), 100);
}

// A value set to what the store already holds (read from the file, or set and not yet saved) is no change:
// a start that puts every switch back as it was commits nothing. Another value, or the same number as
// another type, is one.
TEST(Engine_Preferences, AValueSetToWhatTheStoreHoldsIsNoChange)
{
    test::ScratchDir dir;
    const auto file = dir / "preferences.db";
    {
        PreferenceStore first;
        ASSERT_TRUE(first.Open(file));
        first.SetInt("coins", 100);
        first.SetFloat("volume", 0.5f);
        first.SetString("language", "Thai");
        ASSERT_TRUE(first.Save());
    }
    PreferenceStore store;
    ASSERT_TRUE(store.Open(file));
    struct Case
    {
        const char* what;
        std::function<void(PreferenceStore&)> set;
        bool changes;
    };
    const Case cases[] = {
        {"the same int", [](PreferenceStore& s) { s.SetInt("coins", 100); }, false},
        {"the same float", [](PreferenceStore& s) { s.SetFloat("volume", 0.5f); }, false},
        {"the same text", [](PreferenceStore& s) { s.SetString("language", "Thai"); }, false},
        {"another int", [](PreferenceStore& s) { s.SetInt("coins", 101); }, true},
        {"the number as a float", [](PreferenceStore& s) { s.SetFloat("coins", 100.0f); }, true},
        {"another text", [](PreferenceStore& s) { s.SetString("language", "Russian"); }, true},
        {"a new key", [](PreferenceStore& s) { s.SetInt("tickets", 0); }, true},
    };
    for (const Case& c : cases)
    {
        c.set(store);
        EXPECT_EQ(store.HasUnsavedChanges(), c.changes) << c.what;
        ASSERT_TRUE(store.Save());
    }
    // Set twice before a save, the change stays a change.
    store.SetInt("coins", 7);
    store.SetInt("coins", 7);
    EXPECT_TRUE(store.HasUnsavedChanges());
    ASSERT_TRUE(store.Save());
    store.Close();
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_EQ(store.GetString("language"), "Russian");
    EXPECT_EQ(store.GetInt("tickets", -1), 0);
}

TEST(Engine_Preferences, StaticStoreInTheDataFolder)
{
    test::ScratchDir dir;
    const auto data = dir.Path() / "data";
    ASSERT_TRUE(engine::Preferences::Open(data));
    engine::Preferences::SetInt("Music", 0);
    engine::Preferences::SetString("UserProxy", "{\"level\":3}");
    engine::Preferences::Close();
    EXPECT_TRUE(fs::exists(data / engine::Preferences::kFileName));
    ASSERT_TRUE(engine::Preferences::Open(data));
    EXPECT_EQ(engine::Preferences::GetInt("Music", 1), 0);
    EXPECT_EQ(engine::Preferences::GetString("UserProxy"), "{\"level\":3}");
    engine::Preferences::Close();
}

// A store file of many pages, closed so everything is in the main file.
void FillStore(const fs::path& file)
{
    PreferenceStore prefs;
    ASSERT_TRUE(prefs.Open(file));
    for (int i = 0; i < 3000; ++i)
        prefs.SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
    ASSERT_TRUE(prefs.Save());
}

TEST(Engine_Preferences, DamagedFilesAreMovedAsideAndTheStoreStartsFromWhatCanBeRead)
{
    struct Case
    {
        const char* name;
        std::function<void(const fs::path&)> damage;
        bool withLog = false;
    };
    const std::vector<Case> cases = {
        {"not a database, with a log beside it",
         [](const fs::path& f)
         {
             ASSERT_TRUE(engine::FileUtil::WriteAllText(f, std::string(5000, 'z')));
             ASSERT_TRUE(engine::FileUtil::WriteAllText(f.string() + "-wal", "old log"));
         },
         true},
        {"truncated",
         [](const fs::path& f)
         {
             FillStore(f);
             fs::resize_file(f, fs::file_size(f) / 2);
         }},
        {"overwritten pages",
         [](const fs::path& f)
         {
             FillStore(f);
             auto bytes = *engine::FileUtil::ReadAllBytes(f);
             for (std::size_t i = bytes.size() / 3; i < bytes.size() / 3 + 20000; ++i)
                 bytes[i] = 0xA5;
             ASSERT_TRUE(engine::FileUtil::WriteAllBytes(f, bytes));
         }},
        {"another program's database", [](const fs::path& f)
         { Sql(f, "CREATE TABLE prefs(name TEXT, payload BLOB); INSERT INTO prefs VALUES('a', x'00');"); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        test::ScratchDir dir;
        const auto file = dir / "preferences.db";
        c.damage(file);
        const auto damaged = engine::FileUtil::ReadAllBytes(file);
        ASSERT_TRUE(damaged);

        LogCapture log;
        PreferenceStore prefs;
        EXPECT_TRUE(prefs.Open(file));
        // What could be read before the damage is kept, and only as it was written.
        EXPECT_LE(prefs.Count(), 3000u);
        for (int i = 0; i < 3000; ++i)
        {
            if (const std::string key = "key" + std::to_string(i); prefs.HasKey(key))
            {
                EXPECT_EQ(prefs.GetString(key), std::string(100, 'a' + i % 26)) << key;
            }
        }
        EXPECT_TRUE(log.Contains(file.string() + ": damaged preferences store")) << log.Lines().size();
        EXPECT_NE(prefs.Notice().find("moved to"), std::string::npos) << prefs.Notice();

        std::string aside;
        for (const auto& name : dir.List())
            if (name.starts_with("preferences.db.corrupt-") && !name.ends_with("-wal")) aside = name;
        ASSERT_FALSE(aside.empty());
        EXPECT_TRUE(log.Contains(aside));
        EXPECT_EQ(engine::FileUtil::ReadAllBytes(dir / aside), damaged);

        // The fresh store works and holds what was read back.
        const std::size_t kept = prefs.Count();
        prefs.SetInt("after", 1);
        ASSERT_TRUE(prefs.Save());
        prefs.Close();
        ASSERT_TRUE(prefs.Open(file));
        EXPECT_EQ(prefs.GetInt("after"), 1);
        EXPECT_EQ(prefs.Count(), kept + 1);
        prefs.Close();

        // A log left by the bad file goes with it instead of being replayed into the new store.
        std::vector<std::string> expected = {"preferences.db", aside};
        if (c.withLog)
        {
            expected.push_back(aside + "-wal");
            EXPECT_EQ(engine::FileUtil::ReadAllText(dir / (aside + "-wal")), "old log");
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(dir.List(), expected);
    }
}

namespace
{
// Zeroes the first page of the table's key index in the file, which a scan of the table never reads.
void ZeroKeyIndex(const fs::path& file)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'",
                                 -1, &query, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const int page = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    auto bytes = *engine::FileUtil::ReadAllBytes(file);
    const std::size_t size = (std::size_t{bytes[16]} << 8) | bytes[17];
    ASSERT_GT(page, 1);
    ASSERT_LE(static_cast<std::size_t>(page) * size, bytes.size());
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * size), size, 0);
    const int fd = ::open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}
} // namespace

// A damaged key index leaves every row readable while each save fails as "malformed": found at open, or when
// a save meets it, the file goes aside and every value is kept in a fresh store.
TEST(Engine_Preferences, AStoreWhoseSavesFailAsMalformedIsRebuiltWithEveryValue)
{
    for (const bool whileOpen : {false, true})
    {
        SCOPED_TRACE(whileOpen ? "damaged while open" : "damaged before the start");
        test::ScratchDir dir;
        const auto file = dir / "preferences.db";
        FillStore(file);
        PreferenceStore prefs;
        if (whileOpen)
        {
            ASSERT_TRUE(prefs.Open(file));
            // Another writer moves the log on, so the open store reads its pages from the file again.
            Sql(file, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES('other', 0, 5)");
        }
        ZeroKeyIndex(file);
        if (!whileOpen)
        {
            ASSERT_TRUE(prefs.Open(file));
        }
        prefs.SetInt("after", 7);
        EXPECT_TRUE(prefs.Save());
        EXPECT_NE(prefs.Notice().find("moved to"), std::string::npos) << prefs.Notice();
        EXPECT_EQ(prefs.SaveFailures(), 0);
        prefs.Close();
        PreferenceStore again;
        ASSERT_TRUE(again.Open(file));
        EXPECT_EQ(again.Notice(), "");
        EXPECT_EQ(again.GetInt("after"), 7);
        EXPECT_EQ(again.GetString("key2999"), std::string(100, 'a' + 2999 % 26));
        EXPECT_GE(again.Count(), 3001u);
    }
}

// A folder the game cannot write still holds the saved game: it is read and played on in memory.
TEST(Engine_Preferences, AReadOnlyFolderIsReadAndPlayedInMemory)
{
    test::ScratchDir dir;
    const auto folder = dir / "data";
    const auto file = folder / "preferences.db";
    {
        PreferenceStore prefs;
        ASSERT_TRUE(prefs.Open(file));
        prefs.SetInt("level", 12);
        ASSERT_TRUE(prefs.Save());
    }
    ::chmod(folder.c_str(), 0555);
    // Root writes anywhere a mode allows nothing: the folder is made immutable instead, where it can be.
    const bool immutable = ::access(folder.c_str(), W_OK) == 0 &&
                           std::system(("chattr +i '" + folder.string() + "' 2>/dev/null").c_str()) == 0;
    const bool readOnly = ::access(folder.c_str(), W_OK) != 0;
    if (readOnly)
    {
        LogCapture log;
        PreferenceStore prefs;
        EXPECT_FALSE(prefs.Open(file));
        EXPECT_TRUE(prefs.ReadOnly());
        EXPECT_EQ(prefs.GetInt("level"), 12);
        EXPECT_NE(prefs.Problem().find("read-only"), std::string::npos) << prefs.Problem();
        prefs.SetInt("level", 13);
        EXPECT_FALSE(prefs.Save());
    }
    if (immutable) std::system(("chattr -i '" + folder.string() + "'").c_str());
    ::chmod(folder.c_str(), 0755);
    if (!readOnly) GTEST_SKIP() << "no folder here can be made read-only";
    PreferenceStore after;
    ASSERT_TRUE(after.Open(file));
    EXPECT_EQ(after.GetInt("level"), 12);
}

// A disk with no room left at start: SQLite cannot even make the memory it shares beside the file, so the
// store cannot be opened for writing; the saved game on it is read and played in memory, as on a read-only
// folder, and the file is left as it was.
TEST(Engine_Preferences, AFullDiskAtStartIsReadAndPlayedInMemory)
{
    test::ScratchDir dir;
    const auto file = dir / "preferences.db";
    {
        PreferenceStore prefs;
        ASSERT_TRUE(prefs.Open(file));
        prefs.SetInt("level", 12);
        prefs.SetString("name", "Sam");
        ASSERT_TRUE(prefs.Save());
    }
    const auto before = engine::FileUtil::ReadAllBytes(file);
    {
        test::FullDisk full;
        LogCapture log;
        PreferenceStore prefs;
        EXPECT_FALSE(prefs.Open(file));
        EXPECT_TRUE(prefs.ReadOnly());
        EXPECT_FALSE(prefs.IsOpen());
        EXPECT_EQ(prefs.GetInt("level"), 12);
        EXPECT_EQ(prefs.GetString("name"), "Sam");
        EXPECT_NE(prefs.Problem().find("cannot be written"), std::string::npos) << prefs.Problem();
        EXPECT_NE(prefs.Problem().find("not saved"), std::string::npos) << prefs.Problem();
        prefs.SetInt("level", 13);
        EXPECT_FALSE(prefs.Save());
        // An empty store on a full disk has nothing to play: it stays a plain in-memory start.
        PreferenceStore fresh;
        EXPECT_FALSE(fresh.Open(dir / "new.db"));
        EXPECT_FALSE(fresh.ReadOnly());
    }
    EXPECT_EQ(engine::FileUtil::ReadAllBytes(file), before);
    PreferenceStore after;
    ASSERT_TRUE(after.Open(file));
    EXPECT_EQ(after.GetInt("level"), 12);
}

TEST(Engine_Preferences, StoresItCannotUseAreLeftAlone)
{
    test::ScratchDir dir;
    // Written by a newer version: not damaged, so not moved or overwritten.
    const auto newer = dir / "newer.db";
    FillStore(newer);
    Sql(newer, "PRAGMA user_version=99");
    const auto before = engine::FileUtil::ReadAllBytes(newer);
    LogCapture log;
    PreferenceStore prefs;
    EXPECT_FALSE(prefs.Open(newer));
    EXPECT_FALSE(prefs.IsOpen());
    EXPECT_TRUE(log.Contains("newer version"));
    // The game shows why its progress will not be kept this time.
    EXPECT_NE(prefs.Problem().find("newer version"), std::string::npos) << prefs.Problem();
    prefs.SetInt("x", 1);
    EXPECT_FALSE(prefs.Save());
    prefs.Close();
    EXPECT_EQ(engine::FileUtil::ReadAllBytes(newer), before);

    // The data folder cannot be created: the store keeps working in memory.
    ASSERT_TRUE(engine::FileUtil::WriteAllText(dir / "file", "x"));
    PreferenceStore blocked;
    EXPECT_FALSE(blocked.Open(dir.Path() / "file" / "preferences.db"));
    EXPECT_FALSE(blocked.Problem().empty());
    blocked.SetInt("x", 2);
    EXPECT_EQ(blocked.GetInt("x"), 2);
    EXPECT_FALSE(blocked.Save());

    // A folder where the file should be.
    std::filesystem::create_directories(dir / "folder.db");
    PreferenceStore folder;
    EXPECT_FALSE(folder.Open(dir / "folder.db"));
    EXPECT_NE(folder.Problem().find("is a folder"), std::string::npos) << folder.Problem();

    PreferenceStore fine;
    ASSERT_TRUE(fine.Open(dir / "fine.db"));
    EXPECT_EQ(fine.Problem(), "");
}

// Values written by other versions or other programs: 64-bit numbers are kept whole, and text in an int
// key is reported rather than read as 0.
TEST(Engine_Preferences, WideIntsAreKeptAndMismatchesReported)
{
    test::ScratchDir dir;
    const auto file = dir / "preferences.db";
    {
        PreferenceStore prefs;
        ASSERT_TRUE(prefs.Open(file));
        prefs.SetInt64("lastLogin", 1767225600123);
        prefs.SetInt("small", -5);
    }
    Sql(file, "INSERT INTO prefs(key, type, value) VALUES('wide', 0, 6000000000), ('text', 0, 'abc'), "
              "('digits', 0, '42'), ('fraction', 0, 2.5)");
    LogCapture log;
    PreferenceStore prefs;
    ASSERT_TRUE(prefs.Open(file));
    EXPECT_EQ(prefs.GetInt64("lastLogin"), 1767225600123);
    EXPECT_EQ(prefs.GetInt64("wide"), 6000000000);
    EXPECT_EQ(prefs.GetInt64("small"), -5);
    EXPECT_EQ(prefs.GetInt("small"), -5);
    EXPECT_EQ(prefs.GetInt64("digits"), 42);
    EXPECT_FALSE(prefs.HasKey("text"));
    EXPECT_FALSE(prefs.HasKey("fraction"));
    EXPECT_TRUE(log.Contains("key 'text' is stored as an int but holds text"));
    EXPECT_TRUE(log.Contains("key 'fraction' is stored as an int but holds a fraction"));

    // Too wide for an int: the default, and a word in the log once.
    EXPECT_EQ(prefs.GetInt("wide", -1), -1);
    EXPECT_EQ(prefs.GetInt("wide", -1), -1);
    EXPECT_TRUE(log.Contains("key 'wide' is read as an int but holds the 64-bit int 6000000000"));
    prefs.SetString("name", "Ann");
    EXPECT_EQ(prefs.GetInt("name", 3), 3);
    EXPECT_TRUE(log.Contains("key 'name' is read as an int but holds a string"));
    std::size_t wideLines = 0;
    for (const auto& line : log.Lines())
        wideLines += line.find("'wide'") != std::string::npos;
    EXPECT_EQ(wideLines, 1u);

    // Saved again, the wide values stay whole.
    prefs.SetInt("small", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.Close();
    ASSERT_TRUE(prefs.Open(file));
    EXPECT_EQ(prefs.GetInt64("wide"), 6000000000);
    EXPECT_EQ(prefs.GetInt64("lastLogin"), 1767225600123);
}

// --- A writer killed with SIGKILL in the middle of saving -------------------------------------

constexpr int kKeys = 40;
const char* const kCrashFileVariable = "QUINDLE_PREFS_CRASH_FILE";
const char* const kCrashPipeVariable = "QUINDLE_PREFS_CRASH_PIPE";

std::string KeyOf(int k)
{
    std::string key = "k";
    key.append(std::to_string(k));
    return key;
}

std::string TextOf(int n)
{
    // Appended piece by piece: g++ 12 misreports the chained-operator+ form under -Wrestrict.
    std::string text = "save-";
    text.append(std::to_string(n));
    text.append(static_cast<std::size_t>(n % 700), '.');
    return text;
}

// Save number n sets every key to n; every fifth save starts with DeleteAll; "odd" exists only
// after odd saves. Any mix of two saves is therefore visible.
void WriteSave(PreferenceStore& prefs, int n)
{
    if (n % 5 == 0) prefs.DeleteAll();
    for (int k = 0; k < kKeys; ++k)
        prefs.SetInt(KeyOf(k), n);
    prefs.SetString("text", TextOf(n));
    prefs.SetFloat("half", n * 0.5f);
    if (n % 2)
        prefs.SetInt("odd", n);
    else
        prefs.DeleteKey("odd");
    prefs.SetInt("count", n);
}

// Runs only in the child process that the crash test starts (see below).
TEST(Engine_PreferencesCrash, DISABLED_ChildWriter)
{
    const char* file = std::getenv(kCrashFileVariable);
    const char* pipe = std::getenv(kCrashPipeVariable);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(pipe, nullptr);
    const int report = std::atoi(pipe);
    PreferenceStore prefs;
    ASSERT_TRUE(prefs.Open(file));
    for (int n = prefs.GetInt("count") + 1;; ++n)
    {
        WriteSave(prefs, n);
        ASSERT_TRUE(prefs.Save());
        // Tell the parent this save is complete.
        ASSERT_EQ(::write(report, &n, sizeof n), static_cast<ssize_t>(sizeof n));
    }
}

// Every key holds the value of one and the same save.
int CheckWholeSave(const fs::path& file)
{
    PreferenceStore prefs;
    EXPECT_TRUE(prefs.Open(file));
    const int n = prefs.GetInt("count", -1);
    EXPECT_GT(n, 0);
    for (int k = 0; k < kKeys; ++k)
        EXPECT_EQ(prefs.GetInt(KeyOf(k), -1), n) << "key " << k;
    EXPECT_EQ(prefs.GetString("text"), TextOf(n));
    EXPECT_EQ(prefs.GetFloat("half"), n * 0.5f);
    EXPECT_EQ(prefs.HasKey("odd"), n % 2 == 1);
    EXPECT_EQ(prefs.Count(), static_cast<std::size_t>(kKeys + 3 + n % 2));
    return n;
}

TEST(Engine_Preferences, KilledWriterLeavesAWholeSave)
{
    test::ScratchDir dir;
    const auto file = dir / "preferences.db";
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    self[length] = 0;

    std::mt19937 rng(2024);
    int last = 0;
    for (int round = 0; round < 20; ++round)
    {
        int fds[2];
        // Only the write end is inherited by the writer.
        ASSERT_EQ(::pipe(fds), 0);
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (!std::string_view(*e).starts_with("QUINDLE_PREFS_CRASH_")) env.emplace_back(*e);
        env.push_back(std::string(kCrashFileVariable) + "=" + file.string());
        env.push_back(std::string(kCrashPipeVariable) + "=" + std::to_string(fds[1]));
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=Engine_PreferencesCrash.DISABLED_ChildWriter";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {self, filter.data(), disabled.data(), nullptr};

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, self, &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);

        // Let a few saves complete, then kill at an arbitrary moment of the next ones.
        int reported = last;
        for (int seen = 0; seen < 5;)
        {
            int n = 0;
            if (::read(fds[0], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) break;
            reported = n;
            ++seen;
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
        int n = 0;
        while (::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n))
            reported = n;
        ::close(fds[0]);
        ASSERT_GT(reported, last) << "no save completed in round " << round;

        const int found = CheckWholeSave(file);
        // Every save that returned is there; at most the one in flight may also have landed.
        EXPECT_GE(found, reported);
        EXPECT_LE(found, reported + 1);
        last = found;
        if (HasFailure()) break;
    }
}

} // namespace

// A full disk (here a file-size limit in a child process): the save fails and says so once through the
// listener, the failures are counted with their reason, the changes stay pending, and the first save once
// there is room again writes them all.
TEST(Engine_Preferences, AFullDiskIsToldOnceAndTheChangesAreSavedOnceThereIsRoom)
{
    test::ScratchDir dir;
    const auto file = dir / "preferences.db";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::signal(SIGXFSZ, SIG_IGN);
        PreferenceStore prefs;
        if (!prefs.Open(file)) ::_exit(10);
        prefs.SetInt("level", 3);
        if (!prefs.Save()) ::_exit(11);
        int told = 0;
        prefs.OnFirstSaveFailure([&](const std::string&) { ++told; });
        rlimit full{};
        ::getrlimit(RLIMIT_FSIZE, &full);
        rlimit tight = full;
        tight.rlim_cur = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &tight);
        for (int i = 0; i < 2; ++i)
        {
            for (int k = 0; k < 200; ++k)
                prefs.SetString("big" + std::to_string(k), std::string(4000, static_cast<char>('a' + i)));
            if (prefs.Save()) ::_exit(12);
        }
        if (told != 1 || prefs.SaveFailures() != 2 || prefs.LastSaveProblem().empty()) ::_exit(13);
        prefs.SetInt("level", 4);
        ::setrlimit(RLIMIT_FSIZE, &full);
        if (!prefs.Save()) ::_exit(14);
        prefs.Close();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    PreferenceStore after;
    ASSERT_TRUE(after.Open(file));
    EXPECT_EQ(after.GetInt("level"), 4);
    EXPECT_EQ(after.GetString("big199"), std::string(4000, 'b'));
}
