// The idle world run through the real start-up: the lift's arrival, the starting pile, a price floor paid
// in instalments and what it unlocks, the saved progress on the next launch, the arrivals by helicopter and
// by lift (onto no spot that opens a screen), the up-down lift's rides to the floors chosen, a spot's screen
// held back behind another screen, and a damaged save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "../startup/StartupRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectNumbers.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIManager.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/GameEntry.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRFactoryUpgradeConfig.h"
#include "game/datatables/DRRecruitmentConfig.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/MathTool.h"
#include "game/economy/UserProxy.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/startup/ProcedureSuccess.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/LevelConfig.h"
#include "game/world/level/FactoryImprovement.h"
#include "game/world/level/GameManager.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/player/Boss.h"
#include "game/world/player/CarryItemHelper.h"
#include "game/world/widgets/CarryProgressBar.h"
#include "game/world/widgets/ItemCountUI.h"

using namespace Quindle;

namespace
{

constexpr int FirstFloor = 1000;  // 150, opens the second section
constexpr int SecondFloor = 1001; // 100, scenery of the first section
constexpr int StartPile = 15;     // 160 cash in front of the arrival
constexpr int PilePrice = 160;
constexpr int FloorPrice = 150;

class Game_WorldScenario : public ::testing::Test
{
protected:
    static GameManager* World() { return GameManager::Instance(); }
    static double Cash()
    {
        const ItemProxy* items = ProxyManager::Get<ItemProxy>();
        return items ? items->ItemDecimalCount(ItemProxy::CashId).ToDouble() : 0;
    }
    static const UnlockBuildingData* Pending(int id)
    {
        const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
        if (!proxy) return nullptr;
        for (const UnlockBuildingData& d : proxy->UnlockBuildings)
            if (d.id == id) return &d;
        return nullptr;
    }
    static int PendingCount(int id)
    {
        const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>();
        if (!proxy) return 0;
        return static_cast<int>(std::count_if(proxy->UnlockBuildings.begin(), proxy->UnlockBuildings.end(),
                                              [id](const UnlockBuildingData& d) { return d.id == id; }));
    }
    // Puts the player's character at a point of the building (its local ground coordinates).
    static void PlaceBoss(engine::Vector3 local)
    {
        GameManager* gm = World();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(gm->boss(), nullptr);
        gm->boss()->SetVelocity({});
        gm->boss()->GetTransform().SetPosition(gm->buildingRoot->TransformPoint(local));
    }
    static engine::Vector3 FloorPlace(int id)
    {
        const PriceFloorPoolTransform* floor = World()->GetPriceFloorPoolTransform(id);
        return floor ? floor->LocalPos : engine::Vector3{};
    }
    static engine::Vector3 BuildingPlace(int id)
    {
        const BuildingPoolTransform* b = World()->GetBuildingPoolTransform(id);
        return b ? b->LocalPos : engine::Vector3{};
    }
    // Runs the start-up until the world plays; the state on the way is recorded.
    static bool ReachPlaying(test::StartupRig& rig, bool* sawPrepare = nullptr)
    {
        const bool reached = rig.RunUntil(
            [&]
            {
                GameManager* gm = World();
                if (gm && gm->gameState() == GameState::Prepare && sawPrepare) *sawPrepare = true;
                return gm && gm->boss() && gm->gameState() == GameState::Playing;
            },
            2400);
        return reached;
    }
    static void Flush()
    {
        DataSavingHelper::Instance()->FlushAll();
        engine::Preferences::Save();
    }
    // The errors of the run but the adverts' timed experiment, whose switch the services register once they
    // are wired into start-up.
    static std::vector<std::string> Errors(const test::StartupRig& rig)
    {
        std::vector<std::string> out;
        for (const std::string& e : rig.errors)
            if (e.find("DIV_INTERSTITTIAL_EXP_V512") == std::string::npos) out.push_back(e);
        return out;
    }
    // The forms of the dialog group, for what a failed check saw.
    static std::string Dialogs()
    {
        std::string names;
        framework::UIManager* ui = GameEntry::UI();
        const framework::UIGroup* group = ui ? ui->GetUIGroup("Dialog-0") : nullptr;
        if (group)
            for (framework::UIFormLogic* form : group->GetAllUIForms())
                names += (names.empty() ? "" : ", ") + form->UIFormAssetName();
        return names;
    }
    // A player on a level who has seen today's VIP offer: nothing opens by itself on the way in.
    static test::StartupSettings QuietlyAt(int level)
    {
        test::StartupSettings s = AtLevel(level);
        s.strings.push_back({"VipEntrenceMainFormShowTimeInterval", "4102444800"});
        return s;
    }
    static test::StartupSettings AtLevel(int level)
    {
        test::StartupSettings s;
        s.strings.push_back({"UserProxy", "{\"Level\":" + std::to_string(level) +
                                              ",\"MaxLevel\":" + std::to_string(level) + "}"});
        // A player of a current version: the renumbering of older saves leaves the level alone.
        s.strings.push_back({"ActivateVersion", "5.2.0"});
        return s;
    }
};

} // namespace

