// The log file of the run with the previous run's beside it, analytics reports of faults, the timing log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/formats/ScratchDir.h"
#include "engine/storage/Preferences.h"
#include "game/core/ExceptionLogger.h"
#include "game/core/FileLogHelper.h"
#include "game/core/GameStartTimerLogger.h"

using namespace Quindle;

namespace
{

// Drives the file log, the fault reporter and the start timer through the engine's real log and
// checks what reaches the disk or a hook. The file tests give each helper a scope of its own,
// because its destructor writes out what it still holds, and then read the files back through
// Read. The other two tests put a component on an object, step an engine by hand and count what
// came out. The reporter and the stored preference outlive a test, so the fault test takes its
// reporter back and the timer test clears its key first.
std::string Read(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as they were written, so comparisons with \n are exact. A file
    // that cannot be opened reads as an empty string, so a check that some text is absent needs
    // one beside it that other text is present.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Collects the log lines written while it lives.
struct LogCapture
{
    std::vector<std::string> lines;
    int id;
    LogCapture()
    {
        // The hook keeps this pointer and the destructor removes it by id, so a capture must stay
        // where it was built and must not be copied. The message arrives as a view, and
        // emplace_back makes a string of it that the capture owns.
        id = engine::Log::AddHook([this](engine::LogLevel, std::string_view m, std::string_view)
                                  { lines.emplace_back(m); });
    }
    ~LogCapture() { engine::Log::RemoveHook(id); }
    // Counts lines, not occurrences: a line that holds the part twice adds one.
    int Count(const std::string& part) const
    {
        int n = 0;
        for (const auto& l : lines)
            n += l.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

} // namespace

// Each inner scope is one run. After the second, previous.log holds run one and current.log run
// two; it takes the third to show that run one is dropped and not appended to anything.
TEST(Game_FileLogHelper, KeepsExactlyTwoRuns)
{
    test::ScratchDir dir;
    {
        FileLogHelper first(dir.Path().string());
        EXPECT_EQ(first.CurrentLogPath(), (dir.Path() / "current.log").generic_string());
        engine::Log::Info("run one");
    }
    {
        FileLogHelper second(dir.Path().string());
        engine::Log::Warning("run two");
    }
    // Read only after the second helper has gone, so nothing it held back can be missing from the
    // file.
    EXPECT_NE(Read(dir / "previous.log").find("run one"), std::string::npos);
    EXPECT_NE(Read(dir / "current.log").find("run two"), std::string::npos);
    EXPECT_EQ(Read(dir / "current.log").find("run one"), std::string::npos);
    {
        FileLogHelper third(dir.Path().string());
        engine::Log::Error("run three");
    }
    EXPECT_EQ(Read(dir / "previous.log").find("run one"), std::string::npos) << "the first run is dropped";
    EXPECT_NE(Read(dir / "previous.log").find("run two"), std::string::npos);
    // regex_match has to cover the whole file, so this also proves that current.log holds this
    // single entry and nothing from the run before.
    EXPECT_TRUE(
        std::regex_match(Read(dir / "current.log"),
                         std::regex(R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\]\[Error\] run three\n)")))
        << Read(dir / "current.log");
}

TEST(Game_FileLogHelper, GathersLinesAndWritesThemInOrderAtAWarningAFlushOrTheEnd)
{
    test::ScratchDir dir;
    const auto lines = [&]
    {
        // The stamps left out: what was written, in order.
        std::string kept;
        std::istringstream in(Read(dir / "current.log"));
        // Cuts up to the first bracket that closes, so a stamped line keeps "[Log] one". A trace
        // line such as "at A" has no bracket: find gives npos, adding 1 wraps to 0, and the line
        // is kept whole.
        for (std::string line; std::getline(in, line);)
            kept += line.substr(line.find(']') + 1) + "\n";
        return kept;
    };
    {
        FileLogHelper helper(dir.Path().string());
        engine::Log::Info("one");
        engine::Log::Debug("two");
        EXPECT_EQ(lines(), "") << "plain lines wait to be written together";
        engine::Log::Warning("three");
        EXPECT_EQ(lines(), "[Log] one\n[Log] two\n[Warning] three\n");
        engine::Log::Info("four");
        helper.Flush();
        EXPECT_EQ(lines(), "[Log] one\n[Log] two\n[Warning] three\n[Log] four\n");
        // A flush with nothing waiting; the full comparison at the end would show any line written
        // twice.
        helper.Flush();
        engine::Log::Exception("five", "at A");
        engine::Log::Info("six");
        // Enough lines to pass what may wait: they are written without a flush, whole and in order.
        for (int i = 0; i < 400; ++i)
            engine::Log::Info("line " + std::to_string(i));
        const std::string written = lines();
        EXPECT_NE(written.find("[Exception] five\nat A\n[Log] six\n[Log] line 0\n"), std::string::npos);
        EXPECT_NE(written.find("[Log] line 150\n"), std::string::npos);
        engine::Log::Info("last");
    }
    // The whole text is compared after the scope has closed, so a lost, doubled or misplaced line
    // anywhere among the 400 fails the test.
    std::string expected =
        "[Log] one\n[Log] two\n[Warning] three\n[Log] four\n[Exception] five\nat A\n[Log] six\n";
    for (int i = 0; i < 400; ++i)
        expected += "[Log] line " + std::to_string(i) + "\n";
    EXPECT_EQ(lines(), expected + "[Log] last\n") << "the helper writes what is left as it goes";
}

TEST(Game_FileLogHelper, WritesWhatItHoldsWhenTheProgramExits)
{
    test::ScratchDir dir;
    const std::string folder = dir.Path().string();
    // The statement runs in a child process and the parent reads the file afterwards, which works
    // because both use the folder named before the split. std::exit runs no destructors of local
    // objects, so dir is not taken down in the child either. The empty pattern accepts whatever
    // the child prints.
    EXPECT_EXIT(
        {
            // Left alive on purpose: the program ends without taking it down.
            new FileLogHelper(folder);
            engine::Log::Info("before the exit");
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    // The leading bracket is the end of the stamp, so the entry was written in full form.
    EXPECT_NE(Read(dir / "current.log").find("][Log] before the exit\n"), std::string::npos);
}

TEST(Game_FileLogHelper, FormatsEntriesAndSwallowsFileErrors)
{
    // The trace follows the message on lines of its own, and the entry ends with a single line
    // break. With an empty trace, as in the next check, no blank line is added.
    EXPECT_EQ(FileLogHelper::FormatEntry("2024-01-02 03:04:05.006", engine::LogLevel::Exception, "boom",
                                         "at A\nat B"),
              "[2024-01-02 03:04:05.006][Exception] boom\nat A\nat B\n");
    EXPECT_EQ(FileLogHelper::FormatEntry("t", engine::LogLevel::Info, "", ""), "[t][Log] <Empty Message>\n");
    EXPECT_STREQ(FileLogHelper::TypeName(engine::LogLevel::Debug), "Log");
    EXPECT_STREQ(FileLogHelper::TypeName(engine::LogLevel::Warning), "Warning");

    // Nothing is asserted here: the test passes if the constructor, the write and the destructor
    // all get through without a folder to write to.
    FileLogHelper nowhere("/proc/no-such-folder/for-logs");
    engine::Log::Info("goes nowhere, and nothing breaks");
}

TEST(Game_ExceptionLogger, ReportsErrorsAndExceptionsOnly)
{
    std::vector<std::string> reports;
    // The reporter is static and refers to the local reports, so it has to be cleared before this
    // test returns.
    ExceptionLogger::SetReporter(
        [&](EngineFaultKind kind, std::string_view condition, std::string_view trace)
        {
            reports.push_back((kind == EngineFaultKind::Error ? "error " : "exception ") +
                              std::string(condition) + "|" + std::string(trace));
        });
    {
        engine::Engine e;
        engine::GameObject* holder = engine::GameObject::Create("Logger");
        holder->AddComponent<ExceptionLogger>();
        engine::Log::Warning("a warning");
        engine::Log::Info("a line");
        engine::Log::Error("an error");
        engine::Log::Exception("an exception", "at Main");
        engine::Destroy(holder);
        // Destroy only marks the holder; the step carries it out. Without it the component would
        // still be listening when the last error is logged.
        e.Step(0.016);
        engine::Log::Error("after the logger is gone");
    }
    ExceptionLogger::SetReporter({});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], "error an error|");
    EXPECT_EQ(reports[1], "exception an exception|at Main");
}

TEST(Game_GameStartTimerLogger, WritesColdStartAfterTwoSecondsAndSkipsTheFirstSceneLoad)
{
    // A value stored by an earlier run would otherwise decide what the timer does here.
    engine::Preferences::DeleteKey(GameStartTimerLogger::FirstRecordTimeKey);
    engine::SceneManager::RegisterScene("TimerTestScene", [](engine::Scene&) {});
    // Declared before the engine so that it is destroyed after it, and lines logged while the
    // engine shuts down still find a live hook.
    LogCapture log;
    engine::Engine e;
    engine::GameObject* holder = engine::GameObject::Create("Timer");
    holder->AddComponent<GameStartTimerLogger>();
    ASSERT_NE(GameStartTimerLogger::Instance(), nullptr);

    e.RunFrames(10, 0.1); // about one second
    EXPECT_EQ(log.Count("Cold start timer"), 0);
    // Ten frames and twelve more of 0.1 make about 2.2 seconds, safely past the two second mark.
    e.RunFrames(12, 0.1);
    EXPECT_EQ(log.Count("Cold start timer"), 1);
    // The fallback is 1, so reading 0 proves that the key was written and is not just missing.
    EXPECT_EQ(engine::Preferences::GetInt(GameStartTimerLogger::FirstRecordTimeKey, 1), 0);

    e.Scenes().LoadScene("TimerTestScene", engine::LoadSceneMode::Additive);
    EXPECT_EQ(log.Count("Scene load timer"), 0) << "the first load is not reported";
    e.Scenes().LoadScene("TimerTestScene", engine::LoadSceneMode::Additive);
    EXPECT_EQ(log.Count("Scene load timer"), 1);
    EXPECT_NE(GameStartTimerLogger::Instance(), nullptr) << "kept across a scene load";

    e.SetApplicationFocus(false);
    e.SetApplicationFocus(true);
    e.SetApplicationFocus(true);
    e.Step(0.1);
    EXPECT_EQ(log.Count("Warm start timer"), 1) << "twice in one frame is one summary";

    // A second copy removes itself.
    engine::GameObject* copy = engine::GameObject::Create("Timer copy");
    // The copy is destroyed during the step, so a Ref is needed to ask about it; the raw pointer
    // would dangle.
    engine::Ref<engine::GameObject> copyRef(copy);
    copy->AddComponent<GameStartTimerLogger>();
    e.Step(0.1);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(GameStartTimerLogger::Instance()->GetGameObject().GetName(), "Timer");
}
