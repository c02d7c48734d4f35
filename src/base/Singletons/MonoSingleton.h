#pragma once

#include "base/Core/BaseMonoBehaviour.h"
#include "engine/scene/Scene.h"

/// The registration that every singleton behaviour is built on. It belongs to the scene, so the next game in the same
/// process starts without one.
template <class T>
class RegisteredInstance
{
public:
    /// The registered T, else the first active one in the scene, else null.
    static engine::Handle<T> Instance()
    {
        engine::Handle<T>& registered = InInstance();
        if (!registered)
            registered = engine::Scene::Get().FindFirst<T>();
        return registered;
    }

    static bool IsValid() { return Instance() != nullptr; }

protected:
    static engine::Handle<T>& InInstance() { return engine::Scene::Get().Local<Statics>().InInstance; }

    /// A duplicate is neither registered nor destroyed.
    void RegisterIfFirst()
    {
        if (!InInstance())
            InInstance() = static_cast<T*>(this);
    }

private:
    struct Statics
    {
        engine::Handle<T> InInstance;
    };
};

/// Base of the scene's managers, which are found and never created.
template <class T>
class MonoSingleton : public BaseMonoBehaviour, public RegisteredInstance<T>
{
protected:
    MonoSingleton() = default;

    void OnCreate() override { this->RegisterIfFirst(); }

    /// A duplicate clears the registration too; the next access searches again.
    void OnDestroy() override
    {
        this->InInstance() = nullptr;
        BaseMonoBehaviour::OnDestroy();
    }

    void ReleaseFields() override { ReleaseFieldsOf(static_cast<T&>(*this)); }
};

/// Base of the managers that outlive a scene load.
template <class T>
class MonoSingletonDontDestory : public engine::Behaviour, public RegisteredInstance<T>
{
protected:
    MonoSingletonDontDestory() = default;

    void OnCreate() override
    {
        this->RegisterIfFirst();
        this->InInstance()->Object().KeepAcrossSceneLoads();
    }

    void OnDestroy() override { this->InInstance() = nullptr; }
    void OnQuit() override { this->InInstance() = nullptr; }
};
