// The second floor's task guide: its saved counts per level (migration of passed levels, the old versions'
// clean-up, finishing and the copy a save writes), and the panel in the world: a task counted, its tick, its
// claim paying the diamonds, the next task shown; the panel coming down with its task on a ride to the second
// floor, clear of the counters and with its claim whole, at the screens' shapes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "../startup/StartupRig.h"
#include "../ui/ScreenBoxes.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/DataSavingHelper.h"
#include "game/core/GuideProgress.h"
#include "game/core/ProxyManager.h"
#include "game/datatables/DRTaskGuideConfig.h"
#include "game/economy/UserProxy.h"
#include "game/guides/task/TaskGuideHelper.h"
#include "game/guides/task/TaskGuideProxy.h"
#include "game/guides/task/UITaskGuide.h"
#include "game/localization/GameText.h"
#include "game/world/forms/UIMainForm.h"
#include "game/world/level/GameManager.h"
#include "game/world/lifts/UpDownLift.h"
#include "game/world/player/Boss.h"

using namespace Quindle;

namespace
{

// Without a version the ActivateVersion entry is left out altogether. The default lies past the
// versions whose second-floor counts are cleared at start, so the other tests keep theirs.
// Player(5, 5) writes {"Level":5,"MaxLevel":5}.
test::StartupSettings Player(int level, int maxLevel, const char* version = "5.2.0")
{
    test::StartupSettings s;
    s.strings.push_back({"UserProxy", "{\"Level\":" + std::to_string(level) +
                                          ",\"MaxLevel\":" + std::to_string(maxLevel) + "}"});
    if (version) s.strings.push_back({"ActivateVersion", version});
    return s;
}

bool Started()
{
    return TaskGuideProxy::Get() != nullptr && GameManager::Instance() && GameManager::Instance()->boss();
}

// Needed before Stored: saves wait in the helper until flushed, and go to the settings first and
// to disk second.
void Flush()
{
    DataSavingHelper::Instance()->FlushAll();
    engine::Preferences::Save();
}

nlohmann::json Stored(int level)
{
    const std::string text = ProxyManager::Settings().GetString(TaskGuideProxy::Key(level), "");
    // An empty text would make parse throw, so a missing key gives a null json, for which
    // is_object() is false.
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
}

// Counted from the loaded table, so the expected size follows the data; a level without rows gives
// 0.
int LevelTasks(int level)
{
    int n = 0;
    for (const DRTaskGuideConfig* row : ProxyManager::Table<DRTaskGuideConfig>()->GetAllDataRows())
        if (row->LevelId() == level) ++n;
    return n;
}

} // namespace

TEST(Guides_TaskGuideProxy, PassedLevelsAreStoredFinishedAndAStoredLevelIsKept)
{
    // Level 5 makes 1 to 4 passed levels. Level 3 already has a model whose task 77 is unfinished,
    // so a migration that overwrote it would show.
    test::StartupSettings s = Player(5, 5);
    s.strings.push_back(
        {TaskGuideProxy::Key(3), R"({"TaskGuideDataList":[{"TaskId":77,"DoneNum":2,"IsDone":false}]})"});
    test::StartupRig rig(QUINDLE_ASSET_ROOT, s);
    ASSERT_TRUE(rig.RunUntil(Started, 2400));
    Flush();
    const nlohmann::json second = Stored(2);
    // Checked first because the const json below is indexed by key, which needs an object that
    // holds the key.
    ASSERT_TRUE(second.is_object());
    ASSERT_EQ(second["TaskGuideDataList"].size(), static_cast<std::size_t>(LevelTasks(2)));
    for (const auto& entry : second["TaskGuideDataList"])
    {
        EXPECT_TRUE(entry["IsDone"].get<bool>());
        // A migrated task is finished by its flag alone; its count stays 0 and is not raised to
        // the need.
        EXPECT_EQ(entry["DoneNum"], 0);
    }
    EXPECT_EQ(Stored(3)["TaskGuideDataList"][0]["TaskId"], 77) << "a stored level is left as it is";
    EXPECT_TRUE(Stored(4).is_object()) << "a level without tasks gets its empty model";
    EXPECT_TRUE(Stored(5).is_object()) << "the current level's model is saved at once";
}

