// The built-in loader: load slots, the waiting line, the cache, the time-out, data files, scenes and paths.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/scene2d/Sprite.h"
#include "framework/core/FrameworkRoot.h"
#include "game/resources/BuiltinResources.h"
#include "game/resources/LoaderTestSupport.h"
#include "game/resources/ResourceExtension.h"
#include "game/resources/SpriteAtlas.h"

using namespace Quindle;
using framework::Asset;
using framework::AssetType;
using framework::LoadResourceStatus;

namespace
{

// The full asset name that callers use. Path gives the same thing as the source knows it, without
// the resources prefix and the extension; the two must keep matching, or Finish would name a
// request that does not exist.
std::string Name(int i)
{
    return "Assets/GameMain/Resources/Things/T" + std::to_string(i) + ".txt";
}
std::string Path(int i)
{
    return "Things/T" + std::to_string(i);
}

class Game_ResourceLoader : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Leaves asynchronous requests open until a test calls Finish, so the test decides which
        // load ends and when.
        source = std::make_shared<test::ManualSource>();
        for (int i = 0; i < 10; ++i)
            source->AddText(Path(i), "text " + std::to_string(i));
        // Put in before any load, so that no request of these tests reaches the loader's built-in
        // source.
        rig.loader->SetSource(source);
    }
    // The paths asked of the source so far, in the order the loads began. Finished ones stay in
    // the list, so it only grows.
    std::vector<std::string> Started() const
    {
        std::vector<std::string> out;
        for (const auto& r : source->requests)
            out.push_back(r->path);
        return out;
    }

    test::LoaderRig rig;
    std::shared_ptr<test::ManualSource> source;
    test::LoadLog log;
};

} // namespace

TEST_F(Game_ResourceLoader, RunsFiveLoadsAtOnceAndStartsWaitingOnesInArrivalOrder)
{
    auto cb = log.Callbacks();
    // Loads 0 to 4 take the five slots at once and 5 and 6 wait. A load that waits has made no
    // request to the source yet.
    for (int i = 0; i < 7; ++i)
        rig.loader->LoadAsset(Name(i), AssetType::Text, 100 - i * 10, cb);
    EXPECT_EQ(rig.loader->LoadingAssetCount(), 5);
    EXPECT_EQ(rig.loader->WaitingAssetCount(), 2);
    EXPECT_EQ(Started().size(), 5u);

    rig.Frames(3);
    EXPECT_EQ(Started().size(), 5u) << "nothing frees a slot while the five are running";

    // Finishing a request tells the loader nothing by itself; it notices on its next frame, which
    // is also when the callbacks run.
    source->Finish(Path(3));
    rig.Frames(1);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].name, Name(3));
    EXPECT_EQ(log.entries[0].asset.Text()->text, "text 3");
    // The first waiting request (not the one of highest priority) took the freed slot, in that same frame.
    ASSERT_EQ(Started().size(), 6u);
    EXPECT_EQ(Started()[5], Path(5));
    EXPECT_EQ(rig.loader->LoadingAssetCount(), 5);

    source->Finish(Path(0));
    source->Finish(Path(1));
    rig.Frames(1);
    ASSERT_EQ(Started().size(), 7u);
    EXPECT_EQ(Started()[6], Path(6));
    EXPECT_EQ(rig.loader->WaitingAssetCount(), 0);
    // Two loads ended and only one was waiting, so 5 - 2 + 1 = 4 slots stay in use.
    EXPECT_EQ(rig.loader->LoadingAssetCount(), 4);
}

TEST_F(Game_ResourceLoader, AnswersCachedNamesWithinTheCall)
{
    auto cb = log.Callbacks();
    rig.loader->LoadAsset(Name(1), cb);
    source->Finish(Path(1));
    rig.Frames(2);
    ASSERT_EQ(log.Successes(), 1);
    EXPECT_TRUE(rig.loader->IsCached(Name(1)));

    rig.loader->LoadAsset(Name(1), cb);
    ASSERT_EQ(log.Successes(), 2) << "a cached name is answered before LoadAsset returns";
    // The zero duration marks an answer out of the cache, where no loading took place.
    EXPECT_EQ(log.entries[1].duration, 0.0f);
    EXPECT_EQ(log.entries[1].asset, log.entries[0].asset);
    // Still the one request of the first load: the source was not asked again.
    EXPECT_EQ(source->requests.size(), 1u);

    // The synchronous form skips the source for a cached name.
    EXPECT_EQ(rig.loader->LoadAssetSync(Name(1), AssetType::Text), log.entries[0].asset);
    EXPECT_EQ(source->syncLoads, 0);
}

