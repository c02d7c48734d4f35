/*
 * Finds what data refers to by text: objects by path and component types by name.
 */
#include "engine/scene/ComponentTypes.h"

namespace engine
{

SceneObject& FollowReference(const DataNode& path)
{
    // A node without a scene object as its owner gives null, and fails like an unknown path.
    auto* owner = dynamic_cast<SceneObject*>(path.Owner().Get());
    const auto text = path.As<std::string>();
    SceneObject* object = owner && !text.empty() ? owner->Find(text) : nullptr;
    if (!object)
        path.FailExpecting("the path of an object");
    return *object;
}

const ComponentType* ComponentTypes::Find(const std::string& name) const
{
    const auto type = types_.find(name);
    return type == types_.end() ? nullptr : &type->second;
}

} // namespace engine
