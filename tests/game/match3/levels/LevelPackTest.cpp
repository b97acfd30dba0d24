// Level packs fetched from a real HTTP server on the loopback (an ephemeral port): a pack installs only once
// it is whole, checked and unpacked; a wrong digest, a broken archive or a name that would leave the pack's
// folder keeps the installed pack; retries wait longer each time and stop.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/Md5.h"
#include "engine/formats/ScratchDir.h"
#include "engine/formats/ZipReader.h"
#include "engine/formats/ZipWriter.h"
#include "engine/net/Http.h"
#include "game/core/CoroutineHelper.h"
#include "game/match3/levels/LevelConfigManager.h"
#include "game/match3/model/Match3Settings.h"
#include "game/resources/FileMd5Utility.h"
#include "game/resources/ZipUtility.h"

using namespace Pombrel::Game::Common;
namespace fs = std::filesystem;

namespace
{
// Builds an archive through a temporary file and returns its bytes, ready to be served or hashed.
// Names ending in a slash become directory entries. Close has to come before the read, because a
// zip's central directory is written at the end.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries)
{
    test::ScratchDir scratch;
    const fs::path path = scratch.Path() / "pack.zip";
    auto writer = engine::ZipWriter::Create(path);
    for (const auto& [name, text] : entries)
        name.ends_with("/") ? writer->AddDirectory(name) : writer->AddFile(name, text);
    EXPECT_TRUE(writer->Close());
    return *engine::FileUtil::ReadAllText(path);
}

// Runs a local server on its own thread while the test thread steps the engine. The body, status
// and hit count are shared by both threads and are touched only under the mutex.
class Game_LevelPacks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
        Pombrel::Core::Match3Settings::UseMemoryStore();
        server.Get("/pack.zip",
                   [this](const httplib::Request&, httplib::Response& res)
                   {
                       std::lock_guard lock(mutex);
                       ++hits;
                       res.status = status;
                       res.set_content(body, "application/zip");
                   });
        // One request per connection, so no idle connection stays open between attempts and
        // occupies the server.
        server.set_keep_alive_max_count(1);
        // Binding happens before the thread starts, so the port is known by the time a link is
        // built. If it fails, SetUp ends here with no thread, which is why TearDown asks whether
        // the thread is joinable.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // A stop that comes before the server listens is lost and its thread would never end: wait for it.
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        manager = &engine::GameObject::Create("Levels")->AddComponent<LevelConfigManager>();
        // Archive, record and unpacked packs all go below this scratch folder, where the tests
        // look for them.
        manager->writablePath = data.Path().string();
    }
    void TearDown() override
    {
        // The client side ends first, then the server. Stopping the server lets the listening
        // thread return so that the join can finish; destroying a thread that is still joinable
        // would terminate the program.
        engine::Http::Shutdown();
        server.stop();
        if (thread.joinable()) thread.join();
        engine::Log::SetConsoleLevel(engine::LogLevel::Debug);
    }
    void Serve(std::string archive, int code = 200)
    {
        std::lock_guard lock(mutex);
        body = std::move(archive);
        status = code;
    }
    int Hits()
    {
        std::lock_guard lock(mutex);
        return hits;
    }
    // The pack the server answer names.
    void Pending(const std::string& md5)
    {
        // Version 7 and highest level 1500 differ from the defaults, so finding them later in the
        // installed config shows that they came from this answer.
        manager->pendingConfig.link = "http://127.0.0.1:" + std::to_string(port) + "/pack.zip";
        manager->pendingConfig.md5 = md5;
        manager->pendingConfig.config_version = 7;
        manager->pendingConfig.period_level_id = 1500;
    }
    // Frames of `dt` until the download routine ends (or the frames run out), the network delivering.
    // Game time stands still while a fetch is on the wire, so that waits are counted between attempts only.
    void RunDownload(double seconds, double dt = 0.25)
    {
        double t = 0;
        // Game time does not advance while a request is pending, so the frame count, not the time
        // limit, is what ends the loop if a request never finishes.
        for (int guard = 0; guard < 200000 && t < seconds && manager->Downloading(); ++guard)
        {
            // Pumping comes first so that a finished response is delivered and no longer counts as
            // pending; the engine step after it lets the download routine act on it.
            engine::Http::Pump();
            if (engine::Http::PendingCount() > 0)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            engine.Step(dt);
            t += dt;
        }
    }
    // A missing record reads as empty text, so tests can compare the record before and after
    // without a separate existence check.
    std::string Stored()
    {
        return engine::FileUtil::ReadAllText(data.Path() / "grade_config.json").value_or("");
    }

    engine::Engine engine;
    test::ScratchDir data;
    // Not owned: the game object holds the component, so this pointer is dead once that object is
    // destroyed.
    LevelConfigManager* manager = nullptr;
    httplib::Server server;
    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::string body;
    int status = 200;
    int hits = 0;
};
} // namespace

