#pragma once

#include "engine/core/Reflection.h"
#include "engine/core/TypeTable.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/Jobs.h"
#include "engine/ecs/Pool.h"

#include <cassert>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine::ecs
{

/// A component that is a growable array of Element.
template <class Element>
using Buffer = std::vector<Element>;

/// Finds one type of component by entity, on disabled entities and templates too. Unlike the registry itself it is
/// safe to use from jobs.
template <class T>
class Lookup
{
public:
    Lookup() = default;
    explicit Lookup(Pool<std::remove_const_t<T>>& pool) : pool_(&pool) {}

    bool Has(Entity entity) const { return pool_->Has(entity); }
    T* Find(Entity entity) const { return pool_->Find(entity); }

private:
    Pool<std::remove_const_t<T>>* pool_ = nullptr;
};

/// Entities and their components. A component is any copyable value, a tag an empty one.
class Registry
{
public:
    // Entities

    Entity Create();
    /// An enabled copy of `original` with all its components; not a template, even if that is one.
    Entity Instantiate(Entity original);
    /// Gives `target` a copy of every component of `original`.
    void CopyComponents(Entity original, Entity target);
    /// Does nothing for an entity that is gone.
    void Destroy(Entity entity);
    bool Exists(Entity entity) const;
    /// Every entity there is, disabled ones and templates included.
    std::vector<Entity> AllEntities() const;

    void SetEnabled(Entity entity, bool isEnabled);
    bool IsEnabled(Entity entity) const { return Exists(entity) && records_[entity.Index].IsEnabled; }
    /// A template exists only to be instantiated.
    void MarkAsTemplate(Entity entity);
    bool IsTemplate(Entity entity) const { return Exists(entity) && records_[entity.Index].IsTemplate; }

    // Components, on any entity

    /// Adds the component, or overwrites it in place.
    template <class T>
    T& Put(Entity entity, T value = {})
    {
        assert(Exists(entity));
        return PoolOf<T>().Put(entity, std::move(value));
    }

    template <class... Ts>
    void Remove(Entity entity)
    {
        (PoolOf<Ts>().Remove(entity), ...);
    }

    template <class T>
    T* Find(Entity entity)
    {
        return PoolOf<T>().Find(entity);
    }

    /// A component that the entity must have.
    template <class T>
    T& Require(Entity entity)
    {
        T* component = Find<T>(entity);
        if (!component)
            ThrowMissing(TypeName<T>());
        return *component;
    }

    template <class T>
    bool Has(Entity entity)
    {
        return PoolOf<T>().Has(entity);
    }

    template <class T>
    Lookup<T> LookupOf()
    {
        return Lookup<T>(PoolOf<T>());
    }

    // Queries, which pass over disabled entities and templates

    /// The first entity with a T, or the null entity.
    template <class T>
    Entity First()
    {
        for (const Entity entity : PoolOf<T>().Entities())
            if (IsQueried(entity))
                return entity;
        return {};
    }

    /// The one T, or null. It stays where it is for as long as it is the only one.
    template <class T>
    T* Singleton()
    {
        return Find<T>(First<T>());
    }

    /// The one T, put on an entity of its own if there is none yet.
    template <class T>
    T& EnsureSingleton()
    {
        T* singleton = Singleton<T>();
        return singleton ? *singleton : Put<T>(Create());
    }

    /// Calls `visit(entity, components...)`, or `visit(components...)`, for each entity with all of these, in the
    /// order of the leading type's array: name the rarest first. Leave adding and removing to a CommandBuffer.
    template <class Lead, class... Rest, class Visitor>
    void Each(Visitor&& visit)
    {
        Query<Lead, Rest...>(visit)(0, PoolOf<Lead>().Entities().size());
    }

    /// Each, spread over the worker threads. `visit` writes only the components that it is handed.
    template <class Lead, class... Rest, class Visitor>
    void ParallelEach(const Visitor& visit)
    {
        Jobs::Get().For(PoolOf<Lead>().Entities().size(), Query<Lead, Rest...>(visit));
    }

    template <class... Ts>
    int Count()
    {
        int count = 0;
        Each<Ts...>([&](Entity, const Ts&...) { ++count; });
        return count;
    }

private:
    struct Record
    {
        int Version = 0;
        bool IsAlive = false;
        bool IsEnabled = true;
        bool IsTemplate = false;
    };

    [[noreturn]] static void ThrowMissing(std::string_view type);

    bool IsQueried(Entity entity) const
    {
        const Record& record = records_[entity.Index];
        return record.IsEnabled && !record.IsTemplate;
    }

    template <class T>
    Pool<std::remove_const_t<T>>& PoolOf()
    {
        return pools_.Of<Pool<std::remove_const_t<T>>>();
    }

    /// A function that visits the matches in a range of the leading type's array.
    template <class Lead, class... Rest, class Visitor>
    auto Query(Visitor& visit)
    {
        const auto visitMatch = [&visit](Entity entity, Lead* lead, Rest*... rest) {
            if (!(... && rest))
                return;
            if constexpr (std::is_invocable_v<Visitor&, Entity, Lead&, Rest&...>)
                visit(entity, *lead, *rest...);
            else
                visit(*lead, *rest...);
        };
        return
            [this, visitMatch, lead = &PoolOf<Lead>(), ... rest = &PoolOf<Rest>()](std::size_t begin, std::size_t end) {
                for (std::size_t i = begin; i < end; ++i)
                    if (const Entity entity = lead->Entities()[i]; IsQueried(entity))
                        visitMatch(entity, &lead->At(i), rest->Find(entity)...);
            };
    }

    /// Place 0 is the null entity's.
    std::vector<Record> records_ = std::vector<Record>(1);
    std::vector<int> freeIndices_;
    TypeTable<PoolBase> pools_;
};

} // namespace engine::ecs
