#pragma once

#include "engine/core/Ambient.h"
#include "engine/ecs/CommandBuffer.h"
#include "engine/ecs/Registry.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine::ecs
{

class World;

/// A piece of the simulation that the world updates with its group.
class System
{
public:
    bool Enabled = true;

    virtual ~System() = default;
    virtual void Update(World& world) = 0;
};

/// The groups in the order of a frame. Within one, systems run in the order in which they were added.
enum class SystemGroup
{
    Initialization,
    /// Runs once for every World::FixedStep of game time: some frames several times, some not at all.
    FixedStep,
    Transform,
    Default,
};

/// The entities of the running game and the systems that move them.
class World : public Ambient<World>, public Registry
{
public:
    static constexpr float FixedStep = 1.0f / 60;

    template <class T, class... Args>
    T& AddSystem(SystemGroup group, Args&&... args)
    {
        systems_.push_back({group, TypeName<T>(), std::make_unique<T>(std::forward<Args>(args)...)});
        return static_cast<T&>(*systems_.back().Instance);
    }

    /// The first system of exactly this type, or null.
    template <class T>
    T* FindSystem() const
    {
        for (const Scheduled& system : systems_)
            if (System& instance = *system.Instance; typeid(instance) == typeid(T))
                return static_cast<T*>(&instance);
        return nullptr;
    }

    /// One frame of `seconds` game time. An error in a system is logged, and the others still run.
    void Update(float seconds);

    /// The fixed step inside its group, the frame's time elsewhere.
    float DeltaTime() const { return deltaTime_; }
    /// How far game time has run ahead of the last fixed step, from 0 to 1 of a step.
    float StepFraction() const { return static_cast<float>(unstepped_ / FixedStep); }
    /// How many fixed steps this frame has run: one at 60 frames a second, several below, none in some frames above.
    int StepsThisFrame() const { return stepsThisFrame_; }

    /// Played back when the running system's update ends.
    CommandBuffer& Commands() { return commands_; }
    /// Played back when the next frame's simulation begins.
    CommandBuffer& NextFrameCommands() { return nextFrameCommands_; }

private:
    struct Scheduled
    {
        SystemGroup Group;
        std::string_view Name;
        std::unique_ptr<System> Instance;
    };

    void Run(SystemGroup group, float seconds);

    std::vector<Scheduled> systems_;
    CommandBuffer commands_{*this};
    CommandBuffer nextFrameCommands_{*this};
    float deltaTime_ = 0;
    double unstepped_ = 0;
    int stepsThisFrame_ = 0;
};

} // namespace engine::ecs
