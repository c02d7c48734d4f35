/*
 * Creates, finds and destroys scene objects and sends behaviours their callbacks. Each broadcast
 * goes through Send, which first starts waiting behaviours and then walks the started ones. A
 * destroyed object keeps its memory until EndFrame sweeps it out, so raw pointers to it stay
 * usable while callbacks run.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneBuilder.h"

#include <algorithm>

namespace engine
{
namespace
{

// Searches depth first. For "A/B", once A matches, B must be its direct child; if that fails and
// any depth is allowed, the whole path is tried again below A.
SceneObject* FindActive(std::span<SceneObject* const> candidates, std::string_view path, bool atAnyDepth)
{
    const std::size_t slash = path.find('/');
    for (SceneObject* object : candidates)
    {
        // Everything below an inactive object is inactive too, so the branch is skipped.
        if (!object->IsActiveInHierarchy())
            continue;
        SceneObject* found = nullptr;
        if (object->Name == path.substr(0, slash))
            found = slash == path.npos ? object : FindActive(object->Children(), path.substr(slash + 1), false);
        if (!found && atAnyDepth)
            found = FindActive(object->Children(), path, true);
        if (found)
            return found;
    }
    return nullptr;
}

} // namespace

Scene::~Scene()
{
    while (!roots_.empty())
        roots_.back()->DestroyNow();
}

void Scene::Load(const std::string& path)
{
    // Walks a copy, because DestroyNow erases the root from roots_.
    for (SceneObject* root : std::vector(roots_))
        if (!root->isKept_)
            root->DestroyNow();
    loadedPath_ = path;
    SceneBuilder::BuildScene(path);
}

SceneObject& Scene::Create(std::string name, SceneObject* parent)
{
    SceneObject& object = CreateDormant(parent);
    object.Name = std::move(name);
    object.RefreshActivation();
    return object;
}

SceneObject* Scene::FindObject(std::string_view nameOrPath) const
{
    const bool isRooted = nameOrPath.starts_with('/');
    return FindActive(roots_, nameOrPath.substr(isRooted ? 1 : 0), !isRooted);
}

std::optional<int> Scene::FindLayer(std::string_view name) const
{
    const auto* layer = std::ranges::find(LayerNames, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match one of them.
    if (name.empty() || layer == LayerNames.end())
        return std::nullopt;
    return static_cast<int>(layer - LayerNames.begin());
}

void Scene::StartBehaviours()
{
    // By index: starting one may bring others.
    for (std::size_t i = 0; i < unstarted_.size(); ++i)
    {
        Behaviour* behaviour = unstarted_[i].Get();
        if (!behaviour)
            continue;
        // A behaviour that is not running leaves the queue with isStarted_ still false, because
        // the exchange is reached only for a running one.
        behaviour->isAwaitingStart_ = false;
        if (!behaviour->IsRunning() || std::exchange(behaviour->isStarted_, true))
            continue;
        started_.push_back(behaviour);
        behaviour->Guarded([behaviour] { behaviour->OnStart(); });
    }
    unstarted_.clear();
}

template <class... Args>
void Scene::Send(void (Behaviour::*callback)(Args...), Args... args)
{
    StartBehaviours();
    for (std::size_t i = 0; i < started_.size(); ++i)
        if (Behaviour* behaviour = started_[i]; behaviour->IsRunning())
            behaviour->Guarded([&] { (behaviour->*callback)(args...); });
}

void Scene::Update()
{
    Send(&Behaviour::OnUpdate);
}

void Scene::LateUpdate()
{
    Send(&Behaviour::OnLateUpdate);
}

void Scene::EndFrame()
{
    // By index, because a callback run by DestroyNow may append further objects; those are counted
    // down in this same loop.
    for (std::size_t i = 0; i < doomed_.size(); ++i)
    {
        doomed_[i].SecondsLeft -= Time::Get().Delta();
        if (doomed_[i].Object && doomed_[i].SecondsLeft <= 0)
            doomed_[i].Object->DestroyNow();
    }
    // This also drops entries whose object was destroyed by other means before its delay ran out.
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.Object; });

    if (!std::exchange(hasRemains_, false))
        return;
    // Must come before objects_ is swept: that frees the components, and IsAlive would then read
    // freed memory.
    std::erase_if(started_, [](const Behaviour* behaviour) { return !behaviour->IsAlive(); });
    std::erase_if(objects_, [](const auto& object) { return !object->IsAlive(); });
}

void Scene::SendPause(bool isPaused)
{
    Send(&Behaviour::OnPause, isPaused);
}

void Scene::SendFocus(bool hasFocus)
{
    Send(&Behaviour::OnFocus, hasFocus);
}

void Scene::SendQuit()
{
    Send(&Behaviour::OnQuit);
}

SceneObject& Scene::CreateDormant(SceneObject* parent)
{
    SceneObject& object = *objects_.emplace_back(std::make_unique<SceneObject>());
    object.parent_ = parent;
    // Siblings picks the list by parent_, which must therefore be set already.
    object.Siblings().push_back(&object);
    return object;
}

} // namespace engine
