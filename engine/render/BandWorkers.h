// A few threads that draw the bands of a frame side by side: the rows of a frame drawn on the CPU are split
// into bands that share no pixel, and each band is drawn whole, with every draw in the frame's order, by
// whichever thread takes it. The pixels are those of one thread drawing the bands in turn, however the bands
// fall to the threads.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::render
{

class BandWorkers
{
public:
    // `helpers` threads besides the caller; none runs every band on the caller. They start with the first
    // Run that has work for them.
    explicit BandWorkers(int helpers);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int Helpers() const { return m_helpers; }

    // Calls job(i) once for each i in [0, count), on the caller and the helpers, and returns when every call
    // has returned. The calls must write nothing that another of them reads or writes. `first` is called on
    // the caller while the helpers start (work only it may do), before it takes bands itself.
    template <typename Job> void Run(int count, Job&& job)
    {
        Run(count, std::forward<Job>(job), [] {});
    }
    template <typename Job, typename First> void Run(int count, Job&& job, First&& first)
    {
        Join();
        if (m_helpers == 0 || count <= 1)
        {
            first();
            for (int i = 0; i < count; ++i)
                job(i);
            return;
        }
        using Plain = std::remove_reference_t<Job>;
        Start(count, &CallJob<Plain>, &job);
        first();
        Finish();
    }

    // Hands job(i) for each i in [0, count) to the helpers alone and returns at once: work that may go on
    // beside the caller's own (reading ahead what a frame's bands will read). Whatever the calls read must
    // stay as it is until Join, which a Run or another Launch does first. With no helpers nothing is done.
    void Launch(int count, std::function<void(int)> job);
    // Takes the launched calls not begun yet and waits for the others; nothing when none is out.
    void Join();
    // Whether launched calls are out and not all of them have returned.
    bool Busy() const { return m_batch && m_batch->done.load(std::memory_order_acquire) < m_batch->count; }

    // The helpers worth having here: the processor's threads beside the one that draws, at most three (a
    // frame's bands cost little more than the memory they are read from and written to, which a few threads
    // fill).
    static int ForThisMachine();

private:
    using Call = void (*)(const void*, int);
    // One Run's bands. A helper that wakes after its Run has ended finds every band taken and touches
    // nothing else: the calls are made only while the Run waits for them.
    struct Batch
    {
        Call call = nullptr;
        const void* context = nullptr;
        int count = 0;
        std::atomic<int> next{0};
        std::atomic<int> done{0};
    };
    template <typename Plain> static void CallJob(const void* context, int i)
    {
        (*static_cast<Plain*>(const_cast<void*>(context)))(i);
    }
    std::function<void(int)> m_launched;
    void Start(int count, Call call, const void* context);
    // Takes bands with the helpers until none is left, and waits for the last.
    void Finish();
    void Work(Batch& batch);
    void Helper();

    const int m_helpers;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::shared_ptr<Batch> m_batch;
    std::uint64_t m_generation = 0;
    bool m_stop = false;
};

} // namespace engine::render
