// The line manager: he stands beside a line that has one on the floor, tags purchases with his line's place
// while the player stands by him and after a second opens the line's screen with his three improvements;
// each row sells the next level for cash, an advert or diamonds up to the third, and the line takes it in.
#include <gtest/gtest.h>

#include "../boosts/BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameEntry.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/purchases/IAPManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/lines/CBeltCManager.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/lines/LineKinds.h"
#include "game/world/lines/Worker.h"
#include "game/world/lines/forms/CBeltUpgradeCell.h"
#include "game/world/lines/forms/UICBeltUpgrade.h"
#include "game/world/lines/forms/UICBetUpgradeItem.h"
#include "game/world/pads/PriceFloor.h"

using namespace Quindle;
using sdk::ads::ShowAction;
using sdk::ads::ShowScript;

namespace
{

UICBeltUpgrade* Screen()
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<UICBeltUpgrade*>(UIComponentExtend::GetUIForm(*ui, UIFormType::UICBeltUpgrade))
              : nullptr;
}

bool Shown(const engine::GameObject* g)
{
    return g && g->ActiveInHierarchy();
}
bool Shown(const engine::Component* c)
{
    return c && Shown(&c->GetGameObject());
}

// World level 2 with its first line open; the manager table gives that line a manager.
class Game_CBeltCManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig = boosts_test::StartAt(2);
        ASSERT_NE(rig, nullptr);
        GuideProgress::SetIsHadGuidedToOverseer(true);
        GuideProgress::SetIsHadGuidedToRecruitment(true);
        // The floor's first line has its manager once the first one has come.
        CBeltCManagerProxy::SetIsFirstCBCManagerCreat(true);
        boosts_test::Ads().SetDefaultShow(ShowScript{ShowAction::Watch});
        ASSERT_TRUE(boosts_test::OpenFirstLine(*rig));
        ASSERT_TRUE(rig->RunUntil(
            [this]
            {
                const auto belts = LineKinds::Belts(*GameManager::Instance());
                belt = belts.empty() ? nullptr : belts.front();
                return belt && Manager() && belt->Workers().size() >= 2;
            },
            1200));
    }
    CBeltCManager* Manager()
    {
        for (CBeltCManager* m : GameManager::Instance()->Registry().Units<CBeltCManager>())
            if (m->conveyorBeltOwner() == belt) return m;
        return nullptr;
    }
    engine::Vector3 Aside() { return Manager()->GetTransform().GetPosition() + engine::Vector3{0, 0, 8}; }
    UICBetUpgradeItem& Row(CBCUpgradeType type)
    {
        for (const auto& ref : Screen()->ManagerItems)
            if (ref && ref->_CBCUpgradeType == type) return *ref.Get();
        throw std::runtime_error("no row");
    }
    void OpenByStanding()
    {
        boosts_test::PlaceAt(Manager()->GetTransform().GetPosition());
        ASSERT_TRUE(rig->RunUntil([] { return Screen() != nullptr; }, 120));
        rig->Frames(2);
    }
    std::unique_ptr<test::StartupRig> rig;
    ConveyorBelt* belt = nullptr;
};

TEST_F(Game_CBeltCManager, StandingByHimTagsPurchasesAndOpensHisLinesScreenWithHisThreeRows)
{
    CBeltCManagerProxy& managers = *ProxyManager::Get<CBeltCManagerProxy>();
    ASSERT_TRUE(managers.IsCBeltCanCreat(belt->buildingId));
    boosts_test::PlaceAt(Aside());
    rig->Frames(10);
    // Half a second by him: the purchases carry his line's place, and no screen yet.
    boosts_test::PlaceAt(Manager()->GetTransform().GetPosition());
    rig->Frames(30);
    EXPECT_EQ(IAPManager::source_cb_sequence_id, managers.GetCbSceneSequenceId(belt->buildingId));
    EXPECT_NE(IAPManager::source_cb_sequence_id, 10) << "the line is in the floor's row";
    EXPECT_EQ(Screen(), nullptr);
    ASSERT_TRUE(rig->RunUntil([] { return Screen() != nullptr; }, 60));
    rig->Frames(2);
    UICBeltUpgrade& screen = *Screen();
    EXPECT_EQ(screen.CBBulidingId, belt->buildingId);
    EXPECT_TRUE(screen.Data().managerRows);
    ASSERT_EQ(screen.ManagerItems.size(), 3u);
    for (const auto& row : screen.ManagerItems)
        EXPECT_TRUE(Shown(row.Get())) << "each of his improvements has its row";
    EXPECT_FALSE(Shown(&screen.AIPorterUpgradeCell->GetGameObject()));
    EXPECT_FALSE(Shown(&screen.OverseerUpgradeCell->GetGameObject()));
    screen.Close();
    boosts_test::PlaceAt(Aside());
    rig->Frames(10);
    EXPECT_EQ(IAPManager::source_cb_sequence_id, 0) << "leaving him clears the tag";
}

