#include "engine/scene/Template.h"

#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TemplateExpander.h"

namespace engine
{

ObjectTemplate ObjectTemplate::Load(const std::string& path)
{
    DataNode object = ExpandTemplateFile(path);
    SceneBuilder::Check(object);
    return {path, std::move(object)};
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const
{
    return SceneBuilder::BuildObject(object_, parent);
}

} // namespace engine
