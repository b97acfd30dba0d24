// The player's props: merging by the copies each level takes, the red dot of a kind that came in or can
// merge, wearing one kind a slot with the buffs of what is worn, the older lists a first start takes over,
// the props the grant rows give, and the guides of the props screen that still apply.
#include "../../economy/EconomyFixture.h"

#include "engine/storage/Preferences.h"
#include "game/economy/Grants.h"
#include "game/economy/Rewards.h"
#include "game/economy/UserProxy.h"
#include "game/meta/props/PropsFeature.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/props/forms/UIProps.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

// The default skin 0, a skin 1, a vehicle 2 and a skin 3 of the older list's look 4. Each buff array
// holds the level in its units place and the kind (1..9) in its tens, so a sum tells what was added.
std::string Row(int id, int slot, int oldId, int rank)
{
    std::string r = "p" + std::to_string(id) + "|" + std::to_string(id) + "|p|" + std::to_string(slot) + "|" +
                    std::to_string(oldId) + "|" + std::to_string(rank) + "|" + std::to_string(24000 + id) +
                    "|icon";
    for (int kind = 1; kind <= 9; ++kind)
    {
        r += "|";
        for (int lv = 1; lv <= 5; ++lv)
            r += std::to_string(100 * id + 10 * kind + lv) + (lv < 5 ? "," : "");
    }
    return r + "\n";
}

class Game_PropsProxy : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        auto t = economy_test::DefaultTables();
        t["Props"] = Row(0, 1, 0, 1) + Row(1, 1, -1, 2) + Row(2, 2, 3, 1) + Row(3, 1, 4, 3);
        LoadTables(t);
        Start();
    }
    PropsProxy& Props() { return *PropsProxy::Get(); }
    void Add(int id, int times)
    {
        for (int i = 0; i < times; ++i)
            Props().AddProps(id);
    }
    static bool RedDot() { return ProxyManager::Settings().GetBool(PropsProxy::RedDotKey); }
    static void ClearRedDot() { ProxyManager::Settings().SetBool(PropsProxy::RedDotKey, false); }
};

} // namespace

TEST_F(Game_PropsProxy, AMergeTakesTheCopiesOfItsLevelAndKeepsTheSurplus)
{
    struct Case
    {
        int level, copies;
        bool merges;
        int levelAfter, countAfter;
    };
    const Case cases[] = {
        {1, 2, false, 1, 2}, {1, 3, true, 2, 1}, {1, 4, true, 2, 2},  {2, 4, true, 3, 1},
        {3, 4, false, 3, 4}, {4, 6, true, 5, 1}, {4, 5, false, 4, 5}, {5, 9, false, 5, 9},
    };
    for (const Case& c : cases)
    {
        Start();
        // The kind at its level with its copies, as a save holds it.
        Put("PropsProxy", R"({"AllProps":[{"PropsId":1,"Level":)" + std::to_string(c.level) +
                              R"(,"Equipped":false,"Count":)" + std::to_string(c.copies) + "}]}");
        Start();
        const std::optional<UpgradedProps> merged = Props().MergeProps(1);
        EXPECT_EQ(merged.has_value(), c.merges) << c.level << "/" << c.copies;
        const UpgradedProps* held = Props().GetProps(1);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->Level, c.levelAfter) << c.level << "/" << c.copies;
        EXPECT_EQ(held->Count, c.countAfter) << c.level << "/" << c.copies;
    }
    EXPECT_FALSE(Props().MergeProps(2).has_value()) << "a kind not held";
    EXPECT_EQ(PropsProxy::GetMergeCount(0), 0);
    EXPECT_EQ(PropsProxy::GetMergeCount(5), 0);
}

