// The background decoder: one thread, a queue of jobs held weakly, started with the first job.
#include "engine/render/ImageDecodeQueue.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

namespace engine::render
{

namespace detail
{

// m_mutex guards the queue and the stop flag, but not the jobs: a job's fields are the worker's
// from Push until m_done is set, then the holder's.
class ImageDecodeWorker
{
public:
    ~ImageDecodeWorker() { Stop(); }

    void Push(const ImageDecodeJobPtr& job)
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(job);
        // Not joinable before the first job and again after Stop, so this both starts and restarts
        // the thread. The new thread waits for m_mutex until Push returns.
        if (!m_thread.joinable())
        {
            m_stop = false;
            m_thread = std::thread([this] { Run(); });
        }
        m_wake.notify_one();
    }

    // The running job has already left the queue and is not counted; abandoned jobs are, until the
    // worker reaches them.
    std::size_t Pending()
    {
        std::lock_guard lock(m_mutex);
        return m_jobs.size();
    }

    // Jobs dropped here never become Done.
    void Stop()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
            m_jobs.clear();
            m_wake.notify_one();
        }
        // Joined outside the lock, because Run needs m_mutex to wake and see m_stop; holding it
        // here would deadlock.
        if (m_thread.joinable()) m_thread.join();
    }

private:
    void Run()
    {
        for (;;)
        {
            ImageDecodeJobPtr job;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
                if (m_stop) return;
                // The strong pointer keeps the job alive through its decode even if every holder
                // lets go meanwhile. It is null when they already have.
                job = m_jobs.front().lock();
                m_jobs.pop_front();
            }
            if (!job) continue;
            job->m_ok = RunJob(*job);
            // Must come last: this release store pairs with the acquire in Done(), so whoever sees
            // true also sees the picture, error and m_ok written before it.
            job->m_done.store(true, std::memory_order_release);
        }
    }

    static bool RunJob(ImageDecodeJob& job)
    {
        if (!job.m_path.empty())
        {
            std::error_code ec;
            const std::uintmax_t size = std::filesystem::file_size(job.m_path, ec);
            if (ec)
            {
                job.m_error = "cannot read image '" + job.m_path + "': " + ec.message();
                return false;
            }
            if (size > job.m_maxFileBytes)
            {
                job.m_error =
                    "refused image '" + job.m_path + "': a file of " + std::to_string(size) + " bytes";
                return false;
            }
            std::ifstream in(job.m_path, std::ios::binary);
            job.m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // A file that could not be opened has failbit set without eofbit.
            if (!in.eof() && in.fail())
            {
                job.m_error = "cannot read image '" + job.m_path + "'";
                return false;
            }
        }
        return Image::Decode(job.m_bytes, job.m_name, job.m_image, &job.m_error, job.m_limits);
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    // Weak, so that waiting in the queue does not keep an abandoned job and its bytes alive.
    std::deque<std::weak_ptr<ImageDecodeJob>> m_jobs;
    std::thread m_thread;
    bool m_stop = false;
};

} // namespace detail

namespace
{
detail::ImageDecodeWorker& Worker()
{
    static detail::ImageDecodeWorker worker;
    return worker;
}
} // namespace

ImageDecodeJobPtr ImageDecodeQueue::Decode(std::vector<std::uint8_t> bytes, std::string name,
                                           const ImageLimits& limits)
{
    auto job = std::make_shared<ImageDecodeJob>();
    job->m_bytes = std::move(bytes);
    job->m_name = std::move(name);
    job->m_limits = limits;
    Worker().Push(job);
    return job;
}

ImageDecodeJobPtr ImageDecodeQueue::DecodeFile(std::string path, std::uint64_t maxBytes,
                                               const ImageLimits& limits)
{
    auto job = std::make_shared<ImageDecodeJob>();
    // Copied before the move on the next line empties `path`.
    job->m_name = path;
    job->m_path = std::move(path);
    job->m_maxFileBytes = maxBytes;
    job->m_limits = limits;
    Worker().Push(job);
    return job;
}

std::size_t ImageDecodeQueue::Pending()
{
    return Worker().Pending();
}

void ImageDecodeQueue::Shutdown()
{
    Worker().Stop();
}

} // namespace engine::render
