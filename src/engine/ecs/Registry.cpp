/*
 * Hands out entities as an index with a version, and carries copying and destroying to every
 * component pool. Indices are reused, so a handle is good only while its record is alive and has
 * the same version.
 */
#include "engine/ecs/Registry.h"

#include <stdexcept>
#include <string>

namespace engine::ecs
{

Entity Registry::Create()
{
    if (freeIndices_.empty())
    {
        // A new index goes through the free list as well, so both cases continue alike. The first
        // one is 1.
        freeIndices_.push_back(static_cast<int>(records_.size()));
        records_.emplace_back();
    }
    const int index = freeIndices_.back();
    freeIndices_.pop_back();
    // Assigning a whole record also resets the enabled and template flags. If index 5 was
    // destroyed at version 1, it returns at version 2, and old handles to it fail Exists.
    records_[index] = {.Version = records_[index].Version + 1, .IsAlive = true};
    return {index, records_[index].Version};
}

Entity Registry::Instantiate(Entity original)
{
    const Entity copy = Create();
    CopyComponents(original, copy);
    return copy;
}

void Registry::CopyComponents(Entity original, Entity target)
{
    // Components that only `target` has stay as they are.
    pools_.ForEach([&](PoolBase& pool) { pool.Copy(original, target); });
}

void Registry::Destroy(Entity entity)
{
    // Without this, a second Destroy would free the index twice, and two entities would come to
    // share it.
    if (!Exists(entity))
        return;
    pools_.ForEach([&](PoolBase& pool) { pool.Remove(entity); });
    records_[entity.Index].IsAlive = false;
    freeIndices_.push_back(entity.Index);
}

bool Registry::Exists(Entity entity) const
{
    // A negative index turns into a huge one in the cast and fails the range test.
    return static_cast<std::size_t>(entity.Index) < records_.size() && records_[entity.Index].IsAlive &&
           records_[entity.Index].Version == entity.Version;
}

std::vector<Entity> Registry::AllEntities() const
{
    std::vector<Entity> entities;
    for (int index = 0; index < std::ssize(records_); ++index)
        if (records_[index].IsAlive)
            entities.push_back({index, records_[index].Version});
    return entities;
}

void Registry::SetEnabled(Entity entity, bool isEnabled)
{
    assert(Exists(entity));
    records_[entity.Index].IsEnabled = isEnabled;
}

void Registry::MarkAsTemplate(Entity entity)
{
    assert(Exists(entity));
    records_[entity.Index].IsTemplate = true;
}

void Registry::ThrowMissing(std::string_view type)
{
    throw std::logic_error("the entity has no " + std::string(type));
}

} // namespace engine::ecs