TEST_F(Game_WorldScenario, TheLiftBringsThePlayerWhoTakesThePileAndPaysAFloorInInstalments)
{
    test::StartupRig rig;
    bool sawPrepare = false;
    ASSERT_TRUE(ReachPlaying(rig, &sawPrepare)) << "the lift's arrival ends in play";
    EXPECT_TRUE(sawPrepare) << "a fresh level starts with the camera on the lift";
    EXPECT_NE(rig.CurrentAs<ProcedureSuccess>(), nullptr);
    EXPECT_EQ(Cash(), 0);
    ASSERT_NE(Pending(FirstFloor), nullptr);
    EXPECT_EQ(World()->currentLevelConfig()->FindPriceFloor(FirstFloor)->Price, FloorPrice);

    // The pile: stepping on it sends every coin to the player and credits them at once.
    const engine::Vector3 pile = BuildingPlace(StartPile);
    PlaceBoss(pile + engine::Vector3{-0.4f, 0, -0.3f});
    ASSERT_TRUE(rig.RunUntil([] { return Cash() >= PilePrice; }, 240)) << "cash " << Cash();
    EXPECT_EQ(Cash(), PilePrice);

    // The floor: fifteenths of its price each 0.2 s while the player stands on it.
    PlaceBoss(FloorPlace(FirstFloor));
    ASSERT_TRUE(rig.RunUntil([] { return Pending(FirstFloor) && Pending(FirstFloor)->paid > 0; }, 120));
    const std::int64_t firstStep = Pending(FirstFloor)->paid;
    EXPECT_EQ(firstStep, FloorPrice / 15) << "one instalment";
    EXPECT_EQ(Cash(), PilePrice - firstStep) << "the cash goes as it is paid";
    ASSERT_TRUE(rig.RunUntil([] { return Pending(FirstFloor) == nullptr; }, 600)) << "paid in full";
    EXPECT_EQ(Cash(), PilePrice - FloorPrice);

    // What it guards appears (after the unlock's short pause): the next section's floor, its scenery; its
    // fence goes; the next two floors are pending once each, and the saved lists agree.
    ASSERT_TRUE(rig.RunUntil([] { return World()->GetBuildingByID(9) != nullptr; }, 180));
    EXPECT_NE(World()->GetBuildingByID(6), nullptr);
    EXPECT_EQ(World()->GetBuildingByID(5), nullptr) << "the fence of the section is gone";
    EXPECT_EQ(PendingCount(1002), 1);
    EXPECT_EQ(PendingCount(1003), 1);
    EXPECT_EQ(PendingCount(SecondFloor), 1);
    EXPECT_EQ(World()->GetPriceFloorByID(FirstFloor), nullptr);
    Flush();
    const auto saved = nlohmann::json::parse(engine::Preferences::GetString("BuildingProxy_1"));
    EXPECT_EQ(saved["UnlockedItemIds"], nlohmann::json::array({FirstFloor}));
    for (const auto& p : saved["UnlockBuildings"])
        EXPECT_NE(p["id"], FirstFloor) << "not both unlocked and pending";

    // The run report's world section, once the line's guide tour (the camera on the belt and the clerk's
    // truck) has given the character back.
    ASSERT_TRUE(rig.RunUntil([] { return World()->gameState() == GameState::Playing; }, 6 * 60));
    const nlohmann::json report = World()->Report();
    EXPECT_EQ(report["level"], 1);
    EXPECT_EQ(report["state"], "Playing");
    EXPECT_EQ(report["unlocked"], nlohmann::json::array({FirstFloor}));
    EXPECT_TRUE(report["boss"].contains("position"));
    EXPECT_EQ(report["cash"], std::to_string(PilePrice - FloorPrice));
    // The features' own sections beside the world's, and the rewards' one gathered from four features.
    for (const char* section : {"boosts", "mega", "clientOrder", "props", "rewards"})
        EXPECT_TRUE(report.contains(section)) << section;
    std::vector<std::string> rewards;
    for (const auto& [key, value] : report["rewards"].items())
        rewards.push_back(key);
    EXPECT_EQ(rewards, (std::vector<std::string>{"freeCashGift", "homeLand", "infiniteStack", "stars"}));
    EXPECT_TRUE(Errors(rig).empty()) << Errors(rig).front();
}