TEST_F(Game_ResourceLoader, AWaitingLoadCachedMeanwhileIsAnsweredFromTheCache)
{
    auto cb = log.Callbacks();
    for (int i = 0; i < 5; ++i)
        rig.loader->LoadAsset(Name(i), cb);
    // A name already being loaded is not joined to the running load; the second request queues
    // like any other.
    rig.loader->LoadAsset(Name(0), cb); // waits behind the five, for a name being loaded already
    EXPECT_EQ(rig.loader->WaitingAssetCount(), 1);
    source->Finish(Path(0));
    rig.Frames(1);
    // The finished load fills the cache and frees a slot in the same frame. The waiting request is
    // looked up in the cache before it would start, so both are answered at once.
    ASSERT_EQ(log.Successes(), 2);
    EXPECT_EQ(log.entries[1].name, Name(0));
    EXPECT_EQ(log.entries[1].duration, 0.0f);
    EXPECT_EQ(source->requests.size(), 5u) << "no second request for the cached name";
    // The request answered from the cache took no slot, so the four other loads are what is left.
    EXPECT_EQ(rig.loader->LoadingAssetCount(), 4);
}

TEST_F(Game_ResourceLoader, TwoLoadsOfOneNameRunSideBySideAndTheFirstFillsTheCache)
{
    auto cb = log.Callbacks();
    rig.loader->LoadAsset(Name(2), cb);
    rig.loader->LoadAsset(Name(2), cb);
    // The cache is consulted only for assets already loaded, so two early requests for one name
    // both go to the source.
    EXPECT_EQ(source->requests.size(), 2u);
    source->Finish(Path(2));
    // Changed between the two finishes, so the loads deliver different assets and the cache shows
    // which one it kept: the first, "text 2".
    source->assets[Path(2)] = Asset::FromText("other", "changed");
    source->Finish(Path(2));
    rig.Frames(1);
    ASSERT_EQ(log.Successes(), 2);
    EXPECT_EQ(rig.loader->LoadAssetSync(Name(2), AssetType::Text).Text()->text, "text 2");
}

TEST_F(Game_ResourceLoader, GivesUpAfterTenSecondsOfRealTimeAndFreesTheSlot)
{
    auto cb = log.Callbacks();
    // Five loads run and the sixth waits, so the time-out also has to show that the line moves on.
    for (int i = 0; i < 6; ++i)
        rig.loader->LoadAsset(Name(i), cb);
    // Stops game time entirely. A time-out counted in it would never be reached.
    rig.engine.GetTime().timeScale = 0; // real time, not game time, counts
    rig.Frames(99, 0.1);                // 9.9 s
    EXPECT_EQ(log.entries.size(), 0u);
    rig.Frames(1, 0.1);
    ASSERT_EQ(log.Failures(), 5);
    for (const auto& e : log.entries)
    {
        EXPECT_EQ(e.status, LoadResourceStatus::AssetError);
        EXPECT_EQ(e.message, "加载超时间");
    }
    ASSERT_EQ(source->requests.size(), 6u) << "the freed slots start the waiting load";
    // The time-out of this load counts from its start, not from when it was requested: it has
    // waited ten seconds already and still succeeds below.
    EXPECT_EQ(source->requests[5]->path, Path(5));

    // The abandoned requests finishing late change nothing.
    for (int i = 0; i < 5; ++i)
        source->Finish(Path(i));
    rig.Frames(5, 0.1);
    EXPECT_EQ(log.Successes(), 0);
    // A late result must not reach the cache either, or a name reported as failed would suddenly
    // be there.
    EXPECT_FALSE(rig.loader->IsCached(Name(0)));
    source->Finish(Path(5));
    rig.Frames(1, 0.1);
    EXPECT_EQ(log.Successes(), 1);
    EXPECT_EQ(log.Failures(), 5);
}