TEST_F(Game_LevelPacks, APackInstallsOnlyOnceFetchedCheckedAndUnpacked)
{
    // Besides five levels the archive holds a directory entry, an editor file and a resource fork.
    // The digest covers the whole archive, including the entries that are skipped on unpacking.
    const std::string pack = Zip({{"CandyLevels/", ""},
                                  {"CandyLevels/Normal/1.json", "{\"id\": 1}"},
                                  {"CandyLevels/Normal/1.json.meta", "editor notes"},
                                  {"CandyLevels/Normal/2.json", "{\"id\": 2}"},
                                  {"CandyLevels/Normal/3.json", "{\"id\": 3}"},
                                  {"CandyLevels/Normal/4.json", "{\"id\": 4}"},
                                  {"CandyLevels/Normal/5.json", "{\"id\": 5}"},
                                  {"__MACOSX/CandyLevels/._1.json", "resource fork"}});
    const std::string md5 = engine::Md5::Hex(pack);
    Serve(pack);
    // An older pack is installed and recorded.
    manager->localConfig.md5 = std::string(32, 'a');
    ASSERT_TRUE(engine::FileUtil::WriteAllText(data.Path() / manager->localConfig.md5 / "old.json", "{}"));
    ASSERT_TRUE(manager->SaveConfig());
    Pending(md5);
    manager->StartDownloadLevelPack();
    RunDownload(10);

    ASSERT_TRUE(manager->PackInstalled());
    // A good archive is accepted on the first attempt; a second hit would mean that a retry ran.
    EXPECT_EQ(Hits(), 1);
    const fs::path folder = data.Path() / md5;
    EXPECT_TRUE(fs::exists(folder / "CandyLevels/Normal/5.json"));
    EXPECT_FALSE(fs::exists(folder / "CandyLevels/Normal/1.json.meta")) << "editor files stay out";
    EXPECT_FALSE(fs::exists(folder / "__MACOSX/CandyLevels/._1.json"));
    EXPECT_FALSE(fs::exists(data.Path() / std::string(32, 'a')))
        << "the old pack goes once the new one stands";
    EXPECT_EQ(manager->localConfig.md5, md5);
    EXPECT_EQ(manager->localConfig.period_level_id, 1500);
    // The record is read back by the next start.
    engine::Destroy(&manager->GetGameObject());
    // The old manager has to be gone before the next is created, because a manager that finds a
    // live instance gives way to it. The step gives the engine a frame to carry out the
    // destruction.
    engine.Step(0.01);
    auto& next = engine::GameObject::Create("Levels2")->AddComponent<LevelConfigManager>();
    next.writablePath = data.Path().string();
    next.InitLocal();
    EXPECT_EQ(next.localConfig.md5, md5);
    EXPECT_EQ(next.localConfig.config_version, 7);
    // The static call now answers from the new manager, whose 1500 was read from disk.
    EXPECT_EQ(LevelConfigManager::RealLevelCircleIndex(), 1500);
}

TEST_F(Game_LevelPacks, AWrongDigestKeepsTheOldPackAndRetriesLongerEachTimeThenStops)
{
    // The archive itself is sound and is served with status 200. Only the announced digest, 32
    // times c, does not match, so the digest check alone causes the retries.
    Serve(Zip({{"CandyLevels/Normal/1.json", "{}"}}));
    manager->localConfig.md5 = std::string(32, 'b');
    ASSERT_TRUE(engine::FileUtil::WriteAllText(data.Path() / manager->localConfig.md5 / "old.json", "{}"));
    ASSERT_TRUE(manager->SaveConfig());
    const std::string before = Stored();
    Pending(std::string(32, 'c'));
    manager->StartDownloadLevelPack();
    // Waits of 5, 10, 15, 20 and 25 s between six attempts: 75 s in all, then it gives up.
    RunDownload(60);
    // After 60 s the first four waits, 5 + 10 + 15 + 20 = 50 s, are over and the fifth runs until
    // 75 s. Five attempts have been made and the routine is still alive.
    EXPECT_TRUE(manager->Downloading());
    EXPECT_LT(Hits(), LevelConfigManager::MaxDownloadAttempts);
    RunDownload(200);
    EXPECT_FALSE(manager->Downloading());
    // Far more time has passed than the last wait needed, so an exact count shows that the
    // attempts really end.
    EXPECT_EQ(Hits(), LevelConfigManager::MaxDownloadAttempts);
    EXPECT_FALSE(manager->PackInstalled());
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(fs::exists(data.Path() / std::string(32, 'b') / "old.json"));
    EXPECT_FALSE(fs::exists(data.Path() / "CandyLevels.zip")) << "a rejected archive is not kept";
}

