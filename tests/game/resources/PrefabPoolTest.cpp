// Pools by asset id: handing out and taking back, growth, peeking, per-level purges and pools made from
// objects.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/AssetTableXMLProvider.h"
#include "game/resources/LoaderTestSupport.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/resources/ReusableObjectPool.h"
#include "game/resources/WorldLevel.h"

using namespace Quindle;

namespace
{

struct Unit : ActivatablePoolPrefabBase
{
    int inits = 0, spawns = 0, despawns = 0;
    void OnInit(PrefabPoolManager& ppm) override
    {
        ActivatablePoolPrefabBase::OnInit(ppm);
        ++inits;
    }
    void OnSpawn(PrefabPoolManager& ppm) override
    {
        ActivatablePoolPrefabBase::OnSpawn(ppm);
        ++spawns;
    }
    void OnDeSpawn(PrefabPoolManager& ppm) override
    {
        ActivatablePoolPrefabBase::OnDeSpawn(ppm);
        ++despawns;
    }
};

std::string TemplatePath(int id)
{
    return "Assets/GameMain/Resources/Prefabs/PoolTest/Unit#" + std::to_string(id) + ".prefab";
}

void RegisterUnitTemplate(int id)
{
    engine::Templates::Register(TemplatePath(id),
                                [](engine::GameObject& root) { root.AddComponent<Unit>(); });
}

class Game_PrefabPool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string table = "<AssetTable>";
        for (int id : {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5009})
            table += "<AssetInfo AID=\"" + std::to_string(id) + "\" NWE=\"Unit#" + std::to_string(id) +
                     "\" RPA=\"Assets/GameMain/Resources/Prefabs/PoolTest\" EXT=\"prefab\"/>";
        m_table = std::make_shared<AssetTableXMLProvider>(table + "</AssetTable>", "pool test table");
        AssetTableRegistry::Instance().RegisterReadOnlyProvider(m_table);
        for (int id : {5001, 5002, 5003, 5004})
            RegisterUnitTemplate(id);

        engine::GameObject* world = engine::GameObject::Create("World");
        engine::GameObject* holder = engine::GameObject::Create("Pools", &world->GetTransform());
        ppm = &holder->AddComponent<PrefabPoolManager>();
        ppm->AddConfiguredPool(5001, "Worker", 3, false);
        ppm->AddConfiguredPool(5002, "Cash pile", 2, true);
        ppm->AddConfiguredPool(5003, "Shelf", 1, false);
        ppm->AddConfiguredPool(5009, "Not built", 1, false);
        ppm->levelPrefabConfig.prefabConfigs = {{{5001}}, {{5003, 7777}}};
    }
    void TearDown() override { AssetTableRegistry::Instance().UnregisterProvider(m_table); }

    Unit* Spawn(int id) { return ppm->Spawn<Unit>(id); }
    engine::Transform* ManagerTransform() { return &ppm->GetTransform(); }

    test::LoaderRig rig;
    PrefabPoolManager* ppm = nullptr;
    std::shared_ptr<AssetTableXMLProvider> m_table;
};

} // namespace

TEST_F(Game_PrefabPool, HandsOutTheInstanceGivenBackLastAndTogglesActivity)
{
    EXPECT_FALSE(ppm->IsInPool(5001));
    Unit* a = Spawn(5001);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(ppm->IsInPool(5001));
    const auto& pool = *ppm->Pools.at(5001);
    EXPECT_EQ(pool.UsedCount(), 1);
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(a->AssetId, 5001);
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->spawns, 1);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(a->GetTransform().GetParent(), ManagerTransform()) << "initial instances sit under the manager";
    EXPECT_EQ(ppm->PoolInfoDictionary.at(5001), "Worker");

    Unit* b = Spawn(5001);
    ppm->Despawn(*a);
    ppm->Despawn(*b);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_EQ(b->despawns, 1);
    EXPECT_EQ(b->GetTransform().GetParent(), ManagerTransform());
    EXPECT_EQ(Spawn(5001), b) << "last given back, first handed out";
    EXPECT_EQ(Spawn(5001), a);
    EXPECT_EQ(pool.ToString(), "Unit#5001 T3-U2:F1");
}

