// Pools by asset id: handing out and taking back, growth, peeking, per-level purges, pools made from
// objects, and pools whose idle instances are made on first use with the numbers they would have had.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectNumbers.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/AssetTableXMLProvider.h"
#include "game/resources/LoaderTestSupport.h"
#include "game/resources/PrefabPoolManager.h"
#include "game/resources/ReusableObjectPool.h"
#include "game/resources/WorldLevel.h"

using namespace Quindle;

namespace
{

// Counts the pool's calls over the whole life of an instance; nothing sets the counts back. Each
// override calls its base first, which keeps the switching of activity that the tests also look
// at.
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

struct Waker : engine::Component
{
    // Shared by all instances and all tests of the process and never reset, so tests compare the
    // difference between two readings, not the value.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

// A unit with a part under it, each waking, the part with a collider: it draws instance ids, update-order
// places and a collider serial.
void RegisterPartedUnitTemplate(int id);

// Must give the same path as the table rows made in SetUp: folder, then name, then extension. For
// 5001 the last part is "Unit#5001.prefab".
std::string TemplatePath(int id)
{
    return "Assets/GameMain/Resources/Prefabs/PoolTest/Unit#" + std::to_string(id) + ".prefab";
}

// SetUp registers a plain Unit for 5004, and some tests then register another builder under the
// same path. The later one is what their pools build from.
void RegisterUnitTemplate(int id)
{
    engine::Templates::Register(TemplatePath(id),
                                [](engine::GameObject& root) { root.AddComponent<Unit>(); });
}

// One instance carries two Wakers, on the root and on the part, so it adds 2 to the awake count.
// The expected totals of 8, 6 and 2 further down are multiples of that.
void RegisterPartedUnitTemplate(int id)
{
    engine::Templates::Register(TemplatePath(id),
                                [](engine::GameObject& root)
                                {
                                    root.AddComponent<Unit>();
                                    root.AddComponent<Waker>();
                                    engine::GameObject* part =
                                        engine::GameObject::Create("Part", &root.GetTransform());
                                    part->AddComponent<Waker>();
                                    part->AddComponent<engine::BoxCollider>();
                                });
}

// Everything an instance drew as it was made, its frame counted from `frame0`, and its state.
std::string Numbers(const Unit& unit, std::uint64_t frame0)
{
    std::string out = "inits " + std::to_string(unit.inits) + " spawns " + std::to_string(unit.spawns) +
                      (unit.GetGameObject().ActiveSelf() ? " active" : " idle");
    // Passing true takes in inactive objects too. An idle instance is inactive and would otherwise
    // give an empty list.
    for (engine::Component* c : unit.GetGameObject().GetComponentsInChildren<engine::Component>(true))
    {
        // The frame is counted from the start of the run, so that two runs made one after the
        // other in the same engine can give equal text.
        out += " | go " + std::to_string(c->GetGameObject().GetInstanceID()) + " c " +
               std::to_string(c->GetInstanceID()) + " order " + std::to_string(c->UpdateOrder()) + " frame " +
               std::to_string(c->MadeFrame() - frame0);
        if (auto* collider = dynamic_cast<engine::Collider*>(c))
            out += " serial " + std::to_string(collider->Serial());
    }
    return out;
}

class Game_PrefabPool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string table = "<AssetTable>";
        // A row alone makes nothing loadable. 5005 to 5007 get their templates in the tests that
        // use them, and 5009 has a row and a configured pool but no template, for the test of a
        // failed load.
        for (int id : {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5009})
            table += "<AssetInfo AID=\"" + std::to_string(id) + "\" NWE=\"Unit#" + std::to_string(id) +
                     "\" RPA=\"Assets/GameMain/Resources/Prefabs/PoolTest\" EXT=\"prefab\"/>";
        m_table = std::make_shared<AssetTableXMLProvider>(table + "</AssetTable>", "pool test table");
        AssetTableRegistry::Instance().RegisterReadOnlyProvider(m_table);
        for (int id : {5001, 5002, 5003, 5004})
            RegisterUnitTemplate(id);

