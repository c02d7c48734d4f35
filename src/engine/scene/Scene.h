#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/TypeTable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

/// Owns every scene object and sends the behaviours their callbacks.
class Scene : public Ambient<Scene>
{
public:
    static constexpr int LayerCount = 32;

    /// Empty for a layer without a name.
    std::array<std::string, LayerCount> LayerNames{"Default"};

    Scene() = default;
    ~Scene();

    /// Replaces every object that is not kept across loads with those of a scene file.
    void Load(const std::string& path);
    const std::string& LoadedPath() const { return loadedPath_; }
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    std::span<SceneObject* const> Roots() const { return roots_; }
    /// An active object by its name, or by a path: from the roots if that starts with "/", else from anywhere.
    SceneObject* FindObject(std::string_view nameOrPath) const;
    std::optional<int> FindLayer(std::string_view name) const;

    /// Every T on an active object, in hierarchy order. A walk over the whole scene: not for every frame.
    template <class T>
    std::vector<T*> FindAll() const
    {
        std::vector<T*> found;
        for (SceneObject* root : roots_)
            for (T* component : root->GetComponentsInChildren<T>())
                found.push_back(component);
        return found;
    }

    template <class T>
    T* FindFirst() const
    {
        const std::vector<T*> found = FindAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// This scene's one T, made on first use: the place for what would otherwise be a static and leak into the next
    /// game of the same process. It outlives the objects.
    template <class T>
    T& Local()
    {
        return locals_.Of<LocalOf<T>>().Value;
    }

    // The steps of a frame, in their order.

    /// Starts the behaviours that have begun to run. Update and LateUpdate do so too.
    void StartBehaviours();
    void Update();
    void StepRoutines() { routines_.Step(); }
    void LateUpdate();
    /// Carries out the deferred destructions and frees what has been destroyed.
    void EndFrame();

    // News from the application, for every running behaviour.

    void SendPause(bool isPaused);
    void SendFocus(bool hasFocus);
    void SendQuit();

private:
    friend class Behaviour;
    friend class SceneBuilder;
    friend class SceneObject;

    struct LocalBase
    {
        virtual ~LocalBase() = default;
    };

    template <class T>
    struct LocalOf : LocalBase
    {
        T Value{};
    };

    struct Doomed
    {
        Handle<SceneObject> Object;
        float SecondsLeft;
    };

    /// An object that counts as inactive, and so gets no callbacks, until its activation is refreshed.
    SceneObject& CreateDormant(SceneObject* parent);
    template <class... Args>
    void Send(void (Behaviour::*callback)(Args...), Args... args);

    TypeTable<LocalBase> locals_;
    std::string loadedPath_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Handle<Behaviour>> unstarted_;
    std::vector<Behaviour*> started_;
    std::vector<Doomed> doomed_;
    RoutineRunner routines_;
    bool hasRemains_ = false;
};

} // namespace engine
