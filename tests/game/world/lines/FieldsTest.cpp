// Farm and hunt fields in a real world at their floor: the player's pose follows what is near, each swing
// cuts the ripe plants in reach (one piece of goods each) or catches the animals (two each), the goods land
// on the stack or lie on the ground while it is full, plants grow back through their stages and animals come
// back.
#include <gtest/gtest.h>

#include "../boosts/BoostsRig.h"
#include "engine/core/GameObject.h"
#include "game/world/kernel/UnitCreator.h"
#include "game/world/lines/FarmField.h"
#include "game/world/lines/FieldGoods.h"
#include "game/world/lines/FieldUnits.h"
#include "game/world/lines/HarvestCollider.h"
#include "game/world/lines/HuntField.h"
#include "game/world/player/BossContorl.h"
#include "game/world/player/CarryItemHelper.h"

using namespace Quindle;

namespace
{

// A player of the floor who bought no adverts: no advert break stops the clock in the middle of a test.
std::unique_ptr<test::StartupRig> StartAt(int level)
{
    test::StartupSettings s = boosts_test::AtLevel(level);
    s.ints.push_back({"AD_ISVIP_FLAG", 1});
    auto rig = std::make_unique<test::StartupRig>(QUINDLE_ASSET_ROOT, s);
    if (!rig->RunUntil(
            []
            {
                GameManager* gm = GameManager::Instance();
                return gm && gm->boss() && gm->gameState() == GameState::Playing;
            },
            2400))
        return nullptr;
    return rig;
}

GameManager* TheWorld()
{
    return GameManager::Instance();
}
Boss* Player()
{
    return TheWorld()->boss();
}
CarryItemHelper* Stack()
{
    return Player()->carryItemHelper.Get();
}
int Carried()
{
    return static_cast<int>(Stack()->resourceItems.size());
}

// The floor's field where its layout puts it (beside the first line, before that opens).
constexpr int FieldBuildingId = 89;
engine::Vector3 FieldPlace()
{
    return TheWorld()->GetBuildingPoolTransform(FieldBuildingId)->LocalPos;
}
template <typename T> T* PlaceField(int assetId)
{
    const engine::Vector3 at = TheWorld()->buildingRoot->TransformPoint(FieldPlace());
    return UnitCreator::Instance().CreateUnit<T>(assetId, TheWorld()->buildingRoot.Get(), at, {});
}

// Stands the player just in front of `target`, facing it, so that the swing's reach covers it.
void FaceFrom(const engine::Transform& target, float distance = 0.6f)
{
    Boss* boss = Player();
    const engine::Vector3 to = target.GetPosition();
    boss->SetVelocity({});
    boss->GetTransform().SetPosition(to - engine::Vector3{0, 0, distance});
    boss->GetTransform().SetEulerAngles({0, 0, 0});
}

void StandAway()
{
    boosts_test::PlaceLocal(FieldPlace() - engine::Vector3{7, 0, 0});
}

int LyingGoods()
{
    return static_cast<int>(PlantResourceItem::Lying().size());
}

} // namespace

TEST(Game_FarmField, RipePlantsInReachAreCutOneGoodEachAndGrowBackThroughTheirStages)
{
    const auto started = StartAt(3);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    StandAway();
    auto* field = PlaceField<FarmField>(FieldUnits::Farms[0].assetId);
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->plants.size(), static_cast<std::size_t>(FieldUnits::FarmColumns * FieldUnits::FarmRows));
    rig.Frames(2);

    // A fresh plant is not ripe: the sickle finds nothing and the player keeps walking normally.
    Plant* first = field->plants.front().Get();
    EXPECT_EQ(first->plantState, PlantState::Empty);
    EXPECT_FALSE(first->Harvest());
    FaceFrom(first->GetTransform());
    rig.Frames(30);
    EXPECT_FALSE(Player()->bossContorl->GetSpState(BossSpState::HarvestState)) << "nothing ripe near";
    EXPECT_EQ(field->harvestCount, 0);

    // The grow animation takes it through its two stages; only then can it be found.
    StandAway();
    ASSERT_TRUE(rig.RunUntil([first] { return first->plantState == PlantState::Growing; }, 6 * 60));
    EXPECT_FALSE(first->selfCollider->IsEnabled());
    ASSERT_TRUE(rig.RunUntil([first] { return first->IsRipe(); }, 6 * 60));
    EXPECT_TRUE(first->selfCollider->IsEnabled());

    // Near ripe plants the player takes the harvest pose and every swing cuts what it reaches.
    const int before = Carried();
    FaceFrom(first->GetTransform());
    ASSERT_TRUE(rig.RunUntil([field] { return field->harvestCount > 0; }, 120));
    EXPECT_TRUE(Player()->bossContorl->GetSpState(BossSpState::HarvestState));
    EXPECT_EQ(first->plantState, PlantState::Empty) << "a cut plant grows again";
    StandAway();
    rig.Frames(60);
    EXPECT_EQ(Carried() - before, field->harvestCount) << "one piece of goods a plant, onto the stack";
    EXPECT_EQ(Stack()->resourceItems.back()->itemId(), FieldUnits::Farms[0].itemId);
    EXPECT_FALSE(Player()->bossContorl->GetSpState(BossSpState::HarvestState))
        << "the pose ends away from the field";
}