TEST_F(Game_ResourceLoader, ReportsBadNamesAndMissingAssetsAsFailures)
{
    auto cb = log.Callbacks();
    // Both names are refused before a slot is taken or the source is asked, so the failures arrive
    // within the call and no frame is needed. The second one lacks the leading "Assets/".
    rig.loader->LoadAsset("", cb);
    rig.loader->LoadAsset("GameMain/Resources/Things/T1.txt", cb);
    ASSERT_EQ(log.Failures(), 2);
    EXPECT_EQ(log.entries[0].status, LoadResourceStatus::NotExist);
    EXPECT_EQ(log.entries[0].message, "Asset name is invalid.");
    EXPECT_EQ(log.entries[1].message, "Asset name 'GameMain/Resources/Things/T1.txt' is invalid.");
    EXPECT_EQ(rig.loader->LoadingAssetCount(), 0);

    // A well-formed name for which the source holds nothing. It passes the check of the name, so
    // it takes a slot and fails only when its request ends.
    rig.loader->LoadAsset("Assets/GameMain/Resources/Things/Nothing.txt", cb);
    source->Finish("Things/Nothing");
    rig.Frames(1);
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_FALSE(log.entries[2].success) << "nothing at the path is a failure, not a success with no asset";
    EXPECT_EQ(log.entries[2].status, LoadResourceStatus::NotExist);
    // The message gives the resource path that was searched, not just the asset name the caller
    // passed.
    EXPECT_NE(log.entries[2].message.find("Things/Nothing"), std::string::npos);
    EXPECT_FALSE(rig.loader->IsCached("Assets/GameMain/Resources/Things/Nothing.txt"));

    rig.loader->LoadAsset(Name(1), nullptr); // nobody listening: nothing is loaded
    EXPECT_EQ(rig.loader->LoadingAssetCount(), 0);
}

TEST_F(Game_ResourceLoader, SynchronousLoadsWithoutCacheGoToTheSourceEveryTime)
{
    // With the cache off, two loads of one name cost two loads from the source, and nothing is
    // stored for a later request to find.
    rig.loader->SetEnableCachedAssets(false);
    EXPECT_EQ(rig.loader->LoadAssetSync(Name(4), AssetType::Text).Text()->text, "text 4");
    EXPECT_TRUE(rig.loader->LoadAssetSync(Name(4), AssetType::Text));
    EXPECT_EQ(source->syncLoads, 2);
    EXPECT_EQ(rig.loader->CachedAssetCount(), 0u);
    EXPECT_FALSE(rig.loader->LoadAssetSync("Assets/GameMain/Resources/None.txt", AssetType::Text));

    rig.loader->SetEnableCachedAssets(true);
    EXPECT_TRUE(rig.loader->LoadAssetSync<framework::TextAsset>(Name(4)));
    // The kind of a cached asset is checked against the type asked for. A mismatch gives null, not
    // a second asset loaded under the same name.
    EXPECT_EQ(rig.loader->LoadAssetSync<engine::Template>(Name(4)), nullptr)
        << "a cached text is no template";
    // An empty result is not stored. A file that appears later can therefore still be found by the
    // same name.
    EXPECT_EQ(rig.loader->LoadAssetSync("Assets/GameMain/Resources/None.txt", AssetType::Text), Asset());
    EXPECT_EQ(rig.loader->CachedAssetCount(), 1u) << "nothing found is not cached";
}

