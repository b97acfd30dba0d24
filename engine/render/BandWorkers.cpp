// The band threads: they sleep between frames (a frame's bands are handed out once, so a helper costs
// nothing while the world is not drawn) and take bands one at a time until none is left.
#include "engine/render/BandWorkers.h"

#include <algorithm>

namespace engine::render
{

BandWorkers::BandWorkers(int helpers) : m_helpers(std::clamp(helpers, 0, 15)) {}

BandWorkers::~BandWorkers()
{
    Join();
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

int BandWorkers::ForThisMachine()
{
    const int threads = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(threads - 1, 0, 3);
}

void BandWorkers::Start(int count, Call call, const void* context)
{
    auto batch = std::make_shared<Batch>();
    batch->call = call;
    batch->context = context;
    batch->count = count;
    {
        std::lock_guard lock(m_mutex);
        while (static_cast<int>(m_threads.size()) < m_helpers)
            m_threads.emplace_back([this] { Helper(); });
        m_batch = std::move(batch);
        ++m_generation;
    }
    m_wake.notify_all();
}

void BandWorkers::Launch(int count, std::function<void(int)> job)
{
    Join();
    if (m_helpers == 0 || count <= 0) return;
    m_launched = std::move(job);
    Start(count, &CallJob<std::function<void(int)>>, &m_launched);
}

void BandWorkers::Join()
{
    if (!m_batch) return;
    Finish();
    m_launched = nullptr;
}

void BandWorkers::Finish()
{
    const std::shared_ptr<Batch> batch = m_batch;
    Work(*batch);
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [&] { return batch->done.load(std::memory_order_acquire) == batch->count; });
    m_batch.reset();
}

void BandWorkers::Work(Batch& batch)
{
    for (int i = batch.next.fetch_add(1, std::memory_order_relaxed); i < batch.count;
         i = batch.next.fetch_add(1, std::memory_order_relaxed))
    {
        batch.call(batch.context, i);
        if (batch.done.fetch_add(1, std::memory_order_acq_rel) + 1 == batch.count)
        {
            // Under the lock, so that the caller cannot miss it between its look and its wait.
            std::lock_guard lock(m_mutex);
            m_finished.notify_one();
        }
    }
}

void BandWorkers::Helper()
{
    std::uint64_t seen = 0;
    std::unique_lock lock(m_mutex);
    for (;;)
    {
        m_wake.wait(lock, [&] { return m_stop || (m_batch && m_generation != seen); });
        if (m_stop) return;
        seen = m_generation;
        const std::shared_ptr<Batch> batch = m_batch;
        lock.unlock();
        Work(*batch);
        lock.lock();
    }
}

} // namespace engine::render
