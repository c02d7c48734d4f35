#pragma once

#include "engine/ecs/Entity.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace engine::ecs
{

/// Which entities have one type of component, and where in its dense array.
class PoolBase
{
public:
    virtual ~PoolBase() = default;

    std::span<const Entity> Entities() const { return entities_; }
    bool Has(Entity entity) const { return PlaceOf(entity) != Nowhere; }

    /// The last component moves into the gap.
    virtual void Remove(Entity entity) = 0;
    virtual void Copy(Entity from, Entity to) = 0;

protected:
    static constexpr int Nowhere = -1;

    int PlaceOf(Entity entity) const
    {
        const int place = static_cast<std::size_t>(entity.Index) < places_.size() ? places_[entity.Index] : Nowhere;
        return place != Nowhere && entities_[place] == entity ? place : Nowhere;
    }

    void Append(Entity entity);
    void MoveLastTo(int place);

private:
    std::vector<int> places_;
    std::vector<Entity> entities_;
};

/// Every component of type T, side by side. Adding or removing one may move the others of its type, and only those.
template <class T>
class Pool final : public PoolBase
{
public:
    T* Find(Entity entity)
    {
        const int place = PlaceOf(entity);
        return place == Nowhere ? nullptr : &values_[place];
    }

    /// The component of `Entities()[place]`.
    T& At(std::size_t place) { return values_[place]; }

    /// Adds the component, or overwrites it where it lies.
    T& Put(Entity entity, T value)
    {
        if (T* present = Find(entity))
            return *present = std::move(value);
        Append(entity);
        return values_.emplace_back(std::move(value));
    }

    void Remove(Entity entity) override
    {
        const int place = PlaceOf(entity);
        if (place == Nowhere)
            return;
        std::swap(values_[place], values_.back());
        values_.pop_back();
        MoveLastTo(place);
    }

    void Copy(Entity from, Entity to) override
    {
        if (const T* value = Find(from))
            Put(to, *value);
    }

private:
    std::vector<T> values_;
};

} // namespace engine::ecs