TEST_F(Game_CBeltCManager, EachRowSellsItsLevelsUpToTheThirdAndTheLineTakesThemIn)
{
    ItemProxy& items = *ProxyManager::Get<ItemProxy>();
    UserProxy& user = *ProxyManager::Get<UserProxy>();
    CBeltCManagerProxy& managers = *ProxyManager::Get<CBeltCManagerProxy>();
    items.AddItem(1, 10000, CoinTransferType::LevelInit, engine::Decimal(10000));
    OpenByStanding();
    const int line = belt->buildingId;

    // Level 0 of the workers' speed: cash (100 on the second floor) and 30 diamonds, no advert.
    UICBetUpgradeItem& speed = Row(CBCUpgradeType::WorkerSpeed);
    EXPECT_EQ(speed.priceNum, 100);
    EXPECT_EQ(speed.diamondPrice, 30);
    EXPECT_TRUE(Shown(speed.btnBuy.Get()));
    EXPECT_FALSE(Shown(speed.btnAd.Get()));
    EXPECT_FALSE(Shown(speed.upgradeShowObj.Get())) << "no effect before the first level";
    Worker* worker = belt->Workers().front().Get();
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(worker->SpeedIncreaseUpgrade(), 0);
    const engine::Decimal cash = items.ItemDecimalCount(1);
    speed.btnBuy->onClick.Invoke();
    EXPECT_EQ(managers.GetCurrentUpgradeLevel(line, CBCUpgradeType::WorkerSpeed), 1);
    EXPECT_EQ(items.ItemDecimalCount(1), cash - engine::Decimal(100));
    EXPECT_GT(worker->SpeedIncreaseUpgrade(), 0) << "the line's workers run faster at once";
    // Level 1: an advert replaces the cash, the diamonds ask 50, the effect shows.
    EXPECT_FALSE(Shown(speed.btnBuy.Get()));
    EXPECT_TRUE(Shown(speed.btnAd.Get()));
    EXPECT_EQ(speed.diamondPrice, 50);
    EXPECT_TRUE(Shown(speed.upgradeShowObj.Get()));
    EXPECT_EQ(speed.upgradeShowTxt->text, "+25%");
    rig->Frames(30);
    speed.btnAd->onClick.Invoke();
    ASSERT_TRUE(rig->RunUntil(
        [&] { return managers.GetCurrentUpgradeLevel(line, CBCUpgradeType::WorkerSpeed) == 2; }, 600))
        << "the watched advert pays a level";
    // Level 2 to 3 with diamonds; too few first buys nothing.
    rig->RunUntil([] { return Screen() != nullptr; }, 60);
    user.AddDiamond(-user.Diamond());
    speed.btnDiamond->onClick.Invoke();
    EXPECT_EQ(managers.GetCurrentUpgradeLevel(line, CBCUpgradeType::WorkerSpeed), 2);
    rig->Frames(2);
    if (framework::UIManager* ui = GameEntry::UI())
        UIComponentExtend::CloseUIForm(*ui, UIFormType::IAPStoreUI);
    user.AddDiamond(100);
    speed.btnDiamond->onClick.Invoke();
    EXPECT_EQ(managers.GetCurrentUpgradeLevel(line, CBCUpgradeType::WorkerSpeed), 3);
    EXPECT_EQ(user.Diamond(), 0);
    // The third is the last: the badge instead of the buttons.
    EXPECT_TRUE(Shown(speed.levelMaxObj.Get()));
    EXPECT_FALSE(Shown(speed.btnBuy.Get()));
    EXPECT_FALSE(Shown(speed.btnAd.Get()));
    EXPECT_FALSE(Shown(speed.btnDiamond.Get()));
    EXPECT_EQ(speed.upgradeShowTxt->text, "+100%");

    // The storage's room: the line's storage holds 20 more after the first level.
    GoodsStorage* storage = nullptr;
    for (GoodsStorage* s : LineKinds::Storages(*GameManager::Instance()))
        if (!s->ConveyorBelts().empty() && s->ConveyorBelts().front().Get() == belt) storage = s;
    ASSERT_NE(storage, nullptr);
    const int room = storage->capacity();
    Row(CBCUpgradeType::GoodsStorageCapacity).btnBuy->onClick.Invoke();
    EXPECT_EQ(storage->capacity(), room + 20);
    // A row short of cash keeps a grey, inert cash button.
    items.UseItem(1, 0, CoinTransferType::LevelInit, items.ItemDecimalCount(1));
    Screen()->FreshManagerItems();
    UICBetUpgradeItem& sleep = Row(CBCUpgradeType::LessSleep);
    EXPECT_TRUE(Shown(sleep.grayMoneyBtnObj.Get()));
    sleep.btnBuy->onClick.Invoke();
    EXPECT_EQ(managers.GetCurrentUpgradeLevel(line, CBCUpgradeType::LessSleep), 0);
}

} // namespace

