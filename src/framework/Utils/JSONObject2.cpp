/*
 * Walks a JSON node's children by a position that begins at -1, before the first child. begin()
 * takes the first step, so a range loop starts on child 0.
 */
#include "framework/Utils/JSONObject2.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace engine;

namespace OrvaneBase
{

bool JSONObjectEnumer::MoveNext()
{
    return ++position < ChildCount();
}

DataNode JSONObjectEnumer::Current() const
{
    if (position < 0 || position >= ChildCount())
        throw std::out_of_range("the enumerator is not at a child");
    if (_jobj.IsArray())
        return _jobj.Elements()[position];
    return _jobj[std::next(_jobj.Raw().begin(), position).key()];
}

int JSONObjectEnumer::ChildCount() const
{
    // The kind is tested first because size() gives 1 for a plain number or string.
    return _jobj.Raw().is_structured() ? static_cast<int>(_jobj.Raw().size()) : 0;
}

JSONObject2::JSONObject2() : DataNode(std::make_shared<const Json>(), "JSON node") {}

JSONObjectEnumer JSONObject2::begin() const
{
    JSONObjectEnumer enumerator = GetEnumerator();
    enumerator.MoveNext();
    return enumerator;
}

} // namespace OrvaneBase
