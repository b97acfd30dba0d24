// A key-value store of ints, floats and strings kept in an SQLite file, saved as one transaction.
#include "engine/storage/PreferenceStore.h"

#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>

#include <unistd.h>

namespace engine
{

namespace fs = std::filesystem;

namespace
{
// Stored in the `type` column; never renumber, old files keep these codes.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// The layout version written into the file; a newer one is left alone rather than misread.
constexpr int kFormatVersion = 1;

bool IsCorruption(int rc)
{
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string TimeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}
} // namespace

void PreferenceStore::StatementDeleter::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

PreferenceStore::PreferenceStore() = default;

PreferenceStore::~PreferenceStore()
{
    Close();
}

bool PreferenceStore::Exec(const char* sql, std::string& problem)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) return true;
    problem = message ? message : sqlite3_errstr(rc);
    sqlite3_free(message);
    return false;
}

PreferenceStore::OpenResult PreferenceStore::TryOpen(std::string& problem, bool readOnly, bool immutable)
{
    m_openCode = SQLITE_OK;
    const auto fail = [&](int rc, std::string what)
    {
        problem = std::move(what);
        m_openCode = rc;
        CloseDatabase();
        return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
    };

    int rc = SQLITE_OK;
    if (readOnly)
    {
        // "immutable" reads the file as it stands: no log, no locks and no shared memory, which a read-only
        // folder or a full disk cannot hold anyway. Without it a log left by a kill is read too, when SQLite
        // can share it.
        std::string uri = "file:";
        for (const char c : m_path.string())
        {
            static const char* hex = "0123456789ABCDEF";
            if (c == '%' || c == '?' || c == '#')
                uri += {'%', hex[(c >> 4) & 15], hex[c & 15]};
            else
                uri += c;
        }
        uri += immutable ? "?mode=ro&immutable=1" : "?mode=ro";
        rc = sqlite3_open_v2(uri.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    else
        rc = sqlite3_open_v2(m_path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc, m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
    sqlite3_busy_timeout(m_db, 2000);
    // Until the file is known to be healthy, closing must not fold the log into it or delete the
    // log: a damaged store is moved aside exactly as it was found.
    SetKeepLogOnClose(true);

    sqlite3_stmt* raw = nullptr;
    // The full check, indexes against their table included: a damaged index passes the quick one and then
    // fails every save with "malformed". The store is small, so it costs next to nothing.
    rc = sqlite3_prepare_v2(m_db, "PRAGMA integrity_check(20)", -1, &raw, nullptr);
    Statement check(raw);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(m_db));
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc, sqlite3_errmsg(m_db));
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok")
    {
        // The first finding is enough for the log; the check may list hundreds.
        std::string first = verdict ? verdict : "no answer";
        if (const std::size_t end = first.find('\n', first.find('\n') + 1); end != std::string::npos)
            first = first.substr(0, end) + " ...";
        problem = "integrity check: " + first;
        check.reset();
        // What can still be read is kept: the table is scanned row by row up to the first damaged page.
        if (sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM prefs", -1, &raw, nullptr) == SQLITE_OK)
        {
            Statement salvage(raw);
            LoadRows(salvage.get());
        }
        CloseDatabase();
        return OpenResult::Corrupt;
    }
    check.reset();

    rc = sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &raw, nullptr);
    Statement versionQuery(raw);
    if (rc != SQLITE_OK || sqlite3_step(versionQuery.get()) != SQLITE_ROW)
        return fail(sqlite3_errcode(m_db), sqlite3_errmsg(m_db));
    const int version = sqlite3_column_int(versionQuery.get(), 0);
    versionQuery.reset();
    if (version > kFormatVersion)
    {
        problem = "written by a newer version of the game (format " + std::to_string(version) + ")";
        CloseDatabase();
        return OpenResult::Failed;
    }

    // Nothing is written before the file is known to be ours: a database of some other program
    // with a "prefs" table of another shape is moved aside untouched.
    rc = sqlite3_prepare_v2(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", -1,
                            &raw, nullptr);
    Statement tableQuery(raw);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(m_db));
    rc = sqlite3_step(tableQuery.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(m_db));
    const bool hasTable = rc == SQLITE_ROW;
    tableQuery.reset();
    if (hasTable)
    {
        rc = sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM prefs", -1, &raw, nullptr);
        Statement probe(raw);
        if (rc != SQLITE_OK)
            return fail(rc == SQLITE_ERROR ? SQLITE_NOTADB : rc,
                        std::string("not a preferences store: ") + sqlite3_errmsg(m_db));
    }

    if (readOnly)
    {
        if (hasTable)
        {
            rc = sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM prefs", -1, &raw, nullptr);
            Statement select(raw);
            if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(m_db));
            rc = LoadRows(select.get());
            if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(m_db));
        }
        // Nothing is ever written through this connection: the values now live in memory.
        CloseDatabase();
        return OpenResult::Ok;
    }

    // The write-ahead log makes a commit one append plus one sync, and a torn append is simply
    // ignored at the next open; FULL sync makes a finished Save survive a power cut too.
    if (!Exec("PRAGMA journal_mode=WAL", problem)) return fail(sqlite3_errcode(m_db), problem);
    if (!Exec("PRAGMA synchronous=FULL", problem)) return fail(sqlite3_errcode(m_db), problem);

    if (!Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)",
              problem))
        return fail(sqlite3_errcode(m_db), problem);
    if (version == 0 && !Exec("PRAGMA user_version=1", problem)) return fail(sqlite3_errcode(m_db), problem);

    rc = sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM prefs", -1, &raw, nullptr);
    Statement select(raw);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(m_db));
    rc = LoadRows(select.get());
    if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(m_db));
    select.reset();

    rc = sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1,
                            &raw, nullptr);
    m_upsert.reset(raw);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(m_db));
    rc = sqlite3_prepare_v2(m_db, "DELETE FROM prefs WHERE key = ?1", -1, &raw, nullptr);
    m_delete.reset(raw);
    if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(m_db));
    SetKeepLogOnClose(false);
    return OpenResult::Ok;
}

