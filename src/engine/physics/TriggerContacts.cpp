/*
 * Pairs each trigger with the tagged colliders that overlap it, compares the pairs with the
 * contacts kept from the last pass, and calls OnTriggerExit and OnTriggerEnter for the
 * differences. The three steps run in a fixed order, as the exits need the fresh overlaps and the
 * enters need the copy of the old contacts that the exits make. Only contacts_ carries meaning
 * from one pass to the next.
 */
#include "engine/physics/TriggerContacts.h"

#include "engine/scene/Roster.h"

#include <algorithm>

namespace engine
{
namespace
{

using Callback = void (Behaviour::*)(SceneObject&);

void Tell(SceneObject& listener, SceneObject& other, Callback callback)
{
    // By index: a callback may add components.
    for (std::size_t i = 0; i < listener.Components().size() && other.IsAlive(); ++i)
        if (auto* behaviour = dynamic_cast<Behaviour*>(listener.Components()[i].get());
            behaviour && behaviour->IsRunning())
            behaviour->Guarded([&] { (behaviour->*callback)(other); });
}

void TellBoth(SceneObject& trigger, SceneObject& visitor, Callback callback)
{
    Tell(trigger, visitor, callback);
    Tell(visitor, trigger, callback);
}

bool IsRunning(Handle<Collider> collider)
{
    return collider && collider->IsRunning();
}

} // namespace

void TriggerContacts::SendEvents()
{
    FindOverlaps();
    SendExits();
    SendEnters();
}

void TriggerContacts::Forget(const Collider& collider)
{
    // Only contacts_ is touched, which is enough in the middle of a pass too: SendExits tells only
    // of contacts it can still erase from there.
    std::erase_if(contacts_, [&](const Contact& contact) {
        return contact.Trigger.Get() == &collider || contact.Visitor.Get() == &collider;
    });
}

void TriggerContacts::FindOverlaps()
{
    visitors_.clear();
    // A tagged trigger is a visitor as well, so two of them that overlap make two contacts, one
    // each way.
    for (Collider* collider : Roster<Collider>::All())
        if (!collider->Object().Tag.empty())
            visitors_.push_back(collider);

    overlaps_.clear();
    for (Collider* trigger : Roster<Collider>::All())
    {
        if (!trigger->IsTrigger)
            continue;
        const Bounds bounds = trigger->WorldBounds();
        // An object never visits its own trigger. The bounds are compared first, to spare most
        // pairs the exact test of the shapes.
        for (Collider* visitor : visitors_)
            if (&visitor->Object() != &trigger->Object() && bounds.Overlaps(visitor->WorldBounds()) &&
                trigger->WorldShape().Overlaps(visitor->WorldShape()))
                overlaps_.push_back({trigger, visitor});
    }
}

void TriggerContacts::SendExits()
{
    // Over a copy: any callback may make contacts forgotten, and those must then stay silent.
    earlier_ = contacts_;
    for (const Contact& contact : earlier_)
        if (std::ranges::count(overlaps_, contact) == 0 && std::erase(contacts_, contact) > 0)
            TellBoth(contact.Trigger->Object(), contact.Visitor->Object(), &Behaviour::OnTriggerExit);
}

void TriggerContacts::SendEnters()
{
    for (const Contact& overlap : overlaps_)
    {
        // Compared with the contacts from before the exits, so a pair forgotten during this pass
        // does not enter again within it. A callback may also have stopped a collider since the
        // overlaps were found.
        if (std::ranges::count(earlier_, overlap) > 0 || !IsRunning(overlap.Trigger) || !IsRunning(overlap.Visitor))
            continue;
        // Stored before the telling, so that a callback that leads to Forget finds the contact and
        // removes it.
        contacts_.push_back(overlap);
        TellBoth(overlap.Trigger->Object(), overlap.Visitor->Object(), &Behaviour::OnTriggerEnter);
    }
}

} // namespace engine
