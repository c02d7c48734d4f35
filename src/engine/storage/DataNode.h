#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

using Json = nlohmann::ordered_json;

/// A value in a JSON data file that knows where it stands, so that whatever is wrong with it is reported as a
/// DataError with the file and the way to it.
class DataNode
{
public:
    /// `where` opens every error message. References in the value are followed from `owner`.
    DataNode(std::shared_ptr<const Json> value, std::string where, Handle<Referent> owner = {});

    /// Comments are allowed; the same key twice in one object is not.
    static DataNode Parse(std::string_view text, std::string file);
    /// Parses a file among the assets.
    static DataNode Load(const std::string& path);
    /// Refuses JSON without comments that is nested deeper than Parse allows, for files that another library parses.
    static void CheckDepth(std::string_view text, const std::string& file);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;

    /// A member that must be there.
    DataNode operator[](std::string_view key) const;
    std::optional<DataNode> Find(std::string_view key) const;
    /// In the order of the file.
    std::vector<std::pair<std::string, DataNode>> Members() const;
    std::vector<DataNode> Elements() const;
    /// The elements of an array that must have exactly `count`.
    std::vector<DataNode> Elements(std::size_t count) const;

    /// The value as any type that has a Read().
    template <class T>
    T As() const
    {
        T value{};
        Read(*this, value);
        return value;
    }

    /// The same value, described as standing at `where` and belonging to `owner`.
    DataNode Relocated(std::string where, Handle<Referent> owner) const;
    /// The same value, with notes on values within it that were written elsewhere: under the JSON pointer of each from
    /// this value, the place where it was written and the value as written there. An error in such a value names
    /// that place first. Null notes none.
    DataNode WithOrigins(const Json* notes) const;
    Handle<Referent> Owner() const { return owner_; }
    const Json& Raw() const { return *value_; }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected <what>, found <this value>".
    [[noreturn]] void FailExpecting(std::string_view what) const;

private:
    DataNode Child(const Json& value, std::string_view step) const;
    /// Another node in the same document, with the same notes.
    DataNode Sharing(std::shared_ptr<const Json> value, std::string where, Handle<Referent> owner) const;

    std::shared_ptr<const Json> value_;
    std::string where_;
    Handle<Referent> owner_;
    /// The value that the pointers of `notes_` start from, and the notes; both null when there are none.
    const Json* notedValue_ = nullptr;
    const Json* notes_ = nullptr;

    /// Where a value that was written elsewhere was written, followed by ", given to "; or else nothing.
    std::string Origin() const;
};

// Read(node, value) fills a value from data. To make another type readable, overload it in that type's namespace.

void Read(const DataNode& node, bool& value);
void Read(const DataNode& node, int& value);
void Read(const DataNode& node, float& value);
void Read(const DataNode& node, std::string& value);
void Read(const DataNode& node, Vec2& value);
void Read(const DataNode& node, Vec3& value);
void Read(const DataNode& node, Vec4& value);
/// Euler angles in degrees.
void Read(const DataNode& node, Quat& value);
/// "#rrggbb", "#rrggbbaa" or four numbers from 0 to 1.
void Read(const DataNode& node, Color& value);

template <DescribedEnum Enum>
void Read(const DataNode& node, Enum& value)
{
    const std::optional<Enum> member = EnumFromName<Enum>(node.As<std::string>());
    if (!member)
        node.FailExpecting("a member of " + std::string(TypeName<Enum>()));
    value = *member;
}

template <class T>
void Read(const DataNode& node, std::optional<T>& value)
{
    value.reset();
    if (!node.IsNull())
        Read(node, value.emplace());
}

template <class T>
void Read(const DataNode& node, std::vector<T>& values)
{
    values.clear();
    for (const DataNode& element : node.Elements())
        values.push_back(element.As<T>());
}

template <class T, std::size_t Count>
void Read(const DataNode& node, std::array<T, Count>& values)
{
    auto value = values.begin();
    for (const DataNode& element : node.Elements(Count))
        Read(element, *value++);
}

/// Fields that the data leaves out keep their values; a name that is no field is an error.
template <DescribedClass T>
void Read(const DataNode& node, T& object)
{
    for (const auto& member : node.Members())
    {
        bool isField = false;
        ForEachField(object, [&](std::string_view name, auto& field) {
            if (name != member.first)
                return;
            Read(member.second, field);
            isField = true;
        });
        if (!isField)
            member.second.Fail(std::string(TypeName<T>()) + " has no such field");
    }
}

} // namespace engine
