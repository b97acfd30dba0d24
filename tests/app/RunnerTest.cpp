// The quindle executable run as a user runs it: flags it refuses, levels it cannot open, and runs that must
// end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

namespace
{

namespace fs = std::filesystem;

struct Outcome
{
    int status = -1;    // the exit status; 124 when the run had to be stopped
    std::string errors; // what the run printed, the log included
};

class App_Runner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quindle-runner-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }

    static std::string Quote(const std::string& text)
    {
        std::string out = "'";
        for (char c : text)
        {
            if (c == '\'')
                out.append("'\\''");
            else
                out.push_back(c);
        }
        out.push_back('\'');
        return out;
    }

    // Runs the game headless on a data folder of its own, stopped after `seconds` if it has not ended.
    Outcome Run(std::vector<std::string> args, int seconds = 60, const std::string& assetRoot = {}) const
    {
        std::string command = assetRoot.empty() ? "" : "QUINDLE_ASSET_ROOT=" + Quote(assetRoot) + " ";
        command.append("timeout ");
        command.append(std::to_string(seconds)).append(" ").append(Quote(QUINDLE_BINARY));
        bool hasDataDir = false;
        for (const std::string& a : args)
            hasDataDir = hasDataDir || a == "--data-dir";
        if (!hasDataDir)
        {
            args.push_back("--data-dir");
            args.push_back((m_dir / "data").string());
        }
        for (const std::string& a : args)
            command.append(" ").append(Quote(a));
        const fs::path errors = m_dir / "stderr.txt";
        command.append(" >").append(Quote(errors.string())).append(" 2>&1");
        const int raw = std::system(command.c_str());
        Outcome out;
        out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(errors);
        std::stringstream text;
        text << in.rdbuf();
        out.errors = text.str();
        return out;
    }

    fs::path Write(const std::string& name, const std::string& text) const
    {
        const fs::path p = m_dir / name;
        std::ofstream(p) << text;
        return p;
    }

    fs::path m_dir;
};

