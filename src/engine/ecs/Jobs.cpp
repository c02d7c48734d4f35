/*
 * Runs a loop inline if it fits one batch or only one thread is set, and otherwise in a oneTBB
 * arena, which is kept for later calls.
 */
#include "engine/ecs/Jobs.h"

#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#ifdef CHECKING_RACES
#include <sanitizer/tsan_interface.h>
#endif

namespace engine::ecs
{
namespace
{

/// A hand-over between threads. oneTBB makes it happen; this only tells ThreadSanitizer, which can't see into oneTBB.
struct HandOver
{
#ifdef CHECKING_RACES
    void Give()
    {
        __tsan_release(this);
    }
    void Take()
    {
        __tsan_acquire(this);
    }
#else
    void Give() {}
    void Take() {}
#endif
};

} // namespace

struct Jobs::Workers : tbb::task_arena
{
    using task_arena::task_arena;
};

Jobs::Jobs(JobSettings settings) : settings_(settings) {}

// Defined here because unique_ptr needs the complete Workers to delete it.
Jobs::~Jobs() = default;

void Jobs::For(std::size_t count, const FunctionRef<void(std::size_t, std::size_t)>& work)
{
    if (count <= settings_.BatchSize || settings_.Threads == 1)
    {
        // A count of 0 ends up here too, so `work` must accept an empty range.
        work(0, count);
        return;
    }
    if (!workers_)
        workers_ =
            std::make_unique<Workers>(settings_.Threads > 0 ? settings_.Threads : tbb::info::default_concurrency());

    using Batch = tbb::blocked_range<std::size_t>;
    HandOver start;
    HandOver finish;
    start.Give();
    workers_->execute([&] {
        // A range is split only while it is longer than BatchSize: with 512, 513 items may become
        // batches of 256 and 257.
        tbb::parallel_for(Batch(0, count, settings_.BatchSize), [&](const Batch& batch) {
            start.Take();
            work(batch.begin(), batch.end());
            finish.Give();
        });
    });
    // Pairs with the Give of each batch, so what the batches wrote counts as visible to the
    // caller.
    finish.Take();
}

} // namespace engine::ecs
