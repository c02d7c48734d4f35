/*
 * Gathers helpers for scene objects: layer masks, activation, searches through the hierarchy,
 * render queues and the playing of effects and animations. Functions that take a handle test it
 * before use, while those that take a reference need a live object. The PlayAnimation overloads
 * pass through HasController first, since clips come from the controller; the one that changes the
 * controller then goes on to the one that plays by index.
 */
#include "base/Utility/GameUtility_Scene.h"

#include "base/Utility/GameUtility.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

using namespace engine;

namespace GameUtility
{
namespace
{

bool HasController(Handle<Animator> animator)
{
    return animator && animator->GetController();
}

} // namespace

bool Contains(int mask, const std::vector<int>& layers)
{
    // The empty list needs its own test, because all_of is true for an empty range.
    return !layers.empty() && std::ranges::all_of(layers, [mask](int layer) { return HasBit(mask, Bit(layer)); });
}

void Remove(int& mask, const std::vector<int>& layers)
{
    for (const int layer : layers)
        mask = SubBit(mask, Bit(layer));
}

int CombinationLayer(const std::vector<int>& layers)
{
    const auto& names = Scene::Get().LayerNames;
    int mask = 0;
    // The range test must stay in front, as it guards the index into the names. Layers that fail
    // either test are left out silently, so the mask can be 0.
    for (const int layer : layers)
        if (!OutOfRange(layer, names) && !names[layer].empty())
            mask = AddBit(mask, Bit(layer));
    return mask;
}

void SetLayer(Handle<SceneObject> go, int layer)
{
    if (go)
        go->Walk(Include::Inactive, [layer](SceneObject& object) { object.Layer = layer; });
}

bool IsActiveAndEnabled(Handle<Component> script)
{
    return script && script->IsEnabled() && script->Object().IsActiveInHierarchy();
}

void SetActive(Handle<SceneObject> mono, bool act)
{
    if (mono)
        mono->SetActive(act);
}

void SetActive(Handle<Component> mono, bool act)
{
    if (mono)
        mono->Object().SetActive(act);
}

void SetParentActive(Handle<SceneObject> mono, bool act)
{
    // A root has no parent, so SetActive gets a null handle and does nothing.
    if (mono)
        SetActive(mono->Parent(), act);
}

void SetParentActive(Handle<Component> mono, bool act)
{
    if (mono)
        SetParentActive(&mono->Object(), act);
}

std::string GetPathFromGameObject(const SceneObject& obj)
{
    return obj.Path();
}

SceneObject* GetGameObjectFromPath(std::string_view path)
{
    return Scene::Get().FindObject(path);
}

bool IsDirectLine(Handle<SceneObject> child, Handle<SceneObject> pivot)
{
    // The walk starts at the child itself, so an object is in direct line with itself. It ends at
    // null, so an absent pivot is never matched.
    for (const SceneObject* object = child.Get(); object; object = object->Parent())
        if (object == pivot.Get())
            return true;
    return false;
}

SceneObject* FindChild(const SceneObject& searchTransform, std::string_view name)
{
    // Each child is compared before its own descendants, and its whole branch before the next
    // sibling. A deeper match in an earlier branch therefore wins over a direct child further on.
    // The starting object is not compared.
    for (SceneObject* child : searchTransform.Children())
        if (SceneObject* found = child->Name == name ? child : FindChild(*child, name))
            return found;
    return nullptr;
}

bool IsOutofView(const SceneObject& obj, Vec3 offset)
{
    const Collider* collider = obj.GetComponent<Collider>();
    if (!collider || !Camera::Main())
        throw std::logic_error("a view test needs a main camera, and a collider on " + obj.Path());
    const Bounds box = collider->WorldBounds();
    return !Camera::Main()->ViewFrustum().Touches(Bounds{box.Min + offset, box.Max + offset});
}

void SetRenderInfo(Handle<SceneObject> obj, int renderQueue, bool update)
{
    if (!obj)
        return;
    std::optional<int> baseQueue;
    for (Renderer* renderer : obj->GetComponentsInChildren<Renderer>())
    {
        int& queue = renderer->GetMaterial().RenderQueue;
        // The first renderer's queue is kept before the next line overwrites it, and later
        // renderers leave it alone. With a target of 3000 and queues of 2000 and 2005, `update`
        // gives 3000 and 2995; without it both get 3000.
        baseQueue = baseQueue.value_or(queue);
        queue = renderQueue + (update ? *baseQueue - queue : 0);
        // This replaces the queue set above. A sorting order of 4 with a target of 3000 gives
        // 3004, and the order is reset to 0 so that the queue alone carries the offset.
        if (renderer->SortingOrder > 0)
            queue = renderQueue + std::exchange(renderer->SortingOrder, 0);
    }
}

float GetMaxParticleDuration(Handle<SceneObject> effect, bool isCheckInactive)
{
    if (!effect)
        return 0;
    const Include include = isCheckInactive ? Include::Inactive : Include::ActiveOnly;
    float longest = 0;
    // A particle system counts with its start delay plus its start lifetime.
    for (const ParticleSystem* particles : effect->GetComponentsInChildren<ParticleSystem>(include))
        longest = std::max(longest, particles->StartDelay() + particles->StartLifetime());
    for (Animator* animator : effect->GetComponentsInChildren<Animator>(include))
        if (HasController(animator))
            for (const AnimationClip& clip : animator->GetController()->Clips())
                longest = std::max(longest, clip.Length);
    return longest;
}

bool PlayAnimation(Handle<Animator> animator, const Asset<AnimatorController>& runtimeAniCtr, int clipIndex)
{
    // The animator must already have a controller; one without is not given its first here. Once
    // the new controller is set it stays, even if the index is past its last clip and the answer
    // is false.
    if (!HasController(animator) || !runtimeAniCtr)
        return false;
    animator->SetController(runtimeAniCtr);
    return PlayAnimation(animator, clipIndex, 0, 0);
}

bool PlayAnimation(Handle<Animator> animator, int clipIndex, float normalizedTime, int layerIndex)
{
    if (!HasController(animator))
        return false;
    // The controller is tested earlier, so a negative index throws only for an animator that could
    // play. An index past the end just gives false.
    if (clipIndex < 0)
        throw std::out_of_range("a clip index must not be negative");
    const auto clips = animator->GetController()->Clips();
    if (OutOfRange(clipIndex, clips))
        return false;
    animator->Play(clips[clipIndex].Name, layerIndex, normalizedTime);
    return true;
}

// The type of the second argument chooses the overload: 1 plays clip 1, while 1.0f replays the
// current state from that normalized time.
bool PlayAnimation(Handle<Animator> animator, float normalizedTime, int layerIndex)
{
    if (!HasController(animator))
        return false;
    animator->Play(animator->CurrentState(layerIndex).FullPathHash, layerIndex, normalizedTime);
    return true;
}

bool PlayAnimation(Handle<Animator> animator, std::string_view name, float normalizedTime, int layerIndex)
{
    if (!HasController(animator))
        return false;
    const auto lowerName = [](const AnimationClip& clip) { return Culture::Get().ToLower(clip.Name); };
    // The clips are held in a local because the iterator found in them is used until the end.
    const auto clips = animator->GetController()->Clips();
    const auto clip = std::ranges::find(clips, Culture::Get().ToLower(name), lowerName);
    if (clip == clips.end())
        return false;
    // Enabling waits until a clip is found, so a failed search leaves a disabled animator as it
    // was.
    animator->SetEnabled(true);
    animator->Play(clip->Name, layerIndex, normalizedTime);
    return true;
}

} // namespace GameUtility
