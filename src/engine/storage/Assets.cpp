#include "engine/storage/Assets.h"

#include <fstream>
#include <sstream>

namespace engine
{

Assets::Assets(std::vector<std::filesystem::path> directories) : directories_(std::move(directories)) {}

std::filesystem::path Assets::Locate(const std::string& path) const
{
    for (const std::filesystem::path& directory : directories_)
    {
        std::error_code ignored;
        if (std::filesystem::is_regular_file(directory / path, ignored))
            return directory / path;
    }
    throw DataError(path + ": no such file among the assets");
}

std::string Assets::ReadFile(const std::string& path) const
{
    const std::ifstream file(Locate(path), std::ios::binary);
    if (!file)
        throw DataError(path + ": the file can't be read");
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::shared_ptr<const Assets::Entry> Assets::FindOrLoad(const Key& key,
                                                        const FunctionRef<std::shared_ptr<const Entry>()>& load)
{
    const auto [place, isNew] = loaded_.try_emplace(key);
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
        loaded_.erase(place);
        throw;
    }
}

} // namespace engine
