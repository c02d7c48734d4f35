/*
 * Tests rays against the colliders in the roster and leaves trigger contacts to the scene's
 * TriggerContacts. CastRay and CastRayAll share ForEachHit, which filters by kind, layer and
 * bounds before the exact test; one keeps the nearest hit, the other gathers and sorts them all.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/TriggerContacts.h"
#include "engine/scene/Roster.h"

#include <algorithm>

namespace engine::Physics
{
namespace
{

template <class Visitor>
void ForEachHit(const Ray& ray, int layerMask, Visitor&& visit)
{
    // With unit length, distances along the ray are world lengths and compare directly with
    // Length.
    const Vec3 direction = NormalizedOrZero(ray.Direction);
    const Vec3 end = ray.Origin + direction * ray.Length;
    const Bounds span{glm::min(ray.Origin, end), glm::max(ray.Origin, end)};
    for (Collider* collider : Roster<Collider>::All())
    {
        // The shift binds before the and: mask 8 moved down by layer 3 leaves 1.
        const bool isOnLayer = (layerMask >> collider->Object().Layer & 1) != 0;
        if (collider->IsTrigger || !isOnLayer || !span.Overlaps(collider->WorldBounds()))
            continue;
        if (const std::optional<float> distance = collider->WorldShape().RayDistance(ray.Origin, direction, ray.Length))
            visit(RayHit{collider, ray.Origin + direction * *distance, *distance});
    }
}

} // namespace

int LayerMask(std::string_view layerName)
{
    const std::optional<int> layer = Scene::Get().FindLayer(layerName);
    return layer ? 1 << *layer : 0;
}

std::optional<RayHit> CastRay(const Ray& ray, int layerMask)
{
    std::optional<RayHit> nearest;
    ForEachHit(ray, layerMask, [&](const RayHit& hit) {
        // Of equally distant hits, the first in the roster stays.
        if (!nearest || hit.Distance < nearest->Distance)
            nearest = hit;
    });
    return nearest;
}

void CastRayAll(const Ray& ray, int layerMask, std::vector<RayHit>& hits)
{
    hits.clear();
    ForEachHit(ray, layerMask, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, {}, &RayHit::Distance);
}

void SendTriggerEvents()
{
    Scene::Get().Local<TriggerContacts>().SendEvents();
}

void ForgetContacts(SceneObject& object)
{
    object.Walk(Include::ActiveOnly, [](const SceneObject& part) {
        // Goes through all components, as an object may carry several colliders of different
        // kinds.
        for (const auto& component : part.Components())
            if (const auto* collider = dynamic_cast<const Collider*>(component.get()))
                Scene::Get().Local<TriggerContacts>().Forget(*collider);
    });
}

} // namespace engine::Physics
