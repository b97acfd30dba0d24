// The climb: a new player's first start played by the line tests' bot through the player's own input, from
// the licence up to the third floor. On each floor it takes the starting pile, keeps the lines' workers
// awake, carries their goods to the store's shelves and the truck, takes the cash piles, pays every pad from
// what the floor earns (the cheapest first), pays the lift's price and rides up; the dialogs on the way get
// the road bot's answers. The first floor's last section is its shop, whose first customers buy what the
// player shelved. The bot writes its play as an input script that the game replays from a new data folder;
// .ci/run checks the replay's report and prints the time to each floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "AutoplayRoad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/core/TimeTool.h"
#include "game/economy/UserProxy.h"
#include "game/guides/newuser/GuideType.h"
#include "game/guides/newuser/NewUserGuideManager.h"
#include "game/guides/newuser/NewUserGuideUI.h"
#include "game/guides/newuser/UINormalGuide.h"
#include "game/guides/task/TaskGuideHelper.h"
#include "game/guides/task/UITaskGuide.h"
#include "game/guides/treasure/GuideTreasureBox.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/widgets/MultiRect.h"
#include "game/world/kernel/Floor.h"
#include "game/world/level/GameManager.h"
#include "game/world/lifts/LiftBase.h"
#include "game/world/lines/CBeltUpgradeHelper.h"
#include "game/world/lines/ConveyorBelt.h"
#include "game/world/lines/GearSettlementPart.h"
#include "game/world/lines/LineBot.h"
#include "game/world/lines/forms/CBeltUpgradeCell.h"
#include "game/world/lines/forms/UICBeltUpgrade.h"
#include "game/world/pads/PriceFloor.h"
#include "game/world/stores/BaseStore.h"
#include "game/world/stores/NormalStore.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreShelf.h"

using namespace Quindle;
using namespace line_test;
using Quindle::Tools::AutoplayRoad;

namespace
{

int WorldFloor()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    return user ? user->Level() : 0;
}

// Whether a vendor's advert screen is up.
bool AdvertUp()
{
    const CPAdManager* ads = CPAdManager::Instance();
    return ads && ads->isShowingAds;
}

bool Playing()
{
    return TheWorld() && TheWorld()->boss() && TheWorld()->gameState() == GameState::Playing;
}

int Carried()
{
    return TheWorld()->boss()->Carry()->resourceCount();
}

// The climb's figures, for the log and the script's last lines.
struct Climb
{
    std::vector<double> floorSeconds; // when each floor's play began (the first floor's after the licence)
    int padsPaid = 0;
    int dialogsAnswered = 0;
    int shelved = 0;
    int shopServed = 0, shopBills = 0;
    double shopCash = 0;
};

class Climber
{
public:
    Climber(Bot& bot, Climb& out) : m_bot(bot), m_out(out) {}

    // Answers what stands over the world, as the road bot does; true when something was answered.
    bool AnswerDialogs()
    {
        bool any = false;
        for (int i = 0; i < 6; ++i)
        {
            framework::UIManager& ui = *GameEntry::UI();
            // A tutorial over a form (the home land's on its first visit): a tip closes with a tap anywhere,
            // a step with a hole by a tap on what the hole shows.
            if (auto* guide = dynamic_cast<NewUserGuideUI*>(
                    UIComponentExtend::GetUIForm(ui, UIFormType::NewUserGuideUI)))
            {
                m_bot.Stand(1.0);
                if (guide->ClosesOnAnyTap())
                    m_bot.TapAt({270, Bot::ScreenHeight / 2});
                else if (guide->HasHole() && guide->multiRect && !guide->multiRect->Rects().empty())
                {
                    const engine::Rect hole = guide->multiRect->Rects().front();
                    m_bot.TapAt({(hole.x + hole.width / 2) * 540,
                                 Bot::ScreenHeight * (1 - (hole.y + hole.height / 2))});
                }
                else if (guide->HasHole() && guide->multiRect && !guide->multiRect->Circles().empty())
                {
                    const engine::Vector3 hole = guide->multiRect->Circles().front();
                    m_bot.TapAt({hole.x * 540, Bot::ScreenHeight * (1 - hole.y)});
                }
                m_bot.Stand(1.0);
                any = true;
                continue;
            }
            // A screen's guide hand (the props' after the first draw, and their detail's) points at the one
            // thing to tap.
            if (const engine::ui::RectTransform* target = GuidedButton())
            {
                m_bot.Stand(1.0);
                m_bot.Tap(*target);
                m_bot.Stand(1.0);
                any = true;
                continue;
            }
            // A line's milestone tip closes with a tap anywhere.
            if (UIComponentExtend::HasUIForm(ui, UIFormType::CBeltLevelUpPoint))
            {
                m_bot.Stand(1.0);
                m_bot.TapAt({270, 480});
                m_bot.Stand(1.0);
                any = true;
                continue;
            }
            // An advert's screen closes once its countdown is over, as a player waits for it.
            if (AdvertUp())
            {
                m_bot.StandUntil([] { return AutoplayRoad::AdvertClose() != nullptr || !AdvertUp(); }, 40);
            }
            AutoplayRoad::Step step = AutoplayRoad::DialogAnswer();
            if (!step.formId) break;
            // A dialog comes in with a tween, and its buttons may wait a moment: the player looks first.
            m_bot.StandUntil([&] { return !AutoplayRoad::DialogAnswer().formId; }, 1.0);
            step = AutoplayRoad::DialogAnswer();
            engine::GameObject* button = step.formId ? AutoplayRoad::TappableButton(step) : nullptr;
            if (!button) continue;
            m_bot.Tap(engine::ui::RectOf(*button));
            m_bot.StandUntil([&] { return !AutoplayRoad::TappableButton(step); }, 2);
            m_bot.Stand(0.5);
            ++m_out.dialogsAnswered;
            any = true;
        }
        return any;
    }

