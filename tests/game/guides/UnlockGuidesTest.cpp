// The guides that answer the first floors' pads: which pad of which floor starts which guide (read against
// the shipped layouts), and what each shows in the world: the second floor's line, client order, car and
// seats to the restaurant's upgrade pad, the third floor's line and rank button, and how the car step ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "../startup/StartupRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/BuildingProxy.h"
#include "game/guides/newuser/GuideType.h"
#include "game/guides/newuser/NewUserGuideManager.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/services/ABTestManager.h"
#include "game/services/LocalServices.h"
#include "game/services/analytics/TLogHelper.h"
#include "game/services/forms/ScoreGuideUI.h"
#include "game/ui/MainFormSlots.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/level/GameManager.h"
#include "game/world/lines/GearSettlementPart.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/StoreLevelUpFloor.h"
#include "sdk/analytics/EventLog.h"

using namespace Quindle;

namespace
{

using G = NewUserGuideManager::UnlockGuide;

GameManager* TheWorld()
{
    return GameManager::Instance();
}

UINormalGuide* Overlay()
{
    return UINormalGuide::Current();
}

bool Playing()
{
    GameManager* gm = TheWorld();
    return gm && gm->boss() && gm->gameState() == GameState::Playing && Overlay();
}

int Index()
{
    return NewUserGuideManager::currentGuideIndex();
}

std::string AssetName(int assetId)
{
    const auto info = AssetTableRegistry::AssetInfoByAssetID(assetId);
    return info ? info->NameWithoutExtension() : std::string();
}

// What a pad of a layout builds, by asset name.
std::vector<std::string> Builds(const LevelConfig& layout, const PriceFloorPoolTransform& pad)
{
    std::vector<std::string> names;
    for (int id : pad.UnlockItems)
        if (const BuildingPoolTransform* b = layout.FindBuilding(id)) names.push_back(AssetName(b->AssetId));
    return names;
}

bool BuildsA(const LevelConfig& layout, const PriceFloorPoolTransform& pad, const std::string& prefix)
{
    const auto names = Builds(layout, pad);
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& n) { return n.rfind(prefix, 0) == 0; });
}

// A player on `level` whose save holds the buildings and pads given.
test::StartupSettings Floor(int level, const std::vector<int>& buildings, const std::vector<int>& pending,
                            const std::vector<int>& unlocked)
{
    test::StartupSettings s;
    const std::string n = std::to_string(level);
    const auto join = [](const std::vector<int>& ids, const std::string& before, const std::string& after)
    {
        std::string out;
        for (int id : ids)
            out += (out.empty() ? "" : ",") + before + std::to_string(id) + after;
        return out;
    };
    if (!buildings.empty() || !pending.empty())
        s.strings.push_back(
            {"BuildingProxy_" + n, "{\"Buildings\":[" + join(buildings, "{\"id\":", ",\"level\":" + n + "}") +
                                       "],\"UnlockBuildings\":[" + join(pending, "{\"id\":", ",\"paid\":0}") +
                                       "],\"UnlockedItemIds\":[" + join(unlocked, "", "") + "]}"});
    s.strings.push_back({"UserProxy", "{\"Level\":" + n + ",\"MaxLevel\":" + n + "}"});
    s.strings.push_back({"ActivateVersion", "5.2.0"});
    return s;
}

// Pays a pad of the floor as its price floor does once the cash is in: its buildings, the pads it opens, then
// the unlock's news.
void Unlock(int pad)
{
    TheWorld()->CreateUnlockBuilding(UnlockBuildingData::Create(pad));
}

engine::Vector3 PadPlace(int pad)
{
    return TheWorld()->GetPriceFloorByID(pad)->GetTransform().GetPosition();
}

void ExpectArrowAt(GuideType key, engine::Vector3 at)
{
    ASSERT_EQ(Overlay()->CurrentKey(), Key(key));
    EXPECT_NEAR(Overlay()->GuidePonit().x, at.x, 0.01) << Key(key);
    EXPECT_NEAR(Overlay()->GuidePonit().z, at.z, 0.01) << Key(key);
}

