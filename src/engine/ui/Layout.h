#pragma once

#include "engine/core/FunctionRef.h"
#include "engine/ui/Widget.h"

/// Where the objects of canvases are. Nothing is cached, so every answer is true of the screen as it is now.
namespace engine
{

/// Of an object on a canvas, active or not.
WidgetFrame FrameOf(const SceneObject& object);
/// The screen point of the object's pivot.
Vec2 ScreenPosition(const SceneObject& object);
/// Sets the local position that puts the object's pivot at a screen point.
void SetScreenPosition(SceneObject& object, Vec2 screenPoint);
/// The upright screen rectangle round all that the widgets of the object and of its active children take up.
/// Empty, with Min above Max, where they take up nothing.
Area ScreenBoundsOf(const SceneObject& object);

/// Visits every running widget of every canvas in drawing order: parents before children, back to front.
void VisitWidgets(const FunctionRef<void(Widget&, const WidgetFrame&)>& visit);
void PaintCanvases(Painter& painter);

} // namespace engine
