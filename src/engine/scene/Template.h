#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/storage/Assets.h"

namespace engine
{

/// An object with its components and children, read from a file, from which the game makes copies as it runs.
class ObjectTemplate
{
public:
    /// Also builds one copy and throws it away, so that a mistake in the file shows at start-up and not in play.
    static ObjectTemplate Load(const std::string& path);

    const std::string& Path() const { return path_; }
    /// The copy's components are created before this returns, and start before their first update.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    ObjectTemplate(std::string path, DataNode object) : path_(std::move(path)), object_(std::move(object)) {}

    std::string path_;
    DataNode object_;
};

using Template = Asset<ObjectTemplate>;

} // namespace engine
