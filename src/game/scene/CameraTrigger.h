#pragma once

#include "engine/scene/Behaviour.h"

/// A volume at a bend of the route that turns the squad, and with it the camera and the joystick's axes. Its object
/// must be active when the scene starts.
class CameraTrigger : public engine::Behaviour
{
public:
    int SectorNumber = 0;

    /// A turn that waits for its time is not made: the run has ended. One that has left its wait ends as it would.
    static void DropWaitingTurn();

protected:
    /// Only the squad turns, and only during a run.
    static bool CanTurn(const engine::SceneObject& other);
    /// Turns the squad at once, or, within 3 s of game time from the start of the last turn, once they have passed, so
    /// that the view never swings twice in quick succession however the squad crosses the lines. A later turn takes
    /// the place of one that waits, and a turn to where the view already heads calls it off.
    static void Turn(engine::SceneObject& squad, float yaw);
    static int PlayingSectorLevel();

    BOOST_DESCRIBE_CLASS(CameraTrigger, (), (SectorNumber), (), ())
};

/// A camera trigger with a heading for each side on which the squad can leave it.
class TwoWayCameraTrigger : public CameraTrigger
{
public:
    /// It is switched on or off once the run is past SectorNumber.
    bool IsUseCondition = false;
    /// Whether it is active from then on. Until then it is the opposite.
    bool isActiveMode = false;

    /// A run starts.
    void OnInit();
    /// The sector has changed.
    void OnEventCheck();
    void OnTriggerExit(engine::SceneObject& other) override;

private:
    virtual float YawFor(engine::Vec3 squadPosition) const = 0;

    BOOST_DESCRIBE_CLASS(TwoWayCameraTrigger, (CameraTrigger), (IsUseCondition, isActiveMode), (), ())
};