// The pools each level prepares make their units on first use with the numbers the fill set aside, which is
// only the unit the fill would have made if every unit of a kind draws as many numbers as the one before it.
TEST_F(Game_WorldScenario, EveryUnitALevelPreparesDrawsAsManyNumbersAsTheOneBeforeIt)
{
    test::StartupRig rig(QUINDLE_ASSET_ROOT, QuietlyAt(3));
    ASSERT_TRUE(ReachPlaying(rig));
    PrefabPoolManager* pools = PrefabPoolManager::Instance();
    ASSERT_NE(pools, nullptr);
    ASSERT_FALSE(pools->levelPrefabConfig.prefabConfigs.empty());
    for (int id : pools->levelPrefabConfig.prefabConfigs[2].assestIds)
    {
        auto pool = std::make_shared<PrefabPool>();
        pool->AssetId = id;
        pool->Count = 3;
        ASSERT_TRUE(pool->Initialize(&pools->GetTransform(), *pools, false, true)) << id;
        ASSERT_NE(pool->Free(), nullptr);
        EXPECT_EQ(pool->Free()->size(), 1u) << id << ": only the first made at once";
        std::vector<engine::ObjectNumbers> made;
        for (int i = 0; i < 3; ++i)
        {
            PoolPrefabBase* unit = pool->New(*pools);
            ASSERT_NE(unit, nullptr) << id;
            const auto& parts = unit->GetGameObject().GetComponentsInChildren<engine::Component>(true);
            made.push_back({unit->GetGameObject().GetInstanceID(), parts.front()->UpdateOrder(), {}});
        }
        // Handed out last first: the two put off, then the one made at once.
        EXPECT_EQ(made[0].instanceId - made[1].instanceId, made[1].instanceId - made[2].instanceId) << id;
        EXPECT_GT(made[1].instanceId, made[2].instanceId) << id;
        EXPECT_EQ(made[0].sequence - made[1].sequence, made[1].sequence - made[2].sequence) << id;
    }
    EXPECT_EQ(Errors(rig), std::vector<std::string>{});
}