int PreferenceStore::LoadRows(sqlite3_stmt* select)
{
    ++m_revision;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW)
    {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        switch (sqlite3_column_int(select, 1))
        {
        case kTypeInt:
        {
            // SQLite keeps whatever a column is given: a value another program or a damaged write left
            // there is reported and left out rather than read as 0.
            const int stored = sqlite3_column_type(select, 2);
            std::optional<std::int64_t> number;
            if (stored == SQLITE_INTEGER)
                number = sqlite3_column_int64(select, 2);
            else if (const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2)))
            {
                std::int64_t parsed = 0;
                const char* end = text + sqlite3_column_bytes(select, 2);
                const auto [p, ec] = std::from_chars(text, end, parsed);
                if (ec == std::errc() && p == end && stored == SQLITE_TEXT) number = parsed;
            }
            if (number)
                m_values[std::move(key)] = *number;
            else
                Log::Warning(m_path.string() + ": key '" + key + "' is stored as an int but holds " +
                             (stored == SQLITE_TEXT    ? "text"
                              : stored == SQLITE_FLOAT ? "a fraction"
                              : stored == SQLITE_NULL  ? "nothing"
                                                       : "bytes") +
                             "; ignored");
            break;
        }
        case kTypeFloat:
            // SQLite keeps a NaN as NULL.
            m_values[std::move(key)] = sqlite3_column_type(select, 2) == SQLITE_NULL
                                           ? std::numeric_limits<float>::quiet_NaN()
                                           : static_cast<float>(sqlite3_column_double(select, 2));
            break;
        case kTypeString:
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            m_values[std::move(key)] =
                std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
            break;
        }
        default:
            Log::Warning(m_path.string() + ": key '" + key + "' has unknown type " +
                         std::to_string(sqlite3_column_int(select, 1)) + "; ignored");
            break;
        }
    }
    return rc;
}

