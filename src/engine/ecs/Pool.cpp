/*
 * Keeps places_ (entity index to place) and entities_ (place to entity) in step with each other.
 */
#include "engine/ecs/Pool.h"

namespace engine::ecs
{

void PoolBase::Append(Entity entity)
{
    if (static_cast<std::size_t>(entity.Index) >= places_.size())
        places_.resize(entity.Index + 1, Nowhere);
    places_[entity.Index] = static_cast<int>(entities_.size());
    entities_.push_back(entity);
}

void PoolBase::MoveLastTo(int place)
{
    // The order matters when the last entity is the removed one: Nowhere must be written last.
    places_[entities_.back().Index] = place;
    places_[entities_[place].Index] = Nowhere;
    entities_[place] = entities_.back();
    entities_.pop_back();
}

} // namespace engine::ecs
