#pragma once

#include "engine/core/Ambient.h"
#include "engine/storage/Files.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine
{

/// Typed values under text keys, kept as one flat JSON object in a file and in its twin, "<name>.backup".
///
/// Every change is written at once and atomically, unless a ChangeScope holds it back. Nothing here throws: a file that
/// can't be read, or a missing one, or one nested deeper than any data file may be, or a link, is replaced by the
/// backup, and a write that fails is told once, in the log and on the standard error, and made good by the next. A file
/// with a value that can't be read, or that is out of its range, is kept aside once as it was found, and the next write
/// puts what was read in the value's place. No write makes a file larger than the store reads: indents go first, and
/// then the write. While another copy of the game has the file, changes stay in memory.
class KeyValueStore
{
public:
    /// While one lasts, changes stay in memory; when the last one ends, they reach the file in one write. Killed at
    /// any moment, the next launch finds all of them or none. Left by an exception, a scope puts every value back as
    /// it was when the outermost one opened, writes nothing, and then calls `afterUndo`, so that whoever copied values
    /// out of the store can take them again. That runs while the exception unwinds, so it must not throw.
    class ChangeScope
    {
    public:
        explicit ChangeScope(KeyValueStore& store, std::function<void()> afterUndo = {});
        ChangeScope(const ChangeScope&) = delete;
        ChangeScope& operator=(const ChangeScope&) = delete;
        ~ChangeScope();

    private:
        KeyValueStore& store_;
        std::function<void()> afterUndo_;
        /// Those under way when it opened: one more when it ends means that it is left by an exception.
        int exceptions_;
    };

    explicit KeyValueStore(std::filesystem::path path, WriteObserver afterWriteStep = {});

    bool HasKey(std::string_view key) const { return values_.contains(key); }

    // A key that is absent, or holds another type, reads as the fallback; the latter is logged. A whole number reads
    // as an int or a float, whether or not it was written with a fraction.

    bool GetBool(std::string_view key, bool fallback = false) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    /// A whole number outside `lowest` to `highest` reads as the nearest of them, and is logged like another type.
    int GetInt(std::string_view key, int fallback, int lowest, int highest) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;

    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

private:
    /// A value of no type that the store reads, in JSON. It is written back as it was until something replaces it.
    struct Unreadable
    {
        std::string Json;
        bool operator==(const Unreadable&) const = default;
    };
    using Value = std::variant<bool, int, float, std::string, Unreadable>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// None for anything but a readable file with a JSON object in it.
    static std::optional<Values> ReadValues(const std::filesystem::path& path);
    static std::optional<Values> ParseValues(std::string_view text);

    template <class T>
    T Read(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    static std::string JsonOf(const Value& value);
    std::string Serialized() const;
    std::filesystem::path BackupPath() const { return path_.string() + ".backup"; }

    /// Logs a value that can't be read as it is, once a key, and keeps its file for the player to look at. `reading`
    /// says why and what is read in its place, which is `readAs`.
    void ReportUnreadable(std::string_view key, std::string_view reading, Value readAs) const;
    /// A value set or deleted since it was read replaces what was read.
    void ForgetReading(std::string_view key);
    void UndoChanges();
    /// Takes the backup in place of a file that is missing or can't be read.
    void Recover();
    /// Sets the file aside as this launch found it, if there is anything to keep.
    void KeepFoundFile();
    /// False when another copy of the game was first.
    bool Claim();
    void Flush();

    std::filesystem::path path_;
    WriteObserver afterWriteStep_;
    Values values_;
    std::optional<FileLock> lock_;
    int openScopes_ = 0;
    /// What the outermost open scope would put back.
    std::optional<Values> valuesBeforeScopes_;
    bool hadUnwrittenChangesBeforeScopes_ = false;
    /// The file on disk can't be read, or holds a value that can't, and must be set aside before it is replaced.
    mutable bool isDamaged_ = false;
    mutable std::set<std::string, std::less<>> reportedKeys_;
    /// What values that can't be read as they are were read as; the next write saves them.
    mutable Values readings_;
    /// The file's bytes when it was read, until it is kept aside.
    std::optional<std::string> foundText_;
    /// Where it was kept.
    std::optional<std::filesystem::path> keptAs_;
    bool hasUnwrittenChanges_ = false;
    bool hasLastWriteFailed_ = false;
};

/// The player's progress.
class SaveStore : public KeyValueStore, public Ambient<SaveStore>
{
public:
    static constexpr const char* FileName = "progress.json";

    explicit SaveStore(const std::filesystem::path& dataDirectory, WriteObserver afterWriteStep = {})
        : KeyValueStore(dataDirectory / FileName, std::move(afterWriteStep))
    {
    }
};

/// What the services remember about the player.
class Preferences : public KeyValueStore, public Ambient<Preferences>
{
public:
    static constexpr const char* FileName = "preferences.json";

    explicit Preferences(const std::filesystem::path& dataDirectory) : KeyValueStore(dataDirectory / FileName) {}
};

} // namespace engine