TEST_F(Game_LevelPacks, AnArchiveThatCannotBeUnpackedIsNeverRecorded)
{
    struct Case
    {
        const char* what;
        std::string archive;
    };
    // The first archive puts a good entry before the bad one, so something could already be
    // unpacked when the bad name turns up. The second begins with a zip entry signature but has no
    // archive structure behind it.
    const std::vector<Case> cases{
        {"a name that climbs out of the pack",
         Zip({{"CandyLevels/1.json", "{}"}, {"../../escape.json", "{}"}})},
        {"not an archive", "PK\x03\x04 not really a zip file at all"},
    };
    manager->localConfig.md5 = std::string(32, 'd');
    ASSERT_TRUE(engine::FileUtil::WriteAllText(data.Path() / manager->localConfig.md5 / "old.json", "{}"));
    ASSERT_TRUE(manager->SaveConfig());
    const std::string before = Stored();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Serve(c.archive);
        // The announced digest is the true one for these bytes. The archive therefore passes the
        // digest check, and the failure has to come from unpacking.
        Pending(engine::Md5::Hex(c.archive));
        const int hitsBefore = Hits();
        manager->StartDownloadLevelPack();
        // Two seconds is shorter than the first wait of 5 s, so this covers one attempt and ends
        // before a retry.
        RunDownload(2);
        // The routine is still waiting to retry. It is stopped through the returned handle so that
        // it cannot run on into the next case.
        manager->StartDownloadLevelPack().Stop(); // no further attempts
        EXPECT_GT(Hits(), hitsBefore);
        EXPECT_FALSE(manager->PackInstalled());
        EXPECT_EQ(Stored(), before);
        EXPECT_TRUE(fs::exists(data.Path() / std::string(32, 'd') / "old.json"));
        EXPECT_FALSE(fs::exists(data.Path() / engine::Md5::Hex(c.archive)))
            << "a half-unpacked pack is removed";
        // From the pack's folder the name climbs two levels, past the data folder and into its
        // parent, so that is where an escaped file would appear.
        EXPECT_FALSE(fs::exists(data.Path().parent_path() / "escape.json"));
    }
}

TEST_F(Game_LevelPacks, TheRecordAndTheDigestHelpersRefuseWhatTheyCannotTrust)
{
    EXPECT_FALSE(FileMd5Utility::BuildFileMd5((data.Path() / "missing.zip").string()).has_value());
    ASSERT_TRUE(engine::FileUtil::WriteAllText(data.Path() / "abc.txt", "abc"));
    // This is the well-known MD5 test value for abc, in lowercase hex as the records store it.
    EXPECT_EQ(FileMd5Utility::BuildFileMd5((data.Path() / "abc.txt").string()),
              "900150983cd24fb0d6963f7d28e17f72");

    std::string error;
    // The digest names a folder below the writable path, so a value with path steps in it must not
    // get through. The error has to name the offending field.
    EXPECT_FALSE(LevelConfigData::FromJson(R"({"md5": "../../etc"})", &error));
    EXPECT_NE(error.find("md5"), std::string::npos);
    EXPECT_FALSE(LevelConfigData::FromJson(R"({"period_level_id": 100})", &error)) << "below the cycle start";
    EXPECT_FALSE(LevelConfigData::FromJson("[1]", &error));
    // What ToJson writes for a default config must be accepted by FromJson, or a freshly saved
    // record could not be read back.
    const auto ok = LevelConfigData::FromJson(LevelConfigData{}.ToJson(), &error);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->link, "/game/cash/pendo/coin/inapp/grade_config");
    // A broken record on disk is logged and leaves the defaults.
    ASSERT_TRUE(
        engine::FileUtil::WriteAllText(data.Path() / "grade_config.json", "{\"config_version\": \"x\"}"));
    // The version is text where a number belongs. The whole record is dropped and the default
    // version 1 remains.
    manager->InitLocal();
    EXPECT_EQ(manager->localConfig.config_version, 1);
    // A pack is fetched over https; plain http only from this device itself.
    for (const char* link : {"http://levels.example/pack.zip", "http://127.0.0.1.example/pack.zip",
                             "ftp://levels.example/pack.zip"})
    {
        // The second link only begins with the loopback address; its host is a different name. The
        // host has to be compared as a whole, not by its first characters.
        manager->pendingConfig.link = link;
        // A well-formed digest leaves the link as the only reason to refuse. No frame is stepped,
        // so the refusal must come from the start call itself.
        manager->pendingConfig.md5 = std::string(32, 'e');
        manager->StartDownloadLevelPack();
        EXPECT_FALSE(manager->Downloading()) << link;
    }
    // A relative link needs a server to be fetched from; without one nothing is fetched.
    manager->pendingConfig = LevelConfigData{};
    // The default link is a path without a host. The digest is filled in again so that the lack of
    // a server is what stops the fetch.
    manager->pendingConfig.md5 = std::string(32, 'e');
    manager->StartDownloadLevelPack();
    EXPECT_FALSE(manager->Downloading());
}