// Whether the analytics log holds an event of that name with that field.
bool Recorded(const std::string& event, const std::string& field)
{
    TLogHelper::Instance()->FlushNow();
    LocalServices* services = LocalServices::Current();
    if (!services) return false;
    services->Log().Flush();
    std::ifstream in(services->Log().Path());
    for (std::string line; std::getline(in, line);)
        if (line.find("\"" + event + "\"") != std::string::npos && line.find(field) != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST(Guides_UnlockGuides, EveryRowAnswersAPadOfItsFloorThatOpensWhatItsGuideShows)
{
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    for (const NewUserGuideManager::UnlockRow& row : NewUserGuideManager::UnlockRows())
    {
        const std::string what = std::string(NewUserGuideManager::GuideName(row.guide)) + " on pad " +
                                 std::to_string(row.unlockId) + " of floor " + std::to_string(row.level);
        const auto layout = LevelConfig::Load(51000 + row.level);
        ASSERT_NE(layout, nullptr) << what;
        const PriceFloorPoolTransform* pad = layout->FindPriceFloor(row.unlockId);
        ASSERT_NE(pad, nullptr) << what;
        // A tour to another pad runs when that pad has just been opened by this one.
        if (row.floorId)
        {
            EXPECT_NE(layout->FindPriceFloor(row.floorId), nullptr) << what;
            const auto& opens = pad->UnlockDependence;
            EXPECT_NE(std::find(opens.begin(), opens.end(), row.floorId), opens.end()) << what;
        }
        switch (row.guide)
        {
        case G::SettlementTour:
            EXPECT_TRUE(BuildsA(*layout, *pad, "SettlementClerk") && BuildsA(*layout, *pad, "ConveyorBelt"))
                << what;
            break;
        case G::ClientOrder:
            EXPECT_TRUE(BuildsA(*layout, *pad, "ClientOrder")) << what;
            break;
        case G::SecondFlowLine:
        case G::ThirdFlowLine:
        case G::FourthFlowLine:
        case G::FifthFlowLine:
            EXPECT_TRUE(BuildsA(*layout, *pad, "ConveyorBelt")) << what;
            EXPECT_TRUE(BuildsA(*layout, *layout->FindPriceFloor(row.floorId), "ConveyorBelt"))
                << what << ": its tour leads to the next line";
            break;
        case G::Line2Marker:
            // The floor's second line (building 201).
            EXPECT_NE(std::find(pad->UnlockItems.begin(), pad->UnlockItems.end(), 201),
                      pad->UnlockItems.end())
                << what;
            break;
        case G::Level2CarTour:
            EXPECT_TRUE(BuildsA(*layout, *pad, "CarMakingPart")) << what;
            break;
        case G::StoreSeat1:
        case G::StoreSeat2:
            EXPECT_TRUE(BuildsA(*layout, *pad, "StoreSeat")) << what;
            EXPECT_TRUE(BuildsA(*layout, *layout->FindPriceFloor(row.floorId), "StoreSeat")) << what;
            break;
        case G::StoreUpgrade:
            EXPECT_TRUE(BuildsA(*layout, *pad, "StoreSeat") && pad->UnlockDependence.empty())
                << what << ": the restaurant's last seat";
            break;
        case G::CarMakingTour:
            // The pad the car step's arrow stands on.
            EXPECT_EQ(pad->GuideIndex, 8) << what;
            break;
        case G::InfiniteStack:
        case G::AiPorterArrow:
        case G::SignIn:
        case G::RankButton:
            break;
        }
    }
    // The sign-in's mark of the second line comes before the sign-in's own pad on that floor.
    const auto second = LevelConfig::Load(51002);
    EXPECT_NE(std::find(second->FindPriceFloor(1102)->UnlockDependence.begin(),
                        second->FindPriceFloor(1102)->UnlockDependence.end(), 1104),
              second->FindPriceFloor(1102)->UnlockDependence.end());
}

TEST(Guides_UnlockGuides, TheSecondFloorsFirstLineShowsTheOrderThenTheNextLinesPadAndItsLineMarksTheSignIn)
{
    test::StartupRig rig(QUINDLE_ASSET_ROOT, Floor(2, {}, {}, {}));
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    rig.Frames(60);
    ABTestManager::SetDebugABTEST("DIV_CLIENT_ORDER_v310", 1);
    Unlock(1100);
    // The client order first: the camera on it, its arrow over it; then the next line's pad.
    ASSERT_TRUE(
        rig.RunUntil([] { return Overlay()->CurrentKey() == Key(GuideType::Level_2_orderClient); }, 90));
    EXPECT_EQ(TheWorld()->gameState(), GameState::Guide);
    ASSERT_TRUE(rig.RunUntil(
        [] { return Overlay()->CurrentKey() == Key(GuideType::Level_2_second_flowline); }, 6 * 60));
    ExpectArrowAt(GuideType::Level_2_second_flowline, PadPlace(1102));
    EXPECT_NEAR(Overlay()->GuidePonit().y, -2, 0.01) << "a line's arrow stands at the floors' common height";
    ASSERT_TRUE(rig.RunUntil([] { return TheWorld()->gameState() == GameState::Playing; }, 4 * 60));
    // The order is guided once a save.
    NewUserGuideManager::Instance()->Dispatch({1100, 2, G::ClientOrder});
    rig.Frames(90);
    EXPECT_EQ(TheWorld()->gameState(), GameState::Playing);
    EXPECT_FALSE(Overlay()->Points().Has(Key(GuideType::Level_2_orderClient)));
    EXPECT_EQ(engine::Preferences::GetInt(NewUserGuideManager::UnlockLv2Line2Key, 0), 0);
    Unlock(1102);
    EXPECT_EQ(engine::Preferences::GetInt(NewUserGuideManager::UnlockLv2Line2Key, 0), 1);
    ABTestManager::SetDebugABTEST("DIV_CLIENT_ORDER_v310", -1);
}

TEST(Guides_UnlockGuides, TheCarIsShownAfterTheRestaurantAndEachSeatsPadLeadsToTheNextThenToItsUpgradePad)
{
    // The second floor with its first line bought: the pad of its second section is open.
    const std::vector<int> built = {4, 1, 15, 9, 6, 101, 102, 103, 106, 107, 90, 75};
    test::StartupRig rig(QUINDLE_ASSET_ROOT, Floor(2, built, {1101, 1102, 1103}, {1100}));
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    // The floor's start is over (the treasure box has landed and pointed at itself).
    rig.Frames(300);

    // The second section: the restaurant's own tours first, then the car-making part shrinks away and grows
    // back while the camera shows its pile.
    Unlock(1102);
    rig.Frames(2);
    const CarMakingPart* car = TheWorld()->Registry().Single<CarMakingPart>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->parent.Get(), nullptr);
    ASSERT_TRUE(rig.RunUntil([&] { return car->parent->GetLocalScale().x < 0.01f; }, 40 * 60))
        << "the car's tour comes";
    EXPECT_EQ(TheWorld()->gameState(), GameState::Guide);
    ASSERT_TRUE(rig.RunUntil([] { return NewUserGuideManager::Instance()->RunningTours() == 0; }, 7 * 60));
    EXPECT_EQ(TheWorld()->gameState(), GameState::Playing);
    rig.Frames(40);
    EXPECT_NEAR(car->parent->GetLocalScale().x, 1, 0.01);

    struct Case
    {
        int pad;
        GuideType key;
        int next; // the pad its arrow stands on; 0: the restaurant's upgrade pad
    };
    const Case cases[] = {{1105, GuideType::StoreSeat1, 1106},
                          {1106, GuideType::StoreSeat2, 1107},
                          {1107, GuideType::StoreUpgrade, 0}};
    for (const Case& c : cases)
    {
        Unlock(c.pad);
        EXPECT_EQ(TheWorld()->gameState(), GameState::Guide) << c.pad;
        const engine::Vector3 at = c.next ? PadPlace(c.next)
                                          : BaseStore::Of(GameManager::Instance())
                                                ->GetGameObject()
                                                .GetComponentInChildren<StoreLevelUpFloor>()
                                                ->GetTransform()
                                                .GetPosition();
        // The camera pans to the arrow's place, and the arrow stands there when the player is let go.
        ASSERT_TRUE(rig.RunUntil([] { return NewUserGuideManager::Instance()->RunningTours() == 0; }, 4 * 60))
            << c.pad;
        EXPECT_EQ(TheWorld()->gameState(), GameState::Playing);
        ExpectArrowAt(c.key, at);
        EXPECT_NEAR(Overlay()->GuidePonit().y, at.y, 0.01) << "a store's arrow stands over its own place";
    }
    EXPECT_TRUE(Recorded("restaurant_guide", R"("num":"4")")) << "the restaurant guide's record";
}

TEST(Guides_UnlockGuides, TheThirdFloorsFirstLineShowsTheNextLineThenTheRankButtonAndItsLiftEndsTheCarSteps)
{
    test::StartupRig rig(QUINDLE_ASSET_ROOT, Floor(3, {}, {}, {}));
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    rig.Frames(60);
    Unlock(1200);
    // The rating prompt, due on this floor, comes over the tour; offered once, it does not come with the next
    // pad.
    rig.Frames(2);
    ASSERT_TRUE(UIComponentExtend::HasUIForm(*GameEntry::UI(), UIFormType::ScoreGuideUI));
    UIComponentExtend::CloseIfOpen(static_cast<int>(UIFormType::ScoreGuideUI));
    ProxyManager::Settings().SetInt(ScoreGuideUI::SubmitCountKey, 1);
    Unlock(1201);
    rig.Frames(2);
    EXPECT_FALSE(UIComponentExtend::HasUIForm(*GameEntry::UI(), UIFormType::ScoreGuideUI));
    ASSERT_TRUE(rig.RunUntil([] { return Overlay()->CurrentKey() == Key(GuideType::Level_2_third_flowline); },
                             3 * 60));
    ExpectArrowAt(GuideType::Level_2_third_flowline, PadPlace(1202));
    EXPECT_FALSE(NewUserGuideManager::IsHadGuidedRank()) << "the rank button waits for the tour";
    ASSERT_TRUE(rig.RunUntil([] { return TheWorld()->gameState() == GameState::Playing; }, 4 * 60));
    rig.Frames(2);
    EXPECT_TRUE(NewUserGuideManager::IsHadGuidedRank());
    MainFormSlot* rank = TheWorld()->mainform->Slot("Rank");
    ASSERT_NE(rank, nullptr);
    EXPECT_TRUE(rank->GetGameObject().ActiveSelf()) << "shown on the third floor once pointed at";

    // The last pad's car tour: this floor has no car-making part to show, so the step ends at once and nobody
    // is held; the other group has no tour, and its step waits for the floor's lift.
    ABTestManager::SetDebugABTEST("DIV_NEW_LEVEL_3_EXP_v330", 1);
    NewUserGuideManager::SetCurrentGuideIndex(9);
    NewUserGuideManager::Instance()->Dispatch({1204, 3, G::CarMakingTour});
    rig.Frames(2);
    EXPECT_EQ(Index(), 9);
    ABTestManager::SetDebugABTEST("DIV_NEW_LEVEL_3_EXP_v330", 0);
    NewUserGuideManager::Instance()->Dispatch({1204, 3, G::CarMakingTour});
    EXPECT_EQ(Index(), 10);
    EXPECT_EQ(TheWorld()->gameState(), GameState::Playing);
    ABTestManager::SetDebugABTEST("DIV_NEW_LEVEL_3_EXP_v330", -1);
    NewUserGuideManager::SetCurrentGuideIndex(9);
    TheWorld()->EnterNewLevel(true);
    EXPECT_EQ(Index(), 12) << "leaving the third floor ends the car steps";
}
