// A key-value store of ints, floats and strings kept in an SQLite file, saved as one transaction.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine
{

// Reads and writes go to memory; Save writes every change since the last save in one
// transaction (write-ahead log, full sync), so a process killed at any moment leaves the file
// with all of a save or none of it. Used from the main thread.
class PreferenceStore
{
public:
    // Not backed by a file until Open; changes then live only in memory.
    PreferenceStore();
    // Saves and closes.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Loads the store from `file`, creating it when missing. A file that is damaged or not a
    // store at all is reported with its path, moved aside as "<file>.corrupt-<time>", and the
    // store starts empty. False when no file could be used (the store then stays in memory).
    bool Open(const std::filesystem::path& file);
    // Saves, then lets go of the file; the values stay readable in memory.
    void Close();
    bool IsOpen() const { return m_db != nullptr; }
    const std::filesystem::path& Path() const { return m_path; }
    // Why the last Open left the store in memory only (a newer format, a folder in the file's place, a
    // file that cannot be written...); empty while a file backs the store.
    const std::string& Problem() const { return m_problem; }
    // What the player should hear of the last Open although the store works: a damaged file was moved aside
    // and what could be read of it was kept. Empty when there is nothing to tell.
    const std::string& Notice() const { return m_notice; }
    // Adds to the notice what a reader of the store found damaged in it and set aside (a record that is not
    // what it should hold), so that a report of the run names it beside the store's own findings.
    void AddNotice(const std::string& notice) { m_notice += (m_notice.empty() ? "" : "; ") + notice; }
    // True when the file could only be read (a read-only folder or disk): the saved game was loaded and the
    // run goes on from it in memory.
    bool ReadOnly() const { return m_readOnly; }
    // Saves that failed since Open (a full disk, an I/O error), and the last one's reason.
    int SaveFailures() const { return m_saveFailures; }
    const std::string& LastSaveProblem() const { return m_lastSaveProblem; }
    // Called at the first failed save after Open, so that the player is told once; later saves keep trying.
    void OnFirstSaveFailure(std::function<void(const std::string& problem)> listener)
    {
        m_onFirstSaveFailure = std::move(listener);
    }

    // A key holding another type reads as the default, and the mismatch is logged once per key. GetInt of
    // a value beyond 32 bits is such a mismatch too: GetInt64 reads it.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Setting a key replaces its value and its type.
    void SetInt(std::string_view key, int value);
    void SetInt64(std::string_view key, std::int64_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the changes made since the last save. True when they are on disk (or there were none).
    bool Save();
    bool HasUnsavedChanges() const { return m_clearAll || !m_dirty.empty(); }
    std::size_t Count() const { return m_values.size(); }
    // Grows with every change of the values held (a set, a delete, an open, a close, a recovery), so that
    // what was read from the store can be kept while it stands still.
    std::uint64_t Revision() const { return m_revision; }

private:
    using Value = std::variant<std::int64_t, float, std::string>;

    struct KeyHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    struct StatementDeleter
    {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    enum class OpenResult
    {
        Ok,
        Corrupt,
        Failed,
    };

    OpenResult TryOpen(std::string& problem, bool readOnly = false, bool immutable = false);
    // Reads the file without writing anything beside it; `problem` keeps why it could not be written.
    bool OpenReadOnly(std::string& problem);
    int LoadRows(sqlite3_stmt* select);
    bool Recover(const std::string& problem);
    bool MoveAside(std::string& movedTo);
    void CloseDatabase();
    void SetKeepLogOnClose(bool keep);
    void Set(std::string_view key, Value value);
    bool Exec(const char* sql, std::string& problem);
    void ReportMismatch(std::string_view key, const char* wanted) const;

    std::filesystem::path m_path;
    sqlite3* m_db = nullptr;
    Statement m_upsert;
    Statement m_delete;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> m_values;
    // Keys set or deleted since the last save; DeleteAll also wipes the table first.
    std::unordered_set<std::string, KeyHash, std::equal_to<>> m_dirty;
    bool m_clearAll = false;
    bool m_warnedUnsaved = false;
    std::uint64_t m_revision = 0;
    std::string m_problem;
    std::string m_notice;
    int m_openCode = 0; // SQLite's code for the last failed open
    bool m_readOnly = false;
    bool m_recovering = false;
    int m_saveFailures = 0;
    std::string m_lastSaveProblem;
    std::function<void(const std::string&)> m_onFirstSaveFailure;
    mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> m_mismatchReported;
};

} // namespace engine