TEST_F(Game_PrefabPool, ADryPoolGrowsBesideTheManager)
{
    Unit* first = Spawn(5003); // one instance made at initialisation
    Unit* grown = Spawn(5003);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, first);
    EXPECT_EQ(first->GetTransform().GetParent(), ManagerTransform());
    EXPECT_EQ(grown->GetTransform().GetParent(), ManagerTransform()->GetParent());
    EXPECT_EQ(grown->AssetId, 5003);
    ppm->Despawn(*grown);
    EXPECT_EQ(grown->GetTransform().GetParent(), ManagerTransform()) << "given back, it joins the others";
    EXPECT_EQ(ppm->Pools.at(5003)->TotalCount(), 2);
}

TEST_F(Game_PrefabPool, PeeksWithoutTaking)
{
    EXPECT_EQ(ppm->Peek(5001), nullptr) << "no live pool";
    auto plain = std::make_shared<PrefabPool>();
    plain->AssetId = 5004;
    plain->Count = 0;
    ASSERT_TRUE(plain->Initialize(ManagerTransform(), *ppm, false));
    EXPECT_EQ(plain->TotalCount(), 0);
    PoolPrefabBase* source = plain->Peek(*ppm);
    ASSERT_NE(source, nullptr) << "with no instance, the template";
    EXPECT_EQ(source, plain->PrefabSource.Get());
    EXPECT_FALSE(source->GetGameObject().ActiveInHierarchy()) << "the template never wakes";

    Unit* used = Spawn(5003);
    EXPECT_EQ(ppm->Peek(5003), used) << "no idle instance: the first used one";
    ppm->Despawn(*used);
    EXPECT_EQ(ppm->Peek(5003), used);
    EXPECT_EQ(ppm->Pools.at(5003)->UsedCount(), 0) << "peeking takes nothing";
}

TEST_F(Game_PrefabPool, PurgingAtALevelChangeKeepsOnlyResidentPools)
{
    ppm->Init();
    EXPECT_TRUE(ppm->IsInPool(5002));
    EXPECT_FALSE(ppm->IsInPool(5001)) << "Init makes resident pools only";
    ppm->InitForLevel(1);
    EXPECT_TRUE(ppm->IsInPool(5001));
    ppm->InitForLevel(2); // lists 5003 and an id without configured pool
    EXPECT_TRUE(ppm->IsInPool(5003));

    Unit* held = Spawn(5001);
    Unit* idle = Spawn(5001);
    ppm->Despawn(*idle);
    ppm->PurgeNotResident();
    EXPECT_FALSE(ppm->IsInPool(5001));
    EXPECT_FALSE(ppm->IsInPool(5003));
    EXPECT_TRUE(ppm->IsInPool(5002));
    EXPECT_FALSE(ppm->PoolInfoDictionary.count(5001));
    rig.Frames(1);
    engine::Ref<Unit> heldRef(held);
    EXPECT_TRUE(heldRef) << "instances handed out are not destroyed";
    EXPECT_EQ(ppm->GetTotalCount(), 2 + 1) << "the resident pool and the instance still out";

    Unit* again = Spawn(5001);
    ASSERT_NE(again, nullptr) << "a purged pool becomes live again on its next spawn";
    EXPECT_NE(again, held);
    EXPECT_EQ(ppm->Pools.at(5001)->FreeCount(), 2);
}

TEST_F(Game_PrefabPool, ATemplateThatCannotBeLoadedIsTriedAgain)
{
    EXPECT_EQ(Spawn(5009), nullptr);
    EXPECT_FALSE(ppm->IsInPool(5009));
    EXPECT_EQ(Spawn(4242), nullptr) << "an id without configured pool";
    RegisterUnitTemplate(5009);
    EXPECT_NE(Spawn(5009), nullptr);
}

