/*
 * Walks through the trigger events of the physics step one by one and lets the component found on
 * the other entity decide what the touch means for a living zombie. Radars pick targets,
 * explosions, flames and through-mode bullets take health, other straight bullets stop, and
 * soldiers are bitten. The events share the zombies' health and the soldiers' flags, so an earlier
 * one can change what a later one does. Bites are gathered over the loop and then put the squad on
 * one cooldown.
 */
#include "game/ECS_System/TriggerISystem.h"

#include "engine/physics/PhysicsSystem.h"
#include "game/ECS_ComponentData/EffectComponentData.h"
#include "game/ECS_ComponentData/PlayerComponentData.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"

using namespace engine;
using namespace engine::ecs;

namespace
{

/// Goes through the events in order, on one thread: a zombie that one of them kills is dead for the rest.
struct TriggerEventJob
{
    Lookup<UnitActionComponent> UnitActionLookup;
    Lookup<UnitRadarComponent> UnitRadarLookup;
    Lookup<ZombieComponent> ZombieLookup;
    Lookup<EffectMoving> MovingLookup;
    Lookup<const ExplosionShape> ExplosionLookup;
    Lookup<const FlameThrowerComponent> FlameThrowerLookup;
    // Spreads a flame's damage over time: an Atk of 10 at a FireRate of 0.5 takes 20 a second, so
    // a step of 0.02 takes 0.4.
    float DeltaTime;

    /// Whether a soldier was bitten.
    bool operator()(const TriggerEvent& event) const
    {
        // The zombie has to be A of the event; a pair whose A has no ZombieComponent does nothing.
        ZombieComponent* zombie = ZombieLookup.Find(event.A);
        if (!zombie || !zombie->IsAlive())
            return false;
        if (UnitRadarComponent* radar = UnitRadarLookup.Find(event.B))
            Detect(*radar, event.A);
        else if (const ExplosionShape* shape = ExplosionLookup.Find(event.B))
            zombie->CurrentHP -= shape->Atk;
        else if (EffectMoving* bullet = MovingLookup.Find(event.B))
            Strike(*bullet, *zombie);
        else if (const FlameThrowerComponent* flame = FlameThrowerLookup.Find(event.B))
            zombie->CurrentHP -= flame->Atk * DeltaTime / flame->FireRate;
        else if (UnitActionComponent* soldier = UnitActionLookup.Find(event.B))
            return Bite(*soldier, *zombie);
        return false;
    }

    void Detect(UnitRadarComponent& radar, Entity zombie) const
    {
        UnitActionComponent* soldier = UnitActionLookup.Find(radar.PlayerUnit);
        if (radar.IsFineTarget || !soldier)
            return;
        soldier->TargetEntity = zombie;
        soldier->IsChangeTarget = true;
        // Later zombies in the same cycle can no longer take over the target, until
        // PlayerUnitRadarISystem clears the flag.
        radar.IsFineTarget = true;
    }

    // A straight bullet outside through mode is only stopped here and takes no health itself,
    // while a shell on an arc passes over the zombies on its way.
    static void Strike(EffectMoving& bullet, ZombieComponent& zombie)
    {
        if (bullet.IsThroughMode)
            zombie.CurrentHP -= bullet.Atk;
        else if (!bullet.IsArcBullet())
            bullet.IsStop = true;
    }

    static bool Bite(UnitActionComponent& soldier, const ZombieComponent& zombie)
    {
        // The exchange lets one bite through: other zombies that touch this soldier in the same
        // step find the flag already false.
        if (!std::exchange(soldier.IsTakeHitable, false))
            return false;
        soldier.IsTakeHit = true;
        soldier.TakeHitAccumTime = 0;
        soldier.TakeDamage = zombie.Atk;
        return true;
    }
};

} // namespace

void TriggerISystem::Update(World& world)
{
    const auto* physics = world.Singleton<PhysicsSimulation>();
    if (!physics)
        return;
    const TriggerEventJob resolve{world.LookupOf<UnitActionComponent>(),
                                  world.LookupOf<UnitRadarComponent>(),
                                  world.LookupOf<ZombieComponent>(),
                                  world.LookupOf<EffectMoving>(),
                                  world.LookupOf<const ExplosionShape>(),
                                  world.LookupOf<const FlameThrowerComponent>(),
                                  world.DeltaTime()};
    // Two soldiers can both be bitten in one step, as the squad's cooldown starts after the loop;
    // PlayerUnitControlSystem then counts the harder bite. The |= goes on resolving events after
    // the first bite, where || would skip them.
    bool isBitten = false;
    for (const TriggerEvent& event : physics->TriggerEvents)
        isBitten |= resolve(event);

    // The squad shares one cooldown, from the step of the bite, however many steps the frame has after it.
    if (isBitten)
        world.Each<UnitActionComponent>([](UnitActionComponent& unit) {
            unit.IsTakeHitable = false;
            unit.TakeHitAccumTime = 0;
        });
}