    void Walk(engine::Vector3 to, float radius)
    {
        // While a guide shows the player something the character is held: the player waits for it.
        m_bot.StandUntil(Playing, 10);
        // A building that came up around the player (a pad's section) blocks the way out, or the way-finder
        // sees the corner the player stands in as closed: a push aside to free ground, then the way again.
        const auto reached = [&]
        {
            const engine::Vector3 d = TheWorld()->boss()->GetTransform().GetPosition() - to;
            return std::sqrt(d.x * d.x + d.z * d.z) < radius + 0.5f;
        };
        const engine::Vector3 aside[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
        for (int attempt = 0; attempt < 4 && !(m_bot.WalkTo(to, radius) && reached()); ++attempt)
        {
            const engine::Vector3 at = TheWorld()->boss()->GetTransform().GetPosition();
            m_bot.Nudge(to - at, 0.5);
            m_bot.Nudge(aside[attempt], 0.5);
        }
        AnswerDialogs();
    }

    // One round of the floor: sleepers woken, goods to the shelves and the truck, the piles taken.
    void Earn()
    {
        const double start = m_bot.Seconds();
        GameManager& gm = *TheWorld();
        for (ConveyorBelt* belt : LineKinds::Belts(gm))
            for (const auto& w : belt->Workers())
                if (w && w->CurWorkerState() == WorkerState::Sleeping)
                    Walk(w->GetTransform().GetPosition(), 0.8f);
        for (GoodsStorage* storage : LineKinds::Storages(gm))
        {
            if (storage->Count() == 0 && Carried() == 0) continue;
            if (storage->Count() > 0)
            {
                Walk(storage->GetTransform().GetPosition(), 0.6f);
                m_bot.StandUntil([&] { return storage->Count() == 0 || TheWorld()->boss()->Carry()->full(); },
                                 3);
            }
            Deliver();
        }
        TakePiles();
        // Nothing to carry or take yet: the player waits a moment for the line.
        if (m_bot.Seconds() - start < 0.5) m_bot.Stand(1.0);
    }

    // Pays the cheapest open pad the cash covers; false when none.
    bool PayAPad()
    {
        GameManager& gm = *TheWorld();
        const PriceFloor* best = nullptr;
        for (const auto& ref : gm.PricesFloorList())
            if (const PriceFloor* f = ref.Get();
                f && f->GetGameObject().ActiveInHierarchy() && (!best || f->GetPrice() < best->GetPrice()))
                best = f;
        if (!best || Cash() < static_cast<double>(best->GetPrice())) return false;
        const int id = best->unlockBuildingData.id;
        Walk(best->GetTransform().GetPosition(), 0.3f);
        const auto paid = [&] { return !TheWorld()->GetPriceFloorByID(id); };
        // A dialog that came up on the way (the video tickets' introduction) holds the pad's instalments
        // until the player answers it.
        if (!m_bot.StandUntil(paid, 12) && !(AnswerDialogs() && m_bot.StandUntil(paid, 12))) return false;
        ++m_out.padsPaid;
        m_bot.Stand(1.0);
        // A pad's guide may show the player what it opened, holding the character meanwhile.
        m_bot.StandUntil(Playing, 10);
        AnswerDialogs();
        return true;
    }

    // The floor's lift once its pads are paid and the cash covers its price: the ride up to the next floor.
    bool RideUp()
    {
        GameManager& gm = *TheWorld();
        LiftBase* lift = gm.goUpLift.Get();
        if (!lift || lift->CheckLocking() || Cash() < static_cast<double>(lift->GetPrice())) return false;
        const int floor = WorldFloor();
        // Its price is paid on the pad in front of it.
        const engine::Transform* pad = lift->placePoint ? lift->placePoint.Get() : &lift->GetTransform();
        Walk(pad->GetPosition(), 0.3f);
        if (!m_bot.StandUntil([&] { return WorldFloor() > floor; }, 20)) return false;
        m_bot.ForgetGround();
        // The new floor may greet the player first (the floor left's results, the home land, the stage map):
        // the player answers them, as any dialog, and plays on.
        for (int i = 0; i < 8; ++i)
        {
            if (m_bot.StandUntil(Playing, 5)) return true;
            AnswerDialogs();
        }
        return m_bot.StandUntil(Playing, 40);
    }

    // The new floor's starting pile, where the floor's layout puts it.
    void TakeTheStartingPile()
    {
        const LevelConfig* config = TheWorld()->currentLevelConfig();
        for (const BuildingPoolTransform& b : config->allBuildingConfig)
            if (b.Index == config->InitCoinPlaceId)
            {
                Walk(m_bot.Local(b.LocalPos), 0.5f);
                m_bot.Stand(2.0);
                AnswerDialogs();
            }
    }

private:
    // The button the guide hand of the form on top stands on, when it can be pressed.
    static const engine::ui::RectTransform* GuidedButton()
    {
        const std::vector<framework::UIFormLogic*> forms = GameEntry::UI()->GetAllLoadedUIForms();
        for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        {
            const auto* ui = dynamic_cast<UGuiForm*>(*it);
            if (!ui || !ui->GetGameObject().ActiveInHierarchy()) continue;
            for (const engine::Transform* t :
                 ui->GetGameObject().GetComponentsInChildren<engine::Transform>())
            {
                if (t->GetGameObject().GetName() != "GuideHand" || !t->GetGameObject().ActiveInHierarchy())
                    continue;
                const engine::Vector3 at = t->GetPosition();
                for (const engine::ui::Button* b :
                     ui->GetGameObject().GetComponentsInChildren<engine::ui::Button>())
                {
                    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&b->GetTransform());
                    if (!rect || !b->IsInteractable() || !b->GetGameObject().ActiveInHierarchy()) continue;
                    const auto c = rect->GetWorldCorners();
                    if (at.x >= c[0].x && at.x <= c[2].x && at.y >= c[0].y && at.y <= c[2].y) return rect;
                }
            }
        }
        return nullptr;
    }