TEST(Guides_TaskGuideProxy, OldVersionsLoseTheirSecondFloorCountsOncePerRule)
{
    struct Case
    {
        const char* version;
        bool firstStart, secondStart;
    };
    // One version loses the counts at both starts, 5.0.8 and the missing version lose them at the
    // first alone, and 5.1.0 keeps them.
    const Case cases[] = {
        {"5.0.6", true, true}, {"5.0.8", true, false}, {nullptr, true, false}, {"5.1.0", false, false}};
    for (const Case& c : cases)
    {
        test::ScratchDir store;
        const std::string saved = R"({"TaskGuideDataList":[{"TaskId":2001,"DoneNum":1,"IsDone":false}]})";
        test::StartupSettings s = Player(1, 2, c.version);
        s.strings.push_back({TaskGuideProxy::Key(2), saved});
        bool gone[2] = {};
        // The second start gets empty settings and reads the same store, so what the first start
        // left there decides whether the counts are cleared again.
        for (int start = 0; start < 2; ++start)
        {
            test::StartupRig rig(QUINDLE_ASSET_ROOT, start == 0 ? s : test::StartupSettings{}, true,
                                 store.Path());
            ASSERT_TRUE(rig.RunUntil(Started, 2400));
            Flush();
            const nlohmann::json level2 = Stored(2);
            // The order of the tests guards the indexing: object, then non-empty list, then entry
            // 0. A difference from the seeded pair, task 2001 with a count of 1, reads as lost.
            gone[start] = !level2.is_object() || level2["TaskGuideDataList"].empty() ||
                          level2["TaskGuideDataList"][0]["TaskId"] != 2001 ||
                          level2["TaskGuideDataList"][0]["DoneNum"] != 1;
            // Put the counts back, as a player who played on would have them.
            ProxyManager::Settings().SetString(TaskGuideProxy::Key(2), saved);
            // Without this write the second start would find the state left by the first clean-up,
            // and a second clearing could not be told from the first.
            Flush();
        }
        EXPECT_EQ(gone[0], c.firstStart) << (c.version ? c.version : "no version");
        EXPECT_EQ(gone[1], c.secondStart) << (c.version ? c.version : "no version");
    }
}

TEST(Guides_TaskGuideProxy, ATaskFinishesAtItsNeedAndASaveWritesTheCountsAsTheyWere)
{
    test::StartupRig rig(QUINDLE_ASSET_ROOT, Player(2, 2));
    ASSERT_TRUE(rig.RunUntil(Started, 2400));
    TaskGuideProxy& proxy = *TaskGuideProxy::Get();
    const DRTaskGuideConfig* first = proxy.CurrentTaskGuideConfigs().front();
    const int id = first->TaskId();
    TaskGuideData& entry = proxy.GetTaskGuideData(id);
    // Set to 0 through the reference, in case the start has already counted something; the sums
    // below rely on it.
    entry.DoneNum = 0;
    // Runs NeedNum - 1 times, one short of the need: for a need of 3 it adds 2, and the call after
    // the first check adds the third. For a need of 1 it does not run.
    for (int i = 1; i < first->NeedNum(); ++i)
        proxy.AddTaskDoneNum(id);
    EXPECT_FALSE(proxy.CheckTaskDone(id));
    proxy.AddTaskDoneNum(id);
    EXPECT_TRUE(proxy.CheckTaskDone(id));
    EXPECT_TRUE(proxy.CheckTaskDone(id)) << "finished stays finished";
    proxy.AddTaskDoneNum(id);
    EXPECT_EQ(proxy.GetTaskGuideData(id).DoneNum, first->NeedNum() + 1) << "counting goes on past the need";
    EXPECT_FALSE(proxy.CheckTaskDone(99999)) << "a task without a row never finishes";
    EXPECT_EQ(proxy.GetTaskGuideConfigNeedNum(99999), TaskGuideProxy::UnknownNeed);

    // A save writes the entries as they are when it is asked: a change after it, not saved, is not written.
    proxy.Save();
    // Save has taken its copy by now and Flush writes that copy, so the store must hold NeedNum +
    // 1 and not 500.
    proxy.GetTaskGuideData(id).DoneNum = 500;
    Flush();
    const auto stored = Stored(2); // kept: the loop runs over a part of it
    for (const auto& e : stored["TaskGuideDataList"])
    {
        if (e["TaskId"] == id)
        {
            EXPECT_EQ(e["DoneNum"], first->NeedNum() + 1);
        }
    }
}

