/*
 * Expands a template file, checks the result and keeps it as the data from which copies are built.
 */
#include "engine/scene/Template.h"

#include "engine/core/DataError.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/TemplateExpander.h"

namespace engine
{

ObjectTemplate ObjectTemplate::Load(const std::string& path)
{
    DataNode object = ExpandTemplateFile(path);
    try
    {
        SceneBuilder::Check(object);
    }
    catch (const DataError&)
    {
        // The first expansion kept no parameter notes. Checking one that has them lets the error
        // say where a bad value was written.
        SceneBuilder::Check(ExpandTemplateFile(path, ParameterNotes::Kept));
        throw;
    }
    return {path, std::move(object)};
}

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent) const
{
    return SceneBuilder::BuildObject(object_, parent);
}

} // namespace engine
