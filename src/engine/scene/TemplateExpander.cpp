#include "engine/scene/TemplateExpander.h"

#include "engine/core/DataError.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <variant>
#include <vector>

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

/// Under this key a template hands on to the one that it starts from where each of its parameters was written.
constexpr const char* HandedOnKey = "$ParameterOrigins";

/// The parameters of one template, each with where it was written.
struct Parameters
{
    Json Values = Json::object();
    Json Origins = Json::object();
};

void SubstituteInObject(Json& object, const Parameters& parameters, bool isNoting);

/// The keys, and the indices in arrays, from an object down to one of its values.
using Way = std::vector<std::variant<std::string_view, std::size_t>>;

/// Adds a key to a JSON pointer, escaped as pointers need.
void AppendToken(std::string& pointer, std::string_view token)
{
    pointer += '/';
    for (const char character : token)
        pointer += character == '~' ? "~0" : character == '/' ? "~1" : std::string_view(&character, 1);
}

std::string PointerAlong(const Way& way)
{
    std::string pointer;
    for (const auto& step : way)
    {
        if (const auto* key = std::get_if<std::string_view>(&step))
            AppendToken(pointer, *key);
        else
            AppendToken(pointer, std::to_string(std::get<std::size_t>(step)));
    }
    return pointer;
}

/// Notes in `given`, unless it is null, each value that it replaces, under its JSON pointer. `way` leads to the value,
/// and is empty for the object itself.
void Substitute(Json& value, const Parameters& parameters, Json* given, Way& way)
{
    if (const auto* text = value.get_ptr<const std::string*>(); text && text->starts_with('$'))
    {
        const std::string name = text->substr(1);
        if (const auto parameter = parameters.Values.find(name); parameter != parameters.Values.end())
        {
            value = *parameter;
            if (given)
                (*given)[PointerAlong(way)] = Json::array({parameters.Origins.at(name), std::hash<Json>()(value)});
        }
        return;
    }
    if (value.is_array())
    {
        for (std::size_t index = 0; index < value.size(); ++index)
        {
            way.emplace_back(index);
            Substitute(value[index], parameters, given, way);
            way.pop_back();
        }
    }
    else if (value.is_object())
    {
        const bool isObjectItself = way.empty();
        for (auto member = value.begin(); member != value.end(); ++member)
        {
            const std::string& key = member.key();
            if (isObjectItself && (key == "Children" || key == "Overrides") && member->is_structured())
            {
                for (Json& inner : *member)
                    SubstituteInObject(inner, parameters, given != nullptr);
                continue;
            }
            way.emplace_back(std::string_view(key));
            Substitute(*member, parameters, given, way);
            way.pop_back();
        }
    }
}

/// Puts the parameters into the values of an object, and notes those that they replace in it. Its children and
/// overrides, objects of their own, note theirs in themselves.
void SubstituteInObject(Json& object, const Parameters& parameters, bool isNoting)
{
    if (parameters.Values.empty())
        return;
    Json given = Json::object();
    Way way;
    Substitute(object, parameters, isNoting ? &given : nullptr, way);
    if (!given.empty())
        object[GivenValuesKey.data()] = std::move(given);
}

/// Takes an object's parameters, each with where it was written: where a template that starts from another had it, in
/// `file` as the value of another parameter, or else in `file` for `templatePath`, or for the object's own file.
Parameters TakeParameters(Json& object, const std::string& file, const std::string& templatePath, bool isNoting)
{
    Parameters parameters;
    Json values = Take(object, "Parameters");
    Json handedOn = Take(object, HandedOnKey);
    if (values.is_null())
        return parameters;
    if (!isNoting)
    {
        parameters.Values = std::move(values);
        return parameters;
    }
    const auto given = object.find(GivenValuesKey.data());
    for (const auto& [name, value] : values.items())
    {
        std::string pointer = "/Parameters";
        AppendToken(pointer, name);
        if (const auto origin = handedOn.find(name); origin != handedOn.end())
            parameters.Origins[name] = std::move(*origin);
        else if (given != object.end() && given->contains(pointer) && (*given)[pointer][1] == std::hash<Json>()(value))
            parameters.Origins[name] = (*given)[pointer][0];
        else if (templatePath.empty())
            parameters.Origins[name] = fmt::format("{}: Parameters: {}", file, name);
        else
            parameters.Origins[name] = fmt::format("{}: Parameters of {}: {}", file, templatePath, name);
    }
    parameters.Values = std::move(values);
    return parameters;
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
    explicit Expander(ParameterNotes notes) : isNoting_(notes == ParameterNotes::Kept) {}

    Json Expand(Json object, const std::string& file)
    {
        try
        {
            const Json templatePath = Take(object, "Template");
            const std::string path = templatePath.is_null() ? "" : templatePath.get<std::string>();
            const Parameters parameters = TakeParameters(object, file, path, isNoting_);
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
        Parameters parameters = TakeParameters(object, path, "", isNoting_);
        parameters.Values.update(given.Values);
        parameters.Origins.update(given.Origins);
        SubstituteInObject(object, parameters, isNoting_);
        // A template that starts from another hands its parameters on, each with where it was written.
        if (object.contains("Template"))
        {
            object["Parameters"] = std::move(parameters.Values);
            if (isNoting_)
                object[HandedOnKey] = std::move(parameters.Origins);
        }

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

    bool isNoting_;
    std::map<std::string, DataNode> parsed_;
    /// The templates being expanded, outermost first.
    std::vector<std::string> open_;
};

} // namespace

DataNode ExpandSceneFile(const std::string& path, ParameterNotes notes)
{
    Expander expander(notes);
    auto roots = std::make_shared<Json>(Json::array());
    for (const DataNode& root : DataNode::Load(path)["Objects"].Elements())
        roots->push_back(expander.Expand(root.Raw(), path));
    return {std::move(roots), path};
}

DataNode ExpandTemplateFile(const std::string& path, ParameterNotes notes)
{
    return {std::make_shared<const Json>(Expander(notes).Instance(path, {}, "")), path};
}

} // namespace engine
