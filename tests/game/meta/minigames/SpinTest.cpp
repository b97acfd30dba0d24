// The price wheel: a spin from the button or by itself stops with the chosen cell under the pointer and hands
// its multiplier (the cell's index plus one) to the caller; a press during a spin changes nothing; and the
// spin-again dialog's price and its start; a reward wheel's prize cell reads its row.
#include <gtest/gtest.h>

#include <cmath>

#include "../../world/boosts/BoostsRig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DRRewardRnd.h"
#include "game/localization/GameText.h"
#include "game/meta/minigames/LuckySpinAgainDialog.h"
#include "game/meta/minigames/SelectProductSpinDialog.h"

using namespace Quindle;

namespace
{

// Gives null when there is no UI manager, when no form is found under the id, or when the form is
// of another type. The waits below therefore use it as their test for a form being open or gone.
template <typename T> T* Form(UIFormType id)
{
    framework::UIManager* ui = GameEntry::UI();
    return ui ? dynamic_cast<T*>(UIComponentExtend::GetUIForm(*ui, id)) : nullptr;
}

// A product the item table prices.
int Product()
{
    // A price above zero is needed because the labels are checked as multiples of it: at zero each
    // of them would read "$0" and the checks would tell nothing. With no such row the result is 0,
    // which the caller's ASSERT_GT stops on.
    for (const DRItem* row : ProxyManager::Table<DRItem>()->GetAllDataRows())
        if (row->Price() > 0 && row->Id() > 1) return row->Id();
    return 0;
}

} // namespace

TEST(Game_PriceWheel, TheChosenCellStandsWithinFiveDegreesOfThePointer)
{
    // The limit itself is outside: 4.9 degrees off counts, 5 does not. Both sides count, as 115.5
    // lies 4.5 below 120 and 122 lies 2 above it. The difference is not wrapped round the circle,
    // so 359 against 0 is not reached.
    const struct
    {
        float angle, reward;
        bool reached;
    } cases[] = {{0, 0, true},     {4.9f, 0, true},     {5, 0, false},    {359, 0, false},
                 {122, 120, true}, {115.5f, 120, true}, {300, 300, true}, {296, 300, true}};
    for (const auto& c : cases)
        EXPECT_EQ(SelectProductSpinDialog::Reached(c.angle, c.reward), c.reached)
            << c.angle << " " << c.reward;
}