TEST_F(Game_WorldScenario, AHalfPaidFloorIsStillHalfPaidOnTheNextLaunch)
{
    test::ScratchDir store;
    std::int64_t paid = 0;
    {
        test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, store.Path());
        ASSERT_TRUE(ReachPlaying(rig));
        PlaceBoss(BuildingPlace(StartPile) + engine::Vector3{-0.4f, 0, -0.3f});
        ASSERT_TRUE(rig.RunUntil([] { return Cash() >= PilePrice; }, 240));
        PlaceBoss(FloorPlace(FirstFloor));
        ASSERT_TRUE(rig.RunUntil([] { return Pending(FirstFloor)->paid >= 50; }, 600));
        PlaceBoss(BuildingPlace(StartPile) + engine::Vector3{0, 0, 3});
        rig.Frames(30);
        paid = Pending(FirstFloor)->paid;
        EXPECT_GT(paid, 0);
        EXPECT_LT(paid, FloorPrice);
        Flush();
    }
    test::StartupRig again(QUINDLE_ASSET_ROOT, {}, true, store.Path());
    ASSERT_TRUE(again.RunUntil([] { return World() && World()->GetPriceFloorByID(FirstFloor); }, 2400));
    ASSERT_NE(Pending(FirstFloor), nullptr);
    EXPECT_EQ(Pending(FirstFloor)->paid, paid);
    EXPECT_EQ(Cash(), PilePrice - paid);
    EXPECT_EQ(World()->GetPriceFloorByID(FirstFloor)->GetPrice(), FloorPrice - paid);
    const ItemCountUI* label = World()->GetPriceFloorByID(FirstFloor)->countUI.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textMeshPro->text, std::to_string(FloorPrice - paid)) << "the label shows what is left";
    // The pile was taken: it is not filled again.
    again.Frames(60);
    EXPECT_EQ(Cash(), PilePrice - paid);
}

namespace
{
// The cash and the first pad's paid amount as the file holds them now: what a kill would leave.
std::pair<double, std::int64_t> OnDisk(const std::filesystem::path& file)
{
    double cash = -1;
    std::int64_t paid = -1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        sqlite3_stmt* rows = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE type = 2", -1, &rows, nullptr);
        while (rows && sqlite3_step(rows) == SQLITE_ROW)
        {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
            const auto j = nlohmann::json::parse(text ? text : "", nullptr, false);
            if (!j.is_object()) continue;
            if (const auto items = j.find("items"); items != j.end() && items->is_array())
                for (const auto& item : *items)
                    if (item.value("itemId", 0) == ItemProxy::CashId)
                    {
                        const auto& amount = item["decimalCount"];
                        cash =
                            amount.is_string() ? std::stod(amount.get<std::string>()) : amount.get<double>();
                    }
            if (const auto pads = j.find("UnlockBuildings"); pads != j.end() && pads->is_array())
                for (const auto& pad : *pads)
                    if (pad.value("id", 0) == FirstFloor) paid = pad.value("paid", std::int64_t{-1});
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close(db);
    return {cash, paid};
}
} // namespace

// Every instalment spends the cash and records it on the pad in one write: at any moment the file holds both
// or neither, so a kill never loses what was paid.
TEST_F(Game_WorldScenario, APadsInstalmentReachesTheDiskWithTheCashItTook)
{
    test::ScratchDir store;
    test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, store.Path());
    ASSERT_TRUE(ReachPlaying(rig));
    PlaceBoss(BuildingPlace(StartPile) + engine::Vector3{-0.4f, 0, -0.3f});
    ASSERT_TRUE(rig.RunUntil([] { return Cash() >= PilePrice; }, 240));
    Flush();
    PlaceBoss(FloorPlace(FirstFloor));
    const auto file = store.Path() / engine::Preferences::kFileName;
    int checked = 0;
    for (int frame = 0; frame < 400 && checked < 40; ++frame)
    {
        rig.Frames(1);
        const auto [cash, paid] = OnDisk(file);
        if (paid <= 0) continue;
        ++checked;
        EXPECT_EQ(cash + static_cast<double>(paid), PilePrice) << "frame " << frame;
    }
    EXPECT_GT(checked, 5);
}

// The goods in the character's hands are part of the save: after a restart they are in the hands again.
TEST_F(Game_WorldScenario, GoodsCarriedAtExitAreInTheHandsAfterARestart)
{
    constexpr int Tomato = 1001;
    test::ScratchDir store;
    {
        test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, store.Path());
        ASSERT_TRUE(ReachPlaying(rig));
        // What the carrier's stack mirrors into the inventory as it takes goods.
        ASSERT_TRUE(ProxyManager::Get<ItemProxy>()->AddItem(Tomato, 3, CoinTransferType::Undefine,
                                                            engine::Decimal(3)));
        Flush();
    }
    test::StartupRig again(QUINDLE_ASSET_ROOT, {}, true, store.Path());
    ASSERT_TRUE(ReachPlaying(again));
    const CarryItemHelper* carry = World()->boss()->Carry();
    ASSERT_NE(carry, nullptr);
    EXPECT_EQ(carry->resourceCount(), 3);
    EXPECT_EQ(ProxyManager::Get<ItemProxy>()->ItemCount(Tomato), 3) << "restored, not counted twice";
}

