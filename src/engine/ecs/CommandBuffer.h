#pragma once

#include "engine/ecs/Registry.h"

#include <cstddef>
#include <cstring>
#include <mutex>
#include <span>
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
        Record(entity, value, [](Registry& registry, Entity target, const std::byte* argument) {
            registry.Put(target, Unpack<T>(argument));
        });
    }

    template <class... Ts>
    void Remove(Entity entity)
    {
        Record(entity, [](Registry& registry, Entity target, const std::byte*) { registry.Remove<Ts...>(target); });
    }

    /// Carries the commands out and forgets them.
    void Playback();

private:
    using Action = void (*)(Registry&, Entity, const std::byte* argument);

    struct Command
    {
        Entity Target;
        std::size_t Sequence;
        std::size_t ArgumentOffset;
        Action Apply;
    };

    template <class T>
    static T Unpack(const std::byte* argument)
    {
        T value;
        std::memcpy(&value, argument, sizeof(T));
        return value;
    }

    template <class T>
    void Record(Entity entity, const T& argument, Action action)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        Record(entity, action, std::as_bytes(std::span(&argument, 1)));
    }

    void Record(Entity entity, Action action, std::span<const std::byte> argument = {});

    Registry& registry_;
    std::mutex recording_;
    std::vector<Command> commands_;
    std::vector<std::byte> arguments_;
};

} // namespace engine::ecs
