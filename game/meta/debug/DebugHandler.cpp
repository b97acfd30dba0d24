// The testers' commands.
#include "game/meta/debug/DebugHandler.h"

#include <charconv>
#include <set>

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"
#include "engine/time/TimerService.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/datatables/DRProps.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/Rewards.h"
#include "game/economy/StoreProxy.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/debug/DebugTexts.h"
#include "game/meta/props/PropsProxy.h"
#include "game/ui/FPSHelper.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/CheckNetwalkDialog.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldSeat.h"
#include "game/world/lines/ClientOrder.h"
#include "game/world/player/Boss.h"

namespace Quindle
{

namespace
{
// Turns a command's name and the typed parameter into changes of the player, the world or the
// running process. OnSendCmd parses the field and passes an integer and a decimal to DoIntDebug,
// which finds the command by its name and returns the text for the tester. The switch goes its own
// way: SetRunFlag only stores the flag below, and EnableDebug changes once RequestConfig has
// copied it and told the listeners. SetRunFlag therefore has to come before RequestConfig.
bool s_runFlag = false;

// Accepts a text only when the whole of it is an integer in range. "-5" gives -5; "12.5" stops at
// the point and gives nothing, as do an empty text, a leading plus or space, and "3000000000",
// which does not fit an int.
std::optional<int> AsInt(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A tester's amount: credited when above 0, taken (as far as the player holds it) when below.
void Move(Currency currency, std::string_view row, const engine::Decimal& amount,
          const TransferSource& source)
{
    // Zero does neither. The sign picks the direction and TrySpend gets a positive amount: -50
    // spends 50. Give finds the balance by row and TrySpend by currency, so the caller must pass
    // two that belong together.
    if (amount > engine::Decimal(0))
        Rewards::Give(row, amount, source);
    else if (amount < engine::Decimal(0))
        Rewards::TrySpend(currency, -amount, source);
}
} // namespace

DebugHandler& DebugHandler::Instance()
{
    static DebugHandler handler;
    return handler;
}

void DebugHandler::SetRunFlag(bool on)
{
    s_runFlag = on;
}

void DebugHandler::RequestConfig()
{
    // Listeners hear of changes only; a second call with the same flag is silent.
    if (m_EnableDebug == s_runFlag) return;
    m_EnableDebug = s_runFlag;
    // The calls run over a copy, so a listener may add or remove listeners without upsetting the
    // loop. One removed during the round can still be called in it, and one added waits for the
    // next change.
    const auto listeners = m_listeners;
    for (const auto& [id, listener] : listeners)
        listener(m_EnableDebug);
}

// Ids count up and are not reused, so an old id cannot remove a later listener. The current value
// is not reported on joining; read EnableDebug for that.
int DebugHandler::AddSwitchListener(std::function<void(bool)> listener)
{
    const int id = m_nextListener++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

void DebugHandler::RemoveSwitchListener(int id)
{
    m_listeners.erase(id);
}

// Guards ShowUI, which opens a form with nothing but its id. The list is kept by hand, so a new
// form that relies on its opener's data has to be added here.
bool DebugHandler::NeedsData(int formId)
{
    // Each shows or pays what its opener hands it, or belongs to a road of the world or the levels.
    static const std::set<int> forms = {10000, 10003, 10004, 10005, 10006, 10011, 10012, 10013, 10014,
                                        10017, 10018, 10020, 10022, 10023, 10027, 10028, 10031, 10034,
                                        10036, 10037, 10041, 10043, 10048, 10079, 10080, 10081, 10084,
                                        10087, 10088, 10099, 10103, 10201, 10302, 10303, 10304, 10305,
                                        10308, 10314, 10323, 10399, 10996, 10997, 10998};
    return forms.count(formId) != 0;
}

// "250" arrives as 250 with a default decimal, "12.5" as 0 with 12.5, and an empty or unreadable
// field as 0 with a default decimal.
std::string DebugHandler::OnSendCmd(std::string_view cmd, std::string_view field)
{
    if (const std::optional<int> i = AsInt(field)) return DoIntDebug(cmd, *i, engine::Decimal());
    engine::Decimal d;
    if (!engine::Decimal::TryParse(std::string(field), d)) d = engine::Decimal();
    return DoIntDebug(cmd, 0, d);
}

std::string DebugHandler::DoIntDebug(std::string_view cmd, int param, const engine::Decimal& decimalParam)
{
    // Either may be null, for instance with no world standing; the commands that need them check
    // for themselves, so the rest still work.
    UserProxy* user = ProxyManager::Get<UserProxy>();
    World* gm = WorldSeat::Standing();
    if (cmd == "SetLevel")
    {
        if (!user || !gm) return GameText::Get(DebugTexts::NeedsWorld);
        if (param < 1) return GameText::Get(DebugTexts::Refused);
        // The level is stored first because none of the later steps is given it as a parameter.
        user->SetLevel(param);
        if (Boss* boss = gm->boss()) boss->ClearItems();
        gm->EnterNewLevel(true);
        ClientOrder::SetIsCilentOrderInit(false);
        user->CheckAndCreateOldSave();
        if (BuildingProxy* b = ProxyManager::Get<BuildingProxy>()) b->CheckAndCreateOldSave();
        if (CBeltLevelProxy* c = ProxyManager::Get<CBeltLevelProxy>()) c->CheckAndCreateOldSave();
        // Empty when start-up found no such link; the other saves are still made.
        if (TaskGuideOldSave) TaskGuideOldSave();
        if (StoreProxy* s = ProxyManager::Get<StoreProxy>()) s->CheckAndCreateOldSave();
        return {};
    }
    if (cmd == "AddCoin")
    {
        // A whole number wins; the decimal counts only when the integer is 0.
        const engine::Decimal amount = param != 0 ? engine::Decimal(param) : decimalParam;
        Move(Currency::Cash, Rewards::CashRow, amount, CoinTransferType::Undefine);
        return {};
    }
    if (cmd == "AddDiamond")
    {
        Move(Currency::Diamonds, Rewards::DiamondRow, param, DiamondTransferType::Undefine);
        return {};
    }
    if (cmd == "AddTicket")
    {
        Move(Currency::VideoTickets, Rewards::TicketRow, param, VideoTicketTransferType::Undefine);
        return {};
    }
    if (cmd == "ShowUI")
    {
        // A form that is not built is reported first. The panel's own id, 10998, is in the
        // NeedsData list and so is refused here.
        if (!UIComponentExtend::IsBuilt(param)) return GameText::Format(DebugTexts::NotInTheGame, param);
        if (NeedsData(param)) return GameText::Format(DebugTexts::NeedsData, param);
        UIComponentExtend::OpenIfBuilt(param);
        return {};
    }
    if (cmd == "显示FPS")
    {
        FPSHelper::Instance()->Init();
        return {};
    }
    if (cmd == "一键解锁")
    {
        BuildingProxy* buildings = ProxyManager::Get<BuildingProxy>();
        if (!buildings || !gm) return GameText::Get(DebugTexts::NeedsWorld);
        // Each unlock takes its entry off the list and may add the ones it opens; the floor is bounded.
        for (int guard = 0; !buildings->UnlockBuildings.empty() && guard < 1000; ++guard)
            gm->CreateUnlockBuilding(buildings->UnlockBuildings.front());
        // The world as unlocked is taken up afresh at the next start: the game ends a second later.
        if (engine::Engine* engine = engine::Engine::Current())
        {
            engine::TimerService::Options options;
            options.owner = gm;
            engine->Timers().Register(
                QuitAfterUnlockSeconds,
                []
                {
                    // The engine is looked up again because this runs a second later, when the
                    // earlier pointer may no longer hold.
                    if (engine::Engine* e = engine::Engine::Current()) e->RequestQuit();
                },
                options);
        }
        return GameText::Get(DebugTexts::QuitAfterUnlock);
    }
    // An empty or unreadable field arrives as 0 and so clears the stamp.
    if (cmd == "设置测试时间戳")
    {
        // Held for this process only; no request of the game ever carries it.
        if (param < 1)
            m_testTimestamp.reset();
        else
            m_testTimestamp = param;
        return {};
    }
    if (cmd == "复制Token信息") return GameText::Get(DebugTexts::TokenNeverShown);
    if (cmd == "增加道具")
    {
        const auto* table = ProxyManager::Table<DRProps>();
        // The parameter is a row id of the props table; an unknown id is turned down before
        // anything is added.
        const DRProps* row = table ? table->GetDataRow(param) : nullptr;
        PropsProxy* props = PropsProxy::Get();
        if (!row || !props) return GameText::Get(DebugTexts::NoSuchProp);
        props->AddProps(param);
        return GameText::Format(DebugTexts::PropAdded, row->Desc());
    }
    if (cmd == "设置三消等级")
    {
        // Zero or less, which includes an empty field, leaves the stored level as it was.
        if (param > 0) engine::Preferences::SetInt(NextLevelKey, param);
        return {};
    }
    // Not one of Cmds, so the panel's grid has no button for it.
    if (cmd == CheckNetworkCmd)
    {
        CheckNetwalkDialog::CheckNetwork();
        return {};
    }
    return {};
}

} // namespace Quindle
