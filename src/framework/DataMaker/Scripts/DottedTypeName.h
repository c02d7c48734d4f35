#pragma once

#include "engine/core/Reflection.h"

#include <string>

namespace OrvaneBase
{

/// The name of T with its namespaces, as data files and scene objects spell it: "OrvaneGame.TableWeapon".
template <class T>
std::string DottedTypeName()
{
    constexpr std::string_view Scope = "::";
    std::string name(engine::QualifiedTypeName<T>());
    for (std::size_t at = name.find(Scope); at != std::string::npos; at = name.find(Scope, at))
        name.replace(at, Scope.size(), 1, '.');
    return name;
}

} // namespace OrvaneBase
