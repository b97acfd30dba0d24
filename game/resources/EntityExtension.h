// Showing, hiding and attaching entities by the asset id of their template.
#pragma once

#include <memory>
#include <string>

#include "framework/entity/EntityManager.h"
#include "game/resources/EntityData.h"

namespace Quindle
{

class EntityExtension
{
public:
    static Entity* GetGameEntity(framework::EntityManager& entityComponent, int entityId);
    static bool HideEntity(framework::EntityManager& entityComponent, Entity& entity);
    static bool AttachEntity(framework::EntityManager& entityComponent, Entity& entity, int ownerId,
                             const std::string& parentTransformPath = {}, framework::UserData userData = {});

    // Shows entity data->Id() from the template the asset table names for data->TypeId(), with the data as
    // the user data; nothing without data or without an entry.
    static void ShowEntity(framework::EntityManager& entityComponent,
                           framework::EntityManager::LogicFactory logicType, const std::string& entityGroup,
                           int priority, std::shared_ptr<EntityData> data);
    template <typename TLogic>
    static void ShowEntity(framework::EntityManager& entityComponent, const std::string& entityGroup,
                           int priority, std::shared_ptr<EntityData> data)
    {
        ShowEntity(
            entityComponent,
            [](engine::GameObject& go) -> framework::EntityLogic& { return go.GetOrAddComponent<TLogic>(); },
            entityGroup, priority, std::move(data));
    }

    // -1, -2, ...: ids that never meet the positive ids of the tables.
    static int GenerateSerialId(framework::EntityManager& entityComponent);

private:
    static inline int s_SerialId = 0;
};

} // namespace Quindle
