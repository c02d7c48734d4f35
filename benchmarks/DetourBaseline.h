#pragma once

#include "engine/ecs/Registry.h"
#include "engine/navigation/NavigationMesh.h"

#include <memory>

class dtCrowd;

/// The yardstick of the crowd and battle figures: DetourCrowd, with avoidance and separation on.
class DetourBaseline
{
public:
    /// With a twin of each agent in `registry`: the same place, radius and speed. `mesh` must outlive it.
    DetourBaseline(const engine::NavigationMesh& mesh, engine::ecs::Registry& registry);
    ~DetourBaseline();

    /// One fixed step toward `prey`. Returns the milliseconds of DetourCrowd's update alone.
    double Step(engine::Vec3 prey);

private:
    void Retarget(engine::Vec3 prey);

    std::unique_ptr<dtCrowd> crowd_;
    int stepNumber_ = 0;
};