TEST_F(Game_WorldScenario, LevelsReachedByHelicopterAndFromBelowArriveAndPlay)
{
    for (const int level : {4, 7})
    {
        SCOPED_TRACE("world level " + std::to_string(level));
        test::StartupRig rig(QUINDLE_ASSET_ROOT, QuietlyAt(level));
        bool sawPrepare = false;
        ASSERT_TRUE(ReachPlaying(rig, &sawPrepare));
        EXPECT_TRUE(sawPrepare);
        EXPECT_EQ(World()->Report()["level"], level);
        ASSERT_NE(World()->environment.Get(), nullptr);
        // The character walked off the arrival to its outside point, in the level's arrival half.
        const engine::Vector3 at =
            World()->buildingRoot->InverseTransformPoint(World()->boss()->GetTransform().GetPosition());
        const engine::Vector2 size = World()->currentLevelConfig()->GroundSize;
        EXPECT_GT(at.z, size.y * 0.5f) << "near the far end where the arrival stands";
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x, size.x);
        // Off every spot that opens a screen: the arrival opens none by itself.
        rig.Frames(60);
        framework::UIManager* ui = GameEntry::UI();
        ASSERT_NE(ui, nullptr);
        EXPECT_FALSE(UIComponentExtend::IsDialogShown(*ui)) << Dialogs();
        EXPECT_TRUE(Errors(rig).empty()) << Errors(rig).front();
    }
}

TEST_F(Game_WorldScenario, TheUpDownLiftRidesToTheFloorChosen)
{
    struct Case
    {
        int from, highest, to;
    };
    // Down a floor, up to one reached, and the second floor's first ride from its welcome.
    for (const Case c : {Case{3, 3, 2}, Case{2, 3, 3}, Case{1, 2, 2}})
    {
        SCOPED_TRACE("from floor " + std::to_string(c.from) + " to " + std::to_string(c.to));
        test::StartupSettings s = QuietlyAt(c.from);
        s.strings[0].second =
            "{\"Level\":" + std::to_string(c.from) + ",\"MaxLevel\":" + std::to_string(c.highest) + "}";
        test::StartupRig rig(QUINDLE_ASSET_ROOT, s);
        ASSERT_TRUE(ReachPlaying(rig));
        ASSERT_NE(World()->upDownLift.Get(), nullptr);
        World()->upDownLift->GoToLevel(c.to);
        ASSERT_TRUE(rig.RunUntil([] { return World()->gameState() == GameState::Prepare; }, 900));
        EXPECT_EQ(ProxyManager::Get<UserProxy>()->Level(), c.to);
        EXPECT_EQ(World()->Report()["level"], c.to);
        EXPECT_EQ(ProxyManager::Get<UserProxy>()->MaxLevel(), c.highest) << "no floor above is reached";
    }
}

TEST_F(Game_WorldScenario, ASpotsScreenNeverOpensOverAnotherScreen)
{
    constexpr int FactorySpot = 71;
    test::StartupRig rig(QUINDLE_ASSET_ROOT, QuietlyAt(2));
    ASSERT_TRUE(ReachPlaying(rig));
    framework::UIManager* ui = GameEntry::UI();
    ASSERT_NE(ui, nullptr);
    const engine::Vector3 spot = BuildingPlace(FactorySpot);
    const engine::Vector3 aside = spot + engine::Vector3{0, 0, 3};
    // Over the rank list the spot keeps its screen; the guide's pointer alone is no screen in the way.
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(UIFormType::RankUI));
    rig.Frames(10);
    ASSERT_TRUE(UIComponentExtend::IsDialogShown(*ui));
    PlaceBoss(spot);
    rig.Frames(20);
    EXPECT_FALSE(UIComponentExtend::HasUIForm(*ui, FactoryImprovement::ScreenFormId));
    UIComponentExtend::CloseUIForm(*ui, UIFormType::RankUI);
    PlaceBoss(aside);
    rig.Frames(20);
    ASSERT_FALSE(UIComponentExtend::IsDialogShown(*ui)) << Dialogs();
    // With nothing in front, stepping on opens it, and stepping off closes it.
    PlaceBoss(spot);
    rig.Frames(20);
    EXPECT_TRUE(UIComponentExtend::HasUIForm(*ui, FactoryImprovement::ScreenFormId));
    PlaceBoss(aside);
    rig.Frames(20);
    EXPECT_FALSE(UIComponentExtend::HasUIForm(*ui, FactoryImprovement::ScreenFormId));
}

