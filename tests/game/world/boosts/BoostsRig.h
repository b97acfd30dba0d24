// What the boosts' world scenarios share: the real start-up at a world level, played until the world runs
// and a rewarded advert is loaded, the local ads stand-in and a way to put the player somewhere.
#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../startup/StartupRig.h"
#include "engine/core/Transform.h"
#include "game/core/GameEntry.h"
#include "game/core/TimeTool.h"
#include "game/core/UIFormType.h"
#include "game/services/LocalServices.h"
#include "game/services/ServiceHub.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/TLogHelper.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/boosts/forms/PriceMultiplierDialog.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/Worker.h"
#include "game/world/player/Boss.h"
#include "sdk/ads/LocalAds.h"
#include "sdk/analytics/EventLog.h"

namespace boosts_test
{

// A returning player of a current version at world `level`, who has seen today's automatic VIP offer.
inline test::StartupSettings AtLevel(int level)
{
    test::StartupSettings s;
    const std::string n = std::to_string(level);
    s.strings.push_back({"UserProxy", "{\"Level\":" + n + ",\"MaxLevel\":" + n + "}"});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    s.strings.push_back(
        {"VipEntrenceMainFormShowTimeInterval", std::to_string(Quindle::TimeTool::GetNowSeconds())});
    return s;
}

// Runs the start-up until the world plays with its main form and an advert is ready to show.
inline bool ReachPlaying(test::StartupRig& rig)
{
    return rig.RunUntil(
        []
        {
            Quindle::GameManager* gm = Quindle::GameManager::Instance();
            return gm && gm->boss() && gm->gameState() == Quindle::GameState::Playing && gm->mainform &&
                   Quindle::CPAdManager::HasInstance() &&
                   Quindle::CPAdManager::Instance()->IsRewardedAdReady();
        },
        2400);
}

// `noInterstitials`: a player who bought no adverts (rewarded ones still play). The adverts' stand-in loads
// in real time, so on a slow machine an interstitial could come up during a long run and hold the game.
inline std::unique_ptr<test::StartupRig> StartAt(int level, bool noInterstitials = false)
{
    test::StartupSettings settings = AtLevel(level);
    if (noInterstitials) settings.ints.push_back({"AD_ISVIP_FLAG", 1});
    auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, settings);
    if (!ReachPlaying(*rig)) return nullptr;
    return rig;
}

inline bool AdvertReady(test::StartupRig& rig)
{
    return rig.RunUntil([] { return Quindle::CPAdManager::Instance()->IsRewardedAdReady(); }, 1200);
}

// Long waits for the boosts' timers in coarse frames of `dt` seconds (the timers count game time, and the
// sanitizer builds are slow): false when the condition still does not hold after `seconds`.
inline bool RunUntilCoarse(test::StartupRig& rig, const std::function<bool()>& condition, double seconds,
                           double dt = 0.25)
{
    for (double t = 0; t < seconds; t += dt)
    {
        if (condition()) return true;
        rig.Engine().Step(dt);
    }
    return condition();
}

// The price bonus dialog a new line opens with, while it is open.
inline Quindle::PriceMultiplierDialog* PriceBonus()
{
    framework::UIManager* ui = Quindle::GameEntry::UI();
    return ui ? dynamic_cast<Quindle::PriceMultiplierDialog*>(
                    Quindle::UIComponentExtend::GetUIForm(*ui, Quindle::UIFormType::PriceMultiplierDialog))
              : nullptr;
}

inline sdk::ads::LocalAds& Ads()
{
    return *dynamic_cast<sdk::ads::LocalAds*>(Quindle::ServiceHub::Ads());
}

// Puts the player, standing still, at a world position or at a point of the building's ground.
inline void PlaceAt(engine::Vector3 world)
{
    Quindle::Boss* boss = Quindle::GameManager::Instance()->boss();
    boss->SetVelocity({});
    boss->GetTransform().SetPosition(world);
}
inline void PlaceLocal(engine::Vector3 local)
{
    PlaceAt(Quindle::GameManager::Instance()->buildingRoot->TransformPoint(local));
}

// The belt's workers asleep now.
inline int Sleepers(const Quindle::ConveyorBelt& belt)
{
    int n = 0;
    for (const auto& w : belt.Workers())
        if (w && w->CurWorkerState() == Quindle::WorkerState::Sleeping) ++n;
    return n;
}

// Pays the floor's first price floor, which opens its first line, and takes the price bonus dialog that
// follows with its plain choice; false when the dialog never came.
inline bool OpenFirstLine(test::StartupRig& rig)
{
    PlaceLocal(Quindle::GameManager::Instance()->GetPriceFloorPoolTransform(1100)->LocalPos);
    if (!rig.RunUntil([] { return PriceBonus() != nullptr; }, 1200)) return false;
    rig.Frames(4 * 60);
    PriceBonus()->OnNorClick();
    return true;
}

// The analytics events of these names recorded so far in the run, in their order (each with its
// parameters).
inline std::vector<nlohmann::ordered_json> Recorded(const std::set<std::string>& names)
{
    Quindle::TLogHelper::Instance()->FlushNow();
    std::vector<nlohmann::ordered_json> out;
    Quindle::LocalServices* services = Quindle::LocalServices::Current();
    if (!services) return out;
    services->Log().Flush();
    std::ifstream in(services->Log().Path());
    for (std::string line; std::getline(in, line);)
    {
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(line, nullptr, false);
        if (!j.is_discarded() && names.count(j.value("event", ""))) out.push_back(std::move(j));
    }
    return out;
}

} // namespace boosts_test
