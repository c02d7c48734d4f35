/*
 * Finds the directories that tests read from, and wraps temporary directories and file flags in
 * objects whose destructors undo what the constructors did.
 */
#include "support/engine/TestFiles.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

fs::path BinaryDirectory()
{
    // The link leads to the running executable, so the result doesn't depend on the working
    // directory.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

fs::path BuiltAssetDirectory()
{
    return BinaryDirectory() / "assets";
}

fs::path AuthoredAssetDirectory()
{
    return AUTHORED_ASSET_DIRECTORY;
}

TempDirectory::TempDirectory()
{
    // mkdtemp replaces the six X's in this buffer, so the path may be taken from it only after the
    // call.
    std::string pattern = fs::temp_directory_path() / "sector-ten-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("can't create " + pattern);
    path_ = pattern;
}

TempDirectory::~TempDirectory()
{
    // With an error code to fill, remove_all reports a failure there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TempDirectory::Write(const fs::path& name, std::string_view contents) const
{
    fs::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << contents;
}

std::string TempDirectory::Read(const fs::path& name) const
{
    return ReadWholeFile(path_ / name);
}

// Set needs file_ and flag_, so isSet_ has to stay declared after them. If opening fails, ioctl
// fails on the bad descriptor and IsSet is false.
FileFlag::FileFlag(const fs::path& path, int flag)
    : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)), flag_(flag), isSet_(Set(true))
{
}

FileFlag::~FileFlag()
{
    if (isSet_)
        Set(false);
    close(file_);
}

bool FileFlag::Set(bool isOn) const
{
    // The present flags are read first, so that the file's other flags survive the write.
    int flags = 0;
    if (ioctl(file_, FS_IOC_GETFLAGS, &flags) != 0)
        return false;
    flags = isOn ? flags | flag_ : flags & ~flag_;
    return ioctl(file_, FS_IOC_SETFLAGS, &flags) == 0;
}

std::string ReadWholeFile(const fs::path& path)
{
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

// Depth 2 with objects gives {"Inner": {"Inner": 1}}, and depth 0 the bare 1.
std::string NestedJson(int depth, bool isObject)
{
    std::string text;
    for (int level = 0; level < depth; ++level)
        text += isObject ? R"({"Inner": )" : "[";
    text += "1";
    for (int level = 0; level < depth; ++level)
        text += isObject ? '}' : ']';
    return text;
}