TEST_F(Game_LevelPacks, TheAuthoringToolPacksAFolderWithoutEditorFilesAndRecordsItsDigest)
{
    const fs::path source = data.Path() / "src" / "CandyLevels";
    ASSERT_TRUE(engine::FileUtil::WriteAllText(source / "Normal" / "1.json", "{\"id\": 1}"));
    ASSERT_TRUE(engine::FileUtil::WriteAllText(source / "Normal" / "1.json.meta", "x"));
    // The tool writes CandyLevels.zip and the record into the manager's writable path. Entry names
    // keep the last folder of the source, so Normal/1.json is stored as CandyLevels/Normal/1.json.
    ASSERT_TRUE(LevelConfigManager::ZipLevelConfig(source.string()));
    const std::string md5 = *FileMd5Utility::BuildFileMd5((data.Path() / "CandyLevels.zip").string());
    EXPECT_NE(Stored().find(md5), std::string::npos);
    auto reader = engine::ZipReader::Open(data.Path() / "CandyLevels.zip");
    ASSERT_TRUE(reader);
    EXPECT_TRUE(reader->Find("CandyLevels/Normal/1.json"));
    EXPECT_FALSE(reader->Find("CandyLevels/Normal/1.json.meta"));
    // And the game unpacks what it packed, across frames.
    bool done = false, ok = false;
    // The call only starts the work and the callback reports the end, so the captured variables
    // must outlive the frames below. If the callback never comes, ok stays false and the check
    // after the loop fails.
    ASSERT_TRUE(LevelConfigManager::UnzipLevelConfig([&](bool result, const std::string&)
                                                     { ok = result, done = true; }));
    for (int i = 0; i < 20 && !done; ++i)
        engine.Step(0.02);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(fs::exists(data.Path() / md5 / "CandyLevels" / "Normal" / "1.json"));
}

// A damaged entry after good ones leaves nothing unpacked: no early file, no half-made folder.
TEST_F(Game_LevelPacks, ADamagedLaterEntryLeavesNothingOfThePackOnDisk)
{
    std::string noise; // barely compressible, so that the flipped byte lies inside the deflated data
    // A fixed generator, so every run builds the same archive. Unsigned overflow wraps by
    // definition, and the letter is taken from the upper bits because the low bits of such a
    // generator repeat quickly. The first x of 1 gives 0 and so the letter a.
    for (unsigned x = 1; noise.size() < 4000; x = x * 1103515245u + 12345u)
        noise += static_cast<char>('a' + (x >> 16) % 26);
    std::string archive = Zip({{"CandyLevels/1.json", "{\"id\": 1}"}, {"CandyLevels/2.json", noise}});
    // The search starts at 4 to skip the signature of the first entry at offset 0, so the next
    // match is the header of the second.
    const std::size_t second = archive.find("PK\x03\x04", 4);
    ASSERT_NE(second, std::string::npos);
    // The header's 30 fixed bytes and the 18-character name end well before offset 200, while
    // about 4000 random letters still need over 2000 bytes when compressed. The changed byte thus
    // hits data, not the header, and a nonzero XOR always changes it.
    archive[second + 200] ^= 0x5a;
    // The archive goes straight to where unpacking looks for it, so no download or digest
    // comparison can reject it first.
    ASSERT_TRUE(engine::FileUtil::WriteAllText(data.Path() / LevelConfigManager::PackFileName, archive));
    // Starting ok at true means that only a callback reporting failure can turn it false.
    bool done = false, ok = true;
    std::string md5;
    ASSERT_TRUE(LevelConfigManager::UnzipLevelConfig([&](bool result, const std::string& m)
                                                     { ok = result, done = true, md5 = m; }));
    for (int i = 0; i < 20 && !done; ++i)
        engine.Step(0.02);
    ASSERT_TRUE(done);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fs::exists(data.Path() / md5)) << "the first entry stays on disk";
    // The pack is built in a folder with this suffix, so both the working folder and the final one
    // have to be absent after a failure.
    EXPECT_FALSE(fs::exists(data.Path() / (md5 + ".unpacking")));
}
