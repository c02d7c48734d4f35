/*
 * Two parallel jobs write the animator's State and Speed, one for the living and one for the
 * corpses. Each reads State first and leaves an animation that is already set alone, so the values
 * are written once per change.
 */
#include "game/ECS_System/ZombieAnimationISystem.h"

#include "engine/animation/AnimationParameters.h"
#include "game/ECS_ComponentData/ZombieComponentData.h"

using namespace engine::ecs;

namespace
{

constexpr AnimationParameterHandle StateParam("State");
constexpr AnimationParameterHandle SpeedParam("Speed");

struct ZomibeAnimationJob
{
    void operator()(const ZombieComponent& zombie, const ZombieStatComponent& stat,
                    const AnimationParameterIndex& index, AnimationParameterBuffer& values) const
    {
        constexpr int Move = static_cast<int>(ZombieState::Move);
        // A zombie without health that still has its ZombieComponent is passed over, so that it is
        // not set walking again.
        if (!zombie.IsAlive() || StateParam.GetInt(index, values) == Move)
            return;
        StateParam.SetInt(index, values, Move);
        SpeedParam.SetFloat(index, values, stat.AnimationSpeed);
    }
};

struct ZombieDeadAnimationJob
{
    void operator()(const ZombieDeadComponent& corpse, const ZombieStatComponent& stat,
                    const AnimationParameterIndex& index, AnimationParameterBuffer& values) const
    {
        // Relies on the death states being numbered from Dead_1 up, with Move below them.
        // RandomDeadIndex has to be one of them, or the fall would be set anew at each update.
        const bool isFalling = StateParam.GetInt(index, values) >= static_cast<int>(ZombieState::Dead_1);
        if (isFalling || corpse.DeadAccumTime > corpse.DeadWaitTime)
            return;
        StateParam.SetInt(index, values, stat.RandomDeadIndex);
        SpeedParam.SetFloat(index, values, 1);
    }
};

} // namespace

void ZombieAnimationISystem::Update(World& world)
{
    world.ParallelEach<const ZombieComponent, const ZombieStatComponent, const AnimationParameterIndex,
                       AnimationParameterBuffer>(ZomibeAnimationJob{});
    world.ParallelEach<const ZombieDeadComponent, const ZombieStatComponent, const AnimationParameterIndex,
                       AnimationParameterBuffer>(ZombieDeadAnimationJob{});
}