TEST(Game_PriceWheel, ASpinStopsOnItsCellAndPaysItsMultiplierOnceThenTheSpinAgainDialogStartsAtItsPrice)
{
    auto rig = boosts_test::StartAt(2, true);
    ASSERT_NE(rig, nullptr);
    const int product = Product();
    ASSERT_GT(product, 0);
    std::vector<int> results;
    SelectProductSpinDialog::Data data;
    data.PorductId = product;
    // Each call appends, so a second payment would show as an extra element instead of overwriting
    // the first.
    data.FinishAction = [&](int multi) { results.push_back(multi); };
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(UIFormType::SelectProductSpinDialog, data));
    ASSERT_TRUE(
        rig->RunUntil([] { return Form<SelectProductSpinDialog>(UIFormType::SelectProductSpinDialog); }, 60));
    SelectProductSpinDialog* wheel = Form<SelectProductSpinDialog>(UIFormType::SelectProductSpinDialog);
    const int price = ProxyManager::Table<DRItem>()->GetDataRow(product)->Price();
    // Six cells copied from the one template on the wheel, each turned to its place.
    ASSERT_EQ(wheel->m_ChristSlotList.Count(), SelectProductSpinDialog::Cells);
    EXPECT_EQ(wheel->m_Parent->GetChildCount(), SelectProductSpinDialog::Cells);
    // The template itself serves as cell 0, which is why the child count equals Cells and not one
    // more.
    EXPECT_EQ(wheel->m_ChristSlotList.GetItem(0), wheel->m_ChristSpinCell.Get());
    // Index 5 carries multiplier 6, so a product priced 5 would read "$30" here.
    EXPECT_EQ(wheel->m_ChristSlotList.GetItem(5)->m_Num->text, "$" + std::to_string(6 * price));
    const float turned = wheel->m_ChristSlotList.GetItem(2)->GetTransform().GetLocalEulerAngles().z;
    // The angle may come back as -120 or as 240; adding 360 and taking the remainder turns both
    // into 240. Cell 2 is thus turned back by 2 * 60 degrees, and a wheel angle of 120 brings it
    // upright.
    EXPECT_NEAR(std::fmod(turned + 360.0f, 360.0f), 240.0f, 0.01f);
    EXPECT_TRUE(wheel->SpinBtn->GetGameObject().ActiveSelf());

    wheel->OnClickSpin();
    // The cell is already settled when the press returns, so the index read here can be held
    // against the result, the resting angle and the second press. With index 3 the callback must
    // get 4 and the wheel must rest near 180.
    const int chosen = wheel->ResponIndex();
    rig->Frames(10);
    wheel->OnClickSpin();
    EXPECT_EQ(wheel->ResponIndex(), chosen) << "a press during a spin is ignored";
    EXPECT_FALSE(wheel->SpinBtn->GetGameObject().ActiveSelf());
    wheel->OnClickClose();
    rig->Frames(30);
    EXPECT_NE(Form<SelectProductSpinDialog>(UIFormType::SelectProductSpinDialog), nullptr)
        << "no closing while it spins";
    ASSERT_TRUE(rig->RunUntil([&] { return !results.empty(); }, 60 * 12));
    EXPECT_EQ(results, std::vector<int>{chosen + 1});
    EXPECT_TRUE(SelectProductSpinDialog::Reached(wheel->WheelAngle(), 60.0f * chosen));
    // The result may arrive before the status returns to Idle, and a close press is refused during
    // a spin, so the test waits before pressing.
    ASSERT_TRUE(
        rig->RunUntil([&] { return wheel->Status() == SelectProductSpinDialog::SpinStatus::Idle; }, 60));
    wheel->OnClickClose();
    ASSERT_TRUE(rig->RunUntil(
        [] { return !Form<SelectProductSpinDialog>(UIFormType::SelectProductSpinDialog); }, 60));

    // By itself: no button, the spin starts as the wheel has popped in.
    data.AutoSpin = true;
    // Without this the first spin's result would still be there and the wait for the second would
    // end at once.
    results.clear();
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(UIFormType::SelectProductSpinDialog, data));
    ASSERT_TRUE(
        rig->RunUntil([] { return Form<SelectProductSpinDialog>(UIFormType::SelectProductSpinDialog); }, 60));
    // The first form has closed, so its pointer is not used again.
    wheel = Form<SelectProductSpinDialog>(UIFormType::SelectProductSpinDialog);
    EXPECT_FALSE(wheel->SpinBtn->GetGameObject().ActiveSelf());
    EXPECT_EQ(wheel->m_Parent->GetChildCount(), SelectProductSpinDialog::Cells) << "the cells are reused";
    EXPECT_EQ(wheel->WheelAngle(), 0.0f) << "every opening starts the wheel afresh";
    ASSERT_TRUE(rig->RunUntil([&] { return !results.empty(); }, 60 * 12));
    EXPECT_EQ(results.size(), 1u);
    UIComponentExtend::CloseIfOpen(ToInt(UIFormType::SelectProductSpinDialog));
    rig->Frames(30);

    // The price the spin gave: the product's times the multiplier; Start runs its action once and goes.
    int started = 0, retried = 0;
    // The callbacks count through references, and the same data opens the dialog twice, so both
    // counters run on across the two openings.
    LuckySpinAgainDialog::Data again{product, 4, [&] { ++started; }, [&] { ++retried; }, false};
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(UIFormType::LuckySpinAgainDialog, again));
    ASSERT_TRUE(
        rig->RunUntil([] { return Form<LuckySpinAgainDialog>(UIFormType::LuckySpinAgainDialog); }, 60));
    LuckySpinAgainDialog* dialog = Form<LuckySpinAgainDialog>(UIFormType::LuckySpinAgainDialog);
    EXPECT_EQ(dialog->txtNum->text, "$" + std::to_string(4 * price));
    dialog->OnStart();
    // No frame passes between the two presses, so the second one arrives before the dialog has had
    // a frame in which to go.
    dialog->OnStart();
    rig->Frames(30);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(retried, 0);
    EXPECT_EQ(Form<LuckySpinAgainDialog>(UIFormType::LuckySpinAgainDialog), nullptr);

    // A watched advert spins again (the spin-again action) and goes.
    ASSERT_TRUE(UIComponentExtend::OpenIfBuilt(UIFormType::LuckySpinAgainDialog, again));
    ASSERT_TRUE(
        rig->RunUntil([] { return Form<LuckySpinAgainDialog>(UIFormType::LuckySpinAgainDialog); }, 60));
    ASSERT_TRUE(boosts_test::AdvertReady(*rig));
    Form<LuckySpinAgainDialog>(UIFormType::LuckySpinAgainDialog)->FreshAdBtn();
    // The outcome of the show is set before the click that plays it.
    boosts_test::Ads().SetDefaultShow(sdk::ads::ShowScript{sdk::ads::ShowAction::Watch});
    Form<LuckySpinAgainDialog>(UIFormType::LuckySpinAgainDialog)->OnAdClick();
    ASSERT_TRUE(rig->RunUntil([&] { return retried == 1; }, 60 * 40));
    // Still 1 from the first dialog: the advert's path does not run the start action.
    EXPECT_EQ(started, 1);

    // A reward wheel's prize cell reads its row: "x" the amount, or the mystery prize's name.
    engine::GameObject* cellObject = engine::ui::CreateUIObject("Cell", nullptr);
    // SpinCellTest is the component being tested, not a test case. It is built by hand here, so
    // its icon and name fields must be filled before RefreshUI is called.
    auto& cell = cellObject->AddComponent<SpinCellTest>();
    cell.m_icon =
        &engine::ui::CreateUIObject("Icon", &cellObject->GetTransform())->AddComponent<engine::ui::Image>();
    cell.m_prizeName =
        &engine::ui::CreateUIObject("Name", &cellObject->GetTransform())->AddComponent<engine::ui::Text>();
    const auto* prizes = ProxyManager::Table<DRRewardRnd>();
    ASSERT_NE(prizes, nullptr);
    int mysteries = 0;
    for (const DRRewardRnd* row : prizes->GetAllDataRows())
    {
        // One cell takes the rows in turn, so each refresh must also replace what the row before
        // it left.
        cell.RefreshUI(*row);
        EXPECT_EQ(cell.Id(), row->ItemId());
        const bool mystery = row->ItemId() == SpinCellTest::MysteryPrizeItem;
        mysteries += mystery ? 1 : 0;
        EXPECT_EQ(cell.m_prizeName->text, mystery ? GameText::Get(TextId{5006})
                                                  : StringTool::Prefixed("x", std::to_string(row->Num())))
            << row->Id();
    }
    // Guards the loop: with no mystery row in the table, the name's branch would pass untried.
    EXPECT_GT(mysteries, 0);
}
