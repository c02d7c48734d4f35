#include "engine/ecs/CommandBuffer.h"

#include <algorithm>

namespace engine::ecs
{

Entity CommandBuffer::Instantiate(Entity original)
{
    const Entity copy = registry_.Create();
    Record(copy, original, [](Registry& registry, Entity target, const std::byte* argument) {
        registry.CopyComponents(Unpack<Entity>(argument), target);
    });
    return copy;
}

void CommandBuffer::Destroy(Entity entity)
{
    Record(entity, [](Registry& registry, Entity target, const std::byte*) { registry.Destroy(target); });
}

void CommandBuffer::SetEnabled(Entity entity, bool isEnabled)
{
    Record(entity, isEnabled, [](Registry& registry, Entity target, const std::byte* argument) {
        registry.SetEnabled(target, Unpack<bool>(argument));
    });
}

void CommandBuffer::Playback()
{
    std::ranges::sort(commands_, {},
                      [](const Command& command) { return std::pair(command.Target.Index, command.Sequence); });
    for (const Command& command : commands_)
        if (registry_.Exists(command.Target))
            command.Apply(registry_, command.Target, arguments_.data() + command.ArgumentOffset);
    commands_.clear();
    arguments_.clear();
}

void CommandBuffer::Record(Entity entity, Action action, std::span<const std::byte> argument)
{
    const std::scoped_lock lock(recording_);
    commands_.push_back({entity, commands_.size(), arguments_.size(), action});
    arguments_.insert(arguments_.end(), argument.begin(), argument.end());
}

} // namespace engine::ecs
