#pragma once

#include "engine/ecs/Registry.h"
#include "engine/scene/ComponentTypes.h"

#include <map>
#include <string_view>
#include <vector>

namespace engine::ecs
{

/// Makes the entities of its object and of all below it templates.
class EntityTemplates final : public Component
{
};

/// Turns the loaded scene into entities. An object gets one if it has a component with a baker or if a baker refers to
/// it; any other is a mere folder. An inactive object's entity is disabled.
class SceneBaking
{
public:
    explicit SceneBaking(Registry& output);

    /// Adds bakers, and makes their authoring components known to scene files.
    template <class... Bakers>
    void Add()
    {
        (ComponentTypes::Get().Add<typename Bakers::Authoring>(), ...);
        (bakers_.push_back(RunBaker<Bakers>), ...);
    }

    void BakeScene();

    Registry& Output() const { return output_; }
    Entity EntityOf(const SceneObject& object);

private:
    template <class ConcreteBaker>
    static void RunBaker(SceneBaking& baking, const SceneObject& object)
    {
        if (const auto* authoring = object.GetComponent<typename ConcreteBaker::Authoring>())
            ConcreteBaker{{{baking, object}}}.Bake(*authoring);
    }

    void Place(const SceneObject& object, Entity entity);

    Registry& output_;
    std::vector<void (*)(SceneBaking&, const SceneObject&)> bakers_;
    std::map<const SceneObject*, Entity> entities_;
};

/// What every baker can do, whatever it bakes.
class BakerBase
{
public:
    BakerBase(SceneBaking& baking, const SceneObject& object) : baking_(baking), object_(object) {}

    /// The entity of the object being baked.
    Entity OwnEntity() const { return baking_.EntityOf(object_); }
    /// The object that the authoring's `field` refers to. Fails the bake if there is none.
    const SceneObject& Follow(Handle<SceneObject> reference, std::string_view field) const;
    Entity EntityOf(Handle<SceneObject> reference, std::string_view field) const
    {
        return baking_.EntityOf(Follow(reference, field));
    }

    Registry& Output() const { return baking_.Output(); }
    template <class T>
    void AddComponent(T component = {}) const
    {
        Output().Put(OwnEntity(), std::move(component));
    }

    /// Throws a DataError that names the object.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    SceneBaking& baking_;
    const SceneObject& object_;
};

/// Base of a struct whose `void Bake(const AuthoringComponent&)` gives an object's entity its components.
template <class AuthoringComponent>
struct Baker : BakerBase
{
    using Authoring = AuthoringComponent;
};

} // namespace engine::ecs
