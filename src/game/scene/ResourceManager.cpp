/*
 * Lends out bullets, explosion effects and floating texts and takes them back, so that a run
 * reuses them. An effect or text moves from its idle queue to a showing list, together with the
 * routine that puts it back after ShowSeconds. When nothing is idle, the oldest showing item is
 * taken over and starts again. Entities have no such routine; whoever fetched one hands it back.
 * The effect of a fallen soldier is not pooled but created and destroyed each time.
 */
#include "game/scene/ResourceManager.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/scene/SoundManager.h"
#include "game/scene/UIManager.h"

#include <algorithm>

using namespace engine;

namespace
{

/// Of an explosion, a floating text and a fallen soldier alike.
constexpr float ShowSeconds = 2;
constexpr float LauncherEffectScale = 0.5f;

/// A text pops up large, shrinks too far and springs back.
float EventTextScale(float age)
{
    // The scale falls from 1.5 at age 0 through 1.175 at 0.2 s to 0.85 at 0.4 s, then rises
    // through 0.925 at 0.45 s to 1 at 0.5 s. The min holds it at 1 for the rest of the text's
    // life.
    constexpr float Largest = 1.5f;
    constexpr float Smallest = 0.85f;
    constexpr float ShrinkSeconds = 0.4f;
    constexpr float SpringSeconds = 0.1f;
    if (age < ShrinkSeconds)
        return glm::mix(Largest, Smallest, age / ShrinkSeconds);
    return glm::mix(Smallest, 1.0f, std::min((age - ShrinkSeconds) / SpringSeconds, 1.0f));
}

template <class T>
void Forget(std::vector<ResourceManager::Showing<T>>& showing, Handle<T> item)
{
    // An item that is not listed is no error: at the start the effects are pooled without ever
    // having shown.
    std::erase_if(showing, [item](const ResourceManager::Showing<T>& entry) { return entry.Item == item; });
}

} // namespace

void ResourceManager::OnCreate()
{
    // The kinds are counted up along the list, so the third template belongs to the kind two after
    // OneHandGun. A template left out or moved would shift the kinds of those behind it.
    int kind = static_cast<int>(WeaponDetailType::OneHandGun);
    for (const Template& weapon : PrefabDropWeapons)
        PrefabDropWeaponDictionary.Add(static_cast<WeaponDetailType>(kind++), weapon);
}

void ResourceManager::OnStart()
{
    // Pooling an effect for the first time takes the same path as its return, which also stops and
    // hides whatever the scene left running.
    for (const Handle<ParticleSystem> effect : ExplosionGunPoolEffects)
        PoolExplosionEffect(EffectType::ExplosionGun_Effect, effect);
    for (const Handle<ParticleSystem> effect : ExplosionLauncherPoolEffects)
        PoolExplosionEffect(EffectType::ExplosionLauncher_Effect, effect);
}

ecs::Entity ResourceManager::GetEffectEntity(EffectType type)
{
    Queue<ecs::Entity>* idle = EntityQueue(type);
    // A type that has no entity queue and a queue that has run dry give the same null entity.
    return idle && !idle->IsEmpty() ? idle->Pop() : ecs::Entity{};
}

void ResourceManager::PoolEffectEntity(ecs::Entity entity, EffectType type)
{
    if (Queue<ecs::Entity>* idle = EntityQueue(type))
        idle->Push(entity);
}

template <class T>
Handle<T> ResourceManager::Take(Queue<Handle<T>>& idle, std::vector<Showing<T>>& showing)
{
    // Whatever this returns is in neither the queue nor the list. The caller must list it again
    // with a new routine, or the pool loses it.
    if (!idle.IsEmpty())
        return idle.Pop();
    if (showing.empty())
        return nullptr;
    // This is a copy, because the erase below would leave a reference pointing at the next entry.
    const Showing<T> oldest = showing.front();
    showing.erase(showing.begin());
    // The old routine still waits to put the item back. Left running, it would hide the item in
    // the middle of its new show.
    StopRoutine(oldest.Routine);
    return oldest.Item;
}

