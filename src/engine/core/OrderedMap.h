#pragma once

#include "engine/core/Reflection.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine
{

/// A small map that is walked in the order in which its entries were added. A look-up is a scan, and adding may move
/// the values.
template <class Key, class Value>
class OrderedMap
{
public:
    /// False, and nothing changes, when the key is taken.
    bool Add(Key key, Value value)
    {
        if (Contains(key))
            return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    const Value* Find(const Key& key) const
    {
        const auto entry = std::ranges::find(entries_, key, &std::pair<Key, Value>::first);
        return entry == entries_.end() ? nullptr : &entry->second;
    }

    /// The value under a key that must be there.
    const Value& At(const Key& key) const
    {
        const Value* value = Find(key);
        if (!value)
            ThrowMissing(key);
        return *value;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    int Count() const { return static_cast<int>(entries_.size()); }
    void Clear() { entries_.clear(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    [[noreturn]] static void ThrowMissing(const Key& key)
    {
        if constexpr (DescribedEnum<Key>)
            throw std::out_of_range(fmt::format("no {} under {}", TypeName<Value>(), EnumName(key)));
        else
            throw std::out_of_range(fmt::format("no {} under {}", TypeName<Value>(), key));
    }

    std::vector<std::pair<Key, Value>> entries_;
};

} // namespace engine