TEST_F(App_Runner, BadFlagsAreRefusedWithWhatIsAllowed)
{
    const std::string folder = m_dir.string();
    const std::string extraWord = Write("extra.input", "0.5 tap 10 20 30\n").string();
    const std::string negative = Write("negative.input", "-1 tap 10 20\n").string();
    const std::string longDrag = Write("drag.input", "0 drag 0 0 10 10 1e9\n").string();
    std::string drags;
    for (int i = 0; i < 400; ++i)
        drags += std::to_string(i) + " drag 0 0 10 10 60\n";
    const std::string manyDrags = Write("drags.input", drags).string();
    const std::string huge = Write("huge.input", std::string(17 << 20, '#')).string();
    const std::string adsList = Write("list.json", R"({"ads": [1]})").string();
    const std::string loadText = Write("text.json", R"({"ads": {"loadSeconds": "soon"}})").string();
    const std::string typo = Write("typo.json", R"({"stroe": {"default": "confirm"}})").string();
    const std::string badShow = Write("show.json", R"({"ads": {"rewarded": {"shows": "watch"}}})").string();
    const std::string notJson = Write("broken.json", R"({"ads": )").string();
    const std::string longWord = Write("long.input", "0.5 " + std::string(4 << 20, 'x') + "\n").string();
    const std::string twice =
        Write("twice.json", R"({"store": {"default": "confirm"}, "store": {}})").string();
    const std::string ftp = Write("ftp.json", R"({"gameServer": "ftp://x"})").string();
    const std::string noHost = Write("nohost.json", R"({"gameServer": "https://"})").string();
    const std::string badPort = Write("port.json", R"({"gameServer": "http://host:99999/api"})").string();
    const struct
    {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--dt", "nan"}, "above 0 and at most 1"},
        {{"--dt", "-nan"}, "above 0 and at most 1"},
        {{"--dt", "inf"}, "above 0 and at most 1"},
        {{"--dt", "-0.5"}, "above 0 and at most 1"},
        {{"--data-dir", ""}, "--data-dir needs a path"},
        {{"--report", ""}, "--report needs a path"},
        {{"--services", ""}, "--services needs a path"},
        {{"--size", "63x900"}, "from 64 to 8192"},
        {{"--size", "540x100000"}, "from 64 to 8192"},
        {{"--input", folder}, "is a folder"},
        {{"--input", extraWord}, "line 1: unexpected '30'"},
        {{"--input", negative}, "line 1: the time must be 0 seconds or later"},
        {{"--input", longDrag}, "SECONDS from 0 to 60"},
        {{"--input", manyDrags}, "more than 1000000 input events"},
        {{"--input", huge}, "more than the 16777216"},
        {{"--services", adsList}, "ads: an object is needed"},
        {{"--services", loadText}, "ads.loadSeconds: a number of seconds"},
        {{"--services", typo}, "stroe: is not a key the script knows"},
        {{"--services", badShow}, "ads.rewarded.shows: a list is needed"},
        {{"--services", notJson}, "line 1, column"},
        {{"--input", longWord},
         "unknown action 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...' (4194304 characters)"},
        {{"--services", twice}, "line 1, column 35: the key \"store\" is given twice"},
        {{"--services", ftp}, "gameServer: not a server address \"ftp://x\" (http:// or https:// is needed)"},
        {{"--services", noHost}, "(a host is needed)"},
        {{"--services", badPort}, "(the port must be from 1 to 65535)"},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> args = {"--headless", "--frames", "2"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome out = Run(args);
        EXPECT_EQ(out.status, 2) << c.args[0] << " " << c.args[1] << ": " << out.errors;
        EXPECT_NE(out.errors.find(c.says), std::string::npos)
            << c.args[0] << " " << c.args[1] << ": " << out.errors.substr(0, 2000);
        // Whatever a file holds, its mistake is told in a line a person reads.
        EXPECT_LT(out.errors.size(), 8192u) << c.args[0] << " " << c.args[1];
    }
}

// The remote configuration is fetched at start from the data folder's override file, and the report shows the
// values the game answers; a damaged file is refused with where it is wrong.
TEST_F(App_Runner, TheRemoteConfigurationIsReadAtStartAndADamagedOneRefused)
{
    const struct
    {
        const char* file;
        const char* fetch;
        int interval;
        const char* problem;
    } cases[] = {
        {R"({"kInterstitialAdsInterval": "45"})", "success", 45, ""},
        {R"({"kInterstitialAdsInterval": 1e400})", "failure", 60, "line 1, column 30: number overflow"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.file);
        const fs::path data = m_dir / (std::string("data-") + c.fetch);
        fs::create_directories(data);
        std::ofstream(data / "remote_config.json") << c.file;
        const fs::path report = m_dir / "report.json";
        const Outcome out =
            Run({"--headless", "--frames", "30", "--data-dir", data.string(), "--report", report.string()});
        ASSERT_EQ(out.status, 0) << out.errors;
        std::ifstream in(report);
        const nlohmann::json remote = nlohmann::json::parse(in)["services"]["remoteConfig"];
        EXPECT_EQ(remote["fetch"], c.fetch) << remote.dump();
        EXPECT_EQ(remote["interstitialAdsInterval"], c.interval);
        EXPECT_EQ(remote.value("problem", "").find(c.problem) != std::string::npos, true) << remote.dump();
    }
}

// Every level number maps onto a shipped file, so the files are taken away: assets without levels.
TEST_F(App_Runner, ALevelWithoutAFileEndsTheRunWithAMessage)
{
    const fs::path noLevels = m_dir / "assets";
    fs::create_directories(noLevels / "GameMain" / "Resources");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--level", "12", "--frames", "30"},
          std::vector<std::string>{"--headless", "--level", "12", "--autoplay"}})
    {
        const Outcome out = Run(args, 30, noLevels.string());
        EXPECT_EQ(out.status, 2) << out.errors;
        EXPECT_NE(out.errors.find("--level 12 cannot be opened"), std::string::npos) << out.errors;
    }
}

// The run goes on with its preferences in memory, and says why in its report.
TEST_F(App_Runner, APreferencesStoreThatCannotBeUsedIsReported)
{
    fs::create_directories(m_dir / "data" / "preferences.db");
    const fs::path report = m_dir / "report.json";
    const Outcome out = Run({"--headless", "--frames", "5", "--report", report.string()});
    ASSERT_EQ(out.status, 0) << out.errors;
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"inMemoryOnly\": true"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("is a folder, not a preferences file"), std::string::npos) << text.str();
}

// Nobody sits at a headless run: a tap on the licence link opens the policy panel over a view that names
// the page and shows nothing, and starts no browser.
TEST_F(App_Runner, AHeadlessRunOpensNoPage)
{
    // The licence link: on the consent's first line, which keeps "I accept the User Licence and the".
    const std::string taps = Write("link.input", "0.5 tap 290 705\n").string();
    const Outcome out = Run({"--headless", "--frames", "90", "--input", taps});
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_NE(out.errors.find("Web/user-agreement.html is recorded, not shown"), std::string::npos)
        << out.errors;
}

// A first start asks for the licence: the bot accepts it with the page's Play and goes on into the level; a
// run without the bot or a tap waits on the page and the log says once what for.
TEST_F(App_Runner, AFirstStartsLicenceIsTheBotsTapOrSaidOnceInTheLog)
{
    const fs::path report = m_dir / "level.json";
    Outcome out = Run({"--headless", "--level", "1", "--autoplay", "--seed", "3", "--frames", "900",
                       "--data-dir", (m_dir / "first").string(), "--report", report.string()},
                      300);
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_NE(out.errors.find("Autoplay: taps PlayButton of form 10003"), std::string::npos) << out.errors;
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"number\": 1"), std::string::npos) << "the level opened: " << text.str();

    out = Run({"--headless", "--frames", "600", "--data-dir", (m_dir / "waiting").string()});
    ASSERT_EQ(out.status, 0) << out.errors;
    const std::string notice = "The launch page waits for a tap on Play";
    const std::size_t at = out.errors.find(notice);
    ASSERT_NE(at, std::string::npos) << out.errors;
    EXPECT_EQ(out.errors.find(notice, at + 1), std::string::npos) << "said once: " << out.errors;
    // A tap from the input file answers it before the notice is due.
    const std::string taps = Write("licence.input", "0.5 tap 270 830\n").string();
    out = Run({"--headless", "--frames", "600", "--input", taps, "--data-dir", (m_dir / "tapped").string()});
    ASSERT_EQ(out.status, 0) << out.errors;
    EXPECT_EQ(out.errors.find(notice), std::string::npos) << out.errors;
}