TEST_F(Game_PropsProxy, TheRedDotLightsForANewKindAndWhileAKindCanMergeButNeverAtTheTopLevel)
{
    Props().AddProps(1);
    EXPECT_TRUE(RedDot()) << "a new kind";
    ClearRedDot();
    Props().AddProps(1);
    EXPECT_FALSE(RedDot()) << "two copies cannot merge";
    Props().AddProps(1);
    EXPECT_TRUE(RedDot()) << "the third copy can merge";
    ClearRedDot();
    Props().AddProps(1);
    EXPECT_TRUE(RedDot()) << "so can the fourth, until the player merges";
    EXPECT_EQ(Props().GetProps(1)->Level, 1) << "adding never merges";

    Put("PropsProxy", R"({"AllProps":[{"PropsId":3,"Level":5,"Equipped":false,"Count":1}]})");
    Start();
    ClearRedDot();
    Add(3, 7);
    EXPECT_FALSE(RedDot());
    EXPECT_EQ(Props().GetProps(3)->Count, 8);
}

TEST_F(Game_PropsProxy, WornPropsGiveTheirRowsBuffsAtTheirLevelAndEachSlotHoldsOne)
{
    // Nothing worn: the default skin stands in, but its buffs are not counted; no vehicle.
    const std::optional<PropsInfo> none = Props().GetEquippedProps(PropsSlot::skin);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->props.PropsId, PropsProxy::DefaultSkinId);
    EXPECT_EQ(Props().GetBuffValue(PropsBuffType::Money), 0);
    EXPECT_FALSE(Props().GetEquippedProps(PropsSlot::transpoter).has_value());

    Add(1, 1);
    Add(2, 1);
    Put("PropsProxy", R"({"AllProps":[{"PropsId":1,"Level":3,"Equipped":false,"Count":1},)"
                      R"({"PropsId":2,"Level":1,"Equipped":false,"Count":1},)"
                      R"({"PropsId":0,"Level":1,"Equipped":true,"Count":1}]})");
    Start();
    Props().EquipProps(PropsSlot::skin, 1);
    Props().EquipProps(PropsSlot::transpoter, 2);
    // Speed is the first kind, money the second: the skin at level 3 reads element 2 of its arrays.
    EXPECT_EQ(Props().GetBuffValue(PropsBuffType::BossSpeed), 113 + 211);
    EXPECT_EQ(Props().GetBuffValue(PropsBuffType::Money), 123 + 221);
    EXPECT_EQ(Props().GetBuffValue(PropsBuffType::OverseerCD), 193 + 291);
    EXPECT_FALSE(Props().GetProps(0)->Equipped) << "one skin at a time";
    EXPECT_TRUE(Props().GetProps(2)->Equipped);

    Props().EquipProps(PropsSlot::skin, 3);
    EXPECT_TRUE(Props().GetProps(2)->Equipped) << "a skin leaves the vehicle on";
    EXPECT_EQ(Props().GetEquippedProps(PropsSlot::skin)->props.PropsId, 0) << "a kind not held: no skin worn";
    EXPECT_EQ(Props().GetBuffValue(PropsBuffType::BossSpeed), 211);

    Props().UnequipProps(PropsSlot::transpoter);
    EXPECT_FALSE(Props().GetEquippedProps(PropsSlot::transpoter).has_value());
    EXPECT_EQ(Props().GetBuffValue(PropsBuffType::BossSpeed), 0);

    // The lists: the default skin is never among those held; the kinds not held come in table order.
    const std::vector<PropsInfo> skins = Props().GetAllProps(PropsSlot::skin);
    ASSERT_EQ(skins.size(), 1u);
    EXPECT_EQ(skins[0].props.PropsId, 1);
    const std::vector<PropsInfo> missing = Props().GetAllUnavailableProps(PropsSlot::skin);
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_EQ(missing[0].props.PropsId, 3);
    EXPECT_EQ(missing[0].props.Count, 0);
}

TEST_F(Game_PropsProxy, AFirstStartTakesTheOlderListsAndAStoredModelComesBack)
{
    // The older lists: looks 0 (worn) and 4, vehicles 0 (on foot, no prop) and 3, riding 3.
    Put("UserProxy", R"({"Level":2,"MaxLevel":2,"PossesSkins":[4,0,9],"UsingSkin":0,)"
                     R"("PossessTransports":[0,3],"UsingTransport":3})");
    engine::Preferences::DeleteKey("PropsProxy");
    Start();
    const auto& all = Props().Model().AllProps;
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].PropsId, 3);
    EXPECT_FALSE(all[0].Equipped);
    EXPECT_EQ(all[1].PropsId, 0);
    EXPECT_TRUE(all[1].Equipped);
    EXPECT_EQ(all[2].PropsId, 2);
    EXPECT_TRUE(all[2].Equipped);

    Props().AddProps(3);
    Restart();
    EXPECT_EQ(Props().GetProps(3)->Count, 2) << "the model is saved and read back";
    // A save is taken over once: the older lists are not read again.
    EXPECT_EQ(Props().Model().AllProps.size(), 3u);
}