    void Deliver()
    {
        if (Carried() == 0) return;
        // The shop's shelves that want what is carried, then the truck with the rest.
        for (StoreShelf* shelf : StoreGoods::Shelves(GameManager::Instance()))
        {
            if (!shelf || shelf->IsFull() || Carried() == 0) continue;
            const int before = Carried();
            // The middle of the shelf's front (its own point is drawn at random, which the player does not
            // do).
            const RandomArea* front = shelf->InteractiveArea.Get();
            Walk(front ? front->GetTransform().GetPosition() : shelf->GetTransform().GetPosition(), 0.5f);
            m_bot.StandUntil([&] { return Carried() < before; }, 0.5);
            if (Carried() < before)
            {
                m_bot.StandUntil([&] { return Carried() == 0 || shelf->IsFull(); }, 3);
                m_out.shelved += before - Carried();
            }
        }
        if (Carried() == 0) return;
        // Parts for a making spot (a car's, a toy's) go there, a piece at a time.
        for (GearSettlementPart* part : LineKinds::MakingParts(*TheWorld()))
        {
            if (!part || !part->GetGameObject().ActiveInHierarchy() || Carried() == 0) continue;
            const int before = Carried();
            Walk(part->GetAiPorterFindPos(true), 0.5f);
            m_bot.StandUntil([&] { return Carried() < before; }, 1);
            if (Carried() < before) m_bot.StandUntil([] { return Carried() == 0; }, 8);
        }
        if (Carried() == 0) return;
        SettlementClerk* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        for (SettlementClerk* clerk : LineKinds::Clerks(*TheWorld()))
        {
            const float d =
                (clerk->GetTransform().GetPosition() - TheWorld()->boss()->GetTransform().GetPosition())
                    .SqrMagnitude();
            if (d < best) best = d, nearest = clerk;
        }
        if (!nearest) return;
        Walk(nearest->GetTransform().TransformPoint({0, 0, -1.1f}), 0.5f);
        m_bot.StandUntil([] { return Carried() == 0; }, 6);
    }

