// The install step: `cmake --install` under a prefix puts the game, its modules, its assets, a menu entry and
// its icon there, and the installed copy, moved to another folder, starts and plays a level from its own
// files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "engine/formats/ScratchDir.h"
#include "engine/storage/Preferences.h"

namespace
{

namespace fs = std::filesystem;

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs a shell command with its output into `log`; the exit status, or -1 when it did not exit.
int Shell(const std::string& command, const fs::path& log)
{
    const int raw = std::system((command + " >'" + log.string() + "' 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(App_Install, AnInstalledCopyMovedElsewhereStartsAndPlaysALevelFromItsOwnFiles)
{
    const test::ScratchDir scratch;
    const fs::path installed = scratch.Path() / "installed";
    ASSERT_EQ(Shell("'" QUINDLE_CMAKE_COMMAND "' --install '" QUINDLE_BUILD_DIR "' --prefix '" +
                        installed.string() + "'",
                    scratch.Path() / "install.log"),
              0)
        << Read(scratch.Path() / "install.log");

    // The menu entry starts the installed program and names the icon installed beside it.
    const std::string entry = Read(installed / "share/applications/quindle.desktop");
    EXPECT_NE(entry.find("[Desktop Entry]"), std::string::npos);
    EXPECT_NE(entry.find("Exec=" + (installed / "bin/quindle").string() + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=quindle\n"), std::string::npos) << entry;
    const std::string icon = Read(installed / "share/icons/hicolor/128x128/apps/quindle.png");
    ASSERT_GE(icon.size(), 24u);
    EXPECT_EQ(icon.substr(1, 3), "PNG");
    EXPECT_EQ(icon.substr(16, 8), std::string("\0\0\0\x80\0\0\0\x80", 8)) << "128 pixels square";
    for (const char* module : {"lib/quindle/libquindle_webkit.so", "lib/quindle/libquindle_video.so"})
        EXPECT_TRUE(fs::exists(installed / module)) << module;

    // Moved: nothing of it may lean on the build tree or on where it was installed.
    const fs::path moved = scratch.Path() / "moved";
    fs::rename(installed, moved);
    const fs::path data = scratch.Path() / "data";
    fs::create_directories(data);
    engine::Preferences::Open(data);
    // A returning player past the first floor's stories: the world plays at once.
    for (const char* key : {"EULA", "GMDATA_isFirstEnter", "GMDATA_isLevelPass_1"})
        engine::Preferences::SetInt(key, 1);
    engine::Preferences::Save();
    engine::Preferences::Close();
    const fs::path report = scratch.Path() / "report.json";
    // The frames are enough for the bot to win level 1 on this seed; only the last is drawn.
    const int status =
        Shell("timeout 300 '" + (moved / "bin/quindle").string() +
                  "' --headless --level 1 --autoplay --seed 3 --size 135x240 --frames 1500 --data-dir '" +
                  data.string() + "' --report '" + report.string() + "'",
              scratch.Path() / "run.log");
    const std::string log = Read(scratch.Path() / "run.log");
    ASSERT_EQ(status, 0) << log;
    EXPECT_NE(log.find("The game's files are read from " + (moved / "share/quindle/assets").string()),
              std::string::npos)
        << log;
    const nlohmann::json r = nlohmann::json::parse(Read(report), nullptr, false);
    ASSERT_TRUE(r.is_object()) << Read(report);
    EXPECT_EQ(r["level"]["result"], "won") << r.dump();

    // The video advert opens the installed video module.
    const int video =
        Shell("QUINDLE_TEST_HOOK=video-advert timeout 300 '" + (moved / "bin/quindle").string() +
                  "' --headless --size 135x240 --frames 600 --data-dir '" + data.string() + "'",
              scratch.Path() / "video.log");
    const std::string videoLog = Read(scratch.Path() / "video.log");
    EXPECT_EQ(video, 0) << videoLog;
    EXPECT_NE(videoLog.find("the video advert opens"), std::string::npos) << videoLog;
    EXPECT_EQ(videoLog.find("A video cannot be played"), std::string::npos) << videoLog;
}

} // namespace
