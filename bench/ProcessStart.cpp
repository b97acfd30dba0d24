// The whole process, as a player's device pays it: the built `quindle` started headless with its SDL
// renderer, from exec to exit. A second start to the frame the main screen opens on, with a fresh save and
// with a built floor 8 (seeded, then started once), the first start on that seeded floor beside it; levels
// autoplayed to the frame their result opens on; and the lighter cases kept beside them (a start one frame
// short of the main screen). QUINDLE_BENCH_BINARY runs another build of the game instead, so that two builds
// can be timed side by side in one run.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"

extern char** environ;

namespace
{

std::string Binary()
{
    const char* other = std::getenv("QUINDLE_BENCH_BINARY");
    return other && *other ? other : QUINDLE_BINARY;
}

// Wall time of the runs so far, for the ratio to the goal, and the processor time the games used (user and
// system): on a shared machine the wall time waits for a core as well.
double g_runSeconds = 0;
double g_cpuSeconds = 0;

// Runs the game to its exit; false when it could not start or failed. peakKb is its largest resident size.
bool RunGame(const std::vector<std::string>& args, long& peakKb)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> all{Binary()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    peakKb = usage.ru_maxrss;
    const auto seconds = [](const timeval& t)
    { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    g_cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    g_runSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class DataFolder
{
public:
    DataFolder()
    {
        m_path =
            std::filesystem::temp_directory_path() / ("quindle-process-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~DataFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string Path() const { return m_path.string(); }

private:
    std::filesystem::path m_path;
};

void Report(benchmark::State& state, double goalMs, long peakKb)
{
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
    if (state.iterations() > 0)
        state.counters["cpu_ms"] = g_cpuSeconds * 1000.0 / static_cast<double>(state.iterations());
    // A run's processor time over the goal: below 1 meets it. Not the wall time, which on a shared machine
    // waits for a core as well.
    if (state.iterations() > 0)
        state.counters["of_goal"] = g_cpuSeconds * 1000.0 / static_cast<double>(state.iterations()) / goalMs;
}

// A folder whose first start accepted the licence, as a returning player's; false when that start failed.
bool AcceptLicence(const DataFolder& data)
{
    const std::string input = data.Path() + "/accept.input";
    std::ofstream(input) << "0.5 tap 270 830\n";
    long peakKb = 0;
    return RunGame({"--headless", "--frames", "300", "--data-dir", data.Path(), "--input", input}, peakKb);
}

// The light case: a returning player's start stopped at frame 242, one before the main screen opens.
void BM_ProcessSecondStartLight(benchmark::State& state)
{
    DataFolder data;
    long peakKb = 0;
    if (!AcceptLicence(data))
    {
        state.SkipWithError("the first start failed");
        return;
    }
    g_runSeconds = 0;
    g_cpuSeconds = 0;
    for (auto _ : state)
        if (!RunGame({"--headless", "--frames", "242", "--data-dir", data.Path()}, peakKb))
        {
            state.SkipWithError("the game failed");
            break;
        }
    Report(state, 50, peakKb);
}
BENCHMARK(BM_ProcessSecondStartLight)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The frame on which a run's event log first shows one of `marks` (such as "open 10000 UIMainForm"): the
// game run once with the log, so that the timed runs stop on that frame and draw it. 0 when the run never
// got there.
int FrameOf(const std::vector<std::string>& args, const std::vector<std::string>& marks,
            const std::string& folder)
{
    const std::string log = folder + "-events.log";
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--event-log", log});
    long peakKb = 0;
    RunGame(all, peakKb);
    std::ifstream in(log);
    std::string line;
    int frame = 0;
    while (std::getline(in, line))
        if (std::any_of(marks.begin(), marks.end(),
                        [&line](const std::string& mark) { return line.find(mark) != std::string::npos; }))
        {
            frame = std::atoi(line.c_str());
            break;
        }
    std::filesystem::remove(log);
    return frame;
}

// A copy of `from` at `to`, made anew before each timed run: every run starts from the same save.
void CopyFolder(const std::string& from, const std::string& to)
{
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
}

// A returning player's save seeded as the smoke runs seed one: a fresh player at `level` on a built floor
// (every pad paid, the store's people and the lines' porters and overseers hired). False when it failed.
bool SeedBuiltFloor(const DataFolder& data, int level)
{
    const std::string command = std::string("python3 '") + QUINDLE_SOURCE_DIR +
                                "/tests/smoke/returning-player.py' '" + data.Path() + "' " +
                                std::to_string(level) + " --built";
    return std::system(command.c_str()) == 0;
}

// Times the game run with ARGS, each run on a fresh copy of the folder SEED at RUN (the copy untimed), and
// reports the runs against GOAL_MS; RUN is removed at the end.
void TimeRunsOnCopies(benchmark::State& state, const std::string& seed, const std::string& run,
                      const std::vector<std::string>& args, int frames, double goalMs)
{
    long peakKb = 0;
    g_runSeconds = 0;
    g_cpuSeconds = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        CopyFolder(seed, run);
        state.ResumeTiming();
        if (!RunGame(args, peakKb))
        {
            state.SkipWithError("the game failed");
            break;
        }
    }
    std::filesystem::remove_all(run);
    state.counters["frames"] = frames;
    Report(state, goalMs, peakKb);
}

// The game started once on a seeded folder, as a returning player's device has started it before: the seed
// is written as no start of the game writes it (its first start converts the store, opens the purchase
// journal, stores the settings and runs the old-save migration). False when that start failed.
bool StartOnce(const DataFolder& data)
{
    long peakKb = 0;
    return RunGame({"--headless", "--frames", "300", "--data-dir", data.Path()}, peakKb);
}

// A start to the main screen open on a copy of `data`: exec, the launch page's bar, the world built, up to
// and with the frame the main screen opens on, drawn.
void TimeStartToMainScreen(benchmark::State& state, const DataFolder& data)
{
    const std::string run = data.Path() + "-run";
    CopyFolder(data.Path(), run);
    const int frames =
        FrameOf({"--headless", "--frames", "600", "--data-dir", run}, {"open 10000 UIMainForm"}, run);
    if (frames <= 0)
    {
        state.SkipWithError("the main screen never opened");
        return;
    }
    TimeRunsOnCopies(state, data.Path(), run,
                     {"--headless", "--frames", std::to_string(frames), "--data-dir", run}, frames, 50);
}

// A returning player's start to the main screen open. Argument: the floor of the save, 0 for a fresh
// player's whose first start accepted the licence, else a built floor seeded and started once. Goal under
// 50 ms of processor time.
void BM_ProcessStartToMainScreen(benchmark::State& state)
{
    const int floor = static_cast<int>(state.range(0));
    DataFolder data;
    if (!(floor == 0 ? AcceptLicence(data) : SeedBuiltFloor(data, floor) && StartOnce(data)))
    {
        state.SkipWithError("the save could not be made");
        return;
    }
    TimeStartToMainScreen(state, data);
}
BENCHMARK(BM_ProcessStartToMainScreen)
    ->ArgName("floor")
    ->Arg(0)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// The heavier case beside it: the first start on the seeded built floor, which also pays what a first start
// of this version does to an older save once (the store converted, the journal opened, the migration).
void BM_ProcessFirstStartOnSeededFloor(benchmark::State& state)
{
    DataFolder data;
    if (!SeedBuiltFloor(data, static_cast<int>(state.range(0))))
    {
        state.SkipWithError("the save could not be made");
        return;
    }
    TimeStartToMainScreen(state, data);
}
BENCHMARK(BM_ProcessFirstStartOnSeededFloor)
    ->ArgName("floor")
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// A level played by the bot, `--seed 1`, from exec to the frame its result opens on (drawn), each time on a
// copy of a returning player's folder. Argument: the level; goal for level 30 under 60 ms. Seeded, so that
// every run plays the same game (an unseeded bot plays 9 to 28 moves).
void BM_ProcessLevelToItsEnd(benchmark::State& state)
{
    const std::string level = std::to_string(state.range(0));
    DataFolder accepted;
    if (!AcceptLicence(accepted))
    {
        state.SkipWithError("the first start failed");
        return;
    }
    const std::string play = accepted.Path() + "-play";
    CopyFolder(accepted.Path(), play);
    const std::vector<std::string> args{"--headless", "--level", level,        "--autoplay",
                                        "--seed",     "1",       "--data-dir", play};
    // Given no frames the bot ends the run a moment after the result, but every frame is drawn then.
    const int frames = FrameOf(args, {" LevelSuccessDialog", " LevelFailDialog"}, play);
    if (frames <= 0)
    {
        state.SkipWithError("the level never came to its result");
        return;
    }
    TimeRunsOnCopies(state, accepted.Path(), play,
                     {"--headless", "--level", level, "--autoplay", "--frames", std::to_string(frames),
                      "--seed", "1", "--data-dir", play},
                     frames, 60);
}
BENCHMARK(BM_ProcessLevelToItsEnd)
    ->ArgName("level")
    ->Arg(1)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

// A returning player on floor 6 left in the idle world for a stretch of simulated time (`--dt` frames of
// 1/60 s, drawn headless at 540 × 960), with the process's peak resident size: the art caches must level off,
// not grow with the minutes. Argument: minutes; the short run beside the long one shows the plateau. Goal
// under 80 MB.
void BM_ProcessFloor6Idle(benchmark::State& state)
{
    const int minutes = static_cast<int>(state.range(0));
    DataFolder data;
    if (!AcceptLicence(data))
    {
        state.SkipWithError("the first start failed");
        return;
    }
    // The offer a returning player is shown at start is closed, and the shop it leads to: the floor is
    // what stays on the screen.
    const std::string input = data.Path() + "/close-offers.input";
    std::ofstream(input) << "10.0 tap 474 140\n12.0 tap 502 33\n";
    engine::Preferences::Open(data.Path());
    engine::Preferences::SetString("UserProxy", R"({"Level":6,"MaxLevel":6})");
    engine::Preferences::Save();
    engine::Preferences::Close();
    long peakKb = 0;
    g_runSeconds = 0;
    g_cpuSeconds = 0;
    const std::string frames = std::to_string(minutes * 60 * 60);
    for (auto _ : state)
        if (!RunGame({"--headless", "--dt", "0.016666666666666666", "--frames", frames, "--data-dir",
                      data.Path(), "--input", input},
                     peakKb))
        {
            state.SkipWithError("the game failed");
            break;
        }
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
    state.counters["of_goal"] = static_cast<double>(peakKb) / 1024.0 / 80.0;
    if (state.iterations() > 0)
        state.counters["cpu_s"] = g_cpuSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ProcessFloor6Idle)->ArgName("minutes")->Arg(3)->Arg(30)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