// A loaded template's instances are built from the template itself; they must be the objects a clone of the
// template's source object was: the same name, ids, settings, activity and place.
TEST_F(Game_PrefabPool, InstancesOfALoadedTemplateMatchClonesOfItsSource)
{
    const auto build = [](engine::GameObject& root)
    {
        Unit& unit = root.AddComponent<Unit>();
        unit.PoolCount = 7;
        unit.Resident = true;
        root.GetTransform().SetLocalPosition({3, -2, 0});
        root.GetTransform().SetLocalScale({2, 2, 1});
        root.SetActive(false);
    };
    engine::Templates::Register(TemplatePath(5004), build);
    auto fromTemplate = std::make_shared<PrefabPool>();
    fromTemplate->AssetId = 5004;
    fromTemplate->Count = 2;
    ASSERT_TRUE(fromTemplate->Initialize(ManagerTransform(), *ppm, false));
    EXPECT_EQ(ppm->TemplateHolder().GetChildCount(), 0) << "no source object until someone peeks";
    EXPECT_EQ(fromTemplate->ToString(), "Unit#5004 T2-U0:F2");

    engine::GameObject* sourceObject = engine::Instantiate(TemplatePath(5004));
    Unit& source = *sourceObject->GetComponent<Unit>();
    source.AssetId = 5004;
    auto fromSource = std::make_shared<PrefabPool>();
    ASSERT_TRUE(fromSource->Initialize(&source, 2, ManagerTransform(), *ppm, false));

    for (int i = 0; i < 2; ++i)
    {
        const Unit& a = static_cast<const Unit&>(*(*fromTemplate->Free())[i].Get());
        const Unit& b = static_cast<const Unit&>(*(*fromSource->Free())[i].Get());
        EXPECT_EQ(a.GetGameObject().GetName(), b.GetGameObject().GetName());
        EXPECT_EQ(a.AssetId, b.AssetId);
        EXPECT_EQ(a.PoolCount, 7);
        EXPECT_EQ(b.PoolCount, 7);
        EXPECT_TRUE(a.Resident && b.Resident);
        EXPECT_EQ(a.inits, 1);
        EXPECT_EQ(b.inits, 1);
        EXPECT_EQ(a.GetGameObject().ActiveSelf(), b.GetGameObject().ActiveSelf());
        EXPECT_EQ(a.GetTransform().GetParent(), b.GetTransform().GetParent());
        EXPECT_EQ(a.GetTransform().GetLocalPosition().x, 3);
        EXPECT_EQ(a.GetTransform().GetLocalPosition().y, b.GetTransform().GetLocalPosition().y);
        EXPECT_EQ(a.GetTransform().GetLocalScale().x, b.GetTransform().GetLocalScale().x);
    }

    // The template that names its own id keeps it; one that names none takes the id it was loaded by.
    engine::Templates::Register(TemplatePath(5005),
                                [](engine::GameObject& root) { root.AddComponent<Unit>().AssetId = 8123; });
    Unit* plain = Spawn(5001);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->AssetId, 5001);
    auto own = std::make_shared<PrefabPool>();
    own->AssetId = 5005;
    own->Count = 1;
    ASSERT_TRUE(own->Initialize(ManagerTransform(), *ppm, false));
    EXPECT_EQ((*own->Free())[0].Get()->AssetId, 8123);
    EXPECT_EQ(own->Peek(*ppm), (*own->Free())[0].Get());

    // Grown past its count, a pool of a template still builds from it; a purge forgets the template.
    Unit* first = ppm->Spawn<Unit>(5003);
    Unit* grown = ppm->Spawn<Unit>(5003);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, first);
    EXPECT_EQ(grown->inits, 1);
    ppm->Pools.at(5003)->Purge();
    EXPECT_EQ(ppm->Pools.at(5003)->ToString(), "null T2-U2:F0");
}

