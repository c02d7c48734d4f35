/*
 * Parses JSON into nodes that share one document, and converts them to C++ values through the Read
 * overloads. Each step to a member or element extends the path in the node's text, so a failed
 * check deep inside a Read can report the whole way there. Nodes also pass on their owner and any
 * notes on where values were written, which Fail puts in front of that path.
 */
#include "engine/storage/DataNode.h"

#include "engine/core/DataError.h"
#include "engine/storage/Assets.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine
{
namespace
{

template <class Vector>
void ReadVector(const DataNode& node, Vector& value)
{
    // Elements has already checked the count, so the axis can't run past the vector.
    int axis = 0;
    for (const DataNode& element : node.Elements(Vector::length()))
        Read(element, value[axis++]);
}

// For example, "#ffc93c" becomes "#ffc93cff", whose bytes 255, 201, 60 and 255 are each divided by
// FullByte. The six-digit form is thus opaque.
std::optional<Color> ParseHexColor(std::string text)
{
    if (text.size() == std::string_view("#rrggbb").size())
        text += "ff";
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#')
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that isn't a hexadecimal digit, so anything short of
    // the end is refused. Eight digits always fit the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    return Color::FromVector(Vec4(bits >> 24, (bits >> 16) & 0xFF, (bits >> 8) & 0xFF, bits & 0xFF) / FullByte);
}

/// Far deeper than any file of ours: what reads, copies or quotes a value walks it recursively, and a value nested
/// tens of thousands deep would overflow the stack.
constexpr int DeepestNesting = 100;

[[noreturn]] void FailNesting(const std::string& file)
{
    throw DataError(fmt::format("{}: nested more than {} deep", file, DeepestNesting));
}

/// Watches the parser, which by itself would let a repeated key quietly replace the earlier value, and would take
/// any depth.
class ParseCheck
{
public:
    explicit ParseCheck(std::string file) : file_(std::move(file)) {}

    bool operator()(int depth, Json::parse_event_t event, const Json& parsed)
    {
        // The depth is that of the enclosing values, 0 for the outermost, so 100 levels pass and
        // the 101st fails, as in CheckDepth.
        const bool isStart = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (isStart && depth >= DeepestNesting)
            FailNesting(file_);
        if (event == Json::parse_event_t::object_start)
            openObjects_.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            openObjects_.pop_back();
        else if (event == Json::parse_event_t::key)
            AddKey(parsed.get<std::string>());
        // Returning false would make the parser drop the value.
        return true;
    }

private:
    void AddKey(std::string key)
    {
        std::vector<std::string>& keys = openObjects_.back();
        if (std::ranges::find(keys, key) != keys.end())
            throw DataError(fmt::format("{}: the key \"{}\" is there twice", Where(), key));
        keys.push_back(std::move(key));
    }

    // The innermost object is left out, since its key is what the message names. A repeated "b" in
    // {"a": {"b": 1, "b": 2}} is reported at "file: a". Array indices don't appear.
    std::string Where() const
    {
        std::string where = file_;
        for (std::size_t outer = 0; outer + 1 < openObjects_.size(); ++outer)
            where += ": " + openObjects_[outer].back();
        return where;
    }

    std::string file_;
    /// The keys so far of each object that has yet to end, the outermost first.
    std::vector<std::vector<std::string>> openObjects_;
};

/// Whether `part` is `whole` itself or lies somewhere inside it.
bool IsWithin(const Json& part, const Json& whole)
{
    // Compares addresses, not contents, so an equal value elsewhere in the document doesn't match.
    if (&part == &whole)
        return true;
    // The check for a structured value is needed: iterating over a plain JSON value yields that
    // value itself, and the recursion would not end.
    return whole.is_structured() &&
           std::ranges::any_of(whole, [&](const Json& inner) { return IsWithin(part, inner); });
}

} // namespace

DataNode::DataNode(std::shared_ptr<const Json> value, std::string where, Handle<Referent> owner)
    : value_(std::move(value)), where_(std::move(where)), owner_(owner)
{
}

DataNode DataNode::Parse(std::string_view text, std::string file)
{
    try
    {
        // The two flags turn on exceptions and the skipping of comments. The file name is moved
        // away only after parsing, because the check and the error message both need it.
        auto value = std::make_shared<const Json>(Json::parse(text, ParseCheck(file), true, true));
        return {std::move(value), std::move(file)};
    }
    catch (const Json::exception& error)
    {
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

DataNode DataNode::Load(const std::string& path)
{
    return Parse(Assets::Get().ReadFile(path), path);
}

// Scans without recursion and counts brackets outside quoted texts only. It doesn't check that
// they match or that the JSON is valid.
void DataNode::CheckDepth(std::string_view text, const std::string& file)
{
    int depth = 0;
    bool isInText = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char character = text[i];
        if (isInText)
        {
            // Skips the escaped character, so that \" doesn't end the text.
            if (character == '\\')
                ++i;
            else if (character == '"')
                isInText = false;
        }
        else if (character == '"')
            isInText = true;
        else if ((character == '[' || character == '{') && ++depth > DeepestNesting)
            FailNesting(file);
        else if (character == ']' || character == '}')
            --depth;
    }
}

bool DataNode::IsNull() const
{
    return value_->is_null();
}

bool DataNode::IsNumber() const
{
    return value_->is_number();
}

bool DataNode::IsText() const
{
    return value_->is_string();
}

bool DataNode::IsArray() const
{
    return value_->is_array();
}

DataNode DataNode::operator[](std::string_view key) const
{
    std::optional<DataNode> member = Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return std::move(*member);
}

std::optional<DataNode> DataNode::Find(std::string_view key) const
{
    if (!value_->is_object())
        FailExpecting("an object");
    const auto member = value_->find(key);
    // A missing key gives nothing, whereas a key whose value is null gives a node for which IsNull
    // is true.
    if (member == value_->end())
        return std::nullopt;
    return Child(*member, key);
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const
{
    if (!value_->is_object())
        FailExpecting("an object");
    std::vector<std::pair<std::string, DataNode>> members;
    members.reserve(value_->size());
    for (auto member = value_->begin(); member != value_->end(); ++member)
        members.emplace_back(member.key(), Child(*member, member.key()));
    return members;
}

std::vector<DataNode> DataNode::Elements() const
{
    if (!IsArray())
        FailExpecting("an array");
    std::vector<DataNode> elements;
    elements.reserve(value_->size());
    for (const Json& element : *value_)
        elements.push_back(Child(element, fmt::format("[{}]", elements.size())));
    return elements;
}

std::vector<DataNode> DataNode::Elements(std::size_t count) const
{
    if (!IsArray() || value_->size() != count)
        FailExpecting(fmt::format("an array of {}", count));
    return Elements();
}

DataNode DataNode::Relocated(std::string where, Handle<Referent> owner) const
{
    return Sharing(value_, std::move(where), owner);
}

DataNode DataNode::WithOrigins(const Json* notes) const
{
    DataNode noted = *this;
    // Both pointers are borrowed. Nodes made from this one keep the value alive, but the caller
    // must keep the notes alive as long as the nodes are used.
    noted.notedValue_ = notes ? value_.get() : nullptr;
    noted.notes_ = notes;
    return noted;
}

void DataNode::Fail(std::string_view problem) const
{
    throw DataError(fmt::format("{}{}: {}", Origin(), where_, problem));
}

std::string DataNode::Origin() const
{
    if (!notes_)
        return {};
    for (const auto& [pointer, note] : notes_->items())
    {
        // Each note is a pair of place and hash. It counts only while its pointer still leads
        // somewhere, the value there still has that hash, and this node lies within it, so a value
        // replaced since then isn't blamed on the old place. The first note that fits wins.
        const Json::json_pointer at(pointer);
        if (notedValue_->contains(at) && std::hash<Json>()(notedValue_->at(at)) == note[1] &&
            IsWithin(*value_, notedValue_->at(at)))
            return note[0].get<std::string>() + ", given to ";
    }
    return {};
}

void DataNode::FailExpecting(std::string_view what) const
{
    constexpr std::size_t LongestQuote = 60;
    // Escaping to ASCII means that the cut below can't split a character, and invalid UTF-8 is
    // replaced instead of throwing.
    const std::string found = value_->dump(-1, ' ', true, Json::error_handler_t::replace);
    Fail(fmt::format("expected {}, found {}", what, found.substr(0, LongestQuote)));
}

DataNode DataNode::Child(const Json& value, std::string_view step) const
{
    // The new pointer refers to the part but shares ownership of the whole, so a child may outlive
    // its parent node. The path grows from "a.json" to "a.json: sizes" and then "a.json:
    // sizes[0]".
    return Sharing({value_, &value}, fmt::format("{}{}{}", where_, step.starts_with('[') ? "" : ": ", step), owner_);
}

DataNode DataNode::Sharing(std::shared_ptr<const Json> value, std::string where, Handle<Referent> owner) const
{
    DataNode node(std::move(value), std::move(where), owner);
    node.notedValue_ = notedValue_;
    node.notes_ = notes_;
    return node;
}

void Read(const DataNode& node, bool& value)
{
    if (!node.Raw().is_boolean())
        node.FailExpecting("true or false");
    value = node.Raw().get<bool>();
}

void Read(const DataNode& node, int& value)
{
    using Limits = std::numeric_limits<int>;
    const Json& raw = node.Raw();
    // Refuses 3.0 as well as 2147483648. The range is checked as a double, which holds both limits
    // exactly, before the value is narrowed.
    if (!raw.is_number_integer() || raw.get<double>() < Limits::min() || raw.get<double>() > Limits::max())
        node.FailExpecting("a whole number of 32 bits");
    value = raw.get<int>();
}

void Read(const DataNode& node, float& value)
{
    // Whole numbers are accepted too; 1e39 is refused because it is beyond the range of a float.
    if (!node.IsNumber() || std::abs(node.Raw().get<double>()) > std::numeric_limits<float>::max())
        node.FailExpecting("a number");
    value = node.Raw().get<float>();
}

void Read(const DataNode& node, std::string& value)
{
    if (!node.IsText())
        node.FailExpecting("a text");
    value = node.Raw().get<std::string>();
}

void Read(const DataNode& node, Vec2& value)
{
    ReadVector(node, value);
}

void Read(const DataNode& node, Vec3& value)
{
    ReadVector(node, value);
}

void Read(const DataNode& node, Vec4& value)
{
    ReadVector(node, value);
}

void Read(const DataNode& node, Quat& value)
{
    value = FromEuler(node.As<Vec3>());
}

void Read(const DataNode& node, Color& value)
{
    // A value that is neither an array nor a text already fails inside As, so the message below is
    // for texts that aren't a valid colour.
    const std::optional<Color> color =
        node.IsArray() ? Color::FromVector(node.As<Vec4>()) : ParseHexColor(node.As<std::string>());
    if (!color)
        node.FailExpecting("a colour such as \"#ffc93c\"");
    value = *color;
}

} // namespace engine
