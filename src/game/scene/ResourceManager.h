#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Queue.h"
#include "engine/ecs/Entity.h"
#include "engine/scene/Template.h"
#include "game/Data/GameEnums.h"

#include <string_view>
#include <vector>

namespace engine
{
class ParticleSystem;
class Text;
} // namespace engine

/// Keeps what a run reuses: bullets and explosion shapes, explosion effects, floating texts, and the templates of
/// drops. When the effects or texts run out, the oldest that shows is taken over.
class ResourceManager : public MonoSingleton<ResourceManager>
{
public:
    /// A pooled thing that is showing, and the routine that will put it back.
    template <class T>
    struct Showing
    {
        engine::Handle<T> Item;
        engine::RoutineId Routine;
    };

    // Set in the scene

    engine::Template PrefabPlusUnit;
    engine::Template PrefabDropItemBox;
    engine::Template PrefabPlayerDie;
    /// In the order of WeaponDetailType, from OneHandGun.
    std::vector<engine::Template> PrefabDropWeapons;
    std::vector<engine::Handle<engine::ParticleSystem>> ExplosionGunPoolEffects;
    std::vector<engine::Handle<engine::ParticleSystem>> ExplosionLauncherPoolEffects;

    engine::OrderedMap<WeaponDetailType, engine::Template> PrefabDropWeaponDictionary;

    // What is idle, the longest first. The screens hand in the texts.

    engine::Queue<engine::ecs::Entity> PooledBulletGunQueue;
    engine::Queue<engine::ecs::Entity> PooledBulletLauncherQueue;
    engine::Queue<engine::ecs::Entity> PooledExplosionGunShapeQueue;
    engine::Queue<engine::ecs::Entity> PooledExplosionLauncherShapeQueue;
    engine::Queue<engine::Handle<engine::ParticleSystem>> PooledExplosionGunEffectQueue;
    engine::Queue<engine::Handle<engine::ParticleSystem>> PooledExplosionLauncherEffectQueue;
    engine::Queue<engine::Handle<engine::Text>> PooledEventTextQueue;

    // What is showing, the oldest first

    std::vector<Showing<engine::ParticleSystem>> UsingExplosionGunEffectList;
    std::vector<Showing<engine::ParticleSystem>> UsingExplosionLauncherEffectList;
    std::vector<Showing<engine::Text>> UsingEventTextList;

    /// An idle bullet or explosion shape, for the caller to enable. The null entity when there is none.
    engine::ecs::Entity GetEffectEntity(EffectType type);
    /// Takes back a bullet or an explosion shape that the caller has disabled. Other types are not kept.
    void PoolEffectEntity(engine::ecs::Entity entity, EffectType type);

    /// A gun's hit for ExplosionGun_Effect; for any other type a launcher's blast, with its sound.
    void PlayExplosionEffect(EffectType type, engine::Vec3 pos, engine::Quat rot, float size);
    /// A text that pops up over a place in the world, and fades.
    void PlayEventText(engine::Vec3 worldPos, std::string_view value, engine::Color color);
    void OnPlayPlayerUnitDie(engine::Vec3 point, engine::Quat rotate);

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Queue<engine::ecs::Entity>* EntityQueue(EffectType type);
    engine::Queue<engine::Handle<engine::ParticleSystem>>& IdleEffects(EffectType type);
    std::vector<Showing<engine::ParticleSystem>>& ShowingEffects(EffectType type);
    /// Null when the pool has nothing at all.
    template <class T>
    engine::Handle<T> Take(engine::Queue<engine::Handle<T>>& idle, std::vector<Showing<T>>& showing);

    engine::Routine CoExplosionEffect(EffectType type, engine::Handle<engine::ParticleSystem> effect);
    engine::Routine CoEventText(engine::Handle<engine::Text> text);
    void PoolExplosionEffect(EffectType type, engine::Handle<engine::ParticleSystem> effect);
    void PoolText(engine::Handle<engine::Text> text);

    /// What the latest request was given.
    engine::Handle<engine::ParticleSystem> ResultEffect;
    engine::Handle<engine::Text> ResultText;

    BOOST_DESCRIBE_CLASS(ResourceManager, (),
                         (PrefabPlusUnit, PrefabDropItemBox, PrefabPlayerDie, PrefabDropWeapons,
                          ExplosionGunPoolEffects, ExplosionLauncherPoolEffects),
                         (), ())
};
