/*
 * Reads the JSON file into a map once, when the store is made, answers reads from that map, and
 * writes the whole map out in Flush. Changes, recovery and the end of the outermost ChangeScope
 * all lead to Flush, which decides by the store's flags whether to write. A read writes nothing
 * itself: it notes what it returned in place of a bad value, and Flush saves that with the next
 * change. Damage is only marked when it is found, and Flush keeps the old file before it replaces
 * it.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/storage/DataNode.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <limits>

namespace engine
{
namespace
{

namespace fs = std::filesystem;

/// A thousand times what the game writes.
constexpr std::uintmax_t LargestFileBytes = std::uintmax_t{1} << 20;

bool IsPresent(const fs::path& path)
{
    // A link counts by itself, even one that points nowhere. A path that can't be examined counts
    // as absent.
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

template <class Number>
bool Fits(const nlohmann::json& number)
{
    using Limits = std::numeric_limits<Number>;
    return number.get<double>() >= Limits::lowest() && number.get<double>() <= Limits::max();
}

/// "<name>.damaged-N", with the first N that is free.
fs::path AsidePath(const fs::path& path)
{
    for (int number = 1;; ++number)
        if (fs::path aside = fmt::format("{}.damaged-{}", path.string(), number); !IsPresent(aside))
            return aside;
}

/// Also on the standard error, where a player sees it without looking in the log: what is bought may not be kept.
template <class... Args>
void Tell(LogLevel level, fmt::format_string<Args...> format, Args&&... args)
{
    const std::string message = fmt::vformat(format, fmt::make_format_args(args...));
    Log::Write(level, message);
    fmt::print(stderr, "{}\n", message);
}

/// Links or copies the file, and never moves it: were it gone when the power failed, the next launch would take the
/// player for new.
void SetAside(const fs::path& path)
{
    const fs::path aside = AsidePath(path);
    std::error_code error;
    // The link keeps the old bytes, because ReplaceFile renames a new file over the path and never
    // writes into the old one.
    fs::create_hard_link(path, aside, error);
    if (error)
        fs::copy_file(path, aside);
}

} // namespace

KeyValueStore::KeyValueStore(fs::path path, WriteObserver afterWriteStep)
    : path_(std::move(path)), afterWriteStep_(std::move(afterWriteStep))
{
    try
    {
        // Comes before the read, so that a store that gets the lock reads a file that no other
        // copy is still replacing.
        Claim();
    }
    catch (const std::system_error&)
    {
        // The first write tries again, and reports it.
    }

    foundText_ = ReadRegularFile(path_, LargestFileBytes);
    if (std::optional<Values> values = foundText_ ? ParseValues(*foundText_) : std::nullopt)
        values_ = std::move(*values);
    else
    {
        // Text that didn't parse is dropped, so KeepFoundFile keeps the file on disk instead.
        foundText_.reset();
        // With neither file there, this is a first launch: the store starts empty, without a
        // warning or a write.
        if (IsPresent(path_) || IsPresent(BackupPath()))
            Recover();
    }
}

KeyValueStore::ChangeScope::ChangeScope(KeyValueStore& store, std::function<void()> afterUndo)
    : store_(store), afterUndo_(std::move(afterUndo)), exceptions_(std::uncaught_exceptions())
{
    if (store_.openScopes_++ == 0)
    {
        store_.valuesBeforeScopes_ = store_.values_;
        store_.hadUnwrittenChangesBeforeScopes_ = store_.hasUnwrittenChanges_;
    }
}

KeyValueStore::ChangeScope::~ChangeScope()
{
    // Compares counts, since a scope may open while another exception already unwinds: 1 at its
    // start and 1 at its end is a normal end.
    const bool isLeftByException = std::uncaught_exceptions() > exceptions_;
    if (isLeftByException)
        store_.UndoChanges();
    if (--store_.openScopes_ == 0)
    {
        store_.valuesBeforeScopes_.reset();
        // An undo has put the flag back too, so this then writes only what was already waiting
        // before the scopes opened.
        store_.Flush();
    }
    if (isLeftByException && afterUndo_)
        afterUndo_();
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const
{
    return Read(key, fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const
{
    return Read(key, fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback, int lowest, int highest) const
{
    // With a range of 0 to 10, a saved 12 reads as 10. A value of another type is reported in here
    // first, with the fallback; the report below then only changes what will be saved to the
    // nearest.
    const int saved = GetInt(key, fallback);
    const int nearest = std::clamp(saved, lowest, highest);
    // Without the key, the file holds nothing wrong: only a fallback outside the range, which is the caller's.
    if (nearest != saved && HasKey(key))
        ReportUnreadable(key, fmt::format("which is outside {} to {}, so it reads as {}", lowest, highest, nearest),
                         nearest);
    return nearest;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const
{
    return Read(key, fallback);
}

std::string KeyValueStore::GetText(std::string_view key, std::string_view fallback) const
{
    return Read(key, std::string(fallback));
}

void KeyValueStore::DeleteKey(std::string_view key)
{
    // Otherwise the next Flush would put the reading back under the deleted key.
    ForgetReading(key);
    if (values_.erase(std::string(key)) > 0)
        hasUnwrittenChanges_ = true;
    Flush();
}

std::optional<KeyValueStore::Values> KeyValueStore::ReadValues(const fs::path& path)
{
    const std::optional<std::string> text = ReadRegularFile(path, LargestFileBytes);
    return text ? ParseValues(*text) : std::nullopt;
}

std::optional<KeyValueStore::Values> KeyValueStore::ParseValues(std::string_view text)
{
    try
    {
        // A value nested tens of thousands deep would overflow the stack of whatever copies or quotes it.
        DataNode::CheckDepth(text, "");
    }
    catch (const DataError&)
    {
        return std::nullopt;
    }
    // Without exceptions, text that is no JSON gives a discarded value, which is no object either.
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object())
        return std::nullopt;

    Values values;
    for (const auto& [key, value] : object.items())
    {
        // The order of the cases decides the type: 3 and 3.0 become the int 3, 2.5 a float, and
        // 3000000000 a float as well, being too large for an int. 1e300 fits neither, and stays as
        // JSON text like a null or an array.
        if (value.is_boolean())
            values.emplace(key, value.get<bool>());
        else if (value.is_number() && Fits<int>(value) && std::trunc(value.get<double>()) == value.get<double>())
            values.emplace(key, static_cast<int>(value.get<double>()));
        else if (value.is_number() && Fits<float>(value))
            values.emplace(key, value.get<float>());
        else if (value.is_string())
            values.emplace(key, value.get<std::string>());
        else
            values.emplace(key, Unreadable{value.dump()});
    }
    return values;
}

template <class T>
T KeyValueStore::Read(std::string_view key, T fallback) const
{
    const auto entry = values_.find(key);
    if (entry == values_.end())
        return fallback;
    if (const T* value = std::get_if<T>(&entry->second))
        return *value;
    if constexpr (std::is_same_v<T, float>)
        if (const int* whole = std::get_if<int>(&entry->second))
            return static_cast<float>(*whole);
    // In the order of Value's alternatives, whose index picks the name: an int fallback has index
    // 1, "a whole number". Change both together.
    constexpr std::array TypeNames{"true or false", "a whole number", "a number", "text"};
    ReportUnreadable(
        key,
        fmt::format("which can't be read as {}, so it reads as its default", TypeNames.at(Value(fallback).index())),
        fallback);
    return fallback;
}

void KeyValueStore::ReportUnreadable(std::string_view key, std::string_view reading, Value readAs) const
{
    // Comes before the return, so that the latest reading is the one saved, though the log hears
    // of a key once.
    readings_.insert_or_assign(std::string(key), std::move(readAs));
    if (!reportedKeys_.emplace(key).second)
        return;
    // The key must be in the map, as its entry is used unchecked; both callers make sure of it.
    Log::Warning("{}: {} holds {}, {}. The file is kept as {}{}.", path_.string(), key,
                 JsonOf(values_.find(key)->second), reading, keptAs_.value_or(AsidePath(path_)).filename().string(),
                 keptAs_ ? "" : " before the next save");
    // What this launch found is kept once: whatever else it holds that can't be read is in that copy too.
    isDamaged_ = isDamaged_ || !keptAs_;
}

void KeyValueStore::ForgetReading(std::string_view key)
{
    if (const auto reading = readings_.find(key); reading != readings_.end())
        readings_.erase(reading);
}

void KeyValueStore::UndoChanges()
{
    // Copied and not moved, because an enclosing scope may be left by an exception in turn and
    // need it again.
    values_ = valuesBeforeScopes_.value();
    hasUnwrittenChanges_ = hadUnwrittenChangesBeforeScopes_;
}

void KeyValueStore::Set(std::string_view key, Value value)
{
    // Needed even when the value is equal: if 12 was read as 10 and is now set to 12, the old
    // reading would overwrite it.
    ForgetReading(key);
    const auto entry = values_.find(key);
    if (entry == values_.end() || entry->second != value)
    {
        values_.insert_or_assign(std::string(key), std::move(value));
        hasUnwrittenChanges_ = true;
    }
    // Runs without a change too, which gives an earlier failed write another try.
    Flush();
}

std::string KeyValueStore::JsonOf(const Value& value)
{
    return std::visit(
        [](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, Unreadable>)
                return held.Json;
            else
                return nlohmann::json(held).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        },
        value);
}

std::string KeyValueStore::Serialized() const
{
    constexpr int Indent = 2;
    constexpr int Compact = -1;
    auto object = nlohmann::json::object();
    // Goes through text, so that an unreadable value returns as the JSON it was and not as a
    // quoted string.
    for (const auto& [key, value] : values_)
        object[key] = nlohmann::json::parse(JsonOf(value));
    // Indents help a reader by hand, but they can take a file past what the store itself reads.
    for (const int indent : {Indent, Compact})
        if (std::string text = object.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
            text.size() <= LargestFileBytes)
            return text;
    // Flush catches this like a failed write, before it has replaced either file.
    throw std::system_error(std::make_error_code(std::errc::file_too_large));
}

void KeyValueStore::Recover()
{
    const std::optional<Values> lastGood = ReadValues(BackupPath());
    const std::string_view replacement = lastGood ? "the last good file is used" : "the defaults are used";
    if (fs::is_directory(fs::symlink_status(path_)))
        Log::Warning("{} is a directory, so it can't be read or replaced, and {}.", path_.string(), replacement);
    else if (IsPresent(path_))
        Log::Warning("{} can't be read. It is kept as {}, and {}.", path_.string(),
                     AsidePath(path_).filename().string(), replacement);
    else
        Log::Warning("{} is missing, and {}.", path_.string(), replacement);
    values_ = lastGood.value_or(Values{});
    // The two flags make Flush keep the old file and write at once, though nobody has set a value.
    isDamaged_ = true;
    hasUnwrittenChanges_ = true;
    Flush();
}

void KeyValueStore::KeepFoundFile()
{
    const fs::path aside = AsidePath(path_);
    // This launch may have replaced the file since it read it. A directory is nothing that can be kept.
    if (foundText_)
        ReplaceFile(aside, *foundText_);
    else if (IsPresent(path_) && !fs::is_directory(fs::symlink_status(path_)))
        SetAside(path_);
    else
        return;
    // Reached only once the copy exists. If making it throws, the store stays marked as damaged
    // and the next Flush tries again.
    keptAs_ = aside;
    foundText_.reset();
}

bool KeyValueStore::Claim()
{
    // The answer is kept with the lock: a store that came second saves nothing for as long as it
    // lives.
    if (!lock_)
    {
        fs::create_directories(fs::absolute(path_).parent_path());
        // Locks a file of its own, since a lock on the data file would stay with the old one when
        // a write renames a new one over it.
        if (lock_.emplace(path_.string() + ".lock").IsTakenByAnother())
            Log::Warning("Another copy of the game is using {}. This one saves nothing.", path_.string());
    }
    return !lock_->IsTakenByAnother();
}

void KeyValueStore::Flush()
{
    try
    {
        if (!hasUnwrittenChanges_ || openScopes_ > 0 || !Claim())
            return;
        if (isDamaged_)
        {
            // A backup that can't be read is moved out of the way before the write below would
            // replace it.
            if (IsPresent(BackupPath()) && !ReadValues(BackupPath()))
                fs::rename(BackupPath(), AsidePath(BackupPath()));
            KeepFoundFile();
            isDamaged_ = false;
        }
        // The readings move into the values before the write, so if it fails they are still there
        // for the next try.
        for (auto& [key, value] : std::exchange(readings_, {}))
            values_.insert_or_assign(key, std::move(value));
        const std::string text = Serialized();
        // One after the other, so that a write cut short can spoil neither: the backup is at worst
        // one write behind. The flag is cleared only after both.
        ReplaceFile(path_, text, afterWriteStep_);
        ReplaceFile(BackupPath(), text, afterWriteStep_);
        hasUnwrittenChanges_ = false;
        if (std::exchange(hasLastWriteFailed_, false))
            Tell(LogLevel::Info, "{} is written again, with every change since.", path_.string());
    }
    catch (const std::system_error& error)
    {
        if (!std::exchange(hasLastWriteFailed_, true))
            Tell(LogLevel::Error, "{} can't be written: {}. The game tries again at the next change.", path_.string(),
                 error.code().message());
    }
}

} // namespace engine