TEST_F(Game_ResourceLoader, DataFilesAreReadAsBytesWithinTheCall)
{
    // The length is given because the data holds a zero byte; without it the string would end
    // after two bytes.
    source->AddText("DataTables/Scene", std::string("\x01\x02\x00\x03", 4));
    EXPECT_EQ(rig.loader->HasAsset(""), framework::HasAssetResult::NotExist);
    // Nothing exists under this name, yet the answer is not NotExist. A positive answer is
    // therefore no promise that the file can be read, and callers still need the failure callback.
    EXPECT_EQ(rig.loader->HasAsset("Assets/Whatever/Missing.bytes"), framework::HasAssetResult::BinaryOnDisk);

    std::vector<std::string> outcomes;
    auto cb = std::make_shared<framework::LoadBinaryCallbacks>();
    cb->success =
        [&](const std::string& name, std::span<const std::uint8_t> bytes, float d, const framework::UserData&)
    { outcomes.push_back("ok " + name + " " + std::to_string(bytes.size()) + " " + std::to_string(d)); };
    cb->failure =
        [&](const std::string& name, LoadResourceStatus s, const std::string& m, const framework::UserData&)
    { outcomes.push_back(std::string("fail ") + framework::ToString(s) + " " + name + ": " + m); };
    // Five loads and not one frame: unlike assets, data files are reported before LoadBinary
    // returns, which is why the outcomes can be counted right after.
    rig.loader->LoadBinary("Assets/GameMain/Resources/DataTables/Scene.bytes", cb, {});
    rig.loader->LoadBinary("", cb, {});
    rig.loader->LoadBinary("DataTables/Scene.bytes", cb, {});
    // The name has no extension, which is reported as AssetError, unlike the two NotExist refusals
    // of malformed names above.
    rig.loader->LoadBinary("Assets/GameMain/Resources/DataTables/Scene", cb, {});
    rig.loader->LoadBinary("Assets/GameMain/Resources/DataTables/Missing.bytes", cb, {});
    ASSERT_EQ(outcomes.size(), 5u);
    EXPECT_EQ(outcomes[0], "ok Assets/GameMain/Resources/DataTables/Scene.bytes 4 0.000000");
    EXPECT_EQ(outcomes[1], "fail NotExist : Binary asset name is invalid.");
    EXPECT_EQ(outcomes[2],
              "fail NotExist DataTables/Scene.bytes: Binary asset name 'DataTables/Scene.bytes' is invalid.");
    // rfind with position 0 matches at the start only, so this compares the beginning and leaves
    // the rest of the message open.
    EXPECT_EQ(outcomes[3].rfind("fail AssetError Assets/GameMain/Resources/DataTables/Scene: ", 0), 0u)
        << outcomes[3];
    EXPECT_EQ(outcomes[4].rfind(
                  "fail AssetError Assets/GameMain/Resources/DataTables/Missing.bytes: There is no text "
                  "asset at 'GameMain/Resources/DataTables/Missing.*'",
                  0),
              0u)
        << outcomes[4];
}

TEST_F(Game_ResourceLoader, LoadsScenesAdditivelyAndReportsOnEachFrame)
{
    // The scene exists through this registration alone; its name is what remains of the asset name
    // without folder and extension.
    engine::SceneManager::RegisterScene("LoaderTestScene",
                                        [](engine::Scene&) { engine::GameObject::Create("In scene"); });
    std::vector<std::string> outcomes;
    auto cb = std::make_shared<framework::LoadSceneCallbacks>();
    cb->success = [&](const std::string& n, float, const framework::UserData&)
    { outcomes.push_back("ok " + n); };
    cb->failure =
        [&](const std::string& n, LoadResourceStatus s, const std::string& m, const framework::UserData&)
    { outcomes.push_back(std::string("fail ") + framework::ToString(s) + " " + n + ": " + m); };
    cb->update = [&](const std::string& n, float p, const framework::UserData&)
    { outcomes.push_back("update " + n + " " + std::to_string(p)); };
    const int before = rig.engine.Scenes().SceneCount();
    // Called first but answered last: a scene that exists needs frames, while the two bad names
    // fail within their calls. That is why the failures come first in the list.
    rig.loader->LoadScene("Assets/GameMain/Scenes/LoaderTestScene.scene", 0, cb, {});
    rig.loader->LoadScene("", 0, cb, {});
    rig.loader->LoadScene("Assets/GameMain/Scenes/NotBuilt.scene", 0, cb, {});
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(outcomes[0], "fail NotExist : Scene asset name is invalid.");
    EXPECT_EQ(outcomes[1], "fail NotExist Assets/GameMain/Scenes/NotBuilt.scene: Scene "
                           "'Assets/GameMain/Scenes/NotBuilt.scene' is "
                           "not part of the build.");
    rig.Frames(1); // the engine loads it at the end of this frame
    rig.Frames(1);
    // The two frames add one progress report and then the success. No second update follows once
    // the scene is there.
    ASSERT_EQ(outcomes.size(), 4u);
    EXPECT_EQ(outcomes[2], "update Assets/GameMain/Scenes/LoaderTestScene.scene 0.000000");
    EXPECT_EQ(outcomes[3], "ok Assets/GameMain/Scenes/LoaderTestScene.scene");
    // One more than before: the new scene was added and the ones already open stayed.
    EXPECT_EQ(rig.engine.Scenes().SceneCount(), before + 1);
    EXPECT_EQ(rig.loader->LoadingSceneCount(), 0);

    std::vector<std::string> unloads;
    auto ucb = std::make_shared<framework::UnloadSceneCallbacks>();
    ucb->success = [&](const std::string& n, const framework::UserData&) { unloads.push_back("ok " + n); };
    ucb->failure = [&](const std::string& n, const framework::UserData&) { unloads.push_back("fail " + n); };
    // An empty name calls neither callback, so three calls leave two outcomes.
    rig.loader->UnloadScene("", ucb, {});
    rig.loader->UnloadScene("Assets/GameMain/Scenes/LoaderTestScene.scene", ucb, {});
    // The same scene a second time: the call above has already given it up, so this one fails,
    // without a frame in between.
    rig.loader->UnloadScene("Assets/GameMain/Scenes/LoaderTestScene.scene", ucb, {});
    ASSERT_EQ(unloads.size(), 2u);
    EXPECT_EQ(unloads[0], "ok Assets/GameMain/Scenes/LoaderTestScene.scene");
    EXPECT_EQ(unloads[1], "fail Assets/GameMain/Scenes/LoaderTestScene.scene");
}

