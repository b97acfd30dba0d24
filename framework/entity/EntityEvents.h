// Events of the entity manager: an entity shown, a show that failed, an entity hidden.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "framework/core/UserData.h"
#include "framework/entity/EntityLogic.h"
#include "framework/event/GameEventArgs.h"

namespace framework
{

// Tells listeners how a request to show or hide an entity ended, matched by entity id.
// EntityManager fills a pooled object and passes it to the EventManager, so Clear has to reset
// every field before the object serves again.
struct ShowEntitySuccessEventArgs : GameEventArgsOf<ShowEntitySuccessEventArgs>
{
    int entityId = 0;
    engine::Ref<EntityLogic> entity; // empty if the entity went away before delivery
    // The duration reported by the asset load; 0 when the instance came from the pool.
    float duration = 0;
    UserData userData;
    void Clear() override
    {
        entityId = 0;
        entity.Reset();
        duration = 0;
        userData.reset();
    }
};

// Carries names instead of an entity, since a failed show leaves none.
struct ShowEntityFailureEventArgs : GameEventArgsOf<ShowEntityFailureEventArgs>
{
    int entityId = 0;
    std::string entityAssetName;
    std::string entityGroupName;
    std::string errorMessage;
    UserData userData;
    void Clear() override
    {
        entityId = 0;
        entityAssetName.clear();
        entityGroupName.clear();
        errorMessage.clear();
        userData.reset();
    }
};

// The names are copies, because the manager has dropped its record by the time this is fired.
struct HideEntityCompleteEventArgs : GameEventArgsOf<HideEntityCompleteEventArgs>
{
    int entityId = 0;
    std::string entityAssetName;
    std::string entityGroupName;
    UserData userData;
    void Clear() override
    {
        entityId = 0;
        entityAssetName.clear();
        entityGroupName.clear();
        userData.reset();
    }
};

} // namespace framework
