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
/// The key under which an expanded object notes the values that parameters put in it, for DataNode::WithOrigins.
inline constexpr std::string_view GivenValuesKey = "$Given";

/// Whether to note the values that parameters put in objects. Only an error message needs the notes, so loading goes
/// without them, and checks the data once more with them after an error.
enum class ParameterNotes
{
    Skipped,
    Kept,
};

/// The array of a scene file's root objects.
DataNode ExpandSceneFile(const std::string& path, ParameterNotes notes = ParameterNotes::Skipped);
/// The one object of a template file.
DataNode ExpandTemplateFile(const std::string& path, ParameterNotes notes = ParameterNotes::Skipped);

} // namespace engine