void PreferenceStore::SetKeepLogOnClose(bool keep)
{
    int persist = keep ? 1 : 0;
    sqlite3_file_control(m_db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
}

void PreferenceStore::CloseDatabase()
{
    m_upsert.reset();
    m_delete.reset();
    // close_v2: statements still held by a failing open are finalized after this, not leaked.
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool PreferenceStore::MoveAside(std::string& movedTo)
{
    std::error_code ec;
    const std::string base = m_path.string() + ".corrupt-" + TimeStamp();
    std::string name = base;
    for (int n = 2; fs::exists(name, ec); ++n)
        name = base + "-" + std::to_string(n);
    fs::rename(m_path, name, ec);
    if (ec)
    {
        movedTo = ec.message();
        return false;
    }
    // The log and journal belong to the bad file: left behind they would be replayed into the
    // fresh store.
    for (const char* suffix : {"-wal", "-journal"})
    {
        const std::string side = m_path.string() + suffix;
        if (!fs::exists(side, ec)) continue;
        if (fs::file_size(side, ec) == 0)
            fs::remove(side, ec);
        else
            fs::rename(side, name + suffix, ec);
    }
    fs::remove(m_path.string() + "-shm", ec);
    movedTo = name;
    return true;
}

bool PreferenceStore::Open(const fs::path& file)
{
    ++m_revision;
    if (IsOpen())
        Close();
    else if (HasUnsavedChanges())
        Log::Warning(file.string() + ": changes made before the preferences store was opened are dropped");
    m_values.clear();
    m_dirty.clear();
    m_clearAll = false;
    m_path = file;
    m_problem.clear();
    m_notice.clear();
    m_readOnly = false;
    m_saveFailures = 0;
    m_lastSaveProblem.clear();
    m_mismatchReported.clear();

    std::string problem;
    if (!FileUtil::EnsureDirectory(file.parent_path(), &problem))
    {
        m_problem = problem;
        Log::Error(problem + "; preferences stay in memory only");
        return false;
    }
    if (std::error_code ec; fs::is_directory(file, ec))
    {
        m_problem = file.string() + " is a folder, not a preferences file";
        Log::Error(m_problem + "; preferences stay in memory only");
        return false;
    }
    std::error_code existsError;
    const bool existed = fs::exists(file, existsError);
    OpenResult result = TryOpen(problem);
    if (result == OpenResult::Corrupt)
    {
        // The rows read before the damage are kept and written into the fresh store.
        std::string movedTo;
        if (!MoveAside(movedTo))
        {
            m_problem = file.string() + ": damaged, and it cannot be moved aside (" + movedTo + ")";
            Log::Error(file.string() + ": damaged preferences store (" + problem +
                       ") that cannot be moved aside (" + movedTo + "); preferences stay in memory only");
            return false;
        }
        const std::size_t kept = m_values.size();
        Log::Error(file.string() + ": damaged preferences store (" + problem + "); moved to " + movedTo +
                   ", " + std::to_string(kept) + " values read back");
        m_notice = file.string() + ": damaged (" + problem + "); moved to " + movedTo + ", " +
                   std::to_string(kept) + " values read back";
        std::string reopen;
        result = TryOpen(reopen);
        if (result != OpenResult::Ok) problem = reopen;
        for (const auto& [key, value] : m_values)
            m_dirty.insert(key);
        if (result == OpenResult::Ok) Save();
    }
    else if (result == OpenResult::Failed && existed)
    {
        // A folder that cannot be written (a read-only disk, a locked-down copy) or a disk with no room left
        // (SQLite cannot even make the memory it shares beside the file): the saved game is still the
        // player's, so it is read and played on in memory rather than replaced by a first start.
        const bool unwritable =
            ::access(file.c_str(), W_OK) != 0 || ::access(file.parent_path().c_str(), W_OK) != 0;
        const int code = m_openCode & 0xFF;
        const bool diskFault = code == SQLITE_IOERR || code == SQLITE_FULL || code == SQLITE_CANTOPEN ||
                               code == SQLITE_READONLY || code == SQLITE_PERM;
        if ((unwritable || diskFault) && OpenReadOnly(problem))
        {
            m_readOnly = true;
            m_problem = file.string() + (unwritable ? ": read-only (" : ": cannot be written (") + problem +
                        "); the saved game is played from memory and this run's progress is not saved";
            Log::Error(m_problem);
            return false;
        }
    }
    if (result != OpenResult::Ok)
    {
        m_values.clear();
        m_problem = file.string() + ": " + problem;
        Log::Error(file.string() + ": cannot open the preferences store: " + problem +
                   "; preferences stay in memory only");
        return false;
    }
    return true;
}

bool PreferenceStore::OpenReadOnly(std::string& problem)
{
    ++m_revision;
    const std::string writeProblem = problem;
    std::error_code ec;
    const auto logSize = fs::file_size(m_path.string() + "-wal", ec);
    const bool log = !ec && logSize > 0;
    // A log holds the last saves: read through it while SQLite can. A folder that lets nothing be made
    // beside the file cannot, and the file alone is then the newest saved game there is.
    std::string ignored;
    m_values.clear();
    if (log && TryOpen(ignored, true, false) == OpenResult::Ok)
    {
        problem = writeProblem;
        return true;
    }
    m_values.clear();
    if (TryOpen(ignored, true, true) != OpenResult::Ok)
    {
        m_values.clear();
        problem = writeProblem;
        return false;
    }
    if (log)
        Log::Warning(m_path.string() + ": its log (" + std::to_string(logSize) +
                     " bytes) cannot be read here; the saves before it are played");
    problem = writeProblem;
    return true;
}

void PreferenceStore::Close()
{
    ++m_revision;
    if (!m_db) return;
    Save();
    CloseDatabase();
}

bool PreferenceStore::Save()
{
    if (!HasUnsavedChanges()) return true;
    if (!m_db)
    {
        if (!m_warnedUnsaved)
            Log::Warning("preferences are kept in memory only: no store file is open" +
                         (m_path.empty() ? std::string() : " (" + m_path.string() + ")"));
        m_warnedUnsaved = true;
        return false;
    }

    std::string problem;
    if (!Exec("BEGIN IMMEDIATE", problem))
    {
        Log::Error(m_path.string() + ": saving preferences failed: " + problem);
        return false;
    }
    bool ok = !m_clearAll || Exec("DELETE FROM prefs", problem);
    for (auto it = m_dirty.begin(); ok && it != m_dirty.end(); ++it)
    {
        const std::string& key = *it;
        const auto found = m_values.find(key);
        sqlite3_stmt* statement = found == m_values.end() ? m_delete.get() : m_upsert.get();
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (found != m_values.end())
        {
            const Value& value = found->second;
            if (const std::int64_t* i = std::get_if<std::int64_t>(&value))
            {
                sqlite3_bind_int(statement, 2, kTypeInt);
                sqlite3_bind_int64(statement, 3, *i);
            }
            else if (const float* f = std::get_if<float>(&value))
            {
                sqlite3_bind_int(statement, 2, kTypeFloat);
                sqlite3_bind_double(statement, 3, *f);
            }
            else
            {
                const auto& s = std::get<std::string>(value);
                sqlite3_bind_int(statement, 2, kTypeString);
                sqlite3_bind_text(statement, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (sqlite3_step(statement) != SQLITE_DONE)
        {
            problem = "key '" + key + "': " + sqlite3_errmsg(m_db);
            ok = false;
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    if (ok) ok = Exec("COMMIT", problem);
    if (!ok)
    {
        const int code = sqlite3_errcode(m_db);
        std::string ignored;
        Exec("ROLLBACK", ignored);
        // A file damaged while open fails every later save the same way: it goes aside and the whole
        // store, which memory still holds, is written into a fresh one.
        if (IsCorruption(code) && !m_recovering) return Recover(problem);
        // The changes stay pending, so the next save tries them again.
        Log::Error(m_path.string() + ": saving preferences failed: " + problem);
        m_lastSaveProblem = problem;
        if (m_saveFailures++ == 0 && m_onFirstSaveFailure) m_onFirstSaveFailure(problem);
        return false;
    }
    m_dirty.clear();
    m_clearAll = false;
    return true;
}

bool PreferenceStore::Recover(const std::string& problem)
{
    ++m_revision;
    CloseDatabase();
    std::string movedTo;
    if (!MoveAside(movedTo))
    {
        m_problem = m_path.string() + ": damaged, and it cannot be moved aside (" + movedTo + ")";
        Log::Error(m_problem + "; preferences stay in memory only");
        m_lastSaveProblem = problem;
        if (m_saveFailures++ == 0 && m_onFirstSaveFailure) m_onFirstSaveFailure(problem);
        return false;
    }
    Log::Error(m_path.string() + ": the preferences store was damaged while open (" + problem +
               "); moved to " + movedTo + ", every value is written anew");
    m_notice = m_path.string() + ": damaged (" + problem + "); moved to " + movedTo + ", every value kept";
    const auto values = std::move(m_values);
    m_values.clear();
    std::string reopen;
    if (TryOpen(reopen) != OpenResult::Ok)
    {
        m_values = std::move(values);
        m_problem = m_path.string() + ": " + reopen;
        Log::Error(m_problem + "; preferences stay in memory only");
        return false;
    }
    m_values = values;
    m_dirty.clear();
    m_clearAll = false;
    for (const auto& [key, value] : m_values)
        m_dirty.insert(key);
    m_recovering = true;
    const bool saved = Save();
    m_recovering = false;
    return saved;
}

void PreferenceStore::ReportMismatch(std::string_view key, const char* wanted) const
{
    if (m_mismatchReported.contains(key)) return;
    m_mismatchReported.emplace(key);
    std::string held = "a string";
    const Value& value = m_values.find(key)->second;
    if (const std::int64_t* i = std::get_if<std::int64_t>(&value))
        held = *i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max()
                   ? "an int"
                   : "the 64-bit int " + std::to_string(*i);
    else if (std::holds_alternative<float>(value))
        held = "a float";
    Log::Warning("preferences: key '" + std::string(key) + "' is read as " + wanted + " but holds " + held +
                 "; the default is used");
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const std::int64_t* value = std::get_if<std::int64_t>(&it->second);
    if (value && *value >= std::numeric_limits<int>::min() && *value <= std::numeric_limits<int>::max())
        return static_cast<int>(*value);
    ReportMismatch(key, "an int");
    return defaultValue;
}

std::int64_t PreferenceStore::GetInt64(std::string_view key, std::int64_t defaultValue) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    if (const std::int64_t* value = std::get_if<std::int64_t>(&it->second)) return *value;
    ReportMismatch(key, "an int");
    return defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    if (const float* value = std::get_if<float>(&it->second)) return *value;
    ReportMismatch(key, "a float");
    return defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(defaultValue);
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    ReportMismatch(key, "a string");
    return std::string(defaultValue);
}

void PreferenceStore::Set(std::string_view key, Value value)
{
    auto it = m_values.find(key);
    if (it == m_values.end()) it = m_values.emplace(std::string(key), std::move(value)).first;
    // The value the store holds already, on the disk or waiting for the next save: nothing new to write.
    // Settings put back to what they were on every start (the sound switches) then cost no commit.
    else if (it->second == value)
        return;
    else
        it->second = std::move(value);
    ++m_revision;
    if (!m_dirty.contains(key)) m_dirty.emplace(it->first);
}

void PreferenceStore::SetInt(std::string_view key, int value)
{
    Set(key, std::int64_t{value});
}
void PreferenceStore::SetInt64(std::string_view key, std::int64_t value)
{
    Set(key, value);
}
void PreferenceStore::SetFloat(std::string_view key, float value)
{
    Set(key, value);
}
void PreferenceStore::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const
{
    return m_values.find(key) != m_values.end();
}

void PreferenceStore::DeleteKey(std::string_view key)
{
    const auto it = m_values.find(key);
    if (it == m_values.end()) return;
    if (!m_dirty.contains(key)) m_dirty.emplace(it->first);
    m_values.erase(it);
    ++m_revision;
}

void PreferenceStore::DeleteAll()
{
    ++m_revision;
    m_values.clear();
    m_dirty.clear();
    m_clearAll = true;
}

} // namespace engine
