// The new-user guide in the real world: the overlay's pending points (slot order, closing, arrival), the
// step walk with the world's triggers, resuming after a kill, and the unlocks' answers; the camera keeping a
// point by the columns in sight, and the edge arrow inside the columns and under what covers the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../startup/StartupRig.h"
#include "../ui/ScreenBoxes.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/UIFactory.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/guides/newuser/GuidePointTable.h"
#include "game/guides/newuser/GuideType.h"
#include "game/guides/newuser/NewUserGuideManager.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/forms/UIMainForm.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/level/GameManager.h"
#include "game/world/lifts/LiftBase.h"
#include "game/world/player/Boss.h"

using namespace Quindle;

TEST(Guides_GuidePointTable, NewPointsTakeTheSlotFreedLastAndKeepTheirClosing)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<char, int>> ops; // '+' adds (odd keys close by themselves), '-' removes
        std::vector<int> keys;                 // pending, in slot order
    };
    const Case cases[] = {
        {"in order of adding", {{'+', 668}, {'+', 666}}, {668, 666}},
        {"a key twice stays once", {{'+', 668}, {'+', 668}}, {668}},
        {"the freed slot is taken", {{'+', 1}, {'+', 2}, {'+', 3}, {'-', 1}, {'+', 4}}, {4, 2, 3}},
        {"the last freed first",
         {{'+', 1}, {'+', 2}, {'+', 3}, {'-', 1}, {'-', 2}, {'+', 4}, {'+', 5}},
         {5, 4, 3}},
        {"a new slot once none is free", {{'+', 1}, {'-', 1}, {'+', 2}, {'+', 3}}, {2, 3}},
    };
    for (const Case& c : cases)
    {
        GuidePointTable table;
        for (auto [op, key] : c.ops)
            if (op == '+')
                table.Add(key, {static_cast<float>(key), 0, 0}, key % 2 == 1);
            else
                table.Remove(key);
        EXPECT_EQ(table.Keys(), c.keys) << c.what;
        ASSERT_TRUE(table.First().has_value()) << c.what;
        EXPECT_EQ(table.First()->key, c.keys.front()) << c.what;
        EXPECT_EQ(table.First()->autoClose, c.keys.front() % 2 == 1) << c.what;
    }
    GuidePointTable table;
    table.Add(7, {1, 2, 3}, true);
    EXPECT_FALSE(table.Add(7, {9, 9, 9}, false)) << "a pending key is not moved";
    EXPECT_FLOAT_EQ(table.Find(7)->position.x, 1);
}

namespace
{

class Guides_NewUserGuide : public ::testing::Test
{
protected:
    static GameManager* World() { return GameManager::Instance(); }
    static UINormalGuide* Overlay() { return UINormalGuide::Current(); }
    static int Index() { return NewUserGuideManager::currentGuideIndex(); }
    static bool Playing()
    {
        GameManager* gm = World();
        return gm && gm->boss() && gm->gameState() == GameState::Playing && Overlay();
    }
    static void PlaceBoss(engine::Vector3 local)
    {
        GameManager* gm = World();
        gm->boss()->SetVelocity({});
        gm->boss()->GetTransform().SetPosition(gm->buildingRoot->TransformPoint(local));
    }
    static engine::Vector3 Local(engine::Vector3 world)
    {
        return World()->buildingRoot->InverseTransformPoint(world);
    }
    static engine::Vector3 FloorPlace(int id) { return World()->GetPriceFloorPoolTransform(id)->LocalPos; }
    static engine::Vector3 BuildingPlace(int id) { return World()->GetBuildingPoolTransform(id)->LocalPos; }
    static double Cash()
    {
        const ItemProxy* items = ProxyManager::Get<ItemProxy>();
        return items ? items->ItemDecimalCount(ItemProxy::CashId).ToDouble() : 0;
    }
    static bool Pending(int id)
    {
        const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
        for (const UnlockBuildingData& d : proxy->UnlockBuildings)
            if (d.id == id) return true;
        return false;
    }
    // Where the arrow of key stands, local to the building.
    static engine::Vector3 ArrowAt() { return Local(Overlay()->GuidePonit()); }
    // A place of the first floor away from every pile, pad and lift.
    static constexpr engine::Vector3 FarCorner{16.5f, 0, 24};
};

constexpr int Pile = 15;
constexpr int FirstPad = 1000;
constexpr int SecondPad = 1002;

} // namespace