    void TakePiles()
    {
        // Every cash pile of the floor: the trucks', the making spots', the shop's.
        std::vector<Treasury*> piles =
            TheWorld()->buildingRoot->GetGameObject().GetComponentsInChildren<Treasury>();
        for (Treasury* pile : piles)
        {
            if (pile->Amount().ToDouble() < 1) continue;
            Walk(pile->GetTransform().GetPosition(), 0.4f);
            m_bot.StandUntil([pile] { return pile->Amount().ToDouble() < 1; }, 2);
        }
    }

    Bot& m_bot;
    Climb& m_out;
};

std::string Figure(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
    return buffer;
}

} // namespace

// Not a check: writes the climb as an input script of the game, for a headless run from a new data folder
// with the same frame time and services (QUINDLE_CLIMB_INPUT names the file):
//   quindle --headless --dt 0.016666666666666666 --seed 1 --frames N --data-dir D
//           --services tests/smoke/climb.services.json --input FILE
// Its comments name the frame of each floor's start and of the ride up, where .ci/run looks at the world, and
// end with the climb's figures ("# figures {...}"), which the replay's report must match.
TEST(Tools_Climb, WritesTheClimbAsAnInputScriptWhenAsked)
{
    const char* path = std::getenv("QUINDLE_CLIMB_INPUT");
    if (!path) GTEST_SKIP() << "QUINDLE_CLIMB_INPUT is not set";
    const BotScreen botScreen;
    engine::Input::Reset();
    // As the replay's services file scripts them: no interstitial ever loads, since the game spaces them by
    // the clock on the wall, which a replay does not keep.
    test::StartupSettings newPlayer; // whom the first start's story meets
    newPlayer.storiesTold = false;
    test::StartupRig rig(QUINDLE_ASSET_ROOT, newPlayer, false, {},
                         std::string(QUINDLE_SOURCE_DIR) + "/tests/smoke/climb.services.json");
    std::vector<std::string> lines = {
        "# A new player's climb from the first start, played by the line tests' bot",
        "# (tests/tools/autoplay/ClimbRunTest.cpp): every pad of the first floor paid from what it earns, "
        "its shop",
        "# stocked and paid by its first customers, the lift's price paid and the ride up, then the second "
        "floor's",
        "# starting pile and its first line."};
    Bot bot(rig);
    bot.record = &lines;
    bot.Script("0.5 tap 270 830");
    ASSERT_TRUE(ReadTheStory(bot));
    ASSERT_TRUE(bot.StandUntil(Playing, 40));
    Climb climb;
    Climber climber(bot, climb);
    const auto mark = [&](const std::string& what)
    {
        lines.push_back("# " + what + " at frame " + std::to_string(static_cast<long>(bot.Seconds() * 60)) +
                        " (" + Figure(bot.Seconds()) + " s)");
        std::printf("climb: %s at %s s, cash %s, %d pads paid, %d goods shelved, %d dialogs answered\n",
                    what.c_str(), Figure(bot.Seconds()).c_str(), Figure(Cash()).c_str(), climb.padsPaid,
                    climb.shelved, climb.dialogsAnswered);
    };
    // Each floor: its starting pile, then every pad paid from what it earns, then the lift. On the first the
    // last section is its shop, whose first sales are counted before the ride.
    for (int floor = 1; floor <= 2; ++floor)
    {
        climb.floorSeconds.push_back(bot.Seconds());
        mark("floor " + std::to_string(floor));
        climber.TakeTheStartingPile();
        bool up = false;
        while (!up && bot.Seconds() < climb.floorSeconds.back() + 1800)
        {
            climber.Earn();
            while (climber.PayAPad())
            {
            }
            LiftBase* lift = TheWorld()->goUpLift.Get();
            if (!lift || lift->CheckLocking() || Cash() < static_cast<double>(lift->GetPrice())) continue;
            if (const auto* shop = dynamic_cast<const NormalStore*>(BaseStore::Of(GameManager::Instance()));
                shop && floor == 1)
            {
                climb.shopServed = shop->CustomersServed();
                climb.shopBills = shop->BillsPaid();
                climb.shopCash = shop->CashTaken().ToDouble();
            }
            mark("floor " + std::to_string(floor) + " done");
            up = climber.RideUp();
        }
        ASSERT_TRUE(up) << "floor " << floor << " climbed within half an hour";
        ASSERT_EQ(WorldFloor(), floor + 1);
    }
    // The third floor: its starting pile buys its first line, which then earns a while.
    climb.floorSeconds.push_back(bot.Seconds());
    mark("floor 3");
    climber.TakeTheStartingPile();
    const int padsBefore = climb.padsPaid;
    while (climb.padsPaid == padsBefore && bot.Seconds() < climb.floorSeconds.back() + 120)
    {
        while (climber.PayAPad())
        {
        }
        climber.Earn();
    }
    ASSERT_GT(climb.padsPaid, padsBefore) << "the third floor's first line";
    const double lineAt = bot.Seconds();
    while (bot.Seconds() < lineAt + 60)
        climber.Earn();
    mark("end");
    bot.Stand(2);
    // The climb's figures ride in the script, so that a replay of the checked-in file is checked against the
    // climb that wrote it.
    std::ostringstream figures;
    figures << "# figures {\"floorSeconds\": [" << Figure(climb.floorSeconds[0]) << ", "
            << Figure(climb.floorSeconds[1]) << ", " << Figure(climb.floorSeconds[2])
            << "], \"floor\": " << WorldFloor() << ", \"padsPaid\": " << climb.padsPaid
            << ", \"goodsShelved\": " << climb.shelved << ", \"shopCustomersServed\": " << climb.shopServed
            << ", \"shopBillsPaid\": " << climb.shopBills << ", \"shopCash\": " << Figure(climb.shopCash)
            << ", \"dialogsAnswered\": " << climb.dialogsAnswered << ", \"cash\": " << Figure(Cash())
            << ", \"seconds\": " << Figure(bot.Seconds()) << "}";
    lines.push_back(figures.str());
    lines.push_back("# " + std::to_string(static_cast<int>(bot.Seconds() * 60)) + " frames played");
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
}

