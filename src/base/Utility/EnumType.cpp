/*
 * Orders the members of each enumeration and keeps one list of those registered, without repeats.
 */
#include "base/Utility/EnumType.h"

#include <algorithm>

namespace
{

std::vector<const EnumType*>& Registry()
{
    static std::vector<const EnumType*> types;
    return types;
}

} // namespace

EnumType::EnumType(std::string fullName, std::vector<Member> members)
    : fullName_(std::move(fullName)), members_(std::move(members))
{
    // As unsigned, -1 becomes the largest number, so 2, -1, 0 are sorted to 0, 2, -1. Members that
    // share a number keep their given order.
    std::ranges::stable_sort(members_, {}, [](const Member& member) { return static_cast<unsigned>(member.Number); });
}

std::span<const EnumType* const> EnumType::Registered()
{
    return Registry();
}

void EnumType::Enlist() const
{
    if (std::ranges::count(Registry(), this) == 0)
        Registry().push_back(this);
}
