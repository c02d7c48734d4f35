#pragma once

#include "engine/ecs/Registry.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::ecs
{

/// Changes to entities, recorded while a query runs and carried out after it. A command for an entity that is gone by
/// then is skipped. Keep the buffer from update to update, and it stops allocating.
///
/// Jobs may record side by side (all but Instantiate). Playback goes entity by entity, in the order of their indices
/// and within one entity in recorded order, so the outcome does not depend on which worker came first.
class CommandBuffer
{
public:
    explicit CommandBuffer(Registry& registry) : registry_(registry) {}

    /// The new entity exists at once, so that components can name it, but is empty until playback.
    Entity Instantiate(Entity original);
    void Destroy(Entity entity);
    void SetEnabled(Entity entity, bool isEnabled);

    /// Adds the component, or overwrites it.
    template <class T>
    void Put(Entity entity, const T& value = {})
    {
        Record(entity, [value](Registry& registry, Entity target) { registry.Put(target, value); });
    }

    template <class... Ts>
    void Remove(Entity entity)
    {
        Record(entity, [](Registry& registry, Entity target) { registry.Remove<Ts...>(target); });
    }

    /// Carries the commands out and forgets them.
    void Playback();

private:
    /// Holds the recorded actions of one type.
    struct Shelf
    {
        virtual ~Shelf() = default;
        virtual void Apply(std::size_t place, Registry& registry, Entity target) const = 0;
        virtual void Clear() = 0;
    };

    template <class Action>
    struct ShelfOf final : Shelf
    {
        void Apply(std::size_t place, Registry& registry, Entity target) const override
        {
            Actions[place](registry, target);
        }
        void Clear() override { Actions.clear(); }

        std::vector<Action> Actions;
    };

    struct Command
    {
        Entity Target;
        std::size_t Sequence;
        Shelf* Holder;
        std::size_t Place;
    };

    template <class Action>
    void Record(Entity entity, const Action& action)
    {
        const std::scoped_lock lock(recording_);
        auto& shelf = shelves_.Of<ShelfOf<Action>>();
        commands_.push_back({entity, commands_.size(), &shelf, shelf.Actions.size()});
        shelf.Actions.push_back(action);
    }

    Registry& registry_;
    std::mutex recording_;
    std::vector<Command> commands_;
    TypeTable<Shelf> shelves_;
};

} // namespace engine::ecs
