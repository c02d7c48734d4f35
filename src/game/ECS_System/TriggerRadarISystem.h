#pragma once

#include "engine/scene/Behaviour.h"

/// A marker that a scene object may carry. The radars themselves are entities: see PlayerUnitRadarISystem.
class TriggerRadarISystem : public engine::Behaviour
{
};
