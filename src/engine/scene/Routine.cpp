/*
 * Runs coroutines that wait across frames. Start resumes a new one at once, so it reaches its
 * first wait before Start returns; Step then counts the waits down and resumes what is due.
 * Entries are appended with rising ids and so stay sorted, which Stop's search and Step's early
 * exit rely on. Stop only clears the owner, and the end of Step erases the entry.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <algorithm>
#include <memory_resource>

namespace engine
{
namespace
{

std::pmr::memory_resource& FramePool()
{
    // Takes no lock, so routines must not be created or destroyed on two threads at once.
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
}

} // namespace

void* Routine::promise_type::operator new(std::size_t size)
{
    return FramePool().allocate(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size)
{
    FramePool().deallocate(frame, size);
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    std::swap(coroutine_, other.coroutine_);
    return *this;
}

Routine::~Routine()
{
    if (coroutine_)
        coroutine_.destroy();
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine)
{
    const RoutineId id{++startedCount_};
    Resume(entries_.emplace_back(Entry{id, &owner, Time::Get().Frame(), std::move(routine)}));
    return id;
}

void RoutineRunner::Stop(const Component& owner, RoutineId id)
{
    const auto entry = std::ranges::lower_bound(entries_, id, {}, &Entry::Id);
    if (entry != entries_.end() && entry->Id == id && entry->Owner.Get() == &owner)
        entry->Owner = nullptr;
}

void RoutineRunner::Step()
{
    // The loop ends at the first routine started this frame, since that one and those after it
    // have already run.
    const Time& time = Time::Get();
    // By index: a routine may start others.
    for (std::size_t i = 0; i < entries_.size() && entries_[i].StartFrame != time.Frame(); ++i)
    {
        const Entry& entry = entries_[i];
        if (!entry.Owner || entry.Body.coroutine_.done())
            continue;
        float& secondsLeft = entry.Body.coroutine_.promise().SecondsLeft;
        // A wait of 0.05 s with frames of 0.02 s leaves about 0.03, 0.01 and -0.01, so the third
        // step resumes it.
        secondsLeft -= time.Delta();
        if (secondsLeft <= 0)
            Resume(entry);
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.Owner || entry.Body.coroutine_.done(); });
}

void RoutineRunner::Resume(const Entry& entry)
{
    if (!entry.Owner)
        return;
    // A copy, because the entry moves when the routine starts another.
    const auto coroutine = entry.Body.coroutine_;
    entry.Owner->Guarded([coroutine] {
        coroutine.resume();
        if (coroutine.promise().Error)
            std::rethrow_exception(coroutine.promise().Error);
    });
}

} // namespace engine
