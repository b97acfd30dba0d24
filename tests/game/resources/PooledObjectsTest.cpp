// Self-removing objects, pooled effects, sprite atlases by id, the release component and entity helpers.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/null/NullRenderBackend.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventManager.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/AssetTableXMLProvider.h"
#include "game/resources/AtlasID.h"
#include "game/resources/AutoDestroy.h"
#include "game/resources/BuiltinResources.h"
#include "game/resources/EffectBase.h"
#include "game/resources/EntityExtension.h"
#include "game/resources/GC.h"
#include "game/resources/LoaderTestSupport.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/resources/SpriteAtlasManager.h"
#include "game/resources/WorldLevel.h"

using namespace Quindle;

namespace
{

// Registers an asset table for one test.
struct ScopedTable
{
    // Held here so that the destructor can hand the registry the very provider the constructor
    // gave it. The entries are wrapped in one root element, so a test passes bare AssetInfo rows.
    std::shared_ptr<AssetTableXMLProvider> provider;
    explicit ScopedTable(const std::string& entries)
        : provider(
              std::make_shared<AssetTableXMLProvider>("<AssetTable>" + entries + "</AssetTable>", "test"))
    {
        // The registry is one instance for the whole process. A provider left in it would answer
        // lookups in the tests that follow, which is why the destructor takes it out again.
        AssetTableRegistry::Instance().RegisterReadOnlyProvider(provider);
    }
    ~ScopedTable() { AssetTableRegistry::Instance().UnregisterProvider(provider); }
};

// Feeds WorldLevel from a plain field, so a test changes the level by assigning to it. The
// provider captures this object's address: the object must stay where it was made, and the
// destructor puts an empty provider in place before that address goes stale.
struct ScopedWorldLevel
{
    int level = 1;
    ScopedWorldLevel()
    {
        WorldLevel::SetProvider([this] { return level; });
    }
    ~ScopedWorldLevel() { WorldLevel::SetProvider({}); }
};

// Adds nothing to its base. It gives the template a concrete pooled component for the pool to
// find.
struct Popup : ActivatablePoolPrefabBase
{
};

// An object whose mesh has three vertex colours, seen through what the fade writes.
struct FadingMesh : AutoDestroy
{
    std::vector<std::vector<engine::Color>> writes;
    // Returning true says there is a mesh to fade; a plain AutoDestroy without one is removed when
    // its delay ends. The colours start at alpha 1, so an alpha written later is the fade's own
    // factor.
    bool TakeMeshColors(std::vector<engine::Color>& colors) override
    {
        colors.assign(3, engine::Color{1, 1, 1, 1});
        return true;
    }
    // Keeps a copy of every write in order, so a test can look at the first and the latest step
    // and count how many there were.
    void WriteMeshColors(const std::vector<engine::Color>& colors) override { writes.push_back(colors); }
};

// Counts its plays, which shows both that an effect reached this part and that it did so once.
struct Sparks : EffectPlayable
{
    int plays = 0;
    void Play() override { ++plays; }
};

} // namespace

TEST(Game_AutoDestroy, RemovesAfterItsDelayOrAtOnceOnALevelChange)
{
    ScopedWorldLevel world;
    test::LoaderRig rig;
    engine::GameObject* quick = engine::GameObject::Create("Quick");
    quick->AddComponent<AutoDestroy>();
    engine::GameObject* slow = engine::GameObject::Create("Slow");
    // Far longer than the 0.8 seconds this test runs, so a removal of this object can come from
    // the level change alone.
    slow->AddComponent<AutoDestroy>().delayTime = 100;
    engine::GameObject* kept = engine::GameObject::Create("Kept");
    auto& keep = kept->AddComponent<AutoDestroy>();
    keep.delayTime = 100;
    keep.changelevdestroy = false;
    engine::GameObject* noMesh = engine::GameObject::Create("No mesh");
    auto& fade = noMesh->AddComponent<AutoDestroy>();
    fade.delayTime = 0.5f;
    fade.fadout = true;
    // A Ref turns false once its object is destroyed, while the raw pointers above must not be
    // used after that.
    engine::Ref<engine::GameObject> q(quick), s(slow), k(kept), n(noMesh);

    rig.Frames(2, 0.1);
    EXPECT_FALSE(q) << "a delay of 0 removes on the first frame";
    EXPECT_TRUE(s);
    // Brings the total to 0.7 s, past the 0.5 s delay but well short of the 1.5 s that a delay
    // with a one-second fade would take.
    rig.Frames(5, 0.1);
    EXPECT_FALSE(n) << "a fade without a mesh removes when the delay ends";
    // The objects are told nothing directly: the new level reaches them through the provider on
    // the next frame. `slow` goes, and `kept` stays because its changelevdestroy is off.
    world.level = 2;
    rig.Frames(1, 0.1);
    EXPECT_FALSE(s) << "a level change removes it whatever its delay";
    EXPECT_TRUE(k);
}