TEST(Guides_TaskGuidePanel, ACountedTaskShowsItsTickAndItsClaimPaysTheDiamondsThenTheNextTaskShows)
{
    test::StartupRig rig(QUINDLE_ASSET_ROOT, Player(2, 2));
    ASSERT_TRUE(rig.RunUntil(Started, 2400));
    ASSERT_TRUE(rig.RunUntil([] { return TaskGuideHelper::Instance()->panel.Get() != nullptr; }, 600));
    UITaskGuide& panel = *TaskGuideHelper::Instance()->panel.Get();
    ASSERT_TRUE(rig.RunUntil([&] { return panel.Shown().has_value(); }, 120))
        << "shown half a second after the form";
    // A copy, because the panel moves on to another task while the id and reward of this one are
    // still compared.
    const TaskGuideShowData first = *panel.Shown();
    EXPECT_EQ(first.TaskType, static_cast<int>(TaskGuideType::Level2_Unlock_the_production_line));
    EXPECT_EQ(panel.State(), UITaskGuide::NowTaskState::NoEnough);
    EXPECT_FALSE(panel.ClaimShown());
    for (const DRTaskGuideConfig* row : TaskGuideProxy::Get()->CurrentTaskGuideConfigs())
        EXPECT_TRUE(GameText::Has(TextId{row->ShowStrId()})) << "the text of task " << row->TaskId();
    // The claim handler is called with the count still short. IsDone is expected to stay false
    // here and to be true after the claim below.
    panel.OnCheckTaskDone();
    EXPECT_EQ(TaskGuideProxy::Get()->GetTaskGuideData(first.TaskId).IsDone, false)
        << "no claim before the count";

    // The world counts the line (each kind through the guide's seam); the tick, then the claim.
    GuideProgress::TryDoneTaskGuide(first.TaskType);
    // The state changes within the call, but the claim button appears later, after the tick, so it
    // is awaited.
    EXPECT_EQ(panel.State(), UITaskGuide::NowTaskState::Done);
    ASSERT_TRUE(rig.RunUntil([&] { return panel.ClaimShown(); }, 120));
    const int diamonds = ProxyManager::Get<UserProxy>()->Diamond();
    // Two claims in a row with no frame between them: the second must add nothing, so a reward of
    // 10 takes a balance of 50 to 60 and not to 70.
    panel.OnCheckTaskDone();
    panel.OnCheckTaskDone();
    EXPECT_EQ(ProxyManager::Get<UserProxy>()->Diamond(), diamonds + first.RewardNum) << "paid once";
    EXPECT_TRUE(TaskGuideProxy::Get()->GetTaskGuideData(first.TaskId).IsDone);
    // Shown() can be empty between two tasks, so it is tested before its id is read.
    ASSERT_TRUE(rig.RunUntil([&] { return panel.Shown() && panel.Shown()->TaskId != first.TaskId; }, 300));
    EXPECT_EQ(panel.Shown()->TaskType, static_cast<int>(TaskGuideType::Level2_Unlock_workers));
    EXPECT_EQ(panel.State(), UITaskGuide::NowTaskState::NoEnough);

    // A tap on the body points at the next pad for 1.4 s and gives the character back; a second tap meanwhile
    // does nothing.
    panel.OnClickBody();
    EXPECT_TRUE(TaskGuideHelper::Instance()->IsGuiding());
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::Guide);
    // At 60 frames a second 1.4 s is 84 frames, so 90 is just past the end.
    rig.Frames(90);
    EXPECT_FALSE(TaskGuideHelper::Instance()->IsGuiding());
    EXPECT_EQ(GameManager::Instance()->gameState(), GameState::Playing);
}

