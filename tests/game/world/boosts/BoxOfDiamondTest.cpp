// The diamond box given outright: at world level 2 the treasure box stands in view at once and pays its
// hundred diamonds at a touch, once.
#include <gtest/gtest.h>

#include "BoostsRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Constant.h"
#include "game/core/ProxyManager.h"
#include "game/economy/UserProxy.h"
#include "game/world/boosts/BoxOfDiamond.h"
#include "game/world/level/GameManager.h"
#include "game/world/level/LevelEnvironment.h"

using namespace Quindle;

namespace
{

// Looks through the direct children of the building root and returns the first given box that is
// not leaving, or null when the root is missing or no such box is left. A box already on its way
// out counts as gone, so the last check of the test holds even if its object lingers.
BoxOfDiamond* GivenBox()
{
    engine::Transform* root = GameManager::Instance()->buildingRoot.Get();
    for (int i = 0; root && i < root->GetChildCount(); ++i)
        if (auto* box = root->GetChild(i)->GetGameObject().GetComponent<BoxOfDiamond>())
            if (box->PoolPrefabBase::AssetId == BoxOfDiamond::GivenAssetId && !box->IsLeaving()) return box;
    return nullptr;
}

} // namespace

TEST(Game_BoxOfDiamond, TheLevelTwoTreasureStandsInViewAndPaysItsDiamondsOnce)
{
    auto rig = boosts_test::StartAt(2);
    ASSERT_TRUE(rig);
    BoxOfDiamond* box = GivenBox();
    ASSERT_NE(box, nullptr) << "no treasure box at world level 2";
    EXPECT_EQ(box->diamondCount, LevelEnvironment::TreasureDiamonds);
    EXPECT_FALSE(box->needAds);
    ASSERT_TRUE(box->Model.Get());
    EXPECT_TRUE(box->Model->ActiveSelf()) << "the given box waits to be seen like the advert one";

    UserProxy* user = ProxyManager::Get<UserProxy>();
    // Taken as a baseline, so the test holds whatever balance the player starts with.
    const int before = user->Diamond();
    boosts_test::PlaceAt(box->GetTransform().GetPosition());
    ASSERT_TRUE(rig->RunUntil([&] { return user->Diamond() > before; }, 300));
    // The wait above ends at the first rise of the balance. These extra frames leave room for a
    // second payment, which the exact sum below would catch.
    rig->Frames(120);
    EXPECT_EQ(user->Diamond(), before + LevelEnvironment::TreasureDiamonds);
    EXPECT_TRUE(ProxyManager::Settings().GetBool(Constant::Setting::IsUsedTreasureBox));
    EXPECT_EQ(GivenBox(), nullptr);
}
