// Object pools: spawn and unspawn by name and target, multi-spawn, expiry, capacity and priority.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "framework/objectpool/ObjectPoolManager.h"

using namespace framework;

namespace
{
// Kept outside the pooled objects, which are cleared after their release and could not be asked
// afterwards.
std::vector<std::string> g_released;

struct Bullet
{
    std::string name;
    int spawns = 0;
};

// The pooled entry only wraps a Bullet it does not own. The pool finds entries by name when
// spawning and by the Bullet's address when unspawning.
struct BulletObject : ObjectBase
{
    Bullet* bullet = nullptr;
    static std::unique_ptr<BulletObject> Create(Bullet& b, int priority = 0)
    {
        auto o = ReferencePool::Acquire<BulletObject>();
        o->bullet = &b;
        o->Initialize(b.name, &b, false, priority);
        return o;
    }
    void Clear() override
    {
        // The base holds the name, target and priority given to Initialize, so it has to be
        // cleared along with the field of this class.
        ObjectBase::Clear();
        bullet = nullptr;
    }

protected:
    void OnSpawn() override { ++bullet->spawns; }
    // Reads the bullet, so it has to run before Clear sets the pointer to null. The "!" marks a
    // release caused by shutdown.
    void Release(bool isShutdown) override { g_released.push_back(bullet->name + (isShutdown ? "!" : "")); }
};

class Framework_ObjectPool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_released.clear();
        ReferencePool::ClearAll();
    }
    void TearDown() override
    {
        pools.Shutdown();
        ReferencePool::ClearAll();
    }
    // Outlive the pools, whose shutdown still reads them.
    Bullet& Make(std::string name)
    {
        bullets.push_back(Bullet{std::move(name)});
        return bullets.back();
    }
    // A deque keeps references to its elements valid when more are added at the end. With a
    // vector, a later Make could leave the earlier references and the pooled pointers dangling.
    std::deque<Bullet> bullets;
    ObjectPoolManager pools;
};
} // namespace

TEST_F(Framework_ObjectPool, SingleSpawnHandsAnEntryToOneUserAtATime)
{
    ObjectPool<BulletObject>* pool = pools.CreateSingleSpawnObjectPool<BulletObject>("Bullets");
    ASSERT_NE(pool, nullptr);
    // A second pool of the same type and name is refused, and the caller gets null instead of the
    // existing pool.
    EXPECT_EQ(pools.CreateSingleSpawnObjectPool<BulletObject>("Bullets"), nullptr);
    EXPECT_EQ(pools.GetObjectPool<BulletObject>("Bullets"), pool);
    // A pool without a name is separate from the one named "Bullets".
    EXPECT_FALSE(pools.HasObjectPool<BulletObject>());

    Bullet& a = Make("red");
    Bullet& b = Make("red");
    EXPECT_FALSE(pool->CanSpawn("red"));
    ASSERT_TRUE(pool->Register(BulletObject::Create(a), true));   // registered as in use
    EXPECT_FALSE(pool->Register(BulletObject::Create(a), false)); // same target twice
    // Registering an entry as in use counts as a spawn, so OnSpawn has run once. The refused
    // second registration did not run it again.
    EXPECT_EQ(a.spawns, 1);
    EXPECT_FALSE(pool->CanSpawn("red"));
    ASSERT_TRUE(pool->Register(BulletObject::Create(b), false));
    // Both entries are called "red", but a is in use, so only b can be handed out.
    BulletObject* got = pool->Spawn("red");
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->bullet, &b);
    EXPECT_EQ(pool->Spawn("red"), nullptr);
    EXPECT_EQ(pool->Spawn("blue"), nullptr);

    EXPECT_TRUE(pool->Unspawn(&a));
    EXPECT_FALSE(pool->Unspawn(&a)); // not spawned any more
    // With b still in use, a is the only "red" that is free again.
    EXPECT_EQ(pool->Spawn("red")->bullet, &a);
    EXPECT_EQ(pool->Count(), 2);
    EXPECT_EQ(pool->CanReleaseCount(), 0);
}

TEST_F(Framework_ObjectPool, MultiSpawnHandsTheSameEntryOutAgain)
{
    ObjectPool<BulletObject>* pool = pools.CreateMultiSpawnObjectPool<BulletObject>();
    Bullet& a = Make("shared");
    pool->Register(BulletObject::Create(a), false);
    // Both calls return the same entry, yet each one counts as a use, so two Unspawn calls are
    // needed before it can be released.
    EXPECT_EQ(pool->Spawn("shared"), pool->Spawn("shared"));
    EXPECT_EQ(pool->GetAllObjectInfos().at(0).spawnCount, 2);
    pool->Unspawn(&a);
    pool->ReleaseAllUnused();
    EXPECT_EQ(pool->Count(), 1); // still used once
    pool->Unspawn(&a);
    pool->ReleaseAllUnused();
    EXPECT_EQ(pool->Count(), 0);
    // Released once, and without the shutdown mark.
    EXPECT_EQ(g_released, std::vector<std::string>{"shared"});
}