namespace
{
// The price floor nearest to a point of the world (where a guide's arrow stands), or null.
const PriceFloor* PadAt(engine::Vector3 at)
{
    const PriceFloor* best = nullptr;
    float bestD = 3.5f;
    for (const auto& ref : TheWorld()->PricesFloorList())
        if (const PriceFloor* f = ref.Get(); f && f->GetGameObject().ActiveInHierarchy())
        {
            const engine::Vector3 p = f->GetTransform().GetPosition();
            const float d = std::hypot(p.x - at.x, p.z - at.z);
            if (d < bestD) bestD = d, best = f;
        }
    return best;
}
} // namespace

// Not a check: a new player's road as the guide leads it, written as an input script of the game
// (QUINDLE_GUIDE_ROAD_INPUT names the file), for a headless run from a new data folder as the climb's:
// where an arrow of the new-user guide stands the player goes (the pile of notes, the pads it points at), and
// between arrows earns and pays as the climb does; on the second floor the second line's tour ends with the
// level button's hand (before it the player opens the tutorial's treasure box the arrow points at, and wears
// what its draw gave as the props screen guides); the player claims the floor's first task on the task panel,
// buys the restaurant, the car-making part and the seats (each seat's pad points at the next, the last at the
// restaurant's upgrade pad), then taps the button and Play, into the first level. Nothing is seeded.
// Its comments name each guide step reached.
TEST(Tools_GuideRoad, WritesTheGuidedRoadAsAnInputScriptWhenAsked)
{
    const char* path = std::getenv("QUINDLE_GUIDE_ROAD_INPUT");
    if (!path) GTEST_SKIP() << "QUINDLE_GUIDE_ROAD_INPUT is not set";
    const BotScreen botScreen;
    engine::Input::Reset();
    test::StartupSettings newPlayer; // whom the first start's story meets
    newPlayer.storiesTold = false;
    test::StartupRig rig(QUINDLE_ASSET_ROOT, newPlayer, false, {},
                         std::string(QUINDLE_SOURCE_DIR) + "/tests/smoke/climb.services.json");
    std::vector<std::string> lines = {
        "# A new player's road by the guide's arrows, played by the line tests' bot",
        "# (tests/tools/autoplay/ClimbRunTest.cpp): the pile of notes, the pads the arrows point at, the "
        "first",
        "# line's tour, the lift; on the second floor the second line's tour and the level button's hand, "
        "then",
        "# the treasure box's draw and its props guide, the first task's claim, the restaurant, the "
        "car-making",
        "# part and the seats' pads to the restaurant's upgrade pad, the level button and Play into the "
        "first",
        "# level. Nothing is seeded."};
    Bot bot(rig);
    bot.record = &lines;
    bot.Script("0.5 tap 270 830");
    ASSERT_TRUE(ReadTheStory(bot));
    ASSERT_TRUE(bot.StandUntil(Playing, 40));
    Climb climb;
    Climber climber(bot, climb);
    std::vector<std::string> reached;
    int step = -1, arrow = -1;
    const auto mark = [&](const std::string& what)
    {
        lines.push_back("# " + what + " at frame " + std::to_string(static_cast<long>(bot.Seconds() * 60)));
        reached.push_back(what);
        std::printf("guide road: %s at %s s\n", what.c_str(), Figure(bot.Seconds()).c_str());
    };
    const auto watch = [&]
    {
        if (const int now = NewUserGuideManager::currentGuideIndex(); now != step)
            mark("step " + std::to_string(step = now));
        const UINormalGuide* overlay = UINormalGuide::Current();
        const int key = overlay && !overlay->IsStop() ? overlay->CurrentKey() : -1;
        if (key != arrow && key >= 0) mark("arrow " + std::to_string(key));
        arrow = key;
        return key;
    };
    // The first floor: the guide's arrows first.
    while (WorldFloor() == 1 && bot.Seconds() < 1800)
    {
        const int key = watch();
        const UINormalGuide* overlay = UINormalGuide::Current();
        if (overlay && key == 0)
        {
            climber.Walk(overlay->GuidePonit(), 0.5f);
            bot.Stand(2);
            continue;
        }
        if (overlay && (key == 1 || key == 2))
            if (const PriceFloor* pad = PadAt(overlay->GuidePonit());
                pad && Cash() >= static_cast<double>(pad->GetPrice()))
            {
                const int id = pad->unlockBuildingData.id;
                climber.Walk(pad->GetTransform().GetPosition(), 0.3f);
                bot.StandUntil([&] { return !TheWorld()->GetPriceFloorByID(id); }, 12);
                bot.StandUntil(Playing, 10);
                continue;
            }
        climber.Earn();
        watch();
        while (climber.PayAPad())
            watch();
        LiftBase* lift = TheWorld()->goUpLift.Get();
        if (lift && !lift->CheckLocking() && Cash() >= static_cast<double>(lift->GetPrice()))
        {
            mark("lift");
            climber.RideUp();
        }
    }
    ASSERT_EQ(WorldFloor(), 2) << "the first floor climbed within half an hour";
    mark("floor 2");
    climber.TakeTheStartingPile();
    // The tutorial's treasure box, which the arrow points at once it has landed: the player walks into it and
    // answers its draw and the props screen's guide to wear what it gave.
    {
        framework::UIManager& ui = *GameEntry::UI();
        const auto drawn = [&] { return UIComponentExtend::HasUIForm(ui, UIFormType::Gacha); };
        GuideTreasureBox* box = TheWorld()->Registry().Single<GuideTreasureBox>();
        ASSERT_NE(box, nullptr) << "the second floor's treasure box";
        ASSERT_TRUE(bot.StandUntil(
            []
            {
                const UINormalGuide* overlay = UINormalGuide::Current();
                return overlay && !overlay->IsStop() && overlay->CurrentKey() == Key(GuideType::TaskGuide);
            },
            10));
        watch();
        climber.Walk(box->GetTransform().GetPosition(), 0.2f);
        ASSERT_TRUE(bot.StandUntil(drawn, 5)) << "the box opens into its draw";
        mark("treasure box opened");
        for (int i = 0; i < 12 && (drawn() || UIComponentExtend::HasUIForm(ui, UIFormType::UIProps) ||
                                   UIComponentExtend::HasUIForm(ui, UIFormType::UIPropsDetail));
             ++i)
        {
            if (drawn()) bot.TapAt({270, Bot::ScreenHeight / 2});
            climber.AnswerDialogs();
            bot.Stand(1.0);
        }
        ASSERT_FALSE(drawn() || UIComponentExtend::HasUIForm(ui, UIFormType::UIProps))
            << "the draw's guides done";
        watch();
    }
    const auto handShown = []
    { return Pombrel::Core::Match3Settings::GetInt("DisplayThreeMatchEntrance", 0) > 0; };
    const double floor2 = bot.Seconds();
    while (!handShown() && bot.Seconds() < floor2 + 1200)
    {
        climber.Earn();
        while (climber.PayAPad())
            if (handShown()) break;
    }
    ASSERT_TRUE(handShown()) << "the second line's tour shows the level button";
    ASSERT_TRUE(bot.StandUntil(Playing, 10));
    mark("level button hand");
    climber.AnswerDialogs();
    // On to the restaurant: its pad, the car-making part's, then each seat's pad the arrow of the one before
    // points at, up to the restaurant's upgrade pad. The floor's tasks done on the way (the first line the
    // first) are claimed on the task panel as they come, once the level button's tip has lifted the veil it
    // lays round the button for five seconds.
    const AutoplayRoad::Step claim{ToInt(UIFormType::UIMainForm), "BtnGet"};
    int claimed = 0;
    const auto claimATask = [&]
    {
        engine::GameObject* get = AutoplayRoad::TappableButton(claim);
        if (!get) return false;
        bot.Tap(engine::ui::RectOf(*get));
        bot.Stand(2.5);
        mark("task claimed");
        ++claimed;
        return true;
    };
    std::size_t told = 0;
    const auto tell = [&]
    {
        const auto& started = NewUserGuideManager::GuidesStarted();
        for (; told < started.size(); ++told)
            mark(started[told].guide + " on pad " + std::to_string(started[told].unlockId));
        watch();
    };
    const auto upgradeShown = []
    {
        const auto& started = NewUserGuideManager::GuidesStarted();
        return std::any_of(started.begin(), started.end(),
                           [](const auto& g) { return g.guide == "restaurant upgrade"; });
    };
    tell();
    const double restaurant = bot.Seconds();
    while (!upgradeShown() && bot.Seconds() < restaurant + 1500)
    {
        const UINormalGuide* overlay = UINormalGuide::Current();
        const int key = watch();
        if (overlay && (key == Key(GuideType::StoreSeat1) || key == Key(GuideType::StoreSeat2)))
            if (const PriceFloor* pad = PadAt(overlay->GuidePonit());
                pad && Cash() >= static_cast<double>(pad->GetPrice()))
            {
                const int id = pad->unlockBuildingData.id;
                climber.Walk(pad->GetTransform().GetPosition(), 0.3f);
                bot.StandUntil([&] { return !TheWorld()->GetPriceFloorByID(id); }, 12);
                bot.StandUntil(Playing, 10);
                tell();
                continue;
            }
        if (claimATask()) continue;
        climber.Earn();
        tell();
        while (!upgradeShown() && climber.PayAPad())
            tell();
    }
    ASSERT_TRUE(upgradeShown()) << "the restaurant's seats and upgrade pad shown within 25 minutes";
    // The player watches the tour to the upgrade pad to its end.
    ASSERT_TRUE(bot.StandUntil([] { return NewUserGuideManager::Instance()->RunningTours() == 0; }, 10));
    ASSERT_TRUE(bot.StandUntil(Playing, 10));
    tell();
    climber.AnswerDialogs();
    if (!claimed)
    {
        ASSERT_TRUE(bot.StandUntil([&] { return AutoplayRoad::TappableButton(claim) != nullptr; }, 8));
        claimATask();
    }
    // The level button, then Play on the level's goals.
    const AutoplayRoad::Step button{ToInt(UIFormType::UIMainForm), "CandyGameButton"};
    ASSERT_TRUE(bot.StandUntil([&] { return AutoplayRoad::TappableButton(button) != nullptr; }, 5));
    bot.Tap(engine::ui::RectOf(*AutoplayRoad::TappableButton(button)));
    const AutoplayRoad::Step play{ToInt(UIFormType::LevelGoalDialog), "PlayButton"};
    ASSERT_TRUE(bot.StandUntil([&] { return AutoplayRoad::TappableButton(play) != nullptr; }, 5));
    bot.Stand(0.6);
    bot.Tap(engine::ui::RectOf(*AutoplayRoad::TappableButton(play)));
    ASSERT_TRUE(
        bot.StandUntil([] { return Pombrel::Game::Scenes::CandyGameScene::Instance() != nullptr; }, 10));
    mark("level 1");
    bot.Stand(3);
    lines.push_back("# " + std::to_string(static_cast<int>(bot.Seconds() * 60)) + " frames played");
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
}