TEST(Game_BuiltinResources, DerivesResourcePathsFromAssetNames)
{
    struct Case
    {
        const char* name;
        const char* path;
    };
    // The resources prefix is cut wherever it occurs, so the last case loses it twice and becomes
    // "A/B". The extension ends at the last dot, which keeps "A.b", and a name without a dot stays
    // whole. A name outside the resources loses its extension alone.
    for (const Case& c : {Case{"Assets/GameMain/Resources/Configs/AssetTable.xml", "Configs/AssetTable"},
                          Case{"Assets/GameMain/Resources/UI/A.b.png", "UI/A.b"},
                          Case{"Assets/GameMain/Resources/Configs/NoDot", "Configs/NoDot"},
                          Case{"Assets/Other/X.txt", "Assets/Other/X"},
                          Case{"Assets/GameMain/Resources/A/Assets/GameMain/Resources/B.txt", "A/B"}})
        EXPECT_EQ(BuiltinResources::ResourcePathOf(c.name), c.path) << c.name;
}

TEST(Game_BuiltinResources, ReadsFilesUnderTheAssetRootByKind)
{
    // Sets up an asset root of the test's own, so the files written below are the ones the loader
    // finds.
    test::ScratchAssetRoot root;
    test::LoaderRig rig;
    root.Write("GameMain/Resources/Configs/Hello.txt", "hello");
    root.Write("GameMain/Resources/Configs/Table.bytes", std::string("\0\1", 2));
    engine::render::Image image(2, 3, {255, 0, 0, 255});
    std::filesystem::create_directories(root.Path() / "GameMain/Resources/Icons");
    ASSERT_TRUE(image.SavePNG((root.Path() / "GameMain/Resources/Icons/Dot#7.png").string()));
    // Templates come from the registry and not from the disk, so no file is written for this one.
    engine::Templates::Register("Assets/GameMain/Resources/Prefabs/Test/Crate#9.prefab",
                                [](engine::GameObject& root) { root.SetTag("crate"); });

    BuiltinResources& res = *rig.loader->Resources();
    EXPECT_EQ(res.Load("Configs/Hello", AssetType::Text).Text()->text, "hello");
    // The file begins with a zero byte, and both bytes must arrive: the text is taken by its
    // length and not up to the first zero.
    EXPECT_EQ(res.Load("Configs/Table", AssetType::Any).Text()->text.size(), 2u);
    // Two files that differ only in extension: the one the asset name names is read.
    root.Write("GameMain/Resources/Configs/Table.txt", "text form");
    // The resource path is the same for both files, so the extension has to be carried along from
    // the asset name. The two bytes of the one and the words of the other show which was read.
    EXPECT_EQ(rig.loader->LoadAssetSync("Assets/GameMain/Resources/Configs/Table.bytes", AssetType::Text)
                  .Text()
                  ->text.size(),
              2u);
    EXPECT_EQ(rig.loader->LoadAssetSync("Assets/GameMain/Resources/Configs/Table.txt", AssetType::Text)
                  .Text()
                  ->text,
              "text form");
    EXPECT_TRUE(res.Load("Prefabs/Test/Crate#9", AssetType::Any).Template());
    // The path exists, but as a text. Asked for as another kind, it gives nothing.
    EXPECT_FALSE(res.Load("Configs/Hello", AssetType::Template));
    EXPECT_FALSE(res.Load("Configs/Nothing", AssetType::Text));

    std::string error;
    // Textures are made by the drawing backend, so the same image fails here and loads once the
    // backend is set below.
    EXPECT_FALSE(res.Load("Icons/Dot#7", AssetType::Texture, &error)) << "no drawing backend yet";
    EXPECT_NE(error.find("no drawing backend"), std::string::npos) << error;
    engine::render::NullRenderBackend renderer(64, 64);
    res.SetRenderBackend(&renderer);
    auto texture = res.Load("Icons/Dot#7", AssetType::Texture).Get<engine::render::Texture>();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 2);
    // One image file serves as both kinds. The sprite covers the whole picture, here 2 by 3.
    auto sprite = res.Load("Icons/Dot#7", AssetType::Sprite).Get<engine::Sprite>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect.height, 3);

    // Through the loader, by asset name, the way loads by id arrive.
    EXPECT_EQ(
        rig.loader->LoadAssetSync<framework::TextAsset>("Assets/GameMain/Resources/Configs/Hello.txt")->text,
        "hello");
    EXPECT_TRUE(
        rig.loader->LoadAssetSync<engine::Template>("Assets/GameMain/Resources/Prefabs/Test/Crate#9.prefab"));

    // The asynchronous form finishes on the next frame.
    test::LoadLog log;
    rig.loader->LoadAsset("Assets/GameMain/Resources/Icons/Dot#7.png", AssetType::Sprite, log.Callbacks());
    // The sprite was loaded above straight from the resources, not through the loader, so the
    // loader's cache does not hold it and cannot answer within the call.
    EXPECT_EQ(log.entries.size(), 0u);
    rig.Frames(1);
    ASSERT_EQ(log.Successes(), 1);
    EXPECT_TRUE(log.entries[0].asset.Get<engine::Sprite>());
}

