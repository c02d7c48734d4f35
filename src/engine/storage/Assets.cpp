/*
 * Finds files in an ordered list of directories, reads them whole, and keeps one shared entry for
 * each pair of type and path.
 */
#include "engine/storage/Assets.h"

#include <algorithm>
#include <fstream>

namespace engine
{

Assets::Assets(std::vector<std::filesystem::path> directories) : directories_(std::move(directories)) {}

std::filesystem::path Assets::Locate(const std::string& path) const
{
    for (const std::filesystem::path& directory : directories_)
    {
        // With an error code, a directory that can't be examined counts as lacking the file
        // instead of throwing.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(directory / path, ignored))
            return directory / path;
    }
    throw DataError(path + ": no such file among the assets");
}

std::string Assets::ReadFile(const std::string& path) const
{
    std::ifstream file(Locate(path), std::ios::binary | std::ios::ate);
    // The file is opened at its end, so tellg gives the size. It gives -1 on failure, which
    // becomes 0 here and is caught by the read below. An empty file reads as an empty string.
    std::string contents(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (!file.seekg(0).read(contents.data(), std::ssize(contents)))
        throw DataError(path + ": the file can't be read");
    return contents;
}

std::shared_ptr<const Assets::Entry> Assets::FindOrLoad(const Key& key,
                                                        const FunctionRef<std::shared_ptr<const Entry>()>& load)
{
    const auto [place, isNew] = loaded_.try_emplace(key);
    // A null entry means that a load further up the call stack is still working on this key.
    if (!isNew && !place->second)
        throw DataError(key.second + ": the file refers to itself");
    try
    {
        if (isNew)
            place->second = load();
        return place->second;
    }
    catch (...)
    {
        // Leaving the null entry behind would make the next attempt look like a file that refers
        // to itself.
        loaded_.erase(place);
        throw;
    }
}

} // namespace engine
