#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

/// Types, fields and enumerators by name, for whatever lists them with Boost.Describe.
namespace engine
{

template <class T>
concept DescribedClass = boost::describe::has_describe_members<T>::value;

template <class T>
concept DescribedEnum = boost::describe::has_describe_enumerators<T>::value;

/// The name of T with its namespaces, as C++ writes it.
template <class T>
constexpr std::string_view QualifiedTypeName()
{
    constexpr std::string_view Signature = __PRETTY_FUNCTION__;
    constexpr std::size_t Start = Signature.find("T = ") + 4;
    return Signature.substr(Start, Signature.find_first_of(";]", Start) - Start);
}

/// The name of T without its namespaces.
template <class T>
constexpr std::string_view TypeName()
{
    constexpr std::string_view Name = QualifiedTypeName<T>();
    return Name.substr(Name.rfind(':', Name.find('<')) + 1);
}

/// Calls `visit(name, field)` for each described field of `object`, those of its described bases included.
template <class T, class Visitor>
void ForEachField(T& object, Visitor&& visit)
{
    using namespace boost::describe;
    using Fields = describe_members<std::remove_const_t<T>, mod_any_access | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(std::string_view(field.name), object.*field.pointer); });
}

/// Calls `visit(name, value)` for each described static data member of T, those of its described bases included.
template <class T, class Visitor>
constexpr void ForEachStaticField(Visitor&& visit)
{
    using namespace boost::describe;
    using Fields = describe_members<T, mod_any_access | mod_static | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(std::string_view(field.name), *field.pointer); });
}

/// Calls `visit(name, value)` for each member of the enumeration, in declared order.
template <DescribedEnum Enum, class Visitor>
void ForEachEnumerator(Visitor&& visit)
{
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto member) { visit(std::string_view(member.name), member.value); });
}

/// Empty for a value that no member has.
template <DescribedEnum Enum>
std::string_view EnumName(Enum value)
{
    std::string_view found;
    ForEachEnumerator<Enum>([&](std::string_view name, Enum member) {
        if (member == value)
            found = name;
    });
    return found;
}

/// The member with exactly this name.
template <DescribedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view wanted)
{
    std::optional<Enum> found;
    ForEachEnumerator<Enum>([&](std::string_view name, Enum member) {
        if (name == wanted)
            found = member;
    });
    return found;
}

} // namespace engine
