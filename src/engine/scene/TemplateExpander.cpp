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

/// Under this key an object notes each value that a parameter put in it, by its JSON pointer: the place that gave the
/// value, and the value, so that a later change over it can be told.
constexpr const char* GivenKey = "$Given";

/// The parameters of one template, each with where it was written.
struct Parameters
{
    Json Values = Json::object();
    Json Origins = Json::object();
};

void SubstituteInObject(Json& object, const Parameters& parameters);

/// Notes in `given` each value that it replaces, by its JSON pointer from `at`.
void Substitute(Json& value, const Parameters& parameters, Json& given, const Json::json_pointer& at)
{
    if (value.is_structured())
    {
        for (auto member = value.begin(); member != value.end(); ++member)
        {
            const std::string key = value.is_object() ? member.key() : std::to_string(member - value.begin());
            if (at.empty() && (key == "Children" || key == "Overrides") && member->is_structured())
            {
                for (Json& inner : *member)
                    SubstituteInObject(inner, parameters);
            }
            else
                Substitute(*member, parameters, given, at / key);
        }
    }
    else if (const auto* text = value.get_ptr<const std::string*>(); text && text->starts_with('$'))
    {
        const std::string name = text->substr(1);
        if (const auto parameter = parameters.Values.find(name); parameter != parameters.Values.end())
        {
            value = *parameter;
            given[at.to_string()] = Json::array({parameters.Origins.at(name), value});
        }
    }
}

/// Puts the parameters into the values of an object, and notes those that they replace in it. Its children and
/// overrides, objects of their own, note theirs in themselves.
void SubstituteInObject(Json& object, const Parameters& parameters)
{
    Json given = Json::object();
    Substitute(object, parameters, given, Json::json_pointer());
    if (!given.empty())
        object[GivenKey].update(given);
}

/// Takes an object's parameters, with where each was written: at `place`, or wherever handed it on.
Parameters TakeParameters(Json& object, std::string_view place)
{
    Parameters parameters;
    Json values = Take(object, "Parameters");
    if (values.is_null())
        return parameters;
    const Json given = object.contains(GivenKey) ? object[GivenKey] : Json::object();
    for (const auto& [name, value] : values.items())
    {
        const std::string pointer = (Json::json_pointer("/Parameters") / name).to_string();
        const auto forwarded = given.find(pointer);
        parameters.Origins[name] = forwarded != given.end() && (*forwarded)[1] == value
                                       ? (*forwarded)[0].get<std::string>()
                                       : fmt::format("{}: {}", place, name);
    }
    parameters.Values = std::move(values);
    return parameters;
}

/// Takes out what every object in a tree notes of its given values, as a table of the values themselves. A value that
/// was changed after it was given stands where it is.
void CollectOrigins(Json& object, DataNode::Origins& origins)
{
    if (!object.is_object())
        return;
    const Json given = Take(object, GivenKey);
    for (const auto& [pointer, note] : given.items())
    {
        const Json::json_pointer at(pointer);
        if (object.contains(at) && object.at(at) == note[1])
            origins[&object.at(at)] = note[0].get<std::string>();
    }
    if (const auto children = object.find("Children"); children != object.end() && children->is_array())
        for (Json& child : *children)
            CollectOrigins(child, origins);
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
            const std::string path = templatePath.is_null() ? "" : templatePath.get<std::string>();
            const Parameters parameters = TakeParameters(object, fmt::format("{}: Parameters of {}", file, path));
            Json expanded = Json::object();
            if (!path.empty())
                expanded = Instance(path, parameters, file);
            Merge(expanded, std::move(object), file);
            return expanded;
        }
        catch (const Json::exception& error)
        {
            throw DataError(fmt::format("{}: {}", file, error.what()));
        }
    }

    /// A template file with its parameters filled in, expanded.
    Json Instance(const std::string& path, const Parameters& given, const std::string& user)
    {
        if (std::ranges::count(open_, path) != 0)
            throw DataError(fmt::format("{}: the template contains itself", path));
        Json object = Parsed(path, user);
        Parameters parameters = TakeParameters(object, path + ": Parameters");
        parameters.Values.update(given.Values);
        parameters.Origins.update(given.Origins);
        SubstituteInObject(object, parameters);
        // A template that starts from another hands its parameters on, each with where it was written.
        for (const auto& [name, value] : parameters.Values.items())
            object[GivenKey][(Json::json_pointer("/Parameters") / name).to_string()] =
                Json::array({parameters.Origins.at(name), value});
        object["Parameters"] = std::move(parameters.Values);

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
    auto origins = std::make_shared<DataNode::Origins>();
    for (Json& root : *roots)
        CollectOrigins(root, *origins);
    return {std::move(roots), path, {}, std::move(origins)};
}

DataNode ExpandTemplateFile(const std::string& path)
{
    auto object = std::make_shared<Json>(Expander().Instance(path, {}, ""));
    auto origins = std::make_shared<DataNode::Origins>();
    CollectOrigins(*object, *origins);
    return {std::move(object), path, {}, std::move(origins)};
}

} // namespace engine
