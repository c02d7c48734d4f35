#pragma once

#include "engine/scene/Scene.h"

namespace OrvaneBase
{

/// Base of a behaviour that registers itself and is neither searched for nor created. A duplicate destroys its own
/// object.
template <class T>
class SingletonDontDestroy : public engine::Behaviour
{
public:
    /// Null again once it is destroyed.
    static inline engine::Handle<T> Instance;

    /// Only a root object can be kept.
    bool m_DontDestroyOnLoad = true;

protected:
    /// Once, on the instance that registers itself.
    virtual void OnSingletonAwake() {}

private:
    void OnCreate() final
    {
        if (Instance)
        {
            Object().DestroyNow();
            return;
        }
        Instance = static_cast<T*>(this);
        if (!Object().Parent() && m_DontDestroyOnLoad)
            Object().KeepAcrossSceneLoads();
        OnSingletonAwake();
    }

    BOOST_DESCRIBE_CLASS(SingletonDontDestroy, (), (m_DontDestroyOnLoad), (), ())
};

} // namespace OrvaneBase
