#pragma once

#include <memory>

/// Base of a plain object that is created on first access and lasts until it is cleared.
template <class T>
class Singleton
{
public:
    virtual ~Singleton() = default;

    static T* Instance()
    {
        if (!InInstance)
            InInstance = std::make_unique<T>();
        return InInstance.get();
    }

    static bool IsValid() { return InInstance != nullptr; }
    /// Destroys the registered instance, which may be this one.
    virtual void Clear() { InInstance.reset(); }

private:
    static inline std::unique_ptr<T> InInstance;
};

/// Base of a plain object that someone else owns: the first one constructed is the instance.
template <class T>
class SingletonDontCreate
{
public:
    SingletonDontCreate()
    {
        if (!InInstance)
            InInstance = this;
    }

    virtual ~SingletonDontCreate()
    {
        if (InInstance == this)
            InInstance = nullptr;
    }

    static T* Instance() { return static_cast<T*>(InInstance); }
    static bool IsValid() { return InInstance != nullptr; }
    virtual void Clear() { InInstance = nullptr; }

private:
    static inline SingletonDontCreate* InInstance = nullptr;
};