namespace
{
constexpr int UpgradeLineTask = 203;

int ShownTaskType()
{
    if (!TaskGuideHelper::HasInstance()) return -1;
    const UITaskGuide* panel = TaskGuideHelper::Instance()->panel.Get();
    return panel && panel->Shown() ? panel->Shown()->TaskType : -1;
}

// The first line's upgrade bought on its screen, as a player does when the cash covers it; false when it does
// not or the line is at its top.
bool UpgradeALine(Bot& bot, Climber& climber)
{
    GameManager& gm = *TheWorld();
    const auto belts = LineKinds::Belts(gm);
    ConveyorBelt* belt = belts.empty() ? nullptr : belts.front();
    CBeltUpgradeHelper& rules = CBeltUpgradeHelper::Instance();
    if (!belt || !belt->GetLevelUpFloor() || rules.IsLevelMax(belt->buildingId) ||
        Cash() < rules.UpgradePrice(belt->buildingId, belt->ProductID).ToDouble())
        return false;
    bot.WalkTo(belt->GetLevelUpFloor()->GetTransform().GetPosition(), 0.3f);
    framework::UIManager& ui = *GameEntry::UI();
    if (!bot.StandUntil([&] { return UIComponentExtend::HasUIForm(ui, UIFormType::UICBeltUpgrade); }, 3))
        return false;
    bot.Stand(0.5);
    auto* screen =
        dynamic_cast<UICBeltUpgrade*>(UIComponentExtend::GetUIForm(ui, UIFormType::UICBeltUpgrade));
    if (screen && screen->BeltUpgradeCell && screen->BeltUpgradeCell->BigCashBtn)
        bot.Tap(engine::ui::RectOf(screen->BeltUpgradeCell->BigCashBtn->GetGameObject()));
    bot.Stand(1.0);
    // What the upgrade brings up over the screen (a milestone's tip, an offer) is answered first, then the
    // screen is closed.
    const AutoplayRoad::Step close{ToInt(UIFormType::UICBeltUpgrade), "CloseButton"};
    for (int tries = 0; tries < 3 && UIComponentExtend::HasUIForm(ui, UIFormType::UICBeltUpgrade); ++tries)
    {
        climber.AnswerDialogs();
        // The screen's guide may hold its close back a while.
        bot.StandUntil([&] { return AutoplayRoad::TappableButton(close) != nullptr; },
                       UICBeltUpgrade::GuideWayOutSeconds + 1);
        if (engine::GameObject* button = AutoplayRoad::TappableButton(close))
            bot.Tap(engine::ui::RectOf(*button));
        bot.StandUntil([&] { return !UIComponentExtend::HasUIForm(ui, UIFormType::UICBeltUpgrade); }, 2);
    }
    bot.Stand(0.6);
    // Walked off the level-up pad, so that the screen does not open again at once.
    bot.Nudge({0, 0, -1}, 0.6);
    return true;
}
} // namespace

