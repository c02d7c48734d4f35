#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace engine
{

/// Remembers which tagged colliders are inside which triggers, and tells the behaviours when that changes.
class TriggerContacts
{
public:
    void SendEvents();
    /// Ends the collider's contacts without an exit.
    void Forget(const Collider& collider);

private:
    struct Contact
    {
        Handle<Collider> Trigger;
        Handle<Collider> Visitor;

        bool operator==(const Contact&) const = default;
    };

    void FindOverlaps();
    void SendExits();
    void SendEnters();

    std::vector<Contact> contacts_;
    // Scratch space of SendEvents.
    std::vector<Collider*> visitors_;
    std::vector<Contact> overlaps_;
    std::vector<Contact> earlier_;
};

} // namespace engine