// A backend that plays nothing takes a clip's length from the file where it lies: the clip keeps its asset's
// name and length, and a file that is no sound is refused with its name.
TEST(Game_BuiltinResources, MakesSilentClipsFromTheFileWhereItLies)
{
    test::ScratchAssetRoot root;
    test::LoaderRig rig;
    // 12000 samples for each channel at 8000 a second last 1.5 s, the duration expected below. The
    // second channel adds data but no time.
    const std::vector<std::uint8_t> wav = enginetest::MakeWav(8000, 2, 12000);
    root.Write("GameMain/Resources/Sounds/Tone.wav", std::string(wav.begin(), wav.end()));
    root.Write("GameMain/Resources/Sounds/Broken.wav", "RIFF and nothing more");
    engine::audio::NullAudioBackend audio;
    BuiltinResources& res = *rig.loader->Resources();
    std::string error;
    EXPECT_FALSE(res.Load("Sounds/Tone", AssetType::AudioClip, &error)) << "no sound backend yet";
    EXPECT_NE(error.find("no sound backend"), std::string::npos) << error;

    res.SetAudioBackend(&audio);
    auto clip = res.Load("Sounds/Tone", AssetType::AudioClip).Get<engine::audio::AudioClip>();
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->Duration(), 1.5);
    EXPECT_NE(clip->Name().find("Sounds/Tone"), std::string::npos) << clip->Name();

    // The message of the first failure is still in the string; cleared, what is found next comes
    // from this load.
    error.clear();
    EXPECT_FALSE(res.Load("Sounds/Broken", AssetType::AudioClip, &error));
    EXPECT_NE(error.find("Broken"), std::string::npos) << error;
}

