#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <string_view>
#include <vector>

/// What is taken by handle may be absent: nothing happens then, and the answer is false, 0 or null.
namespace GameUtility
{

// Layers

/// Whether the mask holds every one of the layers, of which there must be at least one.
bool Contains(int mask, const std::vector<int>& layers);
void Remove(int& mask, const std::vector<int>& layers);
/// The mask of those of the layers that have a name.
int CombinationLayer(const std::vector<int>& layers);
/// Of the object and of everything below it.
void SetLayer(engine::Handle<engine::SceneObject> go, int layer);

// Objects

bool IsActiveAndEnabled(engine::Handle<engine::Component> script);
void SetActive(engine::Handle<engine::SceneObject> mono, bool act);
void SetActive(engine::Handle<engine::Component> mono, bool act);
void SetParentActive(engine::Handle<engine::SceneObject> mono, bool act);
void SetParentActive(engine::Handle<engine::Component> mono, bool act);

/// "/Root/Child/Leaf".
std::string GetPathFromGameObject(const engine::SceneObject& obj);
/// An active object, by such a path or by its name.
engine::SceneObject* GetGameObjectFromPath(std::string_view path);
/// Whether `pivot` is `child` or one of its ancestors.
bool IsDirectLine(engine::Handle<engine::SceneObject> child, engine::Handle<engine::SceneObject> pivot);
/// The first descendant of that name, depth first, active or not.
engine::SceneObject* FindChild(const engine::SceneObject& searchTransform, std::string_view name);

/// Whether the box around the object's collider, moved by `offset`, is wholly outside the main camera's view. Throws
/// without a collider or a camera.
bool IsOutofView(const engine::SceneObject& obj, engine::Vec3 offset);
/// Puts the active renderers at and below the object into a render queue. With `update`, each lands as far before it
/// as it was after the first renderer. A sorting order above 0 is turned into that many places after it.
void SetRenderInfo(engine::Handle<engine::SceneObject> obj, int renderQueue, bool update = true);
/// The seconds that the longest particle system or animation clip at or below the object plays.
float GetMaxParticleDuration(engine::Handle<engine::SceneObject> effect, bool isCheckInactive = true);

// Animation. Each says whether it started something, which takes an animator that has a controller.

/// Changes to another controller first.
bool PlayAnimation(engine::Handle<engine::Animator> animator,
                   const engine::Asset<engine::AnimatorController>& runtimeAniCtr, int clipIndex = 0);
/// A negative index throws std::out_of_range.
bool PlayAnimation(engine::Handle<engine::Animator> animator, int clipIndex = 0, float normalizedTime = 0,
                   int layerIndex = 0);
/// Plays the current state again.
bool PlayAnimation(engine::Handle<engine::Animator> animator, float normalizedTime, int layerIndex = 0);
/// The clip of this name in any letter case. Also enables the animator.
bool PlayAnimation(engine::Handle<engine::Animator> animator, std::string_view name, float normalizedTime = 0,
                   int layerIndex = 0);

} // namespace GameUtility
