#pragma once

#include "engine/core/Handle.h"

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace engine
{

class Component;

/// `co_await Wait{seconds}` goes on in the first later frame by which that much game time has passed.
struct Wait
{
    float Seconds = 0;
};

inline constexpr Wait NextFrame{};

/// Names a started routine; the zero value names none.
enum class RoutineId : std::uint64_t
{
};

/// The return type of a coroutine that a behaviour spreads over frames. Take its parameters by value.
class Routine
{
public:
    struct promise_type
    {
        float SecondsLeft = 0;
        std::exception_ptr Error;

        /// Coroutine frames come from a pool: effects start routines all through a fight.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Error = std::current_exception(); }
        std::suspend_always await_transform(Wait wait)
        {
            SecondsLeft = wait.Seconds;
            return {};
        }
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineRunner;

    explicit Routine(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

/// Keeps a scene's routines and resumes them in the order in which they were started.
class RoutineRunner
{
public:
    RoutineId Start(Component& owner, Routine routine);
    void Stop(const Component& owner, RoutineId id);
    void Step();

private:
    struct Entry
    {
        RoutineId Id;
        /// Null once the routine is stopped.
        Handle<Component> Owner;
        std::uint64_t StartFrame;
        Routine Body;
    };

    static void Resume(const Entry& entry);

    std::vector<Entry> entries_;
    std::uint64_t startedCount_ = 0;
};

} // namespace engine
