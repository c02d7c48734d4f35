#pragma once

#include "engine/storage/DataNode.h"

#include <iterator>

namespace OrvaneBase
{

/// Steps through the elements of an array node, or the values of an object node in the order of their keys.
class JSONObjectEnumer
{
public:
    engine::DataNode _jobj;

    /// Starts before the first child.
    explicit JSONObjectEnumer(engine::DataNode node) : _jobj(std::move(node)) {}

    /// False when there is no further child.
    bool MoveNext();
    /// Throws std::out_of_range before the first child and after the last.
    engine::DataNode Current() const;
    void Reset() { position = -1; }

    // For range-based loops.
    engine::DataNode operator*() const { return Current(); }
    void operator++() { MoveNext(); }
    bool operator==(std::default_sentinel_t /*end*/) const { return position >= ChildCount(); }

private:
    int ChildCount() const;

    int position = -1;
};

/// A JSON node whose children can be walked, whatever its kind.
class JSONObject2 : public engine::DataNode
{
public:
    /// A null node.
    JSONObject2();
    explicit JSONObject2(DataNode node) : DataNode(std::move(node)) {}

    JSONObjectEnumer GetEnumerator() const { return JSONObjectEnumer(*this); }
    JSONObjectEnumer begin() const;
    static std::default_sentinel_t end() { return {}; }
};

} // namespace OrvaneBase