TEST_F(Guides_NewUserGuide, ANewPlayerFollowsTheArrowsFromThePileToTheFirstPadsAndTheTruck)
{
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    EXPECT_EQ(Index(), 0);
    // Half a second after the world starts, the first arrow stands over the pile of notes.
    ASSERT_TRUE(rig.RunUntil([] { return Overlay()->CurrentKey() == 0; }, 120));
    EXPECT_NEAR(ArrowAt().x, BuildingPlace(Pile).x, 0.01);
    EXPECT_NEAR(ArrowAt().z, BuildingPlace(Pile).z, 0.01);
    EXPECT_TRUE(GuideTargets::HasPoint(0)) << "the world's side knows the shown point";

    // The pile taken: the arrow moves to the first pad.
    PlaceBoss(BuildingPlace(Pile) + engine::Vector3{-0.4f, 0, -0.3f});
    ASSERT_TRUE(rig.RunUntil([] { return Index() == 1; }, 240));
    ASSERT_TRUE(rig.RunUntil([] { return Overlay()->CurrentKey() == 1; }, 30));
    EXPECT_NEAR(ArrowAt().x, FloorPlace(FirstPad).x, 0.01);
    EXPECT_FALSE(Overlay()->Points().Has(0));

    // Paid: 0.9 s later the guide moves on to the pad the first one opens, and the line's tour runs (the
    // character is held while the camera shows the belt and the clerk's truck, then let go).
    PlaceBoss(FloorPlace(FirstPad));
    ASSERT_TRUE(rig.RunUntil([] { return !Pending(FirstPad); }, 900));
    ASSERT_TRUE(rig.RunUntil([] { return World()->gameState() == GameState::Guide; }, 120));
    ASSERT_TRUE(rig.RunUntil([] { return Index() == 2; }, 120));
    PlaceBoss(FarCorner);
    ASSERT_TRUE(rig.RunUntil([] { return Overlay()->CurrentKey() == 2; }, 120));
    EXPECT_NEAR(ArrowAt().x, FloorPlace(SecondPad).x, 0.01);
    EXPECT_NEAR(ArrowAt().z, FloorPlace(SecondPad).z, 0.01);
    ASSERT_TRUE(rig.RunUntil([] { return World()->gameState() == GameState::Playing; }, 6 * 60));

    // A call for another step than the current one is lost.
    GuideProgress::Instance().NextGuide(3);
    EXPECT_EQ(Index(), 2);
    GuideProgress::Instance().NextGuide(2);
    EXPECT_EQ(Index(), 3);
    EXPECT_FALSE(Overlay()->Points().Has(2)) << "step 3 takes arrow 2 away and shows none";
}

