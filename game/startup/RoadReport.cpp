// The forms a run opened and what the player held before and after.
#include "game/startup/RoadReport.h"

#include "engine/app/RunReport.h"
#include "engine/time/Time.h"
#include "framework/event/EventManager.h"
#include "framework/ui/UIFormEvents.h"
#include "game/core/ProxyManager.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

RoadReport::RoadReport(framework::EventManager& events) : m_events(events)
{
    m_events.Subscribe(framework::OpenUIFormSuccessEventArgs::EventId(), {this, &RoadReport::OnOpened});
    m_formsSection = engine::RunReport::AddSection("formsOpened", [this] { return m_opened; });
    m_currenciesSection = engine::RunReport::AddSection(
        "currencies",
        [this] {
            return nlohmann::json{{"before", m_before}, {"after", Currencies()}};
        });
    // The cash the run's transfers leave out, being whole units: the fractions of its cash moves since the
    // currencies' "before".
    m_moneySection = engine::RunReport::AddSection(
        "money",
        [this]
        {
            return nlohmann::json{
                {"unrecordedCash", (Rewards::UnrecordedCashFraction() - m_fractionBefore).ToString()}};
        });
}

RoadReport::~RoadReport()
{
    engine::RunReport::RemoveSection(m_formsSection);
    engine::RunReport::RemoveSection(m_currenciesSection);
    engine::RunReport::RemoveSection(m_moneySection);
    m_events.Unsubscribe(framework::OpenUIFormSuccessEventArgs::EventId(), {this, &RoadReport::OnOpened});
}

nlohmann::json RoadReport::Currencies()
{
    const UserProxy* user = ProxyManager::HasInstance() ? ProxyManager::Get<UserProxy>() : nullptr;
    const ItemProxy* items = user ? ProxyManager::Get<ItemProxy>() : nullptr;
    const auto* match3 = items ? ProxyManager::Get<Pombrel::Game::Common::ThreeMatchUserProxy>() : nullptr;
    // The match-3 proxy comes last: with it the whole save is in.
    if (!match3) return nullptr;
    return {{"cash", items->ItemDecimalCount(ItemProxy::CashId).ToString()},
            {"diamonds", user->Diamond()},
            {"tickets", user->VideoTicket()},
            {"lives", match3->LiveCount()},
            {"match3Level", Pombrel::Game::Common::PuzzleMatchManager::CurrentLevel()}};
}

void RoadReport::OnOpened(const void*, const framework::GameEventArgs& e)
{
    const auto& opened = static_cast<const framework::OpenUIFormSuccessEventArgs&>(e);
    auto* form = dynamic_cast<UGuiForm*>(opened.uiForm.Get());
    if (!form) return;
    // What the player held when the first form over a loaded save opened: the start of the road.
    if (m_before.is_null())
    {
        m_before = Currencies();
        m_fractionBefore = Rewards::UnrecordedCashFraction();
    }
    // "Assets/.../UI/LevelGoalDialog" or "LevelGoalDialog#10302": the form's name.
    std::string name = form->UIFormAssetName();
    name = name.substr(name.find_last_of('/') + 1);
    name = name.substr(0, name.find('#'));
    m_opened.push_back({{"id", form->UIType()}, {"name", name}, {"frame", engine::Time::FrameCount()}});
}

} // namespace Quindle
