// The main screen's slots: what the registry refuses, and a feature's slot laid out by the form from a
// registration alone (its row, its rules on opening and on a refresh, its badge, its tap, the world's press
// and its part found by type), a tap on a slot with nothing behind it saying so, and the game's own
// registration holding every button the screen had, in its order.
#include <gtest/gtest.h>

#include "../../ui/FormTestRig.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/core/UIFormType.h"
#include "game/startup/MainFormSlotsWiring.h"
#include "game/world/forms/UIMainForm.h"

using namespace Quindle;

namespace
{

MainFormSlotDesc Named(const char* name, MainFormPlace place, int row)
{
    MainFormSlotDesc desc;
    desc.name = name;
    desc.place = place;
    desc.row = row;
    return desc;
}

TEST(Game_MainFormSlots, TheRegistryRefusesASlotItCannotLayOut)
{
    struct Case
    {
        MainFormSlotDesc desc;
        const char* says;
    };
    const Case cases[] = {
        {Named("", MainFormPlace::Left, 4), "needs a name"},
        {Named("Gift", MainFormPlace::Left, 5), "registered twice"},
        {Named("Other", MainFormPlace::Right, 2), "both take row 2"},
        {Named("More", MainFormPlace::Left, 1), "the form's own button"},
        {Named("Fold", MainFormPlace::MoreList, 0), "the form's own button"},
    };
    MainFormSlots slots;
    ASSERT_TRUE(slots.Add(Named("Gift", MainFormPlace::Right, 2)));
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_FALSE(slots.Add(c.desc, &error)) << c.desc.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    EXPECT_EQ(slots.All().size(), 1u);
    // Rows are per place, and the places without rows hold any number.
    EXPECT_TRUE(slots.Add(Named("Left2", MainFormPlace::Left, 2)));
    EXPECT_TRUE(slots.Add(Named("Corner", MainFormPlace::Screen, 0)));
    EXPECT_TRUE(slots.Add(Named("Corner2", MainFormPlace::Screen, 0)));
}

TEST(Game_MainFormSlots, TheKeysPutSlotsInTheirOrderWhateverOrderTheyCameIn)
{
    struct Case
    {
        const char* name;
        int order;
    };
    // Added out of order; the equal keys keep the order they came in.
    const Case cases[] = {{"C", 30}, {"A", 10}, {"D", 30}, {"B", 20}, {"E", 40}, {"Z", 0}};
    MainFormSlots slots;
    for (const Case& c : cases)
    {
        MainFormSlotDesc desc = Named(c.name, MainFormPlace::Screen, 0);
        desc.order = c.order;
        ASSERT_TRUE(slots.Add(std::move(desc)));
    }
    std::vector<std::string> names;
    for (const MainFormSlotDesc& d : slots.All())
        names.push_back(d.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Z", "A", "B", "C", "D", "E"}));
}

// The features register their slots from their own folders in the order of the features' list; the form lays
// them out and opens them in the order the screen has always had (the sign-in asks before the VIP offer).
TEST(Game_MainFormSlots, TheGameRegistersEveryButtonTheScreenHadInItsOrder)
{
    const auto slots = MainFormSlotsWiring::Make();
    std::vector<std::string> names;
    for (const MainFormSlotDesc& d : slots->All())
        names.push_back(d.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Settings", "TreasureBox", "FreeCash", "InfiniteStackBtn",
                                               "NewUserGift", "Rank", "HomeLand", "Props", "Store",
                                               "CBeltUpgrade", "DoubleRevenueButton", "AutoCollect", "SignIn",
                                               "Vip", "TaskGuide", "CandyGameButton", "Debug"}));
}

// A feature's part on its slot, as a feature adds one.
struct GiftPart : engine::Component
{
    static constexpr const char* SlotName = "Gift";
    int opened = 0;
};

class Game_MainFormSlotsOnTheForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MainFormSlotDesc gift = Named("Gift", MainFormPlace::Right, 2);
        gift.icon = "chest";
        gift.label = TextId{54026};
        gift.shown = [this] { return giftWanted; };
        gift.badge = [this] { return giftNew; };
        gift.build = [](MainFormSlot& slot) { slot.GetGameObject().AddComponent<GiftPart>(); };
        gift.onOpen = [](MainFormSlot& slot) { ++slot.GetComponent<GiftPart>()->opened; };
        gift.onClick = [this](MainFormSlot& slot, int source)
        {
            sources.push_back(source);
            slot.Host()->FoldList();
        };
        ASSERT_TRUE(slots.Add(std::move(gift)));
        ASSERT_TRUE(slots.Add(Named("Empty", MainFormPlace::MoreList, 1)));
        engine::ui::RegisterUITemplate(UIAssets::FormAssetName("UIMainForm#10000"),
                                       [this](engine::GameObject& root)
                                       {
                                           root.SetLayer(5);
                                           UIMainForm::BuildLayout(root, slots);
                                       });
        UIComponentExtend::OpenUIForm(rig.ui, UIFormType::UIMainForm);
        rig.Frames(2);
        form = rig.Form<UIMainForm>(UIFormType::UIMainForm);
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override { UIFormTemplates::RegisterAll(); }

    test::FormTestRig rig;
    MainFormSlots slots;
    UIMainForm* form = nullptr;
    bool giftWanted = false;
    bool giftNew = false;
    std::vector<int> sources;
};

} // namespace

TEST_F(Game_MainFormSlotsOnTheForm, ARegisteredSlotStandsOnItsRowAndFollowsItsRules)
{
    MainFormSlot* gift = form->Slot("Gift");
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(form->Slots().size(), 2u);
    EXPECT_EQ(gift->GetTransform().GetParent()->GetParent(), &form->right->GetTransform())
        << "in the right column";
    EXPECT_FLOAT_EQ(gift->Home().y, MainFormSlot::ColumnRowY(2));
    EXPECT_FALSE(gift->IsShown()) << "its rule said no on opening";
    EXPECT_EQ(form->SlotPart<GiftPart>()->opened, 1);

    giftWanted = giftNew = true;
    form->RefreshSlots();
    EXPECT_TRUE(gift->IsShown());
    EXPECT_TRUE(gift->BadgeLit());
    EXPECT_TRUE(gift->GetTransform().Find("Badge")->GetGameObject().ActiveSelf());
    giftNew = false;
    form->RefreshSlot("Gift");
    EXPECT_FALSE(gift->GetTransform().Find("Badge")->GetGameObject().ActiveSelf());

    // A tap on its button, and the world's press with its source.
    gift->Button()->Press();
    form->PressSlot("Gift", 4);
    EXPECT_EQ(sources, (std::vector<int>{0, 4}));
    form->ShowSlot("Gift", false);
    EXPECT_FALSE(gift->IsShown());
    form->PressSlot("Nobody");
    EXPECT_EQ(sources.size(), 2u) << "a slot that is not there is skipped";
}

TEST_F(Game_MainFormSlotsOnTheForm, ATapOnASlotWithNothingBehindItSaysItIsComing)
{
    MainFormSlot* empty = form->Slot("Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetTransform().GetParent(), &form->AllGroup->GetTransform()) << "in the folding list";
    ASSERT_FALSE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::GlobalToast));
    form->ClickAllBtn();
    ASSERT_TRUE(empty->IsShown()) << "the list opened";
    empty->Button()->Press();
    rig.Frames(2);
    EXPECT_TRUE(UIComponentExtend::HasUIForm(rig.ui, UIFormType::GlobalToast));
}
