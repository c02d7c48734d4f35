#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The directory of the running executable, where the game is too.
std::filesystem::path BinaryDirectory();
/// The assets that the build has put beside the executables.
std::filesystem::path BuiltAssetDirectory();
/// assets/ in the source tree, which also holds what only the bake reads.
std::filesystem::path AuthoredAssetDirectory();

/// An empty directory that is removed with everything in it.
class TempDirectory
{
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    const std::filesystem::path& Path() const { return path_; }
    /// Creates the folders on the way.
    void Write(const std::filesystem::path& name, std::string_view contents) const;
    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path_;
};

/// Sets a flag of the file system on a file or directory while it lasts, such as FS_IMMUTABLE_FL or FS_APPEND_FL, which
/// stop root as well as anyone else.
class FileFlag
{
public:
    FileFlag(const std::filesystem::path& path, int flag);
    FileFlag(const FileFlag&) = delete;
    FileFlag& operator=(const FileFlag&) = delete;
    ~FileFlag();

    /// False where the file system or the process may not set the flag.
    bool IsSet() const { return isSet_; }

private:
    bool Set(bool isOn) const;

    int file_;
    int flag_;
    bool isSet_;
};

/// JSON of `depth` arrays or objects, one inside the other, around a number.
std::string NestedJson(int depth, bool isObject);

/// Empty when there is no such file.
std::string ReadWholeFile(const std::filesystem::path& path);
