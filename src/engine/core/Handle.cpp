/*
 * Gives each living object a slot in one shared table, through which handles find it.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

namespace engine
{

std::vector<Referent::Slot> Referent::slots_(1);

Referent::Referent() : index_(slots_[0].NextFree)
{
    // No free slot is left, so the table grows.
    if (index_ == 0)
    {
        index_ = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[0].NextFree = slots_[index_].NextFree;
    slots_[index_].Occupant = this;
}

Referent::~Referent()
{
    Retire();
}

void Referent::Retire()
{
    if (index_ == 0)
        return;
    // The raised generation keeps old handles null even when the slot is reused.
    slots_[index_] = {nullptr, slots_[index_].Generation + 1, slots_[0].NextFree};
    slots_[0].NextFree = index_;
    index_ = 0;
}

void Referent::ThrowGone()
{
    throw std::logic_error("followed a reference that is unset or whose target is destroyed");
}

} // namespace engine