TEST_F(Framework_ObjectPool, UnusedEntriesExpireAfterTheirTimeOnTheAutoReleaseInterval)
{
    ObjectPoolOptions options;
    options.autoReleaseInterval = 1.0f;
    options.expireTime = 5.0f;
    ObjectPool<BulletObject>* pool = pools.CreateSingleSpawnObjectPool<BulletObject>("e", options);
    Bullet& idle = Make("idle");
    Bullet& busy = Make("busy");
    Bullet& locked = Make("locked");
    pool->Register(BulletObject::Create(idle), false);
    pool->Register(BulletObject::Create(busy), true);
    pool->Register(BulletObject::Create(locked), false);
    // The locked entry is as idle as the first one, so only the lock can explain why it stays.
    pool->SetLocked(&locked, true);

    for (int i = 0; i < 4; ++i)
        pools.Update(1.0f, 1.0f); // 4 s: nothing has expired
    EXPECT_EQ(pool->Count(), 3);
    // This brings the unused time to 4 + 1 = 5 s, so an entry expires on reaching the limit, not
    // only after passing it.
    pools.Update(0.0f, 1.0f); // game time stopped; real time still counts: 5 s
    EXPECT_EQ(g_released, std::vector<std::string>{"idle"});
    EXPECT_EQ(pool->Count(), 2); // in use and locked entries stay

    pool->Unspawn(&busy); // used again at 5 s: expires at 10 s
    for (int i = 0; i < 4; ++i)
        pools.Update(1.0f, 1.0f);
    // It is now 9 s, only 4 s after busy was given back, so busy and locked are both still there.
    EXPECT_EQ(pool->Count(), 2);
    pools.Update(1.0f, 1.0f);
    EXPECT_EQ(g_released, (std::vector<std::string>{"idle", "busy"}));
}

TEST_F(Framework_ObjectPool, CapacityReleasesLowestPriorityThenLeastRecentlyUsed)
{
    ObjectPool<BulletObject>* pool = pools.CreateSingleSpawnObjectPool<BulletObject>("c");
    Bullet& a = Make("a");
    Bullet& b = Make("b");
    Bullet& c = Make("c");
    Bullet& d = Make("d");
    pool->Register(BulletObject::Create(a, 1), false);
    // Moves the pool's clock on by a second between registrations, so a has been unused longer
    // than b. Otherwise nothing would separate two entries of equal priority.
    pools.Update(0, 1);
    pool->Register(BulletObject::Create(b, 1), false);
    pools.Update(0, 1);
    pool->Register(BulletObject::Create(c, 0), false);
    pool->Register(BulletObject::Create(d, 0), true); // in use: never chosen
    // Four entries against a capacity of 2 means that two must go. First c, whose priority 0 is
    // the lowest although it is the newest, then a, which shares priority 1 with b but is older.
    pool->SetCapacity(2);
    EXPECT_EQ(g_released, (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(pool->Count(), 2);
    // Registering beyond the capacity releases at once.
    Bullet& e = Make("e");
    // This makes three entries: b, d and e. Since d is in use, the choice lies between b with
    // priority 1 and e with priority 5, and b goes.
    pool->Register(BulletObject::Create(e, 5), false);
    EXPECT_EQ(g_released.back(), "b");
    // c and a went back to the reference pool, e reused one of them, then b went back.
    EXPECT_EQ(ReferencePool::GetInfo<BulletObject>().unusedReferenceCount, 2);
}

TEST_F(Framework_ObjectPool, DestroyingAPoolReleasesEveryEntryAsShutdown)
{
    ObjectPool<BulletObject>* pool = pools.CreateSingleSpawnObjectPool<BulletObject>("d");
    Bullet& a = Make("a");
    pool->Register(BulletObject::Create(a), true);
    // The entry is still in use, which would protect it from capacity and expiry, but destroying
    // the pool releases it all the same.
    EXPECT_TRUE(pools.DestroyObjectPool<BulletObject>("d"));
    EXPECT_EQ(g_released, std::vector<std::string>{"a!"});
    EXPECT_EQ(pools.Count(), 0);
}
