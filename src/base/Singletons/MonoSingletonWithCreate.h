#pragma once

#include "base/Singletons/MonoSingleton.h"
#include "framework/DataMaker/Scripts/DottedTypeName.h"

/// Makes the singleton base `Base` create its T, on an object of its own, when the scene has none.
template <class T, class Base>
class CreatedOnDemand : public Base
{
public:
    static engine::Handle<T> Instance()
    {
        if (!Base::Instance())
        {
            engine::SceneObject& object =
                engine::Scene::Get().Create("Singleton of " + OrvaneBase::DottedTypeName<T>());
            T& created = object.AddComponent<T>();
            Base::InInstance() = &created;
            static_cast<CreatedOnDemand&>(created).LoadPrefab();
        }
        return Base::InInstance();
    }

    /// Neither searches nor creates.
    static bool IsValid() { return static_cast<bool>(Base::InInstance()); }

protected:
    /// Called on an instance that Instance() had to create.
    virtual void LoadPrefab() {}
};

template <class T>
class MonoSingletonWithCreate : public CreatedOnDemand<T, MonoSingleton<T>>
{
};

template <class T>
class MonoSingletonWithCreateDontDestory : public CreatedOnDemand<T, MonoSingletonDontDestory<T>>
{
    using Base = CreatedOnDemand<T, MonoSingletonDontDestory<T>>;

public:
    static bool IsValid() { return Base::IsValid() && !IsQuit(); }
    static bool IsQuit() { return engine::Scene::Get().Local<Statics>().IsQuit; }

protected:
    void OnQuit() override
    {
        Base::OnQuit();
        engine::Scene::Get().Local<Statics>().IsQuit = true;
    }

private:
    struct Statics
    {
        bool IsQuit = false;
    };
};
