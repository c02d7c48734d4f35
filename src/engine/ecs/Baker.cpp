/*
 * Runs the bakers over the whole scene, then places the resulting entities in a second pass.
 * Entities are made on demand by EntityOf, whose map gives an object the same entity whether its
 * own baker or another object's asks first. Place then adds the flags, the transform and the link
 * to the parent.
 */
#include "engine/ecs/Baker.h"

#include "engine/ecs/Transform.h"
#include "engine/scene/Scene.h"

#include <fmt/core.h>

namespace engine::ecs
{
namespace
{

// The marker may sit on the object or on any ancestor; the climb ends at a null parent.
bool IsTemplate(const SceneObject* object)
{
    return object && (object->GetComponent<EntityTemplates>() || IsTemplate(object->Parent()));
}

void ForEachObject(const FunctionRef<void(SceneObject&)>& visit)
{
    for (SceneObject* root : Scene::Get().Roots())
        root->Walk(Include::Inactive, visit);
}

} // namespace

SceneBaking::SceneBaking(Registry& output) : output_(output)
{
    ComponentTypes::Get().Add<EntityTemplates>();
}

void SceneBaking::BakeScene()
{
    ForEachObject([&](const SceneObject& object) {
        for (const auto runBaker : bakers_)
            runBaker(*this, object);
    });
    // Only now is it settled which parents are entities.
    ForEachObject([&](const SceneObject& object) {
        if (entities_.contains(&object))
            Place(object, EntityOf(object));
    });
}

Entity SceneBaking::EntityOf(const SceneObject& object)
{
    // A first request inserts a null entity, which is replaced at once.
    Entity& entity = entities_[&object];
    if (!entity)
        entity = output_.Create();
    return entity;
}

void SceneBaking::Place(const SceneObject& object, Entity entity)
{
    output_.SetEnabled(entity, object.IsActiveInHierarchy());
    if (IsTemplate(&object))
        output_.MarkAsTemplate(entity);

    // Only the direct parent counts. If it has no entity, the object's place in the world becomes
    // its local one, and it gets no Parent.
    if (!entities_.contains(object.Parent()))
    {
        output_.Put(entity, LocalTransform{object.Position(), object.WorldScale().x, object.Rotation()});
        return;
    }
    if (IsTemplate(&object))
        throw DataError(object.Path() + ": a template is copied as one entity, and can't have another below it");
    // As above, the scale comes from x alone; y and z have no effect.
    output_.Put(entity, LocalTransform{object.LocalPosition(), object.LocalScale().x, object.LocalRotation()});
    output_.Put(entity, Parent{EntityOf(*object.Parent())});
}

const SceneObject& BakerBase::Follow(Handle<SceneObject> reference, std::string_view field) const
{
    if (!reference)
        Fail(fmt::format("{} leads nowhere", field));
    return *reference;
}

void BakerBase::Fail(std::string_view problem) const
{
    throw DataError(fmt::format("{}: {}", object_.Path(), problem));
}

} // namespace engine::ecs