// The hard and bonus levels play to an end under the bot as the normal ones do.
// The store of a player who accepted the licence on an earlier start, so that the run goes straight on
// however long its start-up takes on a loaded machine.
std::string ReturningPlayer(const fs::path& dataDir)
{
    fs::create_directories(dataDir);
    engine::Preferences::Open(dataDir);
    engine::Preferences::SetInt("EULA", 1);
    engine::Preferences::Save();
    engine::Preferences::Close();
    return dataDir.string();
}

TEST_F(App_Runner, HardAndBonusLevelsPlayToAResult)
{
    for (const char* set : {"hard", "bonus"})
    {
        const fs::path report = m_dir / (std::string(set) + ".json");
        // A small screen: the run is about the level coming to a result, and drawing every frame at full size
        // is most of what it costs under the sanitizers.
        const Outcome out =
            Run({"--headless", "--level", "25", "--level-set", set, "--autoplay", "--seed", "5", "--size",
                 "135x240", "--data-dir", ReturningPlayer(m_dir / set), "--report", report.string()},
                300);
        ASSERT_EQ(out.status, 0) << set << ": " << out.errors;
        std::ifstream in(report);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_NE(text.str().find("\"number\": 25"), std::string::npos) << text.str();
        EXPECT_EQ(text.str().find("\"result\": \"playing\""), std::string::npos) << set << ": " << text.str();
    }
    EXPECT_EQ(Run({"--headless", "--level-set", "hard", "--frames", "2"}).status, 2);
}

TEST_F(App_Runner, AutoplayWithoutFramesEndsWithTheLevel)
{
    const fs::path report = m_dir / "report.json";
    // Every frame is drawn when no frame count is given; a small screen keeps that cheap under the
    // sanitizers, and the limit only guards against a run that never ends.
    const Outcome out = Run({"--headless", "--level", "1", "--autoplay", "--seed", "3", "--size", "135x240",
                             "--data-dir", ReturningPlayer(m_dir / "data"), "--report", report.string()},
                            300);
    ASSERT_EQ(out.status, 0) << out.errors;
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"result\": \"won\""), std::string::npos) << text.str();
    // The level ends in its dialog, not in a band of text.
    EXPECT_NE(text.str().find("10308"), std::string::npos) << text.str();
}

} // namespace