TEST_F(Game_WorldScenario, ASavedBuildingTheLayoutLacksIsDroppedAndTheLevelPlays)
{
    test::StartupSettings settings;
    settings.strings.push_back({"BuildingProxy_1",
                                R"({"Buildings":[{"id":4,"level":1},{"id":999,"level":1}],)"
                                R"("UnlockBuildings":[{"id":1000,"paid":20}],"UnlockedItemIds":[]})"});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, settings);
    ASSERT_TRUE(ReachPlaying(rig));
    EXPECT_NE(World()->GetBuildingByID(4), nullptr);
    EXPECT_EQ(World()->GetBuildingByID(999), nullptr);
    const auto& saved = *ProxyManager::Get<BuildingProxy>()->Buildings;
    EXPECT_TRUE(std::none_of(saved.begin(), saved.end(), [](const BuildingData& b) { return b.id == 999; }));
    EXPECT_EQ(Pending(FirstFloor)->paid, 20) << "the rest of the save is kept";
    const auto errors = Errors(rig);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("999"), std::string::npos) << errors[0];
}

TEST_F(Game_WorldScenario, OpeningFollowUpFloorsTwiceMakesEachPendingOnce)
{
    test::StartupRig rig;
    ASSERT_TRUE(ReachPlaying(rig));
    const PriceFloorPoolTransform* first = World()->GetPriceFloorPoolTransform(FirstFloor);
    ASSERT_NE(first, nullptr);
    World()->CheckUnlockDependence(*first);
    World()->CheckUnlockDependence(*first);
    EXPECT_EQ(PendingCount(1002), 1);
    EXPECT_EQ(PendingCount(1003), 1);
    const auto& floors = World()->PricesFloorList();
    EXPECT_EQ(std::count_if(floors.begin(), floors.end(),
                            [](const auto& f) { return f.Get() && f->unlockItemId == 1002; }),
              1);
    // Nor is a floor that is unlocked already.
    ProxyManager::Get<BuildingProxy>()->UnlockBuilding(1002);
    World()->CheckUnlockDependence(*first);
    EXPECT_EQ(PendingCount(1002), 0);
}

TEST_F(Game_WorldScenario, TheCarryBarShowsItsCountAndTheFullLabelInTheirColours)
{
    test::StartupRig rig;
    ASSERT_TRUE(ReachPlaying(rig));
    CarryProgressBar* bar = World()->carryProgressBar();
    ASSERT_NE(bar, nullptr) << "the floating layer gives the world its carry bar";
    bar->SetCount(9, 10);
    EXPECT_EQ(bar->countText->text, "9");
    EXPECT_FLOAT_EQ(bar->progress->fillAmount, 0.9f);
    EXPECT_EQ(bar->progress->color, bar->normalColor);
    bar->SetCount(10, 10);
    EXPECT_EQ(bar->countText->text, "MAX") << "the full text of the tables, in English here";
    EXPECT_EQ(bar->progress->color, bar->fullColor);
    bar->SetCount(0, 0);
    EXPECT_FLOAT_EQ(bar->progress->fillAmount, 0) << "no capacity is an empty bar, not a division by zero";
}

