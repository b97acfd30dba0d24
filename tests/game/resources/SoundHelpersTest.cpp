// Sound by row and asset id, the stored group switches, and the idle world's two playback filters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioTestFiles.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "framework/core/FrameworkRoot.h"
#include "game/datatables/DataTableExtension.h"
#include "game/datatables/DataTableRegistry.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/AssetTableXMLProvider.h"
#include "game/resources/BuiltinResources.h"
#include "game/resources/LoaderTestSupport.h"
#include "game/ui/SoundExtension.h"
#include "game/world/media/SoundManager.h"

using namespace Quindle;

namespace
{

// Plays sounds through the static helpers and the game's SoundManager over a null audio backend,
// with the real Sound table but only two generated clips. SetUp joins the chain in order: asset
// files, asset table, framework, loader, sound groups, then the loaded data table. The tests start
// sounds by row or asset id, run frames on the rig, and then look at serial ids, agents, play
// records or stored settings. The SoundManager singleton and the asset table registry are reached
// through static calls and outlive a test, so the fixture resets the first and unregisters its
// table from the second.
class Game_SoundHelpers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shipped Sound table and two clips in a scratch asset root.
        std::ifstream table(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources/DataTables/Sound.bytes",
                            std::ios::binary);
        root.Write("GameMain/Resources/DataTables/Sound.bytes",
                   std::string((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>()));
        const auto wav = enginetest::MakeWav(22050, 1, 2205);
        for (const char* name :
             {"GameMain/Resources/Sounds/music#61001.wav", "GameMain/Resources/Sounds/cash#62005.wav"})
            root.Write(name, std::string(wav.begin(), wav.end()));
        // Only these two asset ids can be resolved, so a row of the real table that names another
        // clip has to fail. The provider is kept in a member because TearDown must unregister the
        // same object.
        m_table = std::make_shared<AssetTableXMLProvider>(
            R"(<AssetTable><AssetInfo AID="61001" NWE="music#61001" RPA="Assets/GameMain/Resources/Sounds" EXT="wav"/>
               <AssetInfo AID="62005" NWE="cash#62005" RPA="Assets/GameMain/Resources/Sounds" EXT="wav"/></AssetTable>)");
        AssetTableRegistry::Instance().RegisterReadOnlyProvider(m_table);

        framework = std::make_unique<framework::FrameworkRoot>(rig.engine);
        loader = &engine::GameObject::Create("Resources")->AddComponent<ResourceLoaderComponent>();
        // The loader and the framework share one backend object.
        loader->Resources()->SetAudioBackend(&audio);
        framework->UseAudioBackend(audio, "Music");
        framework::SoundGroupOptions options;
        // Four agents a group leave room for the three sounds that the first test has going
        // together, even if they shared one group.
        options.agentCount = 4;
        for (const char* group : {"Music", "Sound", "UISound"})
            ASSERT_TRUE(framework->Sound().AddSoundGroup(group, options));
        DataTableRegistry::RegisterAll(framework->DataTable());
        // A fatal failure here leaves SetUp; GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(DataTableExtension::LoadDataTable(framework->DataTable(), "Sound",
                                                      DataTableRegistry::GetDataTableAsset("Sound")));
        // An instance left by an earlier test would bring its play records along and spoil the
        // play counts expected below.
        SoundManager::DestroyInstance();
    }
    void TearDown() override
    {
        // The on-screen test is static, so it would stay in force for the next test, and the
        // off-screen test counts on starting without one.
        SoundManager::SetOnScreenTest({});
        SoundManager::DestroyInstance();
        // Does nothing when the test has already reset the framework, as the mute test does.
        framework.reset();
        AssetTableRegistry::Instance().UnregisterProvider(m_table);
    }
    // The framework's manager, which the helpers take as an argument; the plain SoundManager in
    // the tests is the game's singleton.
    framework::SoundManager& Sound() { return framework->Sound(); }
    // An empty serial and a serial whose agent is gone both count as not playing.
    bool Playing(std::optional<int> serial)
    {
        const framework::SoundAgent* agent = serial ? Sound().GetSoundAgent(*serial) : nullptr;
        return agent && agent->IsPlaying();
    }

    // Members are destroyed from last to first, so the framework goes before the backend and the
    // rig it was built on.
    test::ScratchAssetRoot root;
    test::LoaderRig rig;
    engine::audio::NullAudioBackend audio;
    std::unique_ptr<framework::FrameworkRoot> framework;
    // Not owned: the component belongs to the Resources object.
    ResourceLoaderComponent* loader = nullptr;
    std::shared_ptr<AssetTableXMLProvider> m_table;
};

} // namespace