TEST(Game_BuiltinResources, RefusesPathsThatLeaveTheAssetRoot)
{
    test::ScratchAssetRoot root;
    test::LoaderRig rig;
    // A secret next to the asset root, and a link inside the resources pointing at it.
    test::ScratchDir outside;
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before anything tries to read it.
    std::ofstream(outside / "secret.txt") << "secret";
    root.Write("GameMain/Resources/Configs/Ok.txt", "ok");
    // The names of these links look harmless: there is no ".." in them, and what leads out of the
    // root shows only when the link is followed on the disk.
    std::filesystem::create_symlink(outside / "secret.txt",
                                    root.Path() / "GameMain/Resources/Configs/Linked.txt");
    std::filesystem::create_directory_symlink(outside.Path(), root.Path() / "GameMain/Resources/Elsewhere");

    // The way from the resources to the file, climbing with "..". The extension is left off
    // because the names below add it.
    const std::string rel =
        std::filesystem::relative(outside / "secret", root.Path() / "GameMain/Resources").string();
    // Different ways of leaving the root: climbing, an absolute path after the prefix, a linked
    // file, a linked folder, backslashes, a drive letter and a doubled slash. Each is tried both
    // as an asset and as a data file, since those are separate ways in.
    for (const std::string& name : {"Assets/GameMain/Resources/" + rel + ".txt",
                                    std::string("Assets/GameMain/Resources/../../secret.txt"),
                                    "Assets/GameMain/Resources/" + (outside / "secret").string() + ".txt",
                                    std::string("Assets/GameMain/Resources/Configs/Linked.txt"),
                                    std::string("Assets/GameMain/Resources/Elsewhere/secret.txt"),
                                    std::string("Assets/GameMain/Resources/Configs\\..\\..\\secret.txt"),
                                    std::string("Assets/GameMain/Resources/C:/secret.txt"),
                                    std::string("Assets/GameMain/Resources//etc/passwd.txt")})
    {
        EXPECT_FALSE(rig.loader->LoadAssetSync(name, AssetType::Text)) << name;
        // Starts empty and is set by whichever callback runs. Neither empty nor "read" at the end
        // means that the failure callback ran within the call.
        std::string failure;
        auto cb = std::make_shared<framework::LoadBinaryCallbacks>();
        cb->success = [&](const std::string&, std::span<const std::uint8_t>, float,
                          const framework::UserData&) { failure = "read"; };
        cb->failure = [&](const std::string&, LoadResourceStatus, const std::string& m,
                          const framework::UserData&) { failure = m; };
        rig.loader->LoadBinary(name, cb, {});
        EXPECT_NE(failure, "read") << name;
        EXPECT_FALSE(failure.empty()) << name;
    }
    // An ordinary file in the same root still loads, so the refusals above do not come from a root
    // that serves nothing.
    EXPECT_TRUE(rig.loader->LoadAssetSync("Assets/GameMain/Resources/Configs/Ok.txt", AssetType::Text));

    EXPECT_TRUE(AssetRoot::IsSafeRelativePath("GameMain/Resources/A/B#1.txt"));
    // In turn: empty, absolute, climbing, a "." part, an empty part, a trailing slash, a
    // backslash, a colon, a control character, and ".." alone. The good path above shows that '#'
    // is allowed.
    for (const char* bad : {"", "/abs", "a/../b", "./a", "a//b", "a/", "a\\b", "c:x", "a\nb", ".."})
        EXPECT_FALSE(AssetRoot::IsSafeRelativePath(bad)) << bad;
}