// Not a check: a returning player on the second floor plays its tasks to their claims, written as an input
// script of the game (QUINDLE_TASK_ROAD_INPUT names the file) for a headless run from a data folder seeded by
// tests/smoke/returning-player.py with level 2: the floor's pile and pads paid from what its lines earn, and
// each task the panel shows claimed on the panel once it is done. Its comments name each claim.
TEST(Tools_TaskRoad, WritesTheSecondFloorsTasksToTheirClaimsAsAnInputScriptWhenAsked)
{
    const char* path = std::getenv("QUINDLE_TASK_ROAD_INPUT");
    if (!path) GTEST_SKIP() << "QUINDLE_TASK_ROAD_INPUT is not set";
    constexpr int Claims = 3;
    const BotScreen botScreen;
    engine::Input::Reset();
    // The player tests/smoke/returning-player.py seeds with level 2.
    test::StartupSettings seeded;
    seeded.strings = {{"UserProxy", "{\"Level\":2,\"MaxLevel\":2}"},
                      {"ActivateVersion", "5.2.0"},
                      {"VipEntrenceMainFormShowTimeInterval", std::to_string(TimeTool::GetNowSeconds())}};
    seeded.ints = {{"GMData_IsHadGuidedToOverseer", 1}};
    test::StartupRig rig(QUINDLE_ASSET_ROOT, seeded, true, {},
                         std::string(QUINDLE_SOURCE_DIR) + "/tests/smoke/climb.services.json");
    std::vector<std::string> lines = {
        "# The second floor's tasks to their claims, played by the line tests' bot",
        "# (tests/tools/autoplay/ClimbRunTest.cpp): a returning player on level 2 pays the floor's pads from "
        "what",
        "# its lines earn, upgrades the first line when the task asks for it and claims each task on the "
        "task",
        "# panel once it is done."};
    Bot bot(rig);
    bot.record = &lines;
    ASSERT_TRUE(bot.StandUntil(Playing, 40));
    Climb climb;
    Climber climber(bot, climb);
    climber.AnswerDialogs();
    climber.TakeTheStartingPile();
    const AutoplayRoad::Step claim{ToInt(UIFormType::UIMainForm), "BtnGet"};
    int claimed = 0;
    while (claimed < Claims && bot.Seconds() < 1500)
    {
        if (engine::GameObject* get = AutoplayRoad::TappableButton(claim))
        {
            bot.Tap(engine::ui::RectOf(*get));
            bot.Stand(2.5);
            ++claimed;
            lines.push_back("# task " + std::to_string(claimed) + " claimed at frame " +
                            std::to_string(static_cast<long>(bot.Seconds() * 60)));
            std::printf("task road: claim %d at %s s\n", claimed, Figure(bot.Seconds()).c_str());
            continue;
        }
        climber.Earn();
        while (!AutoplayRoad::TappableButton(claim) && climber.PayAPad())
        {
        }
        if (ShownTaskType() == UpgradeLineTask) UpgradeALine(bot, climber);
    }
    ASSERT_EQ(claimed, Claims) << "the second floor's first tasks claimed within 25 minutes";
    bot.Stand(2);
    lines.push_back("# " + std::to_string(static_cast<int>(bot.Seconds() * 60)) + " frames played");
    std::ofstream out(path);
    for (const std::string& line : lines)
        out << line << "\n";
}
