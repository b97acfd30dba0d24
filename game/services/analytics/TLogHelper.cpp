// The analytics queue.
#include "game/services/analytics/TLogHelper.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/services/sdk/Ivrel.h"

namespace Quindle
{

void TLogHelper::Record(const std::string& path, const EventParams& dirc)
{
    m_names.push_back(path);
    m_params.push_back(dirc);
}

void TLogHelper::Record(std::string path, EventParams&& dirc)
{
    m_names.push_back(std::move(path));
    m_params.push_back(std::move(dirc));
}

void TLogHelper::Update()
{
    // At most one burst of calls into the SDK every two frames.
    if (engine::Time::FrameCount() % 2 != 0) return;
    Flush();
}

void TLogHelper::Flush()
{
    if (m_names.empty() || m_names.size() != m_params.size()) return;
    try
    {
        Ivrel::Usage& usage = Ivrel::Instance().GetUsage();
        // An event recorded by code that a hand-over sets off joins this same flush.
        for (std::size_t i = 0; i < m_names.size(); ++i)
            usage.record(m_names[i], m_params[i]);
    }
    catch (const std::exception& e)
    {
        // Nothing is dropped: the whole queue is offered again on the next even frame.
        engine::Log::Warning(std::string("analytics hand-over failed, kept for the next try: ") + e.what());
        return;
    }
    m_delivered += m_names.size();
    m_names.clear();
    m_params.clear();
}

} // namespace Quindle