        engine::GameObject* world = engine::GameObject::Create("World");
        // The manager gets a parent of its own, because a pool that grows puts the new instance
        // beside the manager, under that parent.
        engine::GameObject* holder = engine::GameObject::Create("Pools", &world->GetTransform());
        ppm = &holder->AddComponent<PrefabPoolManager>();
        // The number is how many instances a fill makes, and the last argument says whether the
        // pool is resident. Of these, 5002 alone is resident and survives a purge. None is live
        // yet: that takes a spawn or one of the Init calls.
        ppm->AddConfiguredPool(5001, "Worker", 3, false);
        ppm->AddConfiguredPool(5002, "Cash pile", 2, true);
        ppm->AddConfiguredPool(5003, "Shelf", 1, false);
        ppm->AddConfiguredPool(5009, "Not built", 1, false);
        // The first list belongs to level 1 and the second to level 2. No pool is configured for
        // 7777, so filling level 2 must get past an unknown id.
        ppm->levelPrefabConfig.prefabConfigs = {{{5001}}, {{5003, 7777}}};
    }
    // Takes the table out of the process-wide registry, so that other tests do not see these ids.
    void TearDown() override { AssetTableRegistry::Instance().UnregisterProvider(m_table); }

    Unit* Spawn(int id) { return ppm->Spawn<Unit>(id); }
    engine::Transform* ManagerTransform() { return &ppm->GetTransform(); }

    test::LoaderRig rig;
    // Not owned: the component belongs to an object of the rig's engine, and the rig is declared
    // first so that it outlives the other members.
    PrefabPoolManager* ppm = nullptr;
    std::shared_ptr<AssetTableXMLProvider> m_table;
};

} // namespace

TEST_F(Game_PrefabPool, HandsOutTheInstanceGivenBackLastAndTogglesActivity)
{
    EXPECT_FALSE(ppm->IsInPool(5001));
    // The first spawn makes the pool live and fills it to its configured 3, then hands one out,
    // hence 1 used and 2 free.
    Unit* a = Spawn(5001);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(ppm->IsInPool(5001));
    // A reference to the live pool, so the text at the end shows the counts after all the spawns
    // and despawns in between.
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
    // The free list works as a stack. `a` went back first and `b` on top of it, so `b` comes out
    // before `a`, ahead of the third instance that was never used.
    EXPECT_EQ(Spawn(5001), b) << "last given back, first handed out";
    EXPECT_EQ(Spawn(5001), a);
    // Total, used and free: 3 = 2 + 1.
    EXPECT_EQ(pool.ToString(), "Unit#5001 T3-U2:F1");
}

TEST_F(Game_PrefabPool, ADryPoolGrowsBesideTheManager)
{
    Unit* first = Spawn(5003); // one instance made at initialisation
    Unit* grown = Spawn(5003);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, first);
    EXPECT_EQ(first->GetTransform().GetParent(), ManagerTransform());
    // The difference in place is what tells a grown instance from one of the fill, until it is
    // given back and moved under the manager.
    EXPECT_EQ(grown->GetTransform().GetParent(), ManagerTransform()->GetParent());
    EXPECT_EQ(grown->AssetId, 5003);
    ppm->Despawn(*grown);
    EXPECT_EQ(grown->GetTransform().GetParent(), ManagerTransform()) << "given back, it joins the others";
    // A grown instance stays with the pool after its return; the pool does not shrink to its
    // configured count of 1.
    EXPECT_EQ(ppm->Pools.at(5003)->TotalCount(), 2);
}