// The second floor's second line makes cars, whose stage pictures are models: its row on the line's screen
// shows the car's picture, not an empty square.
TEST(Game_CBeltUpgradeScreen, ACarLinesRowShowsThePictureOfItsGoods)
{
    auto rig = boosts_test::StartAt(2);
    ASSERT_NE(rig, nullptr);
    GuideProgress::SetIsHadGuidedToOverseer(true);
    GuideProgress::SetIsHadGuidedToRecruitment(true);
    ASSERT_TRUE(boosts_test::OpenFirstLine(*rig));
    ASSERT_TRUE(rig->RunUntil([] { return boosts_test::PriceBonus() == nullptr; }, 600));
    ProxyManager::Get<ItemProxy>()->AddItem(ItemProxy::CashId, 20000, CoinTransferType::Undefine,
                                            engine::Decimal(20000));
    GameManager* gm = GameManager::Instance();
    PriceFloor* pad = nullptr;
    ASSERT_TRUE(rig->RunUntil(
        [&]
        {
            pad = gm->GetPriceFloorByID(1102);
            return pad && pad->GetGameObject().ActiveInHierarchy() && pad->GetPrice() > 0;
        },
        1200))
        << "the first line's pad brings the car line's";
    rig->Frames(60);
    boosts_test::PlaceAt(pad->GetTransform().GetPosition());
    ConveyorBelt* cars = nullptr;
    ASSERT_TRUE(rig->RunUntil(
        [&]
        {
            // The line's new price is told once it stands: the player takes it.
            if (PriceMultiplierDialog* told = boosts_test::PriceBonus()) told->OnNorClick();
            for (ConveyorBelt* b : LineKinds::Belts(*gm))
                if (b->buildingId == 201 && !b->Workers().empty()) cars = b;
            return cars != nullptr;
        },
        2400))
        << "the pad opens the car line";
    ASSERT_EQ(cars->Workers().front()->TrueProductId(), CBeltUpgradeHelper::CarProductId);
    CBeltUpgradeHelper::Instance().OpenUpgradeDialog(201, ProductLineUpgradeFromType::home,
                                                     CBeltUpgradeRedPointGuideType::Null);
    ASSERT_TRUE(rig->RunUntil([] { return Screen() != nullptr; }, 120));
    rig->Frames(2);
    ASSERT_TRUE(Screen()->BeltUpgradeCell);
    const engine::ui::Image* picture = Screen()->BeltUpgradeCell->ProductIcon.Get();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->sprite) << "the car line's row has no picture";
}