TEST(Game_AutoDestroy, FadesTheMeshOverASecondThenRemoves)
{
    ScopedWorldLevel world;
    test::LoaderRig rig;
    engine::GameObject* go = engine::GameObject::Create("Fading");
    auto& fade = go->AddComponent<FadingMesh>();
    fade.fadout = true;
    fade.delayTime = 0.2f;
    engine::Ref<engine::GameObject> ref(go);
    rig.Frames(2, 0.1); // the delay ends on the second frame: the fade starts at full colour
    ASSERT_EQ(fade.writes.size(), 1u);
    EXPECT_EQ(fade.writes.front()[0].a, 1.0f);
    // Eight frames of 0.1 s leave an alpha of 1 - 0.8 = 0.2. The tolerance covers the rounding of
    // the summed steps. Vertex 2 is looked at here and vertex 0 above, so the fade is seen at both
    // ends of the list.
    rig.Frames(8, 0.1); // 0.8 s into the fade
    // Must stop the test on failure: `fade` refers to a component of this object and is read on
    // the next line.
    ASSERT_TRUE(ref);
    EXPECT_NEAR(fade.writes.back()[2].a, 0.2f, 0.01f);
    rig.Frames(2, 0.1); // the second reaches 1
    EXPECT_FALSE(ref);
}

