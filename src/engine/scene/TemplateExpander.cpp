#include "engine/scene/TemplateExpander.h"

#include "engine/core/DataError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace engine
{
namespace
{

/// Removes a member from an object and returns it; null when there is none.
Json Take(Json& object, const char* key)
{
    const auto member = object.find(key);
    if (member == object.end())
        return nullptr;
    Json value = std::move(*member);
    object.erase(key);
    return value;
}

void Substitute(Json& value, const Json& parameters)
{
    if (value.is_structured())
    {
        for (Json& element : value)
            Substitute(element, parameters);
    }
    else if (const auto* text = value.get_ptr<const std::string*>(); text && text->starts_with('$'))
    {
        if (const auto parameter = parameters.find(text->substr(1)); parameter != parameters.end())
            value = *parameter;
    }
}

Json* FindDescendant(Json& object, std::string_view path)
{
    const std::size_t slash = path.find('/');
    if (!object.contains("Children"))
        return nullptr;
    for (Json& child : object["Children"])
        if (child.value("Name", "") == path.substr(0, slash))
            return slash == path.npos ? &child : FindDescendant(child, path.substr(slash + 1));
    return nullptr;
}

class Expander
{
public:
    Json Expand(Json object, const std::string& file)
    {
        try
        {
            const Json templatePath = Take(object, "Template");
            const Json parameters = Take(object, "Parameters");
            Json expanded = Json::object();
            if (!templatePath.is_null())
                expanded = Instance(templatePath.get<std::string>(), parameters, file);
            Merge(expanded, std::move(object), file);
            return expanded;
        }
        catch (const Json::exception& error)
        {
            throw DataError(fmt::format("{}: {}", file, error.what()));
        }
    }

    /// A template file with its parameters filled in, expanded.
    Json Instance(const std::string& path, const Json& given, const std::string& user)
    {
        if (std::ranges::count(open_, path) != 0)
            throw DataError(fmt::format("{}: the template contains itself", path));
        Json object = Parsed(path, user);
        Json parameters = Take(object, "Parameters");
        if (!given.is_null())
            parameters.update(given);
        Substitute(object, parameters);
        // A template that starts from another hands its parameters on.
        object["Parameters"] = std::move(parameters);

        open_.push_back(path);
        Json expanded = Expand(std::move(object), path);
        open_.pop_back();
        return expanded;
    }

private:
    void Merge(Json& target, Json patch, const std::string& file)
    {
        if (!patch.is_object())
            throw DataError(fmt::format("{}: expected an object, found {}", file, patch.type_name()));
        Json children = Take(patch, "Children");
        const Json overrides = Take(patch, "Overrides");
        target.merge_patch(patch);

        Json& files = target[SourceFilesKey];
        files = files.is_null() ? file : fmt::format("{} over {}", file, files.get<std::string>());

        for (Json& child : children)
            target["Children"].push_back(Expand(std::move(child), file));
        for (const auto& [path, change] : overrides.items())
        {
            Json* descendant = FindDescendant(target, path);
            if (!descendant)
                throw DataError(fmt::format("{}: {}: no \"{}\" to override", file, target.value("Name", ""), path));
            Merge(*descendant, change, file);
        }
    }

    const Json& Parsed(const std::string& path, const std::string& user)
    {
        auto file = parsed_.find(path);
        if (file != parsed_.end())
            return file->second.Raw();
        try
        {
            file = parsed_.emplace(path, DataNode::Load(path)).first;
            if (!file->second.Raw().is_object())
                file->second.FailExpecting("an object");
            return file->second.Raw();
        }
        catch (const DataError& error)
        {
            throw DataError(user.empty() ? error.what() : fmt::format("{}: {}", user, error.what()));
        }
    }

    std::map<std::string, DataNode> parsed_;
    /// The templates being expanded, outermost first.
    std::vector<std::string> open_;
};

} // namespace

DataNode ExpandSceneFile(const std::string& path)
{
    Expander expander;
    auto roots = std::make_shared<Json>(Json::array());
    for (const DataNode& root : DataNode::Load(path)["Objects"].Elements())
        roots->push_back(expander.Expand(root.Raw(), path));
    return {std::move(roots), path};
}

DataNode ExpandTemplateFile(const std::string& path)
{
    return {std::make_shared<const Json>(Expander().Instance(path, nullptr, "")), path};
}

} // namespace engine
