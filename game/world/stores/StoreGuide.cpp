// The store's opening moment.
#include "game/world/stores/StoreGuide.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/stores/Restaurant.h"
#include "game/world/stores/StoreAgents.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreSeat.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

// Plays the store's opening scene: the camera shows the new store, follows one diner until it
// waits for its order, then returns to the boss and points out the storage to serve from. It runs
// as a routine on the world, and a shared flag keeps a second one from starting while it plays.
// World and diner can vanish during any wait, so both are held by references and read again after
// it. A store that isn't a restaurant, or has no diner yet, gets only the camera's look.
void StoreGuide::Start(World& world)
{
    if (s_running) return;
    world.StartRoutine(Run(engine::Ref<World>(&world)));
}

engine::Routine StoreGuide::Run(engine::Ref<World> home)
{
    s_running = true;
    // The destructor clears the flag on each way out, early returns included, so a scene cut short
    // doesn't block the next one.
    struct Done
    {
        ~Done() { s_running = false; }
    } done;
    co_await engine::WaitForSeconds(StartDelay);
    World* gm = home.Get();
    if (!gm) co_return;
    // The store is built a moment after its floor is paid, later still when a product choice comes first.
    const auto findTarget = [&home]() -> engine::Transform*
    {
        if (const auto shelves = StoreGoods::Shelves(home.Get()); !shelves.empty())
            return &shelves.front()->GetTransform();
        if (const auto seats = StoreGoods::Seats(home.Get()); !seats.empty())
            return &seats.front()->GetTransform();
        return nullptr;
    };
    engine::Transform* target = findTarget();
    // The target is looked up again after each frame, and the wait ends after MaxBuildWaitSeconds
    // so that a store never built can't hold the routine forever.
    for (float waited = 0; !target && waited < MaxBuildWaitSeconds; target = findTarget())
    {
        co_await engine::NextFrame{};
        waited += engine::Time::DeltaTime();
    }
    gm = home.Get();
    if (!gm || !target) co_return;
    gm->SetGameState(GameState::Guide);
    gm->SetTarget(target, E_CameLook::CenterSetting);
    co_await engine::WaitForSeconds(ShowSeconds);
    gm = home.Get();
    if (!gm) co_return;
    auto* restaurant = dynamic_cast<Restaurant*>(BaseStore::Of(gm));
    Diner* first = restaurant ? restaurant->GetFirstCustomer() : nullptr;
    if (!first)
    {
        // The Guide state set above has to be undone on this path too, or play would not resume.
        gm->SetGameState(GameState::Playing);
        gm->SetBoss();
        co_return;
    }
    RoleRef<Diner> diner(first);
    first->SetWalkPace(GuideSpeed, GuideAngularSpeed, GuideAcceleration);
    GuideTargets::RemoveAllPoints();
    gm->SetTarget(&first->Unit().GetTransform(), E_CameLook::CenterSetting);
    float followed = 0;
    // The follow ends when the diner waits for its order, when it is gone, or when the time limit
    // is reached.
    while (diner && !diner->WaitingForOrder() && followed < MaxFollowSeconds)
    {
        co_await engine::NextFrame{};
        followed += engine::Time::DeltaTime();
    }
    if (Diner* d = diner.Get()) d->ResetWalkPace();
    co_await engine::WaitForSeconds(AfterSeatSeconds);
    gm = home.Get();
    if (!gm) co_return;
    // Play and camera are given back before the diner is checked, so they return even if it has
    // left meanwhile.
    gm->SetGameState(GameState::Playing);
    gm->SetBoss();
    Diner* d = diner.Get();
    if (!d) co_return;
    if (GoodsStorage* storage = d->FindTargetGoodsStorage())
    {
        GuideProgress::Instance().GuideToStore(StoreStorageGuide, storage->GetTransform().GetPosition() +
                                                                      engine::Vector3{0, 2, 0});
        d->StartDeliverGuide();
        AnalyticsEvents::RecordRestaurantGuide(DeliverGuideEvent);
    }
}

} // namespace Quindle
