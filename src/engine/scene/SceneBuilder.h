#pragma once

#include "engine/scene/ComponentTypes.h"

#include <string>
#include <vector>

namespace engine
{

/// Builds objects from expanded data in three passes: every object and component, then their fields, so that
/// references can point anywhere, and only then the creation callbacks. Bad data leaves nothing behind.
class SceneBuilder
{
public:
    static void BuildScene(const std::string& path);
    static SceneObject& BuildObject(const DataNode& object, SceneObject* parent);
    /// Reports what BuildObject would, without a callback and without leaving an object.
    static void Check(const DataNode& object);

    SceneBuilder(const SceneBuilder&) = delete;
    SceneBuilder& operator=(const SceneBuilder&) = delete;

private:
    struct UnreadFields
    {
        const ComponentType* Type;
        Component* Target;
        DataNode Fields;
    };

    SceneBuilder() = default;
    /// Destroys whatever was built and not activated.
    ~SceneBuilder();

    SceneObject& AddRoot(const DataNode& data, SceneObject* parent);
    void Fill(SceneObject& object, const DataNode& data);
    void AddComponents(SceneObject& object, const DataNode& components);
    void ReadFields() const;
    void Activate();

    std::vector<SceneObject*> roots_;
    std::vector<UnreadFields> unread_;
};

} // namespace engine
