// The asset-id layer over the framework's entity manager.
#include "game/resources/EntityExtension.h"

#include "game/resources/AssetTableRegistry.h"

namespace Quindle
{

// Bridges game entities and the framework's entity manager: showing looks up the data's type id in
// the asset table for a template path, while hiding and attaching pass on the entity's own id. An
// entity whose logic is not an Entity comes back as null.
Entity* EntityExtension::GetGameEntity(framework::EntityManager& entityComponent, int entityId)
{
    return dynamic_cast<Entity*>(entityComponent.GetEntity(entityId));
}

bool EntityExtension::HideEntity(framework::EntityManager& entityComponent, Entity& entity)
{
    return entityComponent.HideEntity(entity.Id());
}

bool EntityExtension::AttachEntity(framework::EntityManager& entityComponent, Entity& entity, int ownerId,
                                   const std::string& parentTransformPath, framework::UserData userData)
{
    return entityComponent.AttachEntity(entity.Id(), ownerId, parentTransformPath, std::move(userData));
}

void EntityExtension::ShowEntity(framework::EntityManager& entityComponent,
                                 framework::EntityManager::LogicFactory logicType,
                                 const std::string& entityGroup, int priority,
                                 std::shared_ptr<EntityData> data)
{
    if (!data) return;
    auto info = AssetTableRegistry::AssetInfoByAssetID(data->TypeId());
    if (!info) return;
    // Read before the call below: argument evaluation order is unspecified, so data could already
    // be moved from when its id is read there.
    const int id = data->Id();
    entityComponent.ShowEntity(id, std::move(logicType), info->ProjectPath(), entityGroup, priority,
                               framework::UserData(std::move(data)));
}

int EntityExtension::GenerateSerialId(framework::EntityManager&)
{
    // One counter serves every manager; the argument is not used.
    return --s_SerialId;
}

} // namespace Quindle
