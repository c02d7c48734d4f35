#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{

/// Called between the steps of a write, so that a test can cut it short at each of them.
using WriteObserver = std::function<void()>;

/// Writes aside, syncs and renames: whenever the power goes, `path` holds all of the old contents or all of the new.
/// Throws a std::system_error when it fails, with the old file as it was and no draft beside it.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents, const WriteObserver& afterStep = {});

/// Throws a std::system_error, with the system's reason, when no file can be made and removed in `directory`: one that
/// the user may not write, that is immutable or append-only, or on a file system mounted read-only. Its own file is
/// made afresh, never through a link, and those that earlier launches left are removed first.
void ExpectWritableDirectory(const std::filesystem::path& directory);

/// The contents of a regular file of at most `limitBytes`, opened without following a link. None for anything else,
/// or when it can't be read.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limitBytes);

/// An open file of the operating system.
class FileDescriptor
{
public:
    /// Throws a std::system_error when the file can't be opened.
    FileDescriptor(const std::filesystem::path& path, int flags);
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int Number() const { return number_; }

private:
    int number_;
};

/// A claim on a file that only one holder has at a time. It ends with the object or its process.
class FileLock
{
public:
    /// Creates the file, and never waits for another holder. Throws a std::system_error when the file can't be opened.
    explicit FileLock(const std::filesystem::path& path);

    bool IsTakenByAnother() const { return isTakenByAnother_; }

private:
    FileDescriptor file_;
    bool isTakenByAnother_;
};

} // namespace engine
