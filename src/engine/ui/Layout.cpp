/*
 * Computes where widgets stand on the screen and walks them in drawing order. A frame is derived
 * from its parent's, down from the canvas: FrameOf climbs to the canvas for a single object, while
 * VisitTree passes frames down so that a full walk computes each once. Widgets on an object may
 * adjust its frame before its children see it. Nothing is cached between calls except the storage
 * for the sorted canvases.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Camera.h"
#include "engine/scene/Roster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace engine
{
namespace
{

using WidgetVisitor = FunctionRef<void(Widget&, const WidgetFrame&)>;

struct DrawingOrder
{
    /// With its place in the roster, which settles ties.
    std::vector<std::pair<const Canvas*, std::size_t>> Canvases;
};

Vec2 AnchorOf(const Rect* rect, const WidgetFrame& parent)
{
    return rect ? parent.Extent.At(rect->Anchor) : parent.Extent.Center();
}

Area ExtentOf(const Rect* rect, const WidgetFrame& parent)
{
    // As large as the parent and centred on the object's own origin.
    if (!rect)
        return {parent.Extent.Size() * -0.5f, parent.Extent.Size() * 0.5f};
    // Stretch adds a share of the parent: in a width of 1080, stretch 1 and size -80 give 1000. A
    // negative result becomes 0.
    Vec2 size = glm::max(rect->Size + rect->Stretch * parent.Extent.Size(), 0.0f);
    size.x = std::min(size.x, rect->MaxWidth.value_or(size.x));
    // Puts the pivot at the origin: a width of 200 with pivot 0.25 runs from -50 to 150.
    return {-rect->Pivot * size, (1.0f - rect->Pivot) * size};
}

template <class Action>
void ForEachWidget(const SceneObject& object, const Action& action)
{
    for (const auto& component : object.Components())
        if (auto* widget = component->IsRunning() ? dynamic_cast<Widget*>(component.get()) : nullptr)
            action(*widget);
}

WidgetFrame Adjusted(WidgetFrame frame, const SceneObject& object)
{
    // Each widget adjusts what those before it left.
    ForEachWidget(object, [&](const Widget& widget) { widget.Adjust(frame); });
    return frame;
}

WidgetFrame ChildFrame(const SceneObject& child, const WidgetFrame& parent)
{
    const Rect* rect = child.GetComponent<Rect>();
    const Quat rotation = child.LocalRotation();
    const Vec3 scale = child.LocalScale();
    // The columns are the child's turned and scaled x and y axes with their depth dropped, so a
    // tilt out of the plane shows as a narrowing.
    const glm::mat2 axes(Vec2(rotation * WorldRight) * scale.x, Vec2(rotation * WorldUp) * scale.y);
    const Vec2 origin = parent.ToScreen(AnchorOf(rect, parent) + Vec2(child.LocalPosition()));
    return Adjusted({origin, parent.Axes * axes, ExtentOf(rect, parent), parent.Alpha}, child);
}

WidgetFrame ParentFrame(const SceneObject& object)
{
    // Reached when the climb from an object finds no canvas up to the root.
    if (!object.Parent())
        throw std::logic_error(object.Path() + " is no canvas");
    return FrameOf(*object.Parent());
}

void VisitTree(const SceneObject& object, const WidgetFrame& frame, const WidgetVisitor& visit)
{
    // Leaves out the whole subtree, since the children's axes are products of these.
    if (frame.IsCollapsed())
        return;
    // An object's own widgets come before its children, which are thus painted over them.
    ForEachWidget(object, [&](Widget& widget) { visit(widget, frame); });
    // A nested canvas is skipped because it starts a tree of its own.
    for (const SceneObject* child : object.Children())
        if (child->IsActiveSelf() && !child->GetComponent<Canvas>())
            VisitTree(*child, ChildFrame(*child, frame), visit);
}

/// Rises towards the viewer.
float Nearness(const Canvas& canvas)
{
    if (!canvas.IsInWorld)
        return static_cast<float>(canvas.Order);
    const Handle<Camera> camera = Camera::Main();
    // Negated so that farther signs sort first: at distances 5 and 3 the values are -25 and -9.
    return camera ? -DistanceSquared(canvas.Object().Position(), camera->Object().Position()) : 0;
}

} // namespace

WidgetFrame FrameOf(const SceneObject& object)
{
    if (const Canvas* canvas = object.GetComponent<Canvas>())
        return Adjusted(canvas->Frame(), object);
    return ChildFrame(object, ParentFrame(object));
}

Vec2 ScreenPosition(const SceneObject& object)
{
    return FrameOf(object).Origin;
}

void SetScreenPosition(SceneObject& object, Vec2 screenPoint)
{
    const WidgetFrame parent = ParentFrame(object);
    // Undoes the origin step of ChildFrame, where the local position is counted from the anchor. A
    // collapsed parent can't be inverted, so the object then stays where it is.
    if (!parent.IsCollapsed())
        object.SetLocalPosition(Vec3(parent.ToLocal(screenPoint) - AnchorOf(object.GetComponent<Rect>(), parent), 0));
}

Area ScreenBoundsOf(const SceneObject& object)
{
    // Starts inside out so that the first corner replaces both ends. If no widget is visited it
    // stays so, with Min above Max.
    Area bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    VisitTree(object, FrameOf(object), [&](const Widget& /*widget*/, const WidgetFrame& frame) {
        const Area& extent = frame.Extent;
        // All four corners are needed, as a turned rectangle's extremes may lie at any of them.
        for (const Vec2& corner :
             {extent.Min, extent.Max, Vec2(extent.Min.x, extent.Max.y), Vec2(extent.Max.x, extent.Min.y)})
        {
            bounds.Min = glm::min(bounds.Min, frame.ToScreen(corner));
            bounds.Max = glm::max(bounds.Max, frame.ToScreen(corner));
        }
    });
    return bounds;
}

void VisitWidgets(const WidgetVisitor& visit)
{
    // The list belongs to the scene and is reused. A visitor must not start another walk, which
    // would clear the list this one is reading.
    auto& canvases = Scene::Get().Local<DrawingOrder>().Canvases;
    canvases.clear();
    for (const Canvas* canvas : Roster<Canvas>::All())
        canvases.emplace_back(canvas, canvases.size());
    std::ranges::sort(canvases, {}, [](const auto& entry) {
        // False sorts before true, so world canvases come first and lie under the screen ones. The
        // roster place is needed because this sort doesn't keep equal entries in order.
        return std::tuple(!entry.first->IsInWorld, Nearness(*entry.first), entry.second);
    });
    for (const auto& [canvas, place] : canvases)
        VisitTree(canvas->Object(), FrameOf(canvas->Object()), visit);
}

void PaintCanvases(Painter& painter)
{
    VisitWidgets([&](const Widget& widget, const WidgetFrame& frame) { widget.Paint(frame, painter); });
}

} // namespace engine
