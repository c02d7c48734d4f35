/*
 * Every recorded change is an action on the shelf for its own lambda type, plus a command that
 * says whom it is for and where on the shelf it lies. Playback sorts only the commands and reaches
 * the actions through them.
 */
#include "engine/ecs/CommandBuffer.h"

#include <algorithm>

namespace engine::ecs
{

Entity CommandBuffer::Instantiate(Entity original)
{
    // Create changes the registry at once and outside the recording lock, which is why jobs must
    // not call this.
    const Entity copy = registry_.Create();
    Record(copy, [original](Registry& registry, Entity target) { registry.CopyComponents(original, target); });
    return copy;
}

void CommandBuffer::Destroy(Entity entity)
{
    Record(entity, [](Registry& registry, Entity target) { registry.Destroy(target); });
}

void CommandBuffer::SetEnabled(Entity entity, bool isEnabled)
{
    Record(entity, [isEnabled](Registry& registry, Entity target) { registry.SetEnabled(target, isEnabled); });
}

void CommandBuffer::Playback()
{
    // Sequence is unique, so no two keys are equal and an unstable sort will do.
    std::ranges::sort(commands_, {},
                      [](const Command& command) { return std::pair(command.Target.Index, command.Sequence); });
    // Existence is tested anew before each command, so whatever was recorded for an entity after
    // its Destroy is skipped.
    for (const Command& command : commands_)
        if (registry_.Exists(command.Target))
            command.Holder->Apply(command.Place, registry_, command.Target);
    for (const Command& command : commands_)
        command.Holder->Clear();
    commands_.clear();
}

} // namespace engine::ecs
