#include "support/engine/TestFiles.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

fs::path BinaryDirectory()
{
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
    std::string pattern = fs::temp_directory_path() / "sector-ten-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("can't create " + pattern);
    path_ = pattern;
}

TempDirectory::~TempDirectory()
{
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

std::string ReadWholeFile(const fs::path& path)
{
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(contents).str();
}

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