TEST_F(Guides_NewUserGuide, TheOverlayClosesArrowsByTimeByArrivalAndOnlyAsAsked)
{
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    rig.Frames(40);
    PlaceBoss(FarCorner);
    UINormalGuide* overlay = Overlay();
    overlay->RemoveAllGuidePoint();
    // Points well away from the character, so that none is reached.
    const engine::Vector3 near = World()->buildingRoot->TransformPoint({10, 0, 12});

    // Shown first while hidden; the next is shown with its own closing when the first goes.
    UINormalGuide::SetGuidePointS(Key(GuideType::TaskGuide), near, true);
    UINormalGuide::SetGuidePointS(Key(GuideType::LevUpConveyorBelt), near, false);
    EXPECT_EQ(overlay->CurrentKey(), Key(GuideType::TaskGuide));
    UINormalGuide::RemoveGuidePointS(Key(GuideType::TaskGuide));
    EXPECT_EQ(overlay->CurrentKey(), Key(GuideType::LevUpConveyorBelt));
    rig.Frames(11 * 60);
    EXPECT_EQ(overlay->CurrentKey(), Key(GuideType::LevUpConveyorBelt))
        << "a point added without closing by itself keeps waiting for its owner";

    // A point that closes by itself goes after 10 s; the price-floor arrow stays.
    overlay->RemoveAllGuidePoint();
    UINormalGuide::SetGuidePointS(Key(GuideType::StoreUnlock), near, true);
    rig.Frames(9 * 60);
    EXPECT_EQ(overlay->CurrentKey(), Key(GuideType::StoreUnlock));
    rig.Frames(2 * 60);
    EXPECT_TRUE(overlay->IsStop());
    EXPECT_FALSE(GuideTargets::HasPoint(Key(GuideType::StoreUnlock)));
    UINormalGuide::SetGuidePointS(Key(GuideType::PriceFloorGuide), near, true);
    rig.Frames(11 * 60);
    EXPECT_EQ(overlay->CurrentKey(), Key(GuideType::PriceFloorGuide));

    // Arrival: within 3.2 units most arrows go; a store seat's needs 0.5; the belt's stays.
    struct Case
    {
        GuideType key;
        float distance;
        bool removed;
    };
    const Case cases[] = {
        {GuideType::StoreUnlock, 3.0f, true},     {GuideType::StoreUnlock, 3.4f, false},
        {GuideType::StoreSeat1, 1.0f, false},     {GuideType::StoreSeat2, 0.3f, true},
        {GuideType::LevUpConveyorBelt, 0, false}, {GuideType::Level_2_aiporter, 0, false},
    };
    for (const Case& c : cases)
    {
        overlay->RemoveAllGuidePoint();
        PlaceBoss(FarCorner);
        rig.Frames(2);
        const engine::Vector3 at =
            World()->boss()->GetTransform().GetPosition() + engine::Vector3{-c.distance, 0, 0};
        UINormalGuide::SetGuidePointS(Key(c.key), at, false);
        rig.Frames(3);
        EXPECT_EQ(overlay->Points().Has(Key(c.key)), !c.removed) << Key(c.key) << " at " << c.distance;
    }

    // The world's own requests come in through the anchors, and go with them.
    overlay->RemoveAllGuidePoint();
    PlaceBoss(FarCorner);
    GuideTargets::PutPoint(Key(GuideType::LiftGuide), near, false, GuideTargets::Kind::Pad);
    rig.Frames(1);
    EXPECT_EQ(overlay->CurrentKey(), Key(GuideType::LiftGuide));
    GuideTargets::RemovePoint(Key(GuideType::LiftGuide));
    rig.Frames(1);
    EXPECT_TRUE(overlay->IsStop());
    EXPECT_FALSE(UINormalGuide::HadGuide());
}

TEST_F(Guides_NewUserGuide, ARestartResumesAtTheSavedStepAndWaitsForItsPlace)
{
    test::ScratchDir store;
    {
        test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, store.Path());
        ASSERT_TRUE(rig.RunUntil(Playing, 2400));
        NewUserGuideManager::SetCurrentGuideIndex(8);
        DataSavingHelper::Instance()->FlushAll();
        ProxyManager::Settings().Save();
    }
    test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, store.Path());
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    rig.Frames(40);
    EXPECT_EQ(Index(), 8);
    NewUserGuideManager* guide = NewUserGuideManager::Instance();
    // Step 8 points at the car part's pad, which this floor has not: it waits for its place, then shows.
    EXPECT_TRUE(guide->IsWaitingForAnchor());
    const engine::Vector3 pad = World()->buildingRoot->TransformPoint({5, 0, 5});
    GuideTargets::Put(GuideTargets::StepName(8), {GuideTargets::Kind::Pad, pad});
    rig.Frames(2);
    EXPECT_EQ(Overlay()->CurrentKey(), Key(GuideType::CarMakingPartUnlock));

    guide->NextGuide(8);
    EXPECT_EQ(Index(), 9);
    EXPECT_FALSE(Overlay()->Points().Has(Key(GuideType::CarMakingPartUnlock))) << "step 9 shows no arrow";
}

