// The VIP offer's slot.
#include "game/meta/vip/VipSlot.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/core/UIFormType.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/UIComponentExtend.h"

namespace Quindle
{

namespace
{
int MaxLevel()
{
    const UserProxy* u = ProxyManager::GetUserProxy();
    return u ? u->MaxLevel() : 1;
}

int CurrentLevel()
{
    const UserProxy* u = ProxyManager::GetUserProxy();
    return u ? u->Level() : 1;
}

std::int64_t ReadSeconds(const std::string& text, bool& ok)
{
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    ok = ec == std::errc() && end == text.data() + text.size();
    return value;
}
} // namespace

struct VipSlotSpec
{
    static void Open(MainFormSlot& slot)
    {
        VipSlot* vip = slot.GetComponent<VipSlot>();
        if (!vip || vip->m_opened) return;
        vip->m_opened = true;
        VipSlot::OfferRule();
        if (MaxLevel() > 2 && ProxyManager::Settings().GetBool(VipSlot::VipEntranceKey)) slot.Show(true);
    }
};

MainFormSlotDesc VipSlot::Desc()
{
    MainFormSlotDesc desc;
    desc.name = SlotName;
    desc.place = MainFormPlace::Right;
    desc.row = 4;
    desc.icon = "crown";
    desc.label = TextId{54026};
    desc.top = engine::Color::FromBytes(255, 214, 90);
    desc.bottom = engine::Color::FromBytes(200, 120, 20);
    desc.startsHidden = true;
    desc.build = [](MainFormSlot& slot) { slot.GetGameObject().AddComponent<VipSlot>(); };
    desc.onOpen = &VipSlotSpec::Open;
    return desc;
}

void VipSlot::OfferRule()
{
    framework::SettingManager& settings = ProxyManager::Settings();
    const RecruitmentProxy* recruitment = ProxyManager::GetRecruitmentProxy();
    const bool noMega = !recruitment || recruitment->IAPMegaOverseerNum() < 1;
    const std::int64_t now = TimeTool::GetNowSeconds();
    if (noMega || IAPManager::HasRepurchaseOverseer() || !ABTestManager::HasOverseerRepurchase())
    {
        if (CPAdManager::isFullVip() || CurrentLevel() < 2) return;
        bool ok = false;
        const std::int64_t last = ReadSeconds(settings.GetString(VipIntervalKey, "0"), ok);
        const std::int64_t gap = settings.GetBool(VipEntranceKey) ? 21600 : 86400;
        if (!ok || now - last <= gap) return;
        UIComponentExtend::OpenIfBuilt(VipForm);
        settings.SetString(VipIntervalKey, std::to_string(now));
        return;
    }
    bool ok = false;
    const std::int64_t last = ReadSeconds(settings.GetString(RepurchaseIntervalKey, "0"), ok);
    if (!ok || now - last < 86401) return;
    // Once a day the owner of mega overseers is offered the pack that makes them faster.
    UIComponentExtend::OpenIfBuilt(UIFormType::OverseerRepurchaseDialog);
    settings.SetString(RepurchaseIntervalKey, std::to_string(now));
}

} // namespace Quindle
