#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/FunctionRef.h"

#include <cstddef>
#include <memory>

namespace engine::ecs
{

struct JobSettings
{
    /// 0 for as many as the machine has.
    int Threads = 0;
    /// Items a worker takes at a time. A job of one batch runs inline: waking a thread would cost more than it saves.
    std::size_t BatchSize = 512;
};

/// Spreads a loop over worker threads.
class Jobs : public Ambient<Jobs>
{
public:
    explicit Jobs(JobSettings settings = {});
    ~Jobs();

    /// Calls `work(begin, end)` for batches that cover 0 to `count`, and returns when all are done. To come out the
    /// same with any number of threads, an item must not read what another item writes.
    void For(std::size_t count, const FunctionRef<void(std::size_t, std::size_t)>& work);

private:
    struct Workers;

    JobSettings settings_;
    /// Started by the first job that needs them.
    std::unique_ptr<Workers> workers_;
};

} // namespace engine::ecs
