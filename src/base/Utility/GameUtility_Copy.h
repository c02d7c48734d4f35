#pragma once

#include "engine/core/Reflection.h"

#include <any>
#include <concepts>
#include <map>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>

namespace GameUtility
{

/// A wrong argument, with its name.
struct ArgumentError : std::invalid_argument
{
    std::string ArgumentName;

    ArgumentError(const std::string& message, std::string argumentName)
        : std::invalid_argument(message), ArgumentName(std::move(argumentName))
    {
    }
};

/// Gives a plain copy objects of its own, in place of those that it shares with the original.
class DeepCopier
{
public:
    template <class T>
    void Detach(T& value)
    {
        if constexpr (std::is_trivially_copyable_v<T>)
            return;
        else if constexpr (engine::DescribedClass<T>)
            engine::ForEachField(value, [this](std::string_view /*name*/, auto& field) { this->Detach(field); });
        else if constexpr (std::ranges::range<T>)
            for (auto&& element : value)
                Detach(element);
        else
            Refuse();
    }

    template <class Key, class Value>
    void Detach(std::pair<Key, Value>& entry)
    {
        Detach(entry.second);
    }

    template <class T>
    void Detach(std::optional<T>& value)
    {
        if (value)
            Detach(*value);
    }

    /// An object that is reached twice is copied once, so shared parts stay shared and cycles end.
    template <class T>
    void Detach(std::shared_ptr<T>& pointer)
    {
        using Object = std::remove_const_t<T>;
        if constexpr (!engine::DescribedClass<Object> && !std::ranges::range<Object> && !std::is_scalar_v<Object>)
            Refuse();
        else if (pointer)
        {
            std::any& copy = copies_[pointer];
            if (!copy.has_value())
                Detach(*copy.emplace<std::shared_ptr<Object>>(std::make_shared<Object>(*pointer)));
            pointer = std::any_cast<std::shared_ptr<Object>>(copy);
        }
    }

private:
    [[noreturn]] static void Refuse() { throw ArgumentError("The type must be serializable.", "source"); }

    std::map<std::shared_ptr<const void>, std::any> copies_;
};

/// A copy that shares nothing with its source. A class must be described to count as serializable; one that isn't
/// throws an ArgumentError, even behind a null pointer.
template <class T>
T DeepClone(T source)
{
    DeepCopier().Detach(source);
    return source;
}

template <class T>
T Clone(T source)
{
    return DeepClone(std::move(source));
}

template <class T, unsigned Modifiers>
using PublicMembers =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited | Modifiers>;

/// Copies the described public properties, which are pairs like `Gold()` and `SetGold(value)`, and then the fields.
/// A member that can't be written, or throws, is skipped.
template <engine::DescribedClass T>
void CopyAllTo(const T& source, T& target)
{
    using Functions = PublicMembers<T, boost::describe::mod_function>;
    const auto attempt = [](const auto& copy) {
        try
        {
            copy();
        }
        catch (const std::exception&) // NOLINT(bugprone-empty-catch)
        {
        }
    };

    boost::mp11::mp_for_each<Functions>([&](auto get) {
        boost::mp11::mp_for_each<Functions>([&](auto set) {
            if constexpr (requires { (target.*set.pointer)((source.*get.pointer)()); })
                if (set.name == "Set" + std::string(get.name))
                    attempt([&] { (target.*set.pointer)((source.*get.pointer)()); });
        });
    });
    boost::mp11::mp_for_each<PublicMembers<T, 0>>([&](auto field) {
        if constexpr (requires { target.*field.pointer = source.*field.pointer; })
            attempt([&] { target.*field.pointer = source.*field.pointer; });
    });
}

/// The name of a described field or property: `GetVariableName(&Row::Price)` is "Price". Empty for a null pointer; a
/// member that is not described throws an ArgumentError.
template <engine::DescribedClass T, class Member>
std::string_view GetVariableName(Member T::*expr)
{
    using namespace boost::describe;
    std::string_view found;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_any_member>>([&](auto member) {
        if constexpr (std::same_as<decltype(member.pointer), Member T::*const>)
            if (member.pointer == expr)
                found = member.name;
    });
    if (expr && found.empty())
        throw ArgumentError("The member must be described.", "expr");
    return found;
}

} // namespace GameUtility
