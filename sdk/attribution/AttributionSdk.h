// The app-install attribution service: named in-app events, reported once each by the caller.
#pragma once

#include <string>

#include "sdk/analytics/EventLog.h"

namespace sdk::attribution
{

class IAttribution
{
public:
    virtual ~IAttribution() = default;
    virtual void TrackEvent(const std::string& name, const analytics::Params& values) = 0;
};

// The desktop build's attribution service: its events go to the analytics file.
class LocalAttribution final : public IAttribution
{
public:
    explicit LocalAttribution(analytics::EventLog& log) : m_log(log) {}
    void TrackEvent(const std::string& name, const analytics::Params& values) override
    {
        m_log.Append("attribution", name, values);
        ++m_events;
    }
    int Events() const { return m_events; }

private:
    analytics::EventLog& m_log;
    int m_events = 0;
};

} // namespace sdk::attribution
