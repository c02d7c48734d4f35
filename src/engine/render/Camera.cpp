/*
 * Works out the view and projection from the object's place and the screen's aspect on each call,
 * and finds the main camera through a roster that cameras join and leave as they are enabled and
 * disabled.
 */
#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "engine/scene/Roster.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

constexpr float NarrowestAspect = 9.0f / 16;

} // namespace

Handle<Camera> Camera::Main()
{
    const auto cameras = Roster<Camera>::All();
    return cameras.empty() ? nullptr : cameras.back();
}

Mat4 Camera::ViewProjection() const
{
    const float aspect = Screen::Get().Aspect();
    // At an aspect of 9:32 this is 2: the view becomes twice as tall, and top * aspect stays what
    // it is at 9:16.
    const float widening = std::max(NarrowestAspect / aspect, 1.0f);
    const float top = NearPlane * std::tan(FieldOfView * RadiansPerDegree / 2) * widening;
    const Mat4 projection = glm::frustumLH_NO(-top * aspect, top * aspect, -top, top, NearPlane, FarPlane);
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

std::optional<Vec2> Camera::WorldToScreenPoint(Vec3 point) const
{
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    // For this projection w is the depth along the view, so this also keeps the division below
    // from zero and negative values.
    if (clip.w < NearPlane)
        return std::nullopt;
    return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen::Get().Size;
}

void Camera::OnEnable()
{
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable()
{
    Roster<Camera>::Leave(*this);
}

} // namespace engine
