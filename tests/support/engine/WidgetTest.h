/*
 * Lets widget tests load a canvas from JSON and look up its objects by name. The constructor
 * registers the component types that LoadCanvas then relies on, and Named works on the first root
 * of the loaded scene.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DeveloperOnly.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/engine/SceneTest.h"

// Compares x and y only, to within 0.01 units, and prints the actual point when it fails.
MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ")";
    return glm::distance(engine::Vec2(arg), engine::Vec2(x, y)) < 0.01f;
}

/// A canvas on a screen of its reference size, where a unit is a pixel.
class WidgetTest : public SceneTest
{
protected:
    WidgetTest()
    {
        using namespace engine;
        screen.Size = Canvas::ReferenceSize;
        types.Add<Canvas, Rect, Image, Text, Slider, Button, FloatingJoystick, Motion, DeveloperOnly>();
        types.AddAs<PointerTarget>("Blocker");
    }

    void LoadCanvas(const std::string& children)
    {
        Load(R"({"Name": "Canvas", "Components": {"Canvas": {}}, "Children": [)" + children + "]}");
        Step();
    }

    // Call LoadCanvas first, and ask only for a name that exists: the result is dereferenced
    // unchecked.
    engine::SceneObject& Named(const std::string& name) { return *scene.Roots().front()->Find("/**/" + name); }
};