TEST_F(Game_PrefabPool, ATemplateWithoutThePooledComponentIsRefusedWhateverItsCount)
{
    for (const auto& [id, count] : {std::pair{5006, 0}, std::pair{5007, 2}})
    {
        engine::Templates::Register(TemplatePath(id), [](engine::GameObject&) {});
        auto pool = std::make_shared<PrefabPool>();
        pool->AssetId = id;
        pool->Count = count;
        EXPECT_FALSE(pool->Initialize(ManagerTransform(), *ppm, false)) << count;
        EXPECT_EQ(pool->FreeCount(), 0) << count;
        EXPECT_EQ(pool->Peek(*ppm), nullptr) << count;
        EXPECT_EQ(pool->ToString(), "null T0-U0:F0") << "the template is forgotten, to be loaded again";
    }
    EXPECT_EQ(ppm->TemplateHolder().GetChildCount(), 0) << "the objects that were no instance are gone";
}

TEST_F(Game_PrefabPool, DespawnOfAnInstanceWithoutLivePoolChangesNothing)
{
    Unit* unit = Spawn(5001);
    unit->AssetId = 6000;
    ppm->Despawn(*unit);
    EXPECT_TRUE(unit->GetGameObject().ActiveSelf());
    EXPECT_EQ(unit->despawns, 0);
}

TEST_F(Game_PrefabPool, CreatePoolReplacesATakenId)
{
    PrefabPoolManager::HashKeyIndex = INT_MIN;
    Spawn(5001);
    engine::GameObject* source = engine::Instantiate(TemplatePath(5004));
    Unit& free = *source->GetComponent<Unit>();
    free.AssetId = 7001;
    EXPECT_FALSE(ppm->CreatePool(free, 2, true));
    EXPECT_EQ(free.AssetId, 7001);
    EXPECT_EQ(source->GetTransform().GetParent(), ManagerTransform())
        << "kept as the template, under the manager";
    EXPECT_EQ(ppm->Pools.at(7001)->FreeCount(), 2);
    EXPECT_EQ(ppm->PoolInfo.back(), "Unit#5004");

    engine::GameObject* second = engine::Instantiate(TemplatePath(5004));
    Unit& taken = *second->GetComponent<Unit>();
    taken.AssetId = 5001;
    EXPECT_TRUE(ppm->CreatePool(taken, 1, false));
    EXPECT_EQ(taken.AssetId, -2147483647);
    engine::GameObject* third = engine::Instantiate(TemplatePath(5004));
    Unit& again = *third->GetComponent<Unit>();
    again.AssetId = 5001;
    EXPECT_TRUE(ppm->CreatePool(again, 1, false));
    EXPECT_EQ(again.AssetId, -2147483646);
    EXPECT_EQ(ppm->Spawn(-2147483646)->AssetId, -2147483646);

    // Configured pools only count: a live pool from CreatePool is configured, one never made live counts 0.
    EXPECT_EQ(ppm->GetTotalCount(), 3 + 2 + 1 + 1);
    ppm->Clear();
    EXPECT_EQ(ppm->GetTotalCount(), 0);
    EXPECT_FALSE(ppm->IsInPool(7001));
}

TEST(Game_ReusableObjectPool, ReusesReleasedObjectsLastInFirstOut)
{
    int gets = 0, releases = 0;
    ReusableObjectPool<std::shared_ptr<std::vector<int>>> pool([&](auto&) { ++gets; },
                                                               [&](auto& list)
                                                               {
                                                                   ++releases;
                                                                   list->clear();
                                                               });
    auto first = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 0);
    first->push_back(3);
    auto* identity = first.get();
    pool.Release(first);
    auto again = pool.Get();
    EXPECT_EQ(again.get(), identity);
    EXPECT_TRUE(again->empty());
    EXPECT_EQ(gets, 2);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(pool.CountAll(), 1);

    // The pool does not notice a double release: the object comes out twice.
    pool.Release(again);
    pool.Release(again);
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.CountActive(), -1);
    EXPECT_EQ(pool.Get().get(), pool.Get().get());
}
