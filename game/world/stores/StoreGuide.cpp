// The store's opening moment.
#include "game/world/stores/StoreGuide.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/time/Time.h"
#include "game/core/GuideProgress.h"
#include "game/core/GuideTargets.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/agents/StoreNPC.h"
#include "game/world/agents/restaurantcustomer/RestaurantCustomer.h"
#include "game/world/kernel/World.h"
#include "game/world/lines/GoodsStorage.h"
#include "game/world/stores/Restaurant.h"
#include "game/world/stores/StoreGoods.h"
#include "game/world/stores/StoreSeat.h"
#include "game/world/stores/StoreShelf.h"

namespace Quindle
{

void StoreGuide::Start(World& world)
{
    if (s_running) return;
    world.StartRoutine(Run(engine::Ref<World>(&world)));
}

engine::Routine StoreGuide::Run(engine::Ref<World> home)
{
    s_running = true;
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
    RestaurantCustomer* first = restaurant ? restaurant->GetFirstCustomer() : nullptr;
    if (!first)
    {
        gm->SetGameState(GameState::Playing);
        gm->SetBoss();
        co_return;
    }
    engine::Ref<RestaurantCustomer> diner(first);
    if (engine::NavMeshAgent* agent = first->navMeshAgent.Get())
    {
        agent->speed = GuideSpeed;
        agent->angularSpeed = GuideAngularSpeed;
        agent->acceleration = GuideAcceleration;
    }
    GuideTargets::RemoveAllPoints();
    gm->SetTarget(&first->GetTransform(), E_CameLook::CenterSetting);
    float followed = 0;
    while (diner && diner->CustomerCurrentState() != RestaurantCustomerState::RestaurantCustomerWaitOrder &&
           followed < MaxFollowSeconds)
    {
        co_await engine::NextFrame{};
        followed += engine::Time::DeltaTime();
    }
    if (RestaurantCustomer* d = diner.Get())
        if (engine::NavMeshAgent* agent = d->navMeshAgent.Get())
        {
            agent->speed = StoreNPC::BaseSpeed;
            agent->angularSpeed = StoreNPC::BaseAngularSpeed;
            agent->acceleration = StoreNPC::BaseAcceleration;
        }
    co_await engine::WaitForSeconds(AfterSeatSeconds);
    gm = home.Get();
    if (!gm) co_return;
    gm->SetGameState(GameState::Playing);
    gm->SetBoss();
    RestaurantCustomer* d = diner.Get();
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
