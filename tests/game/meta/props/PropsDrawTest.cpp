// The draws: the rank a roll gives by the weights (a rank of weight 0 never, the last rank its whole weight),
// the fixed first draws of a new player, and a draw credited and written at once, so that a kill during its
// reveal loses nothing and pays nothing twice.
#include "../../economy/EconomyFixture.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "game/core/DataSavingHelper.h"
#include "game/economy/UserProxy.h"

#include "game/core/ProxyManager.h"
#include "game/meta/props/PropsDraw.h"
#include "game/meta/props/PropsProxy.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

class Game_PropsDraw : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        auto t = economy_test::DefaultTables();
        std::string props;
        // Skins 0 and 1 of rank 1, vehicle 12 of rank 2; no props of rank 3.
        for (const auto& [id, slot, rank] : {std::tuple{0, 1, 1}, {1, 1, 1}, {12, 2, 2}})
        {
            props += "p|" + std::to_string(id) + "|p|" + std::to_string(slot) + "|-1|" +
                     std::to_string(rank) + "|1|icon";
            for (int k = 0; k < 9; ++k)
                props += "|0,0,0,0,0";
            props += "\n";
        }
        t["Props"] = props;
        t["Gacha"] = "n|1|50|1|0,5,5\n"
                     "a|2|150|1|3,0,9\n"
                     "e|3|50|6|0,0,7\n"
                     "m|4|50|3|0,5,5\n";
        LoadTables(t);
        Start();
    }
};

} // namespace

TEST_F(Game_PropsDraw, ARollGivesEachRankAsManyRollsAsItsWeight)
{
    struct Case
    {
        std::vector<int> weights;
        int roll, rank;
    };
    const Case cases[] = {
        {{0, 5, 5}, 0, 2}, {{0, 5, 5}, 4, 2}, {{0, 5, 5}, 5, 3},  {{0, 5, 5}, 9, 3}, {{0, 5, 5}, 10, 0},
        {{3, 0, 9}, 2, 1}, {{3, 0, 9}, 3, 3}, {{3, 0, 9}, 11, 3}, {{}, 0, 0},        {{4}, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropsDraw::PickRank(c.weights, c.roll), c.rank) << c.roll;

    // A rank no props has is never drawn; a level above 6 reads the rows of level 6, whose only rank here
    // has no props, so nothing can be rolled (and a draw there cannot be begun).
    EXPECT_EQ(PropsDraw::DrawableWeights(GachaType::Advanced, 1), (std::vector<int>{3, 0, 0}));
    for (int i = 0; i < 40; ++i)
    {
        const std::optional<int> card = PropsDraw::RollCard(GachaType::Normal, 1);
        ASSERT_TRUE(card.has_value());
        EXPECT_EQ(*card, 12) << "rank 2 is the only one with weight and props";
    }
    EXPECT_FALSE(PropsDraw::CanRoll(GachaType::Normal, 9));
    EXPECT_FALSE(PropsDraw::RollCard(GachaType::Normal, 9).has_value());
    EXPECT_FALSE(PropsDraw::CanRoll(GachaType::Advanced, 6)) << "no weights' row";
}

TEST_F(Game_PropsDraw, TheFirstDrawsOfANewPlayerAreFixedAndEveryDrawIsCreditedAtOnce)
{
    EXPECT_EQ(PropsDraw::RewardCards(GachaType::Normal, 1, 2), (std::vector<int>{1, 12}));
    EXPECT_EQ(PropsDraw::RewardCards(GachaType::Normal, 2, 1), (std::vector<int>{12, 12}));
    const std::vector<int> advanced = PropsDraw::RewardCards(GachaType::Advanced, 1, 1);
    ASSERT_EQ(advanced.size(), 6u);
    EXPECT_EQ(advanced[0], 1);
    EXPECT_EQ(advanced[1], 12);
    EXPECT_EQ(PropsDraw::RewardCards(GachaType::Normal, 3, 1).size(), 2u) << "rolled from the third on";
    EXPECT_EQ(PropsDraw::RewardCards(GachaType::Normal, 1, 3).size(), 2u);

    const std::optional<PropsDraw::Draw> first = PropsDraw::Begin(GachaType::Normal);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->number, 1);
    const std::optional<PropsDraw::Draw> second = PropsDraw::Begin(GachaType::Normal);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->cards, (std::vector<int>{12, 12}));
    // Written at once: a restart that loses nothing pending still holds the cards.
    ProxyManager::DestroyInstance();
    Start();
    const PropsProxy& props = *PropsProxy::Get();
    ASSERT_TRUE(props.HasProps(1));
    EXPECT_EQ(props.GetProps(12)->Count, 3) << "ready to upgrade, as the second draw's guide says";
    EXPECT_EQ(ProxyManager::Settings().GetInt(PropsDraw::StartTimesKey, 0), 2);
}

TEST_F(Game_PropsDraw, ADrawKilledDuringItsRevealKeepsItsCardsAndItsPriceOnce)
{
    ProxyManager::Get<UserProxy>()->AddDiamond(100);
    DataSavingHelper::Instance()->FlushAll();
    const int diamonds = ProxyManager::Get<UserProxy>()->Diamond();
    ProxyManager::DestroyInstance();
    engine::Preferences::Close();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // The draw paid for and begun, then the process killed at once, as during the reveal.
        if (!engine::Preferences::Open(dir.Path())) ::_exit(2);
        Start();
        if (!ProxyManager::Get<UserProxy>()->UseDiamond(50, StoreSourceType::None) ||
            !PropsDraw::Begin(GachaType::Normal))
            ::_exit(3);
        ::kill(::getpid(), SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
    ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
    Start();
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->Diamond(), diamonds - 50);
    const PropsProxy& props = *PropsProxy::Get();
    ASSERT_TRUE(props.HasProps(1) && props.HasProps(12));
    EXPECT_EQ(props.GetProps(1)->Count + props.GetProps(12)->Count, 2) << "each card once";
    EXPECT_EQ(ProxyManager::Settings().GetInt(PropsDraw::StartTimesKey, 0), 1);
}