TEST_F(Game_SoundHelpers, PlaysMusicAndEffectsByRowAndClipsByAssetId)
{
    const auto music = SoundExtension::PlayMusic(Sound(), 1001);
    ASSERT_TRUE(music);
    EXPECT_EQ(SoundExtension::MusicSerialId(), music);
    EXPECT_FALSE(SoundExtension::PlayMusic(Sound(), 4242)) << "no such row";
    EXPECT_EQ(SoundExtension::MusicSerialId(), music) << "and the music playing is still remembered";

    const auto effect = SoundExtension::PlaySound(Sound(), 2005);
    const auto clip = SoundExtension::PlaySound(Sound(), 62005, false);
    EXPECT_FALSE(SoundExtension::PlaySound(Sound(), 2001)) << "a row whose clip has no entry";
    EXPECT_FALSE(SoundExtension::PlaySound(Sound(), 99999, true)) << "an asset id without entry";
    rig.Frames(2);
    EXPECT_TRUE(Playing(music));
    EXPECT_TRUE(Playing(effect));
    EXPECT_TRUE(Playing(clip));
    EXPECT_TRUE(Sound().GetSoundAgent(*music)->IsPlaying());

    SoundExtension::StopMusic(Sound());
    EXPECT_FALSE(SoundExtension::MusicSerialId());
    // 80 frames of 0.016 s are 1.28 s, enough to outlast the fade. The serial was forgotten at the
    // call itself, while the sound was still fading.
    rig.Frames(80, 0.016); // the one-second fade-out
    EXPECT_FALSE(Playing(music));
}

TEST_F(Game_SoundHelpers, MuteAndVolumeAreStoredAndSaved)
{
    test::ScratchDir data;
    ASSERT_TRUE(engine::Preferences::Open(data.Path()));
    SoundExtension::Mute(Sound(), "Music", true);
    SoundExtension::SetVolume(Sound(), "Sound", 0.25f);
    EXPECT_TRUE(SoundExtension::IsMuted(Sound(), "Music"));
    EXPECT_FLOAT_EQ(SoundExtension::GetVolume(Sound(), "Sound"), 0.25f);

    // What a later run finds in the store.
    engine::PreferenceStore later;
    // Opened beside the store still in use, so the values must already be in the file. The default
    // of -1 tells a missing key from a stored 0.
    ASSERT_TRUE(later.Open(data.Path() / engine::Preferences::kFileName));
    EXPECT_EQ(later.GetInt("Setting.MusicMuted", -1), 1);
    EXPECT_FLOAT_EQ(later.GetFloat("Setting.SoundVolume", -1), 0.25f);
    later.Close();

    // An empty or unknown group reads as silent: muted, with volume 0.
    EXPECT_TRUE(SoundExtension::IsMuted(Sound(), ""));
    EXPECT_TRUE(SoundExtension::IsMuted(Sound(), "NoSuchGroup"));
    EXPECT_EQ(SoundExtension::GetVolume(Sound(), ""), 0.0f);
    SoundExtension::Mute(Sound(), "NoSuchGroup", true);
    EXPECT_FALSE(engine::Preferences::HasKey("Setting.NoSuchGroupMuted"))
        << "nothing stored for a missing group";
    EXPECT_EQ(SoundExtension::MutedKey("UISound"), "Setting.UISoundMuted");
    framework.reset(); // it saves the settings on its way out, while the file is still open
    engine::Preferences::Close();
    engine::Preferences::DeleteKey("Setting.MusicMuted");
    engine::Preferences::DeleteKey("Setting.SoundVolume");
}

TEST_F(Game_SoundHelpers, RapidRepeatsOfASoundPlayOnce)
{
    SoundManager& sounds = SoundManager::Instance();
    rig.Frames(1, 0.02);
    sounds.PlaySoundFast(2005, 0.1f);
    rig.Frames(1, 0.02);
    sounds.PlaySoundFast(2005, 0.1f);
    rig.Frames(1, 0.02);
    sounds.PlaySoundFast(2005, 0.1f);
    ASSERT_NE(sounds.Record(2005), nullptr);
    EXPECT_EQ(sounds.Record(2005)->playCount, 1) << "three calls within 50 ms play once";
    // The first play was two frames earlier, so 0.04 + 4 x 0.02 = 0.12 s passes the 0.1 s limit.
    // The third call is only 0.08 s back, which shows that a refused call does not restart the
    // wait.
    rig.Frames(4, 0.02); // 0.12 s after the first play
    sounds.PlaySoundFast(2005, 0.1f);
    EXPECT_EQ(sounds.Record(2005)->playCount, 2);
}

TEST_F(Game_SoundHelpers, SoundsOfObjectsOffScreenStaySilent)
{
    engine::GameObject* truck = engine::GameObject::Create("Truck");
    int callbacks = 0;
    SoundManager& sounds = SoundManager::Instance();
    sounds.PlaySoundInView(2005, truck->GetTransform(), [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 0) << "no world to say it is on screen";
    // The truck starts at x = 0, which passes the limit of 10; the later move to x = 50 does not.
    // No frame runs between a call and its check, so the callback comes within the call.
    SoundManager::SetOnScreenTest([](const engine::Transform& t) { return t.GetPosition().x < 10; });
    sounds.PlaySoundInView(2005, truck->GetTransform(), [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    truck->GetTransform().SetPosition({50, 0, 0});
    sounds.PlaySoundInView(2005, truck->GetTransform(), [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1) << "off screen: neither sound nor callback";
}
