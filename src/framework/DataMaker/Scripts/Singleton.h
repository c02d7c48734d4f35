/*
 * Makes one T on the first call to Instance and returns that same object afterwards. The lock is
 * held through construction, so two threads that call at once can't each make one.
 */
#pragma once

#include "engine/core/Reflection.h"

#include <fmt/core.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>

namespace OrvaneBase
{

/// Base of a plain object that nobody else can make: T's parameterless constructor must be protected.
template <class T>
class Singleton
{
public:
    static T* Instance()
    {
        const std::scoped_lock lock(_syncobj);
        if (!_instance)
            CreateInstance();
        return _instance.get();
    }

private:
    static void CreateInstance()
    {
        if (std::is_default_constructible_v<T>)
            throw std::logic_error(
                fmt::format("{} has at least one accesible ctor making it impossible to enforce singleton behaviour",
                            engine::TypeName<T>()));
        // A derived class may call T's protected constructor, which make_shared can't do on T
        // itself.
        struct Constructible : T
        {
        };
        _instance = std::make_shared<Constructible>();
    }

    static inline std::recursive_mutex _syncobj;
    static inline std::shared_ptr<T> _instance;
};

} // namespace OrvaneBase