TEST(Game_SpriteAtlas, CutsSpritesFromATextureOrTakesSingleFiles)
{
    engine::render::NullRenderBackend renderer(64, 64);
    // Takes the place of the disk: it knows two paths and reports any other as missing. Blank
    // images will do, since the test looks at sizes and never at pixels.
    auto load = [&](const std::string& path, std::string& error) -> engine::render::TexturePtr
    {
        if (path == "Atlases/Main.png")
            return renderer.CreateTexture(engine::render::Image(32, 16), {}, path);
        if (path == "Sprites/gem.png") return renderer.CreateTexture(engine::render::Image(5, 6), {}, path);
        error = "'" + path + "' does not exist";
        return nullptr;
    };
    auto parse = [&](const std::string& text, std::string* error)
    {
        return SpriteAtlas::Parse({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                                  "Main.spriteatlas", load, error);
    };
    // Both kinds of entry in one atlas: "coin" is cut from the shared texture by its rectangle,
    // and "gem" brings its own file and takes that whole image, 5 by 6.
    auto atlas = parse(R"({"texture": "Atlases/Main.png", "pixelsPerUnit": 50, "sprites": [
        {"name": "coin", "rect": [0, 0, 16, 16], "pivot": [0.5, 0], "border": [1, 2, 3, 4]},
        {"name": "gem", "file": "Sprites/gem.png"}]})",
                       nullptr);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->SpriteCount(), 2);
    auto coin = atlas->GetSprite("coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->rect.width, 16);
    EXPECT_EQ(coin->pixelsPerUnit, 50);
    EXPECT_EQ(coin->pivot.y, 0);
    // The fourth of the border's numbers, so the list is read to its end and in order.
    EXPECT_EQ(coin->border.w, 4);
    EXPECT_EQ(atlas->GetSprite("gem")->rect.height, 6);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);

    struct Case
    {
        const char* text;
        const char* error;
    };
    // Each text breaks one rule. The rectangle that starts at 20 and is 16 wide would end at 36,
    // beyond the texture's 32. The expected errors are fragments, so the wording around them may
    // change.
    for (
        const Case& c :
        {Case{"{", "Main.spriteatlas: line"},
         Case{R"({"sprites": [{"name": "a", "rect": [0, 0, 1, 1]}]})", "has no 'file' and the atlas"},
         Case{R"({"texture": "Atlases/Main.png", "sprites": [{"name": "a", "rect": [20, 0, 16, 16]}]})",
              "does not lie inside"},
         Case{R"({"sprites": [{"name": "a", "file": "Sprites/none.png"}]})",
              "'Sprites/none.png' does not exist"},
         Case{
             R"({"sprites": [{"name": "a", "file": "Sprites/gem.png"}, {"name": "a", "file": "Sprites/gem.png"}]})",
             "named twice"},
         Case{R"({"sprites": {}})", "'sprites' must be a list"}})
    {
        std::string error;
        // One bad entry refuses the whole atlas, even where the entry before it was good, as with
        // the name used twice.
        EXPECT_FALSE(parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(Game_ResourceLoaderRegistration, ServesTheFrameworkInTheBuiltInResourcesModeOnly)
{
    // Shared by both blocks. Each block's framework root is gone before the next one is made on
    // the same engine.
    engine::Engine e;
    {
        framework::FrameworkRoot root(e);
        engine::GameObject* holder = engine::GameObject::Create("Resources");
        // Adding the component is all it takes: it registers itself with the framework root made
        // just before, so that root must exist first.
        auto& loader = holder->AddComponent<ResourceLoaderComponent>();
        EXPECT_EQ(root.Config().ResourceManager(), &loader);
        EXPECT_EQ(ResourceExtension::CurrentResourceManager(), &loader);
        EXPECT_TRUE(loader.IsEnabled());
        // Destroyed at once and not at the end of a frame, so the check that follows sees the
        // framework after the loader has taken itself out.
        engine::DestroyImmediate(holder);
        EXPECT_EQ(root.Config().ResourceManager(), nullptr) << "no manager keeps a loader that is gone";
    }
    {
        framework::FrameworkRoot root(e);
        // Has to come before the loader is added, because the loader compares the mode as it
        // starts up and switches itself off when another one is set.
        root.Base().SetResourceMode(framework::ResourceMode::Package);
        auto& loader = engine::GameObject::Create("Resources")->AddComponent<ResourceLoaderComponent>();
        EXPECT_FALSE(loader.IsEnabled()) << "another mode's loader serves the framework";
        EXPECT_EQ(root.Base().GetResourceManager(framework::ResourceMode::BuiltinResources), nullptr);
    }
}