TEST_F(Game_PropsProxy, TheGrantRowsGiveSkinsAndVehiclesAndARowNamingAnUnknownOneGivesNothing)
{
    ASSERT_TRUE(GrantKinds::Has(PropsFeature::SkinKind));
    EXPECT_TRUE(GrantKinds::Give(PropsFeature::SkinKind, 1, 2));
    EXPECT_TRUE(GrantKinds::Give(PropsFeature::VehicleKind, 2));
    EXPECT_EQ(Props().GetProps(1)->Count, 2);
    EXPECT_TRUE(Props().HasProps(2));
    EXPECT_FALSE(GrantKinds::Give(PropsFeature::VehicleKind, 1)) << "a skin is no vehicle";
    EXPECT_FALSE(GrantKinds::Give(PropsFeature::SkinKind, 99)) << "no such props";
    EXPECT_FALSE(GrantKinds::Give("hat", 1)) << "no such kind";

    UserProxy& user = *ProxyManager::Get<UserProxy>();
    const int diamonds = user.Diamond();
    Grants::AddRow(
        {"reward.test_pack", {{GrantKind::Diamonds, 40}, GrantItem::Of(PropsFeature::SkinKind, 3)}, {}});
    ASSERT_TRUE(Rewards::Give("reward.test_pack", 2));
    EXPECT_EQ(user.Diamond(), diamonds + 80);
    EXPECT_EQ(Props().GetProps(3)->Count, 2);
    // A row naming a props no kind knows gives nothing at all, its diamonds neither.
    Grants::AddRow(
        {"reward.test_pack", {{GrantKind::Diamonds, 40}, GrantItem::Of(PropsFeature::VehicleKind, 3)}, {}});
    EXPECT_FALSE(Rewards::Give("reward.test_pack"));
    EXPECT_EQ(user.Diamond(), diamonds + 80);
    EXPECT_EQ(Props().GetProps(3)->Count, 2);
}

// A guide of the props screen that no longer applies is dropped: a props worn already needs no wearing, one
// with too few copies (or at the top level) cannot be upgraded; a draw's guide always stands.
TEST_F(Game_PropsProxy, APropsGuideThatNoLongerAppliesIsDropped)
{
    Put("PropsProxy", R"({"AllProps":[{"PropsId":1,"Level":2,"Equipped":true,"Count":3},)"
                      R"({"PropsId":2,"Level":1,"Equipped":false,"Count":3},)"
                      R"({"PropsId":3,"Level":5,"Equipped":false,"Count":9}]})");
    Start();
    struct Case
    {
        int id;
        PropsGuideType type;
        bool applies;
    };
    const Case cases[] = {
        {1, PropsGuideType::equip, false},   {2, PropsGuideType::equip, true},
        {1, PropsGuideType::levelup, false}, {2, PropsGuideType::levelup, true},
        {3, PropsGuideType::levelup, false}, {-1, PropsGuideType::gacha, true},
        {9, PropsGuideType::equip, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIProps::GuideApplies({c.id, c.type}), c.applies)
            << c.id << "/" << static_cast<int>(c.type);
    UIProps::PendingGuides().clear();
    UIProps::RequestGuide(1, PropsGuideType::equip);
    UIProps::RequestGuide(-1, PropsGuideType::gacha);
    ASSERT_EQ(UIProps::PendingGuides().size(), 1u) << "only the draw's guide waits behind the button";
    EXPECT_EQ(UIProps::PendingGuides().front().second, PropsGuideType::gacha);
    UIProps::PendingGuides().clear();
}
