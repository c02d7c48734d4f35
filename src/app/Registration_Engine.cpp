/*
 * Adds the engine's own components to the table from which scene files are read, grouped by
 * rendering, animation, audio, interface, collision and navigation. Add takes just the types,
 * while AddAs is also given the name to register under. An engine component that a scene file is
 * to name needs a place in these lists.
 */
#include "app/Registration.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoneAttachment.h"
#include "engine/animation/EntityAnimator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavigationMover.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DeveloperOnly.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/Image.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void RegisterEngineComponents(engine::ComponentTypes& types)
{
    using namespace engine;
    types.Add<Camera, Lighting, MeshRenderer, ParticleSystem>();
    types.Add<Animator, BoneAttachment, EntityAnimator>();
    types.Add<AudioSource>();
    types.Add<Canvas, Rect, Image, Text, Slider, Button, Toggle, FloatingJoystick, Motion, DeveloperOnly>();
    // Scene files know this type as `Blocker`, so that text must stay the same as in them even if
    // the class is renamed.
    types.AddAs<PointerTarget>("Blocker");
    types.Add<BoxCollider, SphereCollider, CapsuleCollider>();
    types.Add<NavigationSurface, NavigationGround, NavigationBlocker, NavigationGate, NavigationMover>();
}
