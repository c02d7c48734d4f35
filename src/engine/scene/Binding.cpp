/*
 * Resolves a button's data into a component and a function bound to it, failing at the node for a
 * part that cannot be found.
 */
#include "engine/scene/Binding.h"

#include "engine/scene/ComponentTypes.h"

namespace engine
{

void Read(const DataNode& node, Binding& binding)
{
    binding = {};
    if (node.IsNull())
        return;

    const DataNode call = node["Call"];
    const auto name = call.As<std::string>();
    // Splits at the last dot: "A.B.Go" gives class "A.B" and handler "Go". Null data has already
    // left the binding empty.
    const std::size_t dot = name.rfind('.');
    const ComponentType* type = ComponentTypes::Get().Find(name.substr(0, dot));
    if (dot == std::string::npos || !type)
        call.FailExpecting("\"Class.Handler\" with a known class");

    const SceneObject& target = FollowReference(node["Target"]);
    Component* component = type->FindOn(target);
    if (!component)
        call.Fail(target.Path() + " has no such component");

    binding = {component, type->Bind(*component, name.substr(dot + 1), node)};
    if (!binding.Call)
        call.FailExpecting("a handler that the class describes");
}

} // namespace engine
