// A game killed while it saves: on the next start every value it had written is there, the store and
// its models are whole, and no write was more than 2 s of changes behind.
#include "EconomyFixture.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"

extern char** environ;

using namespace Quindle;
using economy_test::EconomyTest;

namespace
{

const char* const kDirVariable = "QUINDLE_SAVE_CRASH_DIR";
const char* const kPipeVariable = "QUINDLE_SAVE_CRASH_PIPE";
constexpr double kFrame = 0.1;

// What the child reports after each write of the item model has reached the disk.
struct Report
{
    int frame = 0;
    int cash = 0;
};

int CashOf(const std::string& itemModelText)
{
    const auto model = ModelJson::FromText<ItemModel>(itemModelText, "ItemProxy");
    for (const Item& item : model.items)
        if (item.itemId == ItemProxy::CashId) return item.decimalCount.ToInt32();
    return -1;
}

// The game of the child: the store lives in the folder the parent names.
class Game_SaveCrashChild : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        const char* folder = std::getenv(kDirVariable);
        ASSERT_NE(folder, nullptr);
        engine::Preferences::Close();
        ASSERT_TRUE(engine::Preferences::Open(folder));
    }
};

class Game_SaveCrash : public EconomyTest
{
};

} // namespace

// Runs only in the child process that the crash test starts: cash changes on every frame, so only the
// 2 s allowance ever writes it.
TEST_F(Game_SaveCrashChild, DISABLED_EarnsCashEveryFrame)
{
    const char* pipe = std::getenv(kPipeVariable);
    ASSERT_NE(pipe, nullptr);
    const int report = std::atoi(pipe);
    Start();
    ItemProxy& items = *ProxyManager::Get<ItemProxy>();
    std::string last = Text("ItemProxy");
    for (int frame = 1;; ++frame)
    {
        items.AddItem(ItemProxy::CashId, 1, CoinTransferType::Undefine, engine::Decimal(1));
        engine.Step(kFrame);
        const std::string now = Text("ItemProxy");
        if (now == last) continue;
        last = now;
        const Report r{frame, CashOf(now)};
        ASSERT_EQ(::write(report, &r, sizeof r), static_cast<ssize_t>(sizeof r));
    }
}

TEST_F(Game_SaveCrash, AKilledGameFindsEveryWrittenValueOnTheNextStart)
{
    engine::Preferences::Close();
    char self[4096];
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    ASSERT_GT(length, 0);
    self[length] = 0;
    std::mt19937 rng(509);
    int lastCash = 0;
    test::ScratchDir childTemp;
    for (int round = 0; round < 8; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (!std::string_view(*e).starts_with("QUINDLE_SAVE_CRASH_") &&
                !std::string_view(*e).starts_with("TMPDIR="))
                env.emplace_back(*e);
        env.push_back(std::string(kDirVariable) + "=" + dir.Path().string());
        // The killed child never removes the scratch folders it makes: they go under one of ours.
        env.push_back("TMPDIR=" + childTemp.Path().string());
        env.push_back(std::string(kPipeVariable) + "=" + std::to_string(fds[1]));
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string filter = "--gtest_filter=Game_SaveCrashChild.DISABLED_EarnsCashEveryFrame";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {self, filter.data(), disabled.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        ASSERT_EQ(posix_spawn(&child, self, &actions, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);

        std::vector<Report> reports;
        Report r;
        while (reports.size() < 4 && ::read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r))
            reports.push_back(r);
        // Then at an arbitrary moment, often in the middle of a write.
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
        while (::read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r))
            reports.push_back(r);
        ::close(fds[0]);
        ASSERT_GE(reports.size(), 2u);

        int frame = 0;
        for (const Report& w : reports)
        {
            EXPECT_LE(w.frame - frame, static_cast<int>(DataSavingHelper::MaxUnsavedTime / kFrame) + 1)
                << "changes waited more than 2 s for their write";
            frame = w.frame;
        }
        EXPECT_GT(reports.front().cash, lastCash);

        // The next start.
        ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
        for (const std::string& name : dir.List())
            EXPECT_EQ(name.find("corrupt"), std::string::npos) << name << ": the store was found damaged";
        EXPECT_FALSE(Has("ItemProxy.damaged"));
        Start();
        const int found = ProxyManager::Get<ItemProxy>()->ItemDecimalCount(ItemProxy::CashId).ToInt32();
        // Every write that was reported is there; the one in flight may also have landed.
        EXPECT_GE(found, reports.back().cash);
        EXPECT_LE(found,
                  reports.back().cash + static_cast<int>(DataSavingHelper::MaxUnsavedTime / kFrame) + 1);
        EXPECT_GE(ProxyManager::Get<UserProxy>()->SumEarnCoin(), reports.back().cash - 21)
            << "its own key, also whole";
        lastCash = found;
        ProxyManager::DestroyInstance();
        engine::Preferences::Close();
        if (HasFailure()) break;
    }
    ASSERT_TRUE(engine::Preferences::Open(dir.Path()));
}