TEST(Game_AutoDestroy, APooledObjectGoesBackToItsPoolAndCanFadeAgain)
{
    ScopedWorldLevel world;
    // Folder, name and extension of the row join to the exact path the template is registered
    // under below. If the two differ, the id leads to no template and Spawn gives null.
    ScopedTable table(
        R"(<AssetInfo AID="5101" NWE="Popup#5101" RPA="Assets/GameMain/Resources/Prefabs/Test" EXT="prefab"/>)");
    engine::Templates::Register("Assets/GameMain/Resources/Prefabs/Test/Popup#5101.prefab",
                                [](engine::GameObject& root)
                                {
                                    root.AddComponent<Popup>();
                                    auto& d = root.AddComponent<FadingMesh>();
                                    d.delayTime = 0.1f;
                                    d.fadout = true;
                                });
    test::LoaderRig rig;
    auto& ppm = engine::GameObject::Create("Pools")->AddComponent<PrefabPoolManager>();
    // With a single instance, the next Spawn has to return the same object, which is what lets the
    // test follow it through a second round.
    ppm.AddConfiguredPool(5101, "Popup", 1);
    PoolPrefabBase* popup = ppm.Spawn(5101);
    ASSERT_NE(popup, nullptr);
    // Two seconds cover the 0.1 s delay and the one-second fade with room to spare.
    rig.Frames(20, 0.1);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "given back, not destroyed";
    EXPECT_EQ(ppm.Pools.at(5101)->FreeCount(), 1);

    auto* fade = popup->GetGameObject().GetComponent<FadingMesh>();
    // The writes of both rounds collect in one list, so the second round shows as growth beyond
    // this count.
    const std::size_t writesBefore = fade->writes.size();
    EXPECT_EQ(ppm.Spawn(5101), popup);
    // Checked before any frame runs: the spawn itself sets the time back, so the second round
    // waits and fades from its beginning and not from where the first one ended.
    EXPECT_EQ(fade->time, 0.0f);
    rig.Frames(20, 0.1);
    EXPECT_GT(fade->writes.size(), writesBefore) << "the second round fades too";
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "and is given back again";
}

TEST(Game_EffectBase, ResetsItsPlacementAndPlaysItsActiveParts)
{
    ScopedTable table(
        R"(<AssetInfo AID="5201" NWE="Burst#5201" RPA="Assets/GameMain/Resources/Prefabs/Test" EXT="prefab"/>)");
    engine::Templates::Register("Assets/GameMain/Resources/Prefabs/Test/Burst#5201.prefab",
                                [](engine::GameObject& root)
                                {
                                    root.AddComponent<EffectBase>();
                                    root.AddComponent<Sparks>();
                                    engine::GameObject* child =
                                        engine::GameObject::Create("Child", &root.GetTransform());
                                    child->AddComponent<Sparks>();
                                    engine::GameObject* off =
                                        engine::GameObject::Create("Off", &root.GetTransform());
                                    off->AddComponent<Sparks>();
                                    // Switched off while the template is built, so the instance
                                    // already has this part inactive when the effect gathers what
                                    // it plays. That leaves two parts, on the root and on the
                                    // child.
                                    off->SetActive(false);
                                });
    test::LoaderRig rig;
    auto& ppm = engine::GameObject::Create("Pools")->AddComponent<PrefabPoolManager>();
    ppm.AddConfiguredPool(5201, "Burst", 1);
    auto* effect = ppm.Spawn<EffectBase>(5201);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->PlayableCount(), 2) << "inactive parts are left out";
    // Position and scale are moved off their defaults so that the reset seen after the next spawn
    // cannot be mere chance.
    effect->GetTransform().SetPosition({4, 5, 6});
    effect->GetTransform().SetLocalScale({2, 2, 2});
    effect->Play();
    // Exactly one, so spawning the effect did not play it; the explicit Play did.
    EXPECT_EQ(effect->GetGameObject().GetComponent<Sparks>()->plays, 1);
    ppm.Despawn(*effect);
    EXPECT_EQ(ppm.Spawn(5201), effect);
    EXPECT_EQ(effect->GetTransform().GetPosition().x, 0.0f);
    EXPECT_EQ(effect->GetTransform().GetLocalScale().y, 1.0f);
}

TEST(Game_SpriteAtlasManager, LoadsAnAtlasOnceAndRetriesOneThatDidNotLoad)
{
    test::ScratchAssetRoot root;
    engine::render::Image icon(4, 4, {0, 255, 0, 255});
    std::filesystem::create_directories(root.Path() / "GameMain/Resources/Sprites");
    ASSERT_TRUE(icon.SavePNG((root.Path() / "GameMain/Resources/Sprites/coin.png").string()));
    // The sprite's file is given relative to the resources folder, not to the folder of the atlas,
    // so it leads to the image saved above.
    root.Write("GameMain/Resources/Atlases/Main#40003.spriteatlas",
               R"({"sprites": [{"name": "coin", "file": "Sprites/coin.png"}]})");
    // Both atlases have a row, but a file exists so far for 40003 alone. The test can thus tell a
    // row whose file is missing from an id that has no row at all.
    ScopedTable table(
        R"(<AssetInfo AID="40003" NWE="Main#40003" RPA="Assets/GameMain/Resources/Atlases" EXT="spriteatlas"/>
        <AssetInfo AID="40001" NWE="Setting#40001" RPA="Assets/GameMain/Resources/Atlases" EXT="spriteatlas"/>)");
    test::LoaderRig rig;
    engine::render::NullRenderBackend renderer(32, 32);
    rig.loader->Resources()->SetRenderBackend(&renderer);
    // The manager is a singleton that caches atlases. Dropping it first gives this test an empty
    // cache, and dropping it again at the end keeps sprites made with the local renderer from
    // staying behind.
    SpriteAtlasManager::DestroyInstance();
    SpriteAtlasManager& atlases = SpriteAtlasManager::Instance();

    auto coin = atlases.GetSprite(AtlasID::Main, "coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->rect.width, 4);
    EXPECT_EQ(atlases.GetSprite(AtlasID::Main, "coin"), coin) << "the atlas was loaded once";
    EXPECT_EQ(atlases.GetSprite(AtlasID::Main, "gem"), nullptr);
    EXPECT_TRUE(atlases.IsLoaded(AtlasID::Main)) << "a missing sprite leaves the atlas cached";

    EXPECT_EQ(atlases.GetSprite(AtlasID::Setting, "gear"), nullptr);
    EXPECT_FALSE(atlases.IsLoaded(AtlasID::Setting));
    EXPECT_EQ(atlases.GetSprite(12345, "x"), nullptr) << "an atlas id without entry";
    // The earlier failure was not cached, so the file written now is found by the same request
    // that gave null before.
    root.Write("GameMain/Resources/Atlases/Setting#40001.spriteatlas",
               R"({"sprites": [{"name": "gear", "file": "Sprites/coin.png"}]})");
    EXPECT_NE(atlases.GetSprite(AtlasID::Setting, "gear"), nullptr) << "tried again on the next request";
    SpriteAtlasManager::DestroyInstance();
}

TEST(Game_GC, CallsBackWhenDoneAndRemovesItself)
{
    test::LoaderRig rig;
    engine::GameObject* go = engine::GameObject::Create("Release");
    auto& gc = go->AddComponent<GC>();
    // Refers to the component, not to its object: the last check shows that the component is gone
    // and says nothing about the object that carried it.
    engine::Ref<GC> ref(&gc);
    int calls = 0;
    gc.UnloadUnusedAssets([&] { ++calls; });
    // The callback does not run inside the call; frames have to pass first.
    EXPECT_EQ(calls, 0);
    rig.Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ref);
}

TEST(Game_EntityExtension, ShowsByTheAssetIdOfTheTemplate)
{
    struct Crate : Entity
    {
    };
    struct CrateData : EntityData
    {
        CrateData(int id, int type) : EntityData(id, type) {}
    };
    ScopedTable table(
        R"(<AssetInfo AID="5301" NWE="Crate#5301" RPA="Assets/GameMain/Resources/Prefabs/Test" EXT="prefab"/>)");
    // The template adds no component of its own, so the entity found later was attached in the
    // course of showing it.
    engine::Templates::Register("Assets/GameMain/Resources/Prefabs/Test/Crate#5301.prefab",
                                [](engine::GameObject&) {});
    test::LoaderRig rig;
    framework::EventManager events;
    framework::ObjectPoolManager pools;
    framework::EntityManager entities(events, pools);
    entities.SetResourceManager(rig.loader);
    ASSERT_TRUE(entities.AddEntityGroup("Props"));

    EXPECT_EQ(EntityExtension::GenerateSerialId(entities), -1);
    EXPECT_EQ(EntityExtension::GenerateSerialId(entities), -2);

    // The first number is the entity's id, used for lookups below; the second is the asset id that
    // the table turns into the template's path.
    auto data = std::make_shared<CrateData>(7, 5301);
    data->SetPosition({1, 2, 3});
    EntityExtension::ShowEntity<Crate>(entities, "Props", 0, data);
    EntityExtension::ShowEntity<Crate>(entities, "Props", 0,
                                       std::make_shared<CrateData>(8, 9999)); // no entry
    EntityExtension::ShowEntity<Crate>(entities, "Props", 0, nullptr);
    for (int i = 0; i < 3; ++i)
    {
        rig.Frames(1);
        // The event manager is a local object the rig knows nothing of, so it is updated by hand
        // after each frame.
        events.Update(0, 0);
    }
    Entity* shown = EntityExtension::GetGameEntity(entities, 7);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetEntityData(), data);
    EXPECT_EQ(EntityExtension::GetGameEntity(entities, 8), nullptr);
    // An id without a row must not leave the entity stuck as loading either.
    EXPECT_FALSE(entities.IsLoadingEntity(8));
    EXPECT_TRUE(EntityExtension::HideEntity(entities, *shown));
    // No frame runs in between: a hidden entity is out of reach as soon as HideEntity returns.
    EXPECT_EQ(EntityExtension::GetGameEntity(entities, 7), nullptr);
}
