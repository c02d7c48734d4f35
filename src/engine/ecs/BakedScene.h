#pragma once

#include "engine/ecs/Archive.h"
#include "engine/ecs/Registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ecs
{

/// Turns entities into bytes and back. The bake and the game must list the same component types in the same order.
class BakedSceneFormat
{
public:
    /// Each is a tag, a described class or a Buffer of one. Fields that aren't described come back as their defaults.
    template <class... Ts>
    void Add()
    {
        (types_.push_back({QualifiedTypeName<Ts>(), sizeof(Ts), Transfer<Ts>}), ...);
    }

    std::string Write(Registry& registry) const;
    /// Adds the entities to those already there.
    void Read(std::string_view bytes, Registry& registry) const;

private:
    struct Type
    {
        std::string_view Name;
        std::size_t Size;
        void (*Transfer)(Archive& archive, Registry& registry, Entity entity);
    };

    template <class T>
    static void Transfer(Archive& archive, Registry& registry, Entity entity)
    {
        bool isPresent = registry.Has<T>(entity);
        archive.Transfer(isPresent);
        if (isPresent)
            archive.Transfer(archive.IsReading() ? registry.Put<T>(entity) : registry.Require<T>(entity));
    }

    std::string Signature() const;
    void TransferEntities(Archive& archive, Registry& registry) const;

    std::vector<Type> types_;
};

} // namespace engine::ecs