TEST_F(Game_WorldScenario, TheHighFloorsFiguresPassThirtyTwoBitsWithoutWrapping)
{
    test::StartupRig rig(QUINDLE_ASSET_ROOT, AtLevel(8));
    ASSERT_TRUE(ReachPlaying(rig));
    ASSERT_EQ(World()->Report()["level"], 8);
    // The last floor's lift costs 1500 x 10^7 and its pads billions; the saved model and the labels keep
    // them.
    const LevelConfig* top = World()->currentLevelConfig();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->SuccessItemCount, 15000000000LL);
    const StageLayout layout = top->ToStageLayout();
    EXPECT_EQ(layout.SuccessItemCount, 15000000000LL);
    std::int64_t dearest = 0;
    for (const auto& floor : layout.allPriceConfig)
        dearest = std::max(dearest, floor.Price);
    EXPECT_GT(dearest, std::int64_t{INT32_MAX});
    PriceFloor* pad = nullptr;
    for (const auto& f : World()->PricesFloorList())
        if (f.Get() && f->InitPrice() > INT32_MAX) pad = f.Get();
    if (pad)
    {
        EXPECT_EQ(pad->countUI->AmountText(), MathTool::TranslateNum(pad->GetPrice()));
    }
    // The tables of levels 6 to 8: recruitment and factory upgrades past 32 bits, read whole.
    std::int64_t recruit = 0, upgrade = 0;
    for (const DRRecruitmentConfig* row : ProxyManager::Table<DRRecruitmentConfig>()->GetAllDataRows())
        if (row->CardLevelId() >= 6) recruit = std::max(recruit, row->ShoesPrice());
    for (const DRFactoryUpgradeConfig* row : ProxyManager::Table<DRFactoryUpgradeConfig>()->GetAllDataRows())
        if (row->CardLevelId() >= 6) upgrade = std::max(upgrade, row->Price());
    EXPECT_EQ(recruit, 1000LL * 10000000 * 5 * 4) << "level 8's fifth porter's shoes";
    EXPECT_GT(upgrade, std::int64_t{INT32_MAX});
    EXPECT_EQ(MathTool::TranslateNum(std::int64_t{60000000000}), "60.0b");
}

TEST_F(Game_WorldScenario, TheTicketPileIsGivenOnceAndOnlyThePlayerOpensTheFloorList)
{
    test::ScratchDir store;
    constexpr int TicketPile = 16;
    {
        test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, store.Path());
        ASSERT_TRUE(ReachPlaying(rig));
        PlaceBoss(BuildingPlace(TicketPile) + engine::Vector3{-0.4f, 0, -0.3f});
        ASSERT_TRUE(rig.RunUntil([] { return Cash() >= 100; }, 240));
        EXPECT_EQ(Cash(), 100);
        // Something else than the player in the up-down lift's doorway opens nothing.
        UpDownLift* lift = World()->upDownLift.Get();
        ASSERT_NE(lift, nullptr);
        auto* stranger = engine::GameObject::Create("Stranger");
        stranger->AddComponent<engine::Rigidbody>().isKinematic = true;
        stranger->AddComponent<engine::SphereCollider>().radius = 0.5f;
        stranger->GetTransform().SetPosition(lift->GetTransform().TransformPoint({0, 0.5f, -1.2f}));
        rig.Frames(20);
        framework::UIManager* ui = GameEntry::UI();
        ASSERT_NE(ui, nullptr);
        EXPECT_FALSE(UIComponentExtend::HasUIForm(*ui, UpDownLift::FloorListFormId));
        // The player does.
        PlaceBoss(
            World()->buildingRoot->InverseTransformPoint(lift->GetTransform().TransformPoint({0, 0, -1.2f})));
        rig.Frames(20);
        EXPECT_TRUE(UIComponentExtend::HasUIForm(*ui, UpDownLift::FloorListFormId));
        Flush();
    }
    test::StartupRig again(QUINDLE_ASSET_ROOT, {}, true, store.Path());
    ASSERT_TRUE(ReachPlaying(again));
    again.Frames(300);
    framework::UIManager* ui = GameEntry::UI();
    EXPECT_FALSE(UIComponentExtend::HasUIForm(*ui, UpDownLift::FloorListFormId))
        << "walking out of the lift on the next launch opens nothing";
    PlaceBoss(BuildingPlace(TicketPile) + engine::Vector3{-0.4f, 0, -0.3f});
    again.Frames(120);
    EXPECT_EQ(Cash(), 100) << "the taken pile is not laid again";
}