TEST_F(Game_PrefabPool, PeeksWithoutTaking)
{
    EXPECT_EQ(ppm->Peek(5001), nullptr) << "no live pool";
    auto plain = std::make_shared<PrefabPool>();
    plain->AssetId = 5004;
    // A count of zero still initialises, but leaves no instance to peek at, which is the case
    // where Peek has to fall back to the template's source object.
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

    // One instance stays out and one goes back, because the purge treats them differently: idle
    // ones are dropped, those handed out are left alone.
    Unit* held = Spawn(5001);
    Unit* idle = Spawn(5001);
    ppm->Despawn(*idle);
    ppm->PurgeNotResident();
    EXPECT_FALSE(ppm->IsInPool(5001));
    EXPECT_FALSE(ppm->IsInPool(5003));
    EXPECT_TRUE(ppm->IsInPool(5002));
    EXPECT_FALSE(ppm->PoolInfoDictionary.count(5001));
    // Gives any destruction put off to the end of a frame the chance to happen before the instance
    // is checked.
    rig.Frames(1);
    engine::Ref<Unit> heldRef(held);
    EXPECT_TRUE(heldRef) << "instances handed out are not destroyed";
    // 5002 counts its 2 idle instances, 5001 still counts the one that is out, and 5003 had
    // nothing out and counts 0.
    EXPECT_EQ(ppm->GetTotalCount(), 2 + 1) << "the resident pool and the instance still out";

    Unit* again = Spawn(5001);
    ASSERT_NE(again, nullptr) << "a purged pool becomes live again on its next spawn";
    EXPECT_NE(again, held);
    // The pool was filled anew with 3, of which one has just been handed out. The instance held
    // since before the purge is not among the free ones.
    EXPECT_EQ(ppm->Pools.at(5001)->FreeCount(), 2);
}

TEST_F(Game_PrefabPool, ATemplateThatCannotBeLoadedIsTriedAgain)
{
    // 5009 has its row and its pool but no template. The failure must not leave a live pool
    // behind, or the retry after the registration below would find an empty one.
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
    // Sets values that differ from a plain Unit's, so that a setting lost on the way from template
    // to instance shows up. The object is even switched off by its own builder.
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
    // The pools here are set up directly and not through the manager's table of pools, so the two
    // ways of filling one can stand side by side for the same id.
    auto fromTemplate = std::make_shared<PrefabPool>();
    fromTemplate->AssetId = 5004;
    fromTemplate->Count = 2;
    ASSERT_TRUE(fromTemplate->Initialize(ManagerTransform(), *ppm, false));
    EXPECT_EQ(ppm->TemplateHolder().GetChildCount(), 0) << "no source object until someone peeks";
    EXPECT_EQ(fromTemplate->ToString(), "Unit#5004 T2-U0:F2");

    engine::GameObject* sourceObject = engine::Instantiate(TemplatePath(5004));
    Unit& source = *sourceObject->GetComponent<Unit>();
    // Set by hand, since an object instantiated by path carries no asset id, while a pool that
    // loads by id gives its own id to the instances.
    source.AssetId = 5004;
    auto fromSource = std::make_shared<PrefabPool>();
    ASSERT_TRUE(fromSource->Initialize(&source, 2, ManagerTransform(), *ppm, false));

    for (int i = 0; i < 2; ++i)
    {
        // Both free lists hold the instances in the order they were made, so equal indices are
        // matching instances.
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
    // Differs from the pool's own id 5005: the value set by the builder wins, and the pool's id is
    // filled in where the builder leaves none.
    EXPECT_EQ((*own->Free())[0].Get()->AssetId, 8123);
    EXPECT_EQ(own->Peek(*ppm), (*own->Free())[0].Get());

    // Grown past its count, a pool of a template still builds from it; a purge forgets the template.
    Unit* first = ppm->Spawn<Unit>(5003);
    Unit* grown = ppm->Spawn<Unit>(5003);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, first);
    EXPECT_EQ(grown->inits, 1);
    // Both instances are out, so the purge has nothing idle to drop and the counts stay at 2 total
    // and 2 used. The name reads null because the template is forgotten.
    ppm->Pools.at(5003)->Purge();
    EXPECT_EQ(ppm->Pools.at(5003)->ToString(), "null T2-U2:F0");
}

