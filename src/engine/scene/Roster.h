#pragma once

#include "engine/scene/Scene.h"

#include <span>
#include <vector>

namespace engine
{

/// The running components of one type, for the engine's passes that visit them all every frame. A component joins in
/// OnEnable and leaves in OnDisable.
template <class T>
class Roster
{
public:
    static void Join(T& component) { Members().push_back(&component); }
    static void Leave(T& component) { std::erase(Members(), &component); }
    /// In the order of joining. Activating or deactivating a T spoils the span.
    static std::span<T* const> All() { return Members(); }

private:
    static std::vector<T*>& Members() { return Scene::Get().Local<Roster>().members_; }

    std::vector<T*> members_;
};

} // namespace engine
