// Debounced saving: the last save of a burst wins, keys are independent, a key that keeps changing is still
// written every 2 s, and pending saves are written when the game pauses, loses focus or quits.
#include "game/economy/EconomyFixture.h"

#include <functional>
#include <vector>

#include "engine/time/Time.h"

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

class Game_DataSavingHelper : public EconomyTest
{
protected:
    DataSavingHelper& Saver() { return *DataSavingHelper::Instance(); }
    // An operation that records the scaled time at which it ran and which save it was.
    std::function<void()> Mark(int id)
    {
        return [this, id] { ran.push_back({id, engine::Time::TimeSinceStart()}); };
    }
    struct Ran
    {
        int id;
        double at;
    };
    std::vector<Ran> ran;
};

} // namespace

TEST_F(Game_DataSavingHelper, OnlyTheLastSaveOfABurstRunsHalfASecondAfterIt)
{
    Saver().Save("k", Mark(1));
    Run(0.2);
    Saver().Save("k", Mark(2));
    Run(0.2);
    Saver().Save("k", Mark(3));
    Run(0.4);
    EXPECT_TRUE(ran.empty()) << "0.8 s: still within the wait of the third save";
    Run(0.1);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].id, 3);
    EXPECT_NEAR(ran[0].at, 0.9, 1e-6);
    Run(2.0);
    EXPECT_EQ(ran.size(), 1u) << "an operation runs at most once";
}

TEST_F(Game_DataSavingHelper, KeysWaitApartAndAnEmptyOperationDoesNothing)
{
    Saver().Save("a", Mark(1));
    Saver().Save("b", Mark(2));
    Saver().Save("c", nullptr);
    EXPECT_EQ(Saver().PendingCount(), 3u);
    Run(0.4);
    EXPECT_TRUE(ran.empty());
    Run(0.1);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_EQ(Saver().PendingCount(), 0u) << "the empty save waited like the others";
}

TEST_F(Game_DataSavingHelper, KeysDueOnOneFrameReachTheDiskTogetherAtItsEnd)
{
    // Each write would otherwise be its own flush of the store to the disk, a score of them at a start.
    std::vector<bool> flushedAlone;
    for (const char* key : {"a", "b", "c"})
        Saver().Save(key,
                     [&flushedAlone, key]
                     {
                         BaseProxy::WriteAndFlush(key, std::string("written ") + key);
                         flushedAlone.push_back(!engine::Preferences::Current().HasUnsavedChanges());
                     });
    Run(0.5);
    EXPECT_EQ(flushedAlone, std::vector<bool>(3, false)) << "no key is flushed on its own";
    EXPECT_FALSE(engine::Preferences::Current().HasUnsavedChanges()) << "the frame's end flushed them";
    engine::Preferences::Close();
    ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
    EXPECT_EQ(Text("a"), "written a");
    EXPECT_EQ(Text("c"), "written c");
}

TEST_F(Game_DataSavingHelper, AKeyThatKeepsChangingIsStillWrittenEveryTwoSeconds)
{
    // A change every 0.1 s never lets the 0.5 s wait pass.
    std::vector<double> writes;
    int latest = 0, written = -1;
    for (int frame = 1; frame <= 100; ++frame)
    {
        latest = frame;
        Saver().Save("cash",
                     [&, value = frame]
                     {
                         writes.push_back(engine::Time::RealtimeSinceStartup());
                         written = value;
                     });
        engine.Step(0.1);
        if (!writes.empty() && writes.back() == engine::Time::RealtimeSinceStartup())
        {
            EXPECT_EQ(written, latest) << "the write takes the newest state";
        }
    }
    ASSERT_GE(writes.size(), 4u);
    EXPECT_LE(writes.front(), 2.0 + 1e-6);
    for (std::size_t i = 1; i < writes.size(); ++i)
        EXPECT_LE(writes[i] - writes[i - 1], 2.1 + 1e-6);
    // Once the changes stop, the ordinary wait writes the rest.
    Run(0.5);
    EXPECT_EQ(written, 100);
}

TEST_F(Game_DataSavingHelper, AStoppedGameStillWritesWithinTwoSecondsOfRealTime)
{
    engine::Time::SetTimeScale(0);
    Saver().Save("k", Mark(1));
    Run(1.9);
    EXPECT_TRUE(ran.empty());
    Run(0.2);
    EXPECT_EQ(ran.size(), 1u) << "the game speed is 0, but a killed process must not lose the change";
    engine::Time::SetTimeScale(1);
}

TEST_F(Game_DataSavingHelper, PendingSavesAreWrittenWhenTheGameStops)
{
    struct Case
    {
        const char* what;
        std::function<void(engine::Engine&)> act;
        bool writes;
    };
    const std::vector<Case> cases = {
        {"pause", [](engine::Engine& e) { e.SetApplicationPaused(true); }, true},
        {"focus lost", [](engine::Engine& e) { e.SetApplicationFocus(false); }, true},
        {"resume", [](engine::Engine& e) { e.SetApplicationPaused(false); }, false},
        {"focus regained", [](engine::Engine& e) { e.SetApplicationFocus(true); }, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Saver().Save("model", [] { engine::Preferences::SetString("model", "written"); });
        engine::Preferences::SetInt("flag", 1); // a single key, set directly
        c.act(engine);
        EXPECT_EQ(Has("model"), c.writes);
        EXPECT_EQ(engine::Preferences::Current().HasUnsavedChanges(), !c.writes) << "the store is flushed";
        Saver().FlushAll();
        engine::Preferences::DeleteAll();
        engine::Preferences::Save();
    }
}

TEST_F(Game_DataSavingHelper, QuitWritesPendingSaves)
{
    Saver().Save("model", [] { engine::Preferences::SetString("model", "written"); });
    engine.Quit();
    engine::Preferences::Close();
    ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
    EXPECT_EQ(Text("model"), "written");
}
