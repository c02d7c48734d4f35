#pragma once

#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

#include <optional>

namespace engine
{

/// A perspective view along its object's z axis. It keeps nothing, so every answer follows a move at once.
class Camera : public Component
{
public:
    static constexpr float NearPlane = 1;
    static constexpr float FarPlane = 260;

    /// Vertical. On a screen narrower than 9:16 it widens, so that nothing is lost at the sides.
    float FieldOfView = 46;

    /// The camera that was enabled last, or null.
    static Handle<Camera> Main();

    Mat4 ViewProjection() const;
    Frustum ViewFrustum() const { return Frustum(ViewProjection()); }
    /// In pixels from the screen's lower left corner. None for a point that is not in front of the camera.
    std::optional<Vec2> WorldToScreenPoint(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Camera, (), (FieldOfView), (), ())
};

} // namespace engine
