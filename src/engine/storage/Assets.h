#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/DataError.h"
#include "engine/core/FunctionRef.h"
#include "engine/storage/DataNode.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine
{

/// A shared, read-only T, or nothing. In data it is the path of its file; a described T may also be written in place.
template <class T>
class Asset : public std::shared_ptr<const T>
{
public:
    using std::shared_ptr<const T>::shared_ptr;
    Asset(std::shared_ptr<const T> value) : std::shared_ptr<const T>(std::move(value)) {}

    /// Using one that the data left unset throws, as following a null Handle does.
    const T& operator*() const
    {
        if (!*this)
            throw std::logic_error("used an unset " + std::string(TypeName<T>()));
        return *this->get();
    }

    const T* operator->() const { return &**this; }
};

/// The read-only files that the game ships with, and what has been loaded from them.
class Assets : public Ambient<Assets>
{
public:
    /// A file is taken from the first directory that has it.
    explicit Assets(std::vector<std::filesystem::path> directories);

    /// Where a file is on disk. Throws a DataError when it is nowhere.
    std::filesystem::path Locate(const std::string& path) const;
    std::string ReadFile(const std::string& path) const;

    /// Loads a file once and shares it from then on: through `static T T::Load(path)`, or else as JSON by reflection.
    template <class T>
    Asset<T> Load(const std::string& path)
    {
        const std::shared_ptr<const Entry> entry = FindOrLoad({typeid(T), path}, [&] {
            if constexpr (requires { T::Load(path); })
                return std::make_shared<EntryOf<T>>(T::Load(path));
            else
                return std::make_shared<EntryOf<T>>(DataNode::Load(path).As<T>());
        });
        return {entry, &static_cast<const EntryOf<T>&>(*entry).Value};
    }

    /// The file that a loaded asset came from. Throws a DataError for one that was written in place.
    template <class T>
    const std::string& PathOf(const Asset<T>& asset) const
    {
        for (const auto& [key, entry] : loaded_)
            if (entry && key.first == typeid(T) && &static_cast<const EntryOf<T>&>(*entry).Value == asset.get())
                return key.second;
        throw DataError("this " + std::string(TypeName<T>()) + " needs a file of its own");
    }

private:
    struct Entry
    {
    };

    template <class T>
    struct EntryOf : Entry
    {
        explicit EntryOf(T&& value) : Value(std::move(value)) {}
        T Value;
    };

    using Key = std::pair<std::type_index, std::string>;

    std::shared_ptr<const Entry> FindOrLoad(const Key& key, const FunctionRef<std::shared_ptr<const Entry>()>& load);

    std::vector<std::filesystem::path> directories_;
    /// An entry is null while its file is being loaded.
    std::map<Key, std::shared_ptr<const Entry>> loaded_;
};

template <class T>
void Read(const DataNode& node, Asset<T>& asset)
{
    asset = nullptr;
    if (node.IsNull())
        return;
    if constexpr (DescribedClass<T>)
    {
        if (!node.IsText())
        {
            asset = std::make_shared<const T>(node.As<T>());
            return;
        }
    }
    const auto path = node.As<std::string>();
    try
    {
        asset = Assets::Get().Load<T>(path);
    }
    catch (const DataError& error)
    {
        node.Fail(error.what());
    }
}

} // namespace engine