void ResourceManager::PlayExplosionEffect(EffectType type, Vec3 pos, Quat rot, float size)
{
    const bool isGun = type == EffectType::ExplosionGun_Effect;
    if (!isGun)
        SoundManager::Instance()->OnPlaySFX(SfxType::Explosion);
    // The blast has sounded by now, so it is heard even when no effect is left to show.
    ResultEffect = Take(IdleEffects(type), ShowingEffects(type));
    if (!ResultEffect)
        return;

    SceneObject& object = ResultEffect->Object();
    // An effect that was taken over may still be playing elsewhere, so it is stopped and hidden
    // before it moves.
    ResultEffect->Stop();
    object.SetActive(false);
    // A launcher's blast of size 3 is shown at scale 1.5, a gun's hit of size 3 at scale 3.
    object.SetLocalScale(Vec3(isGun ? size : size * LauncherEffectScale));
    object.SetPose(pos, rot);
    object.SetActive(true);
    ResultEffect->Play();
    // New entries go to the back, which keeps the list oldest first, as Take expects.
    ShowingEffects(type).push_back({ResultEffect, StartRoutine(CoExplosionEffect(type, ResultEffect))});
}

void ResourceManager::PlayEventText(Vec3 worldPos, std::string_view value, Color color)
{
    ResultText = Take(PooledEventTextQueue, UsingEventTextList);
    if (!ResultText)
        return;
    UIManager::Instance()->PlaceOver(ResultText->Object(), worldPos);
    // The alpha given here does not last, since CoEventText sets its own on every frame.
    ResultText->Color = color;
    ResultText->SetValue(value);
    UsingEventTextList.push_back({ResultText, StartRoutine(CoEventText(ResultText))});
}

void ResourceManager::OnPlayPlayerUnitDie(Vec3 point, Quat rotate)
{
    SceneObject& effect = PrefabPlayerDie->Instantiate(&Object());
    effect.SetPose(point, rotate);
    effect.Destroy(ShowSeconds);
}

Queue<ecs::Entity>* ResourceManager::EntityQueue(EffectType type)
{
    switch (type)
    {
    case EffectType::BulletGun: return &PooledBulletGunQueue;
    case EffectType::BulletLauncher: return &PooledBulletLauncherQueue;
    case EffectType::ExplosionGun_Shape: return &PooledExplosionGunShapeQueue;
    case EffectType::ExplosionLauncher_Shape: return &PooledExplosionLauncherShapeQueue;
    default: return nullptr;
    }
}

Queue<Handle<ParticleSystem>>& ResourceManager::IdleEffects(EffectType type)
{
    // This test and the one in ShowingEffects must agree, or an effect would be listed with one
    // pool and returned to the other.
    return type == EffectType::ExplosionGun_Effect ? PooledExplosionGunEffectQueue : PooledExplosionLauncherEffectQueue;
}

std::vector<ResourceManager::Showing<ParticleSystem>>& ResourceManager::ShowingEffects(EffectType type)
{
    return type == EffectType::ExplosionGun_Effect ? UsingExplosionGunEffectList : UsingExplosionLauncherEffectList;
}

Routine ResourceManager::CoExplosionEffect(EffectType type, Handle<ParticleSystem> effect)
{
    co_await Wait{ShowSeconds};
    PoolExplosionEffect(type, effect);
}

Routine ResourceManager::CoEventText(Handle<Text> text)
{
    text->Object().SetActive(true);
    // The alpha falls evenly with age: 0.75 after half a second, 0.5 after one. Past ShowSeconds
    // the loop ends and the text goes back.
    for (float age = 0; age < ShowSeconds;)
    {
        text->Object().SetLocalScale(Vec3(EventTextScale(age)));
        text->Color.A = 1 - age / ShowSeconds;
        age += Time::Get().Delta();
        co_await NextFrame;
    }
    PoolText(text);
}

void ResourceManager::PoolExplosionEffect(EffectType type, Handle<ParticleSystem> effect)
{
    // Leaving the list comes before joining the queue, so an effect is not both showing and idle,
    // where it could be given out twice.
    Forget(ShowingEffects(type), effect);
    effect->Stop();
    effect->Object().SetActive(false);
    IdleEffects(type).Push(effect);
}

void ResourceManager::PoolText(Handle<Text> text)
{
    text->Object().SetActive(false);
    Forget(UsingEventTextList, text);
    PooledEventTextQueue.Push(text);
}
