#pragma once

#include "engine/scene/Behaviour.h"

/// The gate into a sector. It sinks into the ground when the run gets there, and reports the squad coming through.
class GateController : public engine::Behaviour
{
public:
    /// The gate leads into the sector after this one: 0 is the way into sector 1.
    int SectorIndex = 0;
    /// The way through is along +z; otherwise along x.
    bool IsVerticalMode = false;
    /// The way through is along -x.
    bool IsLeftPassMode = false;
    /// Blocks the squad while it is active.
    engine::Handle<engine::SceneObject> PlayerObstacle;
    engine::Handle<engine::SceneObject> GateDoor;
    bool IsGateOpen = false;

    void OnGateSetting(bool isGateOpen);
    void OnTriggerExit(engine::SceneObject& other) override;

private:
    void OnStart() override { OnGateSetting(false); }

    /// Only the way into the sector being played wakes its boss; the gates behind it stay open but say nothing.
    bool LeadsIntoPlayedSector() const;
    bool IsBeyond(engine::Vec3 position) const;

    BOOST_DESCRIBE_CLASS(GateController, (), (SectorIndex, IsVerticalMode, IsLeftPassMode, PlayerObstacle, GateDoor),
                         (), ())
};