TEST_F(Game_PrefabPool, ATemplateWithoutThePooledComponentIsRefusedWhateverItsCount)
{
    // With a count of 0 no instance is ever made, so the refusal has to come from checking the
    // template; with 2 it could also come from making the first one. Both must end the same way.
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

// A pool filled for a level makes its first instance at once and the others when they are first handed out;
// each is then the very object the fill would have made: the same ids, update order, collider serial and
// frame, handed out in the same order among those given back, and the objects made after the fill draw the
// same numbers too.
TEST_F(Game_PrefabPool, InstancesPutOffUntilFirstUseAreMadeWithTheNumbersTheFillWouldHaveGiven)
{
    RegisterPartedUnitTemplate(5004);
    rig.engine.Staging(); // made with the first object built from a template: before both runs
    // Taken once and used by both runs. They must draw from the same starting numbers, or no line
    // of the two results could be equal.
    const engine::ObjectNumbers start = engine::NextObjectNumbers();
    const auto run = [&](bool onFirstUse)
    {
        std::vector<std::string> seen;
        engine::MakeWithNumbers same(start, std::nullopt);
        const std::uint64_t frame0 = rig.engine.GetTime().frameCount;
        const int awakes = Waker::awakes;
        auto pool = std::make_shared<PrefabPool>();
        pool->AssetId = 5004;
        pool->Count = 4;
        EXPECT_TRUE(pool->Initialize(ManagerTransform(), *ppm, false, onFirstUse));
        // The one entry in which the two runs are meant to differ. The free count is 4 in both,
        // since instances not made yet are counted as free.
        seen.push_back("awake after the fill " + std::to_string(Waker::awakes - awakes) + ", free " +
                       std::to_string(pool->FreeCount()));
        // Made after the fill and before the put-off instances. It must get numbers beyond the
        // ones set aside for them, as if they all existed already.
        engine::GameObject* later = engine::GameObject::Create("Later");
        const auto& laterCollider = later->AddComponent<engine::BoxCollider>();
        seen.push_back("later " + std::to_string(later->GetInstanceID()) + " serial " +
                       std::to_string(laterCollider.Serial()) + " order " +
                       std::to_string(laterCollider.UpdateOrder()));
        // Lets frames pass, so that an instance made from here on would show a later frame unless
        // it is given the frame of the fill.
        rig.Frames(2);
        const auto take = [&]
        {
            auto* unit = static_cast<Unit*>(pool->New(*ppm));
            EXPECT_NE(unit, nullptr);
            seen.push_back(Numbers(*unit, frame0));
            return unit;
        };
        // Call the instances 1 to 4 in the order of the fill. 4 and then 3 are taken and 4 is
        // given back, which leaves 1, 2, 4 from the bottom. The four takes below therefore bring
        // 4, 2, 1 and a grown fifth.
        Unit* first = take();
        take();
        pool->Delete(*first, *ppm, ManagerTransform());
        seen.push_back(Numbers(*first, frame0));
        for (int i = 0; i < 4; ++i)
            take(); // the one given back, the last put off, the first one made, then a grown one
        seen.push_back(pool->ToString());
        return seen;
    };
    const std::vector<std::string> madeAtOnce = run(false);
    const std::vector<std::string> madeOnFirstUse = run(true);
    // Four instances with two Wakers each give 8. With only the first one made, it is 2.
    EXPECT_EQ(madeAtOnce.front(), "awake after the fill 8, free 4");
    EXPECT_EQ(madeOnFirstUse.front(), "awake after the fill 2, free 4") << "only the first is made at once";
    ASSERT_EQ(madeOnFirstUse.size(), madeAtOnce.size());
    // Starts at 1 to leave out the entry about the fill, where the runs differ on purpose.
    for (std::size_t i = 1; i < madeAtOnce.size(); ++i)
        EXPECT_EQ(madeOnFirstUse[i], madeAtOnce[i]) << i;
}

// A first instance that drew more than its own objects (here the engine's staging holder, made with the first
// object ever built from a template) tells nothing of what the next draws: the fill makes them all at once.
// Peeking finds the idle instances from the bottom: past a destroyed first one it makes the next with its own
// numbers; a purge forgets those not made.
TEST_F(Game_PrefabPool, PutOffOnlyWhatTheFirstInstanceShowsTheDrawOfAndPeekFromTheBottom)
{
    RegisterPartedUnitTemplate(5004);
    const auto fill = [&]
    {
        auto pool = std::make_shared<PrefabPool>();
        pool->AssetId = 5004;
        pool->Count = 3;
        EXPECT_TRUE(pool->Initialize(ManagerTransform(), *ppm, false, true));
        return pool;
    };
    int awakes = Waker::awakes;
    // Unlike the test above, nothing has made the staging holder beforehand. It falls into the
    // first instance's draw, so the pool cannot tell one instance's share and makes 3 x 2 = 6
    // Wakers at once.
    fill();
    EXPECT_EQ(Waker::awakes - awakes, 6) << "all three made along with the staging holder";

    awakes = Waker::awakes;
    // The holder exists by now, so the first instance draws for its own objects alone and the
    // other two can wait: 2 awakes.
    const auto pool = fill();
    EXPECT_EQ(Waker::awakes - awakes, 2);
    PoolPrefabBase* first = (*pool->Free())[0].Get();
    const std::int64_t firstId = first->GetGameObject().GetInstanceID();
    // All the ids set aside for three equal instances. If one instance took 8, the span would be
    // 24 and the second would begin at firstId + 8. It has to be read before anything else is
    // made.
    const std::int64_t span = engine::NextObjectNumbers().instanceId - firstId;
    // Leaves a dead entry at the bottom of the free list, which Peek must step over to reach the
    // second instance.
    engine::DestroyImmediate(&first->GetGameObject());
    PoolPrefabBase* next = pool->Peek(*ppm);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetGameObject().GetInstanceID(), firstId + span / 3) << "the second of three";
    EXPECT_EQ(pool->Peek(*ppm), next) << "made once";
    // The dead entry, the instance just made and the one still put off all count as free.
    EXPECT_EQ(pool->FreeCount(), 3);
    pool->Purge();
    EXPECT_EQ(pool->FreeCount(), 0);
}

