// The game killed at seeded random moments of play (the starting pile, a pad paid in instalments, a purchase
// on the way): every restart finds its store open and whole, grants no purchase twice, and has lost at most
// the last 2 s of play.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <random>
#include <vector>

#include "../startup/StartupRig.h"
#include "engine/core/Transform.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Time.h"
#include "game/core/ProxyManager.h"
#include "game/economy/BuildingProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/services/LocalServices.h"
#include "game/services/purchases/IAPManager.h"
#include "game/world/level/GameManager.h"
#include "game/world/player/Boss.h"
#include "sdk/purchases/LocalStore.h"

using namespace Quindle;

namespace
{

constexpr int FirstFloor = 1000; // 150, paid from the pile's 160
constexpr int StartPile = 15;

// What the player holds at one moment of the child's run, on the clock the saver's allowance of 2 s counts.
struct Sample
{
    double wall = 0;
    double cash = 0;
    std::int64_t paid = 0;
    int diamonds = 0;
};

GameManager* World()
{
    return GameManager::Instance();
}

Sample Now(double wall)
{
    Sample s;
    s.wall = wall;
    if (const ItemProxy* items = ProxyManager::Get<ItemProxy>())
        s.cash = std::round(items->ItemDecimalCount(ItemProxy::CashId).ToDouble());
    if (const BuildingProxy* proxy = ProxyManager::Get<BuildingProxy>())
        for (const UnlockBuildingData& d : proxy->UnlockBuildings)
            if (d.id == FirstFloor) s.paid = d.paid;
    if (const UserProxy* user = ProxyManager::Get<UserProxy>()) s.diamonds = user->Diamond();
    return s;
}

void Place(engine::Vector3 local)
{
    Boss* boss = World()->boss();
    boss->SetVelocity({});
    boss->GetTransform().SetPosition(World()->buildingRoot->TransformPoint(local));
}

bool Playing()
{
    return World() && World()->boss() && World()->gameState() == GameState::Playing;
}

// The child: plays until its frame comes, reporting every frame, then dies as a killed process does.
[[noreturn]] void PlayAndDie(const std::filesystem::path& store, int killFrame, int buyFrame, int out)
{
    test::StartupRig rig(QUINDLE_ASSET_ROOT, {}, true, store);
    if (!rig.RunUntil(Playing, 2400)) ::_exit(4);
    for (int frame = 0;; ++frame)
    {
        // The pile first, then the first pad, walked to as a player would stand on them.
        if (frame == 0)
            Place(World()->GetBuildingPoolTransform(StartPile)->LocalPos + engine::Vector3{-0.4f, 0, -0.3f});
        if (frame == 150) Place(World()->GetPriceFloorPoolTransform(FirstFloor)->LocalPos);
        if (frame == buyFrame)
        {
            LocalServices::Current()->Store().QueueConfirms({sdk::purchases::ConfirmAction::Confirm});
            IAPManager::Instance()->BuyProductID(IAPManager::kProductIDDiamond100);
        }
        rig.Frames(1);
        const Sample s = Now(engine::Time::RealtimeSinceStartup());
        if (::write(out, &s, sizeof s) != static_cast<ssize_t>(sizeof s)) ::_exit(5);
        if (frame == killFrame) ::raise(SIGKILL);
    }
}

} // namespace

TEST(Game_Kill, EveryRestartAfterAKillFindsTheStoreWholeNothingGrantedTwiceAndAtMostTwoSecondsLost)
{
    std::mt19937 random(27);
    for (int round = 0; round < 4; ++round)
    {
        const int killFrame = std::uniform_int_distribution<int>(30, 600)(random);
        const int buyFrame = std::uniform_int_distribution<int>(0, killFrame)(random);
        SCOPED_TRACE("kill at frame " + std::to_string(killFrame) + ", purchase at " +
                     std::to_string(buyFrame));
        test::ScratchDir store;
        test::ScratchDir childTemp; // the killed child's own scratch folders, removed for it
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(pipeEnds[0]);
            ::setenv("TMPDIR", childTemp.Path().c_str(), 1);
            PlayAndDie(store.Path(), killFrame, buyFrame, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        std::vector<Sample> samples;
        for (Sample s; ::read(pipeEnds[0], &s, sizeof s) == static_cast<ssize_t>(sizeof s);)
            samples.push_back(s);
        ::close(pipeEnds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        ASSERT_FALSE(samples.empty());
        const Sample& last = samples.back();

        test::StartupRig again(QUINDLE_ASSET_ROOT, {}, true, store.Path());
        EXPECT_TRUE(engine::Preferences::Current().IsOpen()) << engine::Preferences::Current().Problem();
        EXPECT_EQ(engine::Preferences::Current().Notice(), "") << "the store was found damaged";
        ASSERT_TRUE(again.RunUntil(Playing, 2400));
        again.Frames(30); // a payment the store holds unfinished is delivered now
        const Sample restored = Now(0);
        // Within the last 2 s the child held exactly what the restart holds (cash and the pad's amount move
        // together, in one write).
        bool matched = false;
        for (const Sample& s : samples)
            matched =
                matched || (s.wall >= last.wall - 2.0 && s.cash == restored.cash && s.paid == restored.paid);
        EXPECT_TRUE(matched) << "restored cash " << restored.cash << " paid " << restored.paid
                             << "; last held " << last.cash << " and " << last.paid;
        // The purchase is granted once or, killed before the store took the payment, not at all.
        const int before = samples.front().diamonds;
        EXPECT_TRUE(restored.diamonds == before || restored.diamonds == before + 100)
            << before << " -> " << restored.diamonds;
        EXPECT_EQ(LocalServices::Current()->Store().PendingTransactions(), 0);
        EXPECT_EQ(restored.diamonds - before, 100 * LocalServices::Current()->Store().FinishedTransactions());
    }
}
