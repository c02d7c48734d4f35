#pragma once

namespace engine::ecs
{

/// Names an entity. The version tells it from earlier and later ones in the same place; the default names none.
struct Entity
{
    int Index = 0;
    int Version = 0;

    explicit operator bool() const { return Version != 0; }
    bool operator==(const Entity&) const = default;
};

} // namespace engine::ecs