TEST(Guides_TaskGuidePanel, RidingUpToTheSecondFloorBringsThePanelDownWithItsTaskClearOfTheCounters)
{
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1920, 1080}, std::pair{360, 640}})
    {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // Made before the rig so that the game starts and lays out at this size; both go at the
        // end of each round.
        test::ScreenOfTest screen(w, h);
        // A player on the first floor who has been up already rides the lift to the second under the open
        // main form.
        test::StartupSettings settings = Player(1, 2);
        settings.strings.push_back({"VipEntrenceMainFormShowTimeInterval", "4102444800"});
        test::StartupRig rig(QUINDLE_ASSET_ROOT, settings);
        ASSERT_TRUE(rig.RunUntil(
            [] { return Started() && GameManager::Instance()->gameState() == GameState::Playing; }, 2400));
        auto* form = dynamic_cast<UIMainForm*>(GameManager::Instance()->mainform);
        ASSERT_NE(form, nullptr);
        ASSERT_NE(GameManager::Instance()->upDownLift.Get(), nullptr);
        GameManager::Instance()->upDownLift->GoToLevel(2);
        ASSERT_TRUE(rig.RunUntil([] { return ProxyManager::Get<UserProxy>()->Level() == 2; }, 1200));
        UITaskGuide* panel = TaskGuideHelper::Instance()->panel.Get();
        ASSERT_NE(panel, nullptr);
        const test::ScreenBox shown = test::WholeScreen();
        // Until it comes down it waits out of sight: never an empty panel over the counters.
        rig.Frames(1);
        if (!panel->Shown())
        {
            // A lower edge at or above the screen's upper edge means that no part of the panel is
            // visible.
            EXPECT_GE(test::BoxOf(*panel->PanelRectTransf).bottom, shown.top)
                << "waiting at " << test::BoxOf(*panel->PanelRectTransf).Describe();
        }
        ASSERT_TRUE(rig.RunUntil([&] { return panel->Shown().has_value(); }, 120)) << "no task shown";
        // The task is set before the panel has finished coming down; 30 frames let it settle so
        // that its resting place is measured.
        rig.Frames(30);
        ASSERT_TRUE(panel->ShowTxt);
        EXPECT_FALSE(panel->ShowTxt->text.empty());
        const test::ScreenBox box = test::BoxOf(*panel->PanelRectTransf);
        EXPECT_TRUE(box.Inside(shown)) << box.Describe();
        engine::Transform* bar = form->GetTransform().Find("CoinGrid");
        ASSERT_NE(bar, nullptr);
        // Each counter is tested by itself, so the panel may lie beside or between them within the
        // bar's own area.
        for (int i = 0; i < bar->GetChildCount(); ++i)
        {
            const test::ScreenBox counter =
                test::BoxOf(engine::ui::RectOf(bar->GetChild(i)->GetGameObject()));
            EXPECT_FALSE(box.Overlaps(counter)) << bar->GetChild(i)->GetGameObject().GetName() << " at "
                                                << counter.Describe() << ", the panel at " << box.Describe();
        }
        // A claim due is whole on the screen and on the panel.
        GuideProgress::TryDoneTaskGuide(panel->Shown()->TaskType);
        ASSERT_TRUE(rig.RunUntil([&] { return panel->ClaimShown(); }, 120));
        rig.Frames(20);
        const test::ScreenBox claim = test::BoxOf(engine::ui::RectOf(panel->BtnGet->GetGameObject()));
        EXPECT_TRUE(claim.Inside(shown)) << claim.Describe();
        EXPECT_TRUE(claim.Inside(test::BoxOf(*panel->PanelRectTransf))) << claim.Describe();
    }
}
