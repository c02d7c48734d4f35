#include "app/Registration.h"

#include "engine/animation/Animator.h"
#include "engine/animation/BoneAttachment.h"
#include "engine/animation/EntityAnimator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentTypes.h"

void RegisterEngineComponents(engine::ComponentTypes& types)
{
    using namespace engine;
    types.Add<Camera, Lighting, MeshRenderer, ParticleSystem>();
    types.Add<Animator, BoneAttachment, EntityAnimator>();
}