TEST(Game_FarmField, GrowToRipeRipensEveryStageAndAFullStackLeavesTheGoodsLyingUntilThereIsRoom)
{
    const auto started = StartAt(3);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    StandAway();
    auto* field = PlaceField<FarmField>(FieldUnits::Farms[0].assetId);
    ASSERT_NE(field, nullptr);
    rig.Frames(6 * 60);
    // Plants in different stages: some just cut, the rest a stage further.
    field->plants[1]->ResetPlant();
    field->GrowToRipe();
    EXPECT_EQ(field->RipeCount(), static_cast<int>(field->plants.size()));

    // A full stack: what is cut lands on the ground.
    Stack()->SetCapacity(Carried());
    const int carried = Carried();
    FaceFrom(field->plants.front()->GetTransform());
    ASSERT_TRUE(rig.RunUntil([field] { return field->harvestCount > 0; }, 120));
    StandAway();
    rig.Frames(60);
    const int cut = field->harvestCount;
    EXPECT_EQ(Carried(), carried);
    EXPECT_EQ(LyingGoods(), cut);

    // With room again, walking over a piece picks it up.
    Stack()->SetCapacity(carried + 50);
    ASSERT_FALSE(PlantResourceItem::Lying().empty());
    PlantResourceItem* lying = PlantResourceItem::Lying().front();
    const int lyingBefore = LyingGoods();
    boosts_test::PlaceAt(lying->GetTransform().GetPosition());
    rig.Frames(10);
    EXPECT_FALSE(lying->onGround);
    EXPECT_GE(Carried(), carried + 1);
    EXPECT_EQ(Carried() - carried, lyingBefore - LyingGoods()) << "what is picked up leaves the ground";
}

TEST(Game_HuntField, ACaughtAnimalGivesTwoGoodsAndComesBackAfterItsReviveTime)
{
    const auto started = StartAt(5);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    StandAway();
    auto* field = PlaceField<HuntField>(FieldUnits::Hunts[0].assetId);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->preys.size(), static_cast<std::size_t>(FieldUnits::Hunts[0].count));
    EXPECT_EQ(field->OutCount(), 0) << "the gates open a moment after the pen is placed";
    rig.Frames(40);
    ASSERT_EQ(field->OutCount(), static_cast<int>(field->preys.size()));

    Prey* prey = field->preys.front().Get();
    const int before = Carried();
    ASSERT_NE(prey->drItem, nullptr);
    EXPECT_TRUE(prey->Hunted());
    EXPECT_FALSE(prey->Hunted()) << "a caught animal is gone until it comes back";
    EXPECT_FALSE(prey->GetGameObject().ActiveSelf());
    rig.Frames(60);
    EXPECT_EQ(Carried() - before, 2);
    EXPECT_EQ(field->catchCount, 1);

    // It comes back after its revive time, at one of the pen's places.
    EXPECT_TRUE(boosts_test::RunUntilCoarse(
        rig, [prey] { return prey->IsOut(); }, 62));
    EXPECT_GE(prey->ctime, 0);
    EXPECT_FALSE(boosts_test::RunUntilCoarse(
        rig, [prey] { return !prey->IsOut(); }, 5));
}

TEST(Game_HuntField, APenWithFewerPlacesThanAnimalsGetsOneAnimalAPlace)
{
    const auto started = StartAt(5);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    // A pen of the template with all but three places taken away, made before its pool copy is set up.
    engine::GameObject* go = engine::GameObject::Create("Pen", TheWorld()->buildingRoot.Get());
    auto& field = go->AddComponent<HuntField>();
    for (int i = 0; i < 3; ++i)
    {
        engine::GameObject* place = engine::GameObject::Create("Spawn", &go->GetTransform());
        place->GetTransform().SetLocalPosition({static_cast<float>(i), 0, 0});
        field.preySpawnPositions.emplace_back(&place->GetTransform());
    }
    field.parent = &engine::GameObject::Create("Preys", &go->GetTransform())->GetTransform();
    field.preyPrefab = [](engine::GameObject& prey) { prey.AddComponent<Prey>(); };
    field.preyCount = 12;
    field.OnInit(*UnitCreator::Pools());
    EXPECT_EQ(field.preys.size(), 3u);
    rig.Frames(1);
}

TEST(Game_HarvestCollider, ASwingThatReachesNothingDoesNothing)
{
    const auto started = StartAt(3);
    ASSERT_NE(started, nullptr);
    test::StartupRig& rig = *started;
    rig.Frames(2);
    HarvestCollider* reach =
        Player()->GetTransform().Find("HarvestCollider")->GetGameObject().GetComponent<HarvestCollider>();
    ASSERT_NE(reach, nullptr);
    const int swings = HarvestCollider::SwingsThatReached;
    EXPECT_FALSE(reach->Harvest());
    EXPECT_EQ(HarvestCollider::SwingsThatReached, swings);
}
