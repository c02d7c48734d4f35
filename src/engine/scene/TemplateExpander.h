#pragma once

#include "engine/storage/DataNode.h"

#include <string>
#include <string_view>

/// Turns scene and template files into plain trees of objects, with every "Template", "Parameters" and "Overrides"
/// worked in. docs/data.md describes the format.
namespace engine
{

/// The key under which each expanded object names the files it came from, for error messages.
inline constexpr std::string_view SourceFilesKey = "$Files";

/// The array of a scene file's root objects.
DataNode ExpandSceneFile(const std::string& path);
/// The one object of a template file.
DataNode ExpandTemplateFile(const std::string& path);

} // namespace engine
