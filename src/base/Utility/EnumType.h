#pragma once

#include "engine/core/Reflection.h"
#include "framework/DataMaker/Scripts/DottedTypeName.h"

#include <span>
#include <string>
#include <vector>

/// An enumeration as it is known at run time. There is one for each, so they compare by address.
class EnumType
{
public:
    struct Member
    {
        std::string_view Name;
        int Number;
    };

    template <engine::DescribedEnum Enum>
    static const EnumType& Of()
    {
        static const EnumType type(OrvaneBase::DottedTypeName<Enum>(), MembersOf<Enum>());
        return type;
    }

    /// Lets these be found by name. List those nested in one class in the order of their declaration.
    template <engine::DescribedEnum... Enums>
    static void Register()
    {
        (Of<Enums>().Enlist(), ...);
    }

    static std::span<const EnumType* const> Registered();

    EnumType(const EnumType&) = delete;
    EnumType& operator=(const EnumType&) = delete;

    /// With its namespaces and classes: "OrvaneBase.GameSetting.Target".
    const std::string& FullName() const { return fullName_; }
    /// By rising number, the negative ones last.
    const std::vector<Member>& Members() const { return members_; }

private:
    EnumType(std::string fullName, std::vector<Member> members);

    template <class Enum>
    static std::vector<Member> MembersOf()
    {
        std::vector<Member> members;
        engine::ForEachEnumerator<Enum>([&](std::string_view name, Enum value) {
            members.push_back({name, static_cast<int>(value)});
        });
        return members;
    }

    void Enlist() const;

    std::string fullName_;
    std::vector<Member> members_;
};

/// A number together with its enumeration, whether or not a member has it.
struct EnumValue
{
    const EnumType* Type;
    int Number;

    EnumValue(const EnumType& type, int number) : Type(&type), Number(number) {}
    template <engine::DescribedEnum Enum>
    EnumValue(Enum value) : EnumValue(EnumType::Of<Enum>(), static_cast<int>(value))
    {
    }

    bool operator==(const EnumValue&) const = default;
};
