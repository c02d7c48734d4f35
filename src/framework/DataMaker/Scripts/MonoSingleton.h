#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/DataMaker/Scripts/DottedTypeName.h"

#include <mutex>

namespace OrvaneBase
{

/// Base of the framework's services: created on first access, and gone for good once the application is closing. A
/// duplicate destroys its own object.
template <class T>
class MonoSingleton : public engine::Behaviour
{
public:
    /// Only a root object can be kept.
    bool _dontDestroyOnLoad = true;

    /// Null while the application is closing.
    static T* Instance()
    {
        Statics& statics = Shared();
        if (statics.appIsClosing)
            return nullptr;
        const std::scoped_lock lock(statics._syncobj);
        if (!statics._instance)
            statics._instance = FindInScene();
        if (!statics._instance)
            statics._instance = &Create();
        return statics._instance.Get();
    }

protected:
    MonoSingleton() = default;

    /// Once, on the instance that registers itself.
    virtual void OnSingletonAwake() {}
    void OnQuit() override { Shared().appIsClosing = true; }

private:
    /// They belong to the scene, so the next game in the same process starts afresh.
    struct Statics
    {
        engine::Handle<T> _instance;
        std::recursive_mutex _syncobj;
        bool appIsClosing = false;
    };

    static Statics& Shared() { return engine::Scene::Get().Local<Statics>(); }

    static T* FindInScene()
    {
        const std::vector<T*> found = engine::Scene::Get().FindAll<T>();
        if (found.size() > 1)
            engine::Log::Error("There is more than one {} in the scene.", engine::TypeName<T>());
        return found.empty() ? nullptr : found.front();
    }

    static T& Create()
    {
        engine::Scene& scene = engine::Scene::Get();
        const std::string name = DottedTypeName<T>();
        engine::SceneObject* object = scene.FindObject(name);
        return (object ? *object : scene.Create(name)).template AddComponent<T>();
    }

    /// Instance() may have found this component before its turn to be created came; it is set up all the same.
    void OnCreate() final
    {
        Statics& statics = Shared();
        if (statics._instance && statics._instance.Get() != this)
        {
            Object().DestroyNow();
            return;
        }
        statics._instance = static_cast<T*>(this);
        if (!Object().Parent() && _dontDestroyOnLoad)
            Object().KeepAcrossSceneLoads();
        statics.appIsClosing = false;
        OnSingletonAwake();
    }

    void OnDestroy() final
    {
        Statics& statics = Shared();
        if (statics._instance.Get() != this)
            return;
        statics._instance = nullptr;
        statics.appIsClosing = true;
    }

    BOOST_DESCRIBE_CLASS(MonoSingleton, (), (_dontDestroyOnLoad), (), ())
};

} // namespace OrvaneBase
