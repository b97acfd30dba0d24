// The run report's account of the road a run took: every form opened, in order ("formsOpened"), the
// player's currencies once the save is in and at the end of the run ("currencies"), and the cash its
// transfers leave out, being whole units ("money").
#pragma once

#include <nlohmann/json.hpp>

#include "engine/text/Decimal.h"

namespace framework
{
class EventManager;
class GameEventArgs;
} // namespace framework

namespace Quindle
{

class RoadReport
{
public:
    // Listens to the forms that open and adds both sections to the run report.
    explicit RoadReport(framework::EventManager& events);
    ~RoadReport();
    RoadReport(const RoadReport&) = delete;
    RoadReport& operator=(const RoadReport&) = delete;

    // The player's cash, diamonds, tickets and match-3 lives and level now; null before the save is in.
    static nlohmann::json Currencies();

    const nlohmann::json& FormsOpened() const { return m_opened; }

private:
    void OnOpened(const void* sender, const framework::GameEventArgs& e);

    framework::EventManager& m_events;
    nlohmann::json m_opened = nlohmann::json::array();
    nlohmann::json m_before;
    engine::Decimal m_fractionBefore;
    int m_formsSection = 0;
    int m_currenciesSection = 0;
    int m_moneySection = 0;
};

} // namespace Quindle