TEST_F(Guides_NewUserGuide, TheLiftArrowShowsWhenTheCashCoversWhatTheLiftStillCosts)
{
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    rig.Frames(40);
    PlaceBoss(FarCorner);
    LiftBase* lift = World()->goUpLift.Get();
    ASSERT_NE(lift, nullptr);
    const std::int64_t remaining = lift->GetPrice();
    ItemProxy* items = ProxyManager::Get<ItemProxy>();
    const auto setCash = [&](std::int64_t cash)
    {
        items->ClearCash();
        items->AddItem(ItemProxy::CashId, static_cast<int>(cash), CoinTransferType::Undefine,
                       engine::Decimal(cash));
    };
    // Locked (its pad unpaid): no arrow whatever the cash.
    setCash(remaining);
    EXPECT_FALSE(Overlay()->Points().Has(Key(GuideType::EnoughCoinToLift)));
    for (int id : World()->currentLevelConfig()->LiftUnlockCondition)
        ProxyManager::Get<BuildingProxy>()->UnlockBuilding(id);
    ASSERT_FALSE(lift->CheckLocking());
    setCash(remaining);
    EXPECT_TRUE(Overlay()->Points().Has(Key(GuideType::EnoughCoinToLift))) << "exactly enough";
    setCash(remaining - 1);
    EXPECT_FALSE(Overlay()->Points().Has(Key(GuideType::EnoughCoinToLift))) << "one short";

    // Part of the price paid and saved by the lift: the arrow and the lift read the same entry, so the
    // cash for the rest is enough, and the lift made again from the save still owes only the rest.
    const std::int64_t part = remaining / 3;
    ASSERT_GT(part, 0);
    lift->paid = part;
    lift->SaveData();
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->AllLevelSuccessPaid()[1], part) << "the lift leaving floor 1";
    setCash(remaining - part);
    EXPECT_TRUE(Overlay()->Points().Has(Key(GuideType::EnoughCoinToLift))) << "enough for the rest";
    lift->RefreshUnlockLiftCashCount();
    EXPECT_EQ(lift->GetPrice(), remaining - part);
}

TEST_F(Guides_NewUserGuide,
       APointByTheColumnsIsBroughtInSightAndTheEdgeArrowStandsInsideThemUnderWhatCoversIt)
{
    test::ScreenOfTest screen(540, 960);
    test::StartupRig rig;
    ASSERT_TRUE(rig.RunUntil(Playing, 2400));
    rig.Frames(40);
    PlaceBoss(FarCorner);
    UINormalGuide* overlay = Overlay();
    overlay->RemoveAllGuidePoint();
    auto* form = dynamic_cast<UIMainForm*>(World()->mainform);
    ASSERT_NE(form, nullptr);
    engine::Camera* camera = World()->mainCamera.Get();
    ASSERT_NE(camera, nullptr);
    rig.Frames(120);
    const auto clear = form->WorldInSight();
    ASSERT_TRUE(clear.has_value());
    const auto ground = [&](engine::Vector2 at)
    {
        engine::Vector3 p;
        EXPECT_TRUE(camera->ScreenPointToGround(at, World()->buildingRoot->GetPosition().y, p));
        return p;
    };

    // A point under the left column: the camera leans until it stands clear of the column.
    const engine::Vector3 byTheColumn = ground({clear->xMin() * 0.4f, clear->center().y});
    UINormalGuide::SetGuidePointS(Key(GuideType::TaskGuide), byTheColumn, false);
    rig.Frames(180);
    const engine::Vector3 seen = camera->WorldToScreenPoint(byTheColumn);
    EXPECT_GT(seen.x, clear->xMin()) << "the point is still under the column";
    const engine::Vector3 boss = camera->WorldToScreenPoint(World()->boss()->GetTransform().GetPosition());
    EXPECT_TRUE(clear->Contains({boss.x, boss.y})) << "the character left the clear part";

    // A point far off to the left: the edge arrow shows inside the column, over none of its buttons.
    overlay->RemoveAllGuidePoint();
    const engine::Vector3 far =
        ground({-0.4f * static_cast<float>(engine::Screen::Width()), clear->center().y});
    UINormalGuide::SetGuidePointS(Key(GuideType::TaskGuide), far, false);
    rig.Frames(60);
    ASSERT_TRUE(overlay->IsEdgeArrowShown());
    const test::ScreenBox arrow = test::BoxOf(*overlay->ArrowRectT);
    for (const engine::Ref<MainFormSlot>& s : form->Slots())
        if (const MainFormSlot* slot = s.Get(); slot && slot->IsShown())
        {
            EXPECT_FALSE(arrow.Overlaps(test::BoxOf(slot->Rect())))
                << "the edge arrow at " << arrow.Describe() << " over " << slot->Name();
        }

    // Under a screen, and under the open list's dim, it waits.
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(UIFormType::SettingUI));
    rig.Frames(10);
    EXPECT_FALSE(overlay->IsEdgeArrowShown()) << "over the settings";
    UIComponentExtend::CloseUIForm(*GameEntry::UI(), UIFormType::SettingUI);
    rig.Frames(10);
    EXPECT_TRUE(overlay->IsEdgeArrowShown());
    form->ClickAllBtn();
    rig.Frames(10);
    EXPECT_FALSE(overlay->IsEdgeArrowShown()) << "over the open list";
}
