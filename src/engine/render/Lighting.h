#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine
{

/// Sun, sky and haze. A surface shows its colour times the sum of the sunlight and the ambient light that reach it.
struct Atmosphere
{
    /// The way the sunlight travels.
    Vec3 SunDirection{0.45f, -0.8f, 0.4f};
    Color SunLight{0.5f, 0.44f, 0.32f};
    /// The ambient light on surfaces that face up, and on those that face down.
    Color SkyLight{0.68f, 0.72f, 0.82f};
    Color GroundLight{0.56f, 0.54f, 0.64f};
    /// Level light from behind the camera, so that faces read well whichever way the view turns.
    Color FillLight{0.2f, 0.19f, 0.15f};

    Color ZenithColor{0.2f, 0.55f, 0.98f};
    /// Also the colour of the fog.
    Color HorizonColor{0.78f, 0.9f, 1};
    /// Depths from the camera at which the fog begins, and at which it hides everything.
    float FogStart = 70;
    float FogEnd = 250;

    /// Of the soft shadows under figures.
    Color ShadowColor{0.07f, 0.09f, 0.22f, 0.5f};

    BOOST_DESCRIBE_CLASS(Atmosphere, (),
                         (SunLight, SkyLight, GroundLight, FillLight, ZenithColor, HorizonColor, FogStart, FogEnd,
                          ShadowColor),
                         (), ())
};

/// Sets the scene's atmosphere. The sun shines along its object's z axis.
class Lighting : public Component, public Atmosphere
{
public:
    /// That of the lighting that was enabled last, or else a sunny day.
    static Atmosphere Current();

private:
    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(Lighting, (Atmosphere), (), (), ())
};

} // namespace engine