TEST_F(Game_PrefabPool, DespawnOfAnInstanceWithoutLivePoolChangesNothing)
{
    Unit* unit = Spawn(5001);
    // Despawn finds the pool by the id the instance carries. No pool is live for 6000, so the
    // instance is left as it is: active and without its despawn call.
    unit->AssetId = 6000;
    ppm->Despawn(*unit);
    EXPECT_TRUE(unit->GetGameObject().ActiveSelf());
    EXPECT_EQ(unit->despawns, 0);
}

TEST_F(Game_PrefabPool, CreatePoolReplacesATakenId)
{
    // The counter for replacement ids is static and may have moved in earlier tests. Set to
    // INT_MIN, it makes the ids below predictable: it is raised before use, so the first is
    // -2147483647 and the next -2147483646.
    PrefabPoolManager::HashKeyIndex = INT_MIN;
    // Makes the pool for 5001 live, so that this id is taken when it is offered again below.
    Spawn(5001);
    engine::GameObject* source = engine::Instantiate(TemplatePath(5004));
    Unit& free = *source->GetComponent<Unit>();
    free.AssetId = 7001;
    // The result says whether the id had to be replaced. 7001 is free, so the answer is false and
    // the id stays.
    EXPECT_FALSE(ppm->CreatePool(free, 2, true));
    EXPECT_EQ(free.AssetId, 7001);
    EXPECT_EQ(source->GetTransform().GetParent(), ManagerTransform())
        << "kept as the template, under the manager";
    // Two copies were made; the source object itself serves as the template and is not one of
    // them.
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
    // Instances carry the replacement id, not the 5001 that was asked for. They need it to find
    // their way back to their pool.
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
    // The first function runs on each Get and the second on each Release. Clearing on release is
    // why a reused list comes out empty.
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
    // The address alone is kept, to recognise the object when it comes back out.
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
    // Active is all minus inactive. One object was ever made and it lies in the pool twice, so 1 -
    // 2 = -1.
    EXPECT_EQ(pool.CountActive(), -1);
    EXPECT_EQ(pool.Get().get(), pool.Get().get());
}
