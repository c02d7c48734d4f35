/*
 * Works out the frame from which a canvas's whole tree is laid out: where its origin is on the
 * screen, how many pixels a unit takes and how far it extends. Screen canvases derive it from the
 * screen's size, world canvases from the main camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Rect.h"

#include <algorithm>

namespace engine
{

float Canvas::PixelsPerUnit()
{
    // The smaller ratio makes both reference lengths fit: 1080 x 2400 pixels give min(1, 1.25) =
    // 1.
    const Vec2 fit = Screen::Get().Size / ReferenceSize;
    return std::min(fit.x, fit.y);
}

WidgetFrame Canvas::Frame() const
{
    if (IsInWorld)
        return WorldFrame();
    const Vec2 middle = Screen::Get().Size / 2.0f;
    const float scale = PixelsPerUnit();
    return {middle, glm::mat2(scale), {-middle / scale, middle / scale}};
}

WidgetFrame Canvas::WorldFrame() const
{
    static const WidgetFrame Unseen{{}, glm::mat2(0), {}};
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        return Unseen;
    const Vec3 place = Object().Position();
    const std::optional<Vec2> origin = camera->WorldToScreenPoint(place);
    // A point one world unit to the camera's right shows how many pixels a unit takes at this
    // distance.
    const std::optional<Vec2> oneRight = camera->WorldToScreenPoint(place + camera->Object().Right());
    if (!origin || !oneRight)
        return Unseen;

    WidgetFrame frame{*origin, glm::mat2(glm::distance(*origin, *oneRight) * Object().WorldScale().x), {}};
    if (const Rect* rect = Object().GetComponent<Rect>())
        frame.Extent = {-rect->Pivot * rect->Size, (1.0f - rect->Pivot) * rect->Size};

    // Children may stick out of the rectangle a little.
    const Vec2 reach = frame.Axes * frame.Extent.Size() * 2.0f;
    // Clamping changes the origin only if it lies beyond the margin of twice the sign's size.
    const bool isOffScreen = glm::clamp(*origin, -reach, Screen::Get().Size + reach) != *origin;
    return isOffScreen ? Unseen : frame;
}

void Canvas::OnEnable()
{
    // Layout visits the canvases in this roster.
    Roster<Canvas>::Join(*this);
}

void Canvas::OnDisable()
{
    Roster<Canvas>::Leave(*this);
}

} // namespace engine
