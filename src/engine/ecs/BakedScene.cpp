/*
 * Stores a registry as a signature, a count of entities, and then the flags and components of
 * each. Write and Read must keep to the same order; TransferEntities serves both. Components may
 * name entities further down the list, so the list has to be complete before the first component
 * is transferred.
 */
#include "engine/ecs/BakedScene.h"

namespace engine::ecs
{

std::string BakedSceneFormat::Write(Registry& registry) const
{
    Archive archive;
    std::string signature = Signature();
    archive.Transfer(signature);
    archive.Entities = registry.AllEntities();
    archive.TransferCount(archive.Entities.size());
    TransferEntities(archive, registry);
    return archive.Written();
}

void BakedSceneFormat::Read(std::string_view bytes, Registry& registry) const
{
    Archive archive(bytes);
    std::string signature;
    archive.Transfer(signature);
    if (signature != Signature())
        throw DataError("it was baked for another version of the game; build the game again");
    // The 0 has no effect: when reading, the stored count replaces it.
    archive.Entities.resize(archive.TransferCount(0));
    for (Entity& entity : archive.Entities)
        entity = registry.Create();
    TransferEntities(archive, registry);
}

std::string BakedSceneFormat::Signature() const
{
    std::string signature;
    // A type game::Door of 8 bytes adds "game::Door:8", so adding, reordering or resizing types
    // makes older bytes unreadable.
    for (const Type& type : types_)
        signature += std::string(type.Name) + ':' + std::to_string(type.Size) + '\n';
    return signature;
}

void BakedSceneFormat::TransferEntities(Archive& archive, Registry& registry) const
{
    for (const Entity entity : archive.Entities)
    {
        // When reading, these start as the new entity's own flags and the stored ones replace
        // them; when writing, SetEnabled merely puts back what was there.
        bool isEnabled = registry.IsEnabled(entity);
        bool isTemplate = registry.IsTemplate(entity);
        archive.Transfer(isEnabled);
        archive.Transfer(isTemplate);
        registry.SetEnabled(entity, isEnabled);
        if (isTemplate)
            registry.MarkAsTemplate(entity);
        for (const Type& type : types_)
            type.Transfer(archive, registry, entity);
    }
}

} // namespace engine::ecs
