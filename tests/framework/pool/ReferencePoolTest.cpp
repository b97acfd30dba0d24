// Reference pool: reuse of released objects, Clear on release, and the per-type counts.
#include <gtest/gtest.h>

#include "framework/pool/ReferencePool.h"

using namespace framework;

namespace
{
// Exercises ReferencePool through its static interface with two reference types, so that the
// counts of one type can be told from the other's. The pool is shared by the whole process, so the
// fixture empties it before and after each test. The tests acquire, release, add and remove
// objects and compare the ReferencePoolInfo snapshot of a type with the numbers expected at that
// point.
struct Token : IReference
{
    int value = 0;
    void Clear() override { value = 0; }
};
struct OtherToken : IReference
{
    void Clear() override {}
};

class Framework_ReferencePool : public ::testing::Test
{
protected:
    // The tests compare absolute counts, so nothing may be left over from an earlier test.
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override { ReferencePool::ClearAll(); }
};
} // namespace

TEST_F(Framework_ReferencePool, ReleasedObjectIsClearedAndReusedWithCountsPerType)
{
    auto a = ReferencePool::Acquire<Token>();
    a->value = 7;
    // Kept as a raw address because the owning pointer is given up on release; it is only compared
    // later, not dereferenced.
    Token* address = a.get();
    auto b = ReferencePool::Acquire<Token>();
    auto other = ReferencePool::Acquire<OtherToken>();

    ReferencePoolInfo info = ReferencePool::GetInfo<Token>();
    EXPECT_EQ(info.usingReferenceCount, 2);
    EXPECT_EQ(info.addReferenceCount, 2);
    EXPECT_EQ(info.unusedReferenceCount, 0);

    ReferencePool::Release(std::move(a));
    EXPECT_EQ(a, nullptr);
    info = ReferencePool::GetInfo<Token>();
    EXPECT_EQ(info.usingReferenceCount, 1);
    EXPECT_EQ(info.unusedReferenceCount, 1);
    EXPECT_EQ(info.releaseReferenceCount, 1);

    auto again = ReferencePool::Acquire<Token>();
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->value, 0); // cleared on release
    info = ReferencePool::GetInfo<Token>();
    // Three acquires but two creations: the third was served by the released object, so
    // addReferenceCount stays at 2.
    EXPECT_EQ(info.acquireReferenceCount, 3);
    EXPECT_EQ(info.addReferenceCount, 2);

    // Another type has its own pool and counts.
    EXPECT_EQ(ReferencePool::GetInfo<OtherToken>().usingReferenceCount, 1);
    // Counts pools by type, not objects: Token and OtherToken make two.
    EXPECT_EQ(ReferencePool::Count(), 2);
}

TEST_F(Framework_ReferencePool, ReleaseThroughTheBaseGoesToTheDynamicType)
{
    // The static type is lost here, so Release can find the right pool only from the object
    // itself.
    std::unique_ptr<IReference> base = ReferencePool::Acquire<Token>();
    ReferencePool::Release(std::move(base));
    EXPECT_EQ(ReferencePool::GetInfo<Token>().unusedReferenceCount, 1);
    ReferencePool::Release(std::unique_ptr<IReference>()); // null is ignored
}

TEST_F(Framework_ReferencePool, AddAndRemoveManageUnusedObjects)
{
    ReferencePool::Add<Token>(5);
    ReferencePool::Remove<Token>(2);
    ReferencePoolInfo info = ReferencePool::GetInfo<Token>();
    EXPECT_EQ(info.unusedReferenceCount, 3);
    EXPECT_EQ(info.addReferenceCount, 5);
    EXPECT_EQ(info.removeReferenceCount, 2);
    ReferencePool::Remove<Token>(10); // more than there are
    // Of 5 added, 2 were removed, so asking for 10 takes the 3 left and the total becomes 5, not
    // 12.
    EXPECT_EQ(ReferencePool::GetInfo<Token>().unusedReferenceCount, 0);
    EXPECT_EQ(ReferencePool::GetInfo<Token>().removeReferenceCount, 5);
}
