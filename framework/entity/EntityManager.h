// Entities: instances of templates shown by id in named groups, pooled when hidden, attachable.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/core/UserData.h"
#include "framework/entity/EntityLogic.h"
#include "framework/objectpool/InstancePoolOptions.h"
#include "framework/objectpool/ObjectPoolBase.h"
#include "framework/resource/ResourceTypes.h"

namespace framework
{

class EventManager;
class IResourceManager;
class ObjectPoolManager;
class EntityInstanceObject;
template <typename T> class ObjectPool;

using EntityGroupOptions = InstancePoolOptions;

// Showing an entity takes an unused instance of its template from the group's pool, or loads the
// template through the resource manager and makes a new one; hiding it returns the instance to the
// pool (inactive, under the group's object). Outcomes are fired on the event pool as
// ShowEntitySuccess/Failure and HideEntityComplete event args.
class EntityManager
{
public:
    // Adds (or finds) the logic component of the shown type on the instance's object.
    using LogicFactory = std::function<EntityLogic&(engine::GameObject& instance)>;

    EntityManager(EventManager& eventManager, ObjectPoolManager& objectPoolManager);
    ~EntityManager();
    EntityManager(const EntityManager&) = delete;
    EntityManager& operator=(const EntityManager&) = delete;

    void SetResourceManager(IResourceManager* resourceManager) { m_resourceManager = resourceManager; }

    // False for an empty or taken name, or without a running engine to hold the group's object.
    bool AddEntityGroup(const std::string& groupName, EntityGroupOptions options = {});
    bool HasEntityGroup(const std::string& groupName) const { return m_groups.count(groupName) != 0; }
    int EntityGroupCount() const { return static_cast<int>(m_groups.size()); }
    std::vector<std::string> GetAllEntityGroupNames() const;
    // Ids of the entities shown in the group; empty for an unknown group.
    std::vector<int> GetEntityIdsInGroup(const std::string& groupName) const;
    // The group's pool of instances (for its capacity, expiry and counts); null for an unknown group.
    ObjectPoolBase* GetEntityGroupPool(const std::string& groupName) const;

    template <typename TLogic>
    void ShowEntity(int entityId, const std::string& entityAssetName, const std::string& entityGroupName,
                    int priority = 0, UserData userData = {})
    {
        ShowEntity(
            entityId, [](engine::GameObject& go) -> EntityLogic& { return go.GetOrAddComponent<TLogic>(); },
            entityAssetName, entityGroupName, priority, std::move(userData));
    }
    void ShowEntity(int entityId, LogicFactory logic, const std::string& entityAssetName,
                    const std::string& entityGroupName, int priority = 0, UserData userData = {});
    // Hides a shown entity (and, first, the entities attached to it) or cancels a loading one.
    bool HideEntity(int entityId, UserData userData = {});
    void HideAllLoadedEntities(UserData userData = {});
    void HideAllLoadingEntities();

    bool HasEntity(int entityId) const { return m_entities.count(entityId) != 0; }
    bool IsLoadingEntity(int entityId) const { return m_loading.count(entityId) != 0; }
    // The logic of a shown entity; null when it is not shown (or its object was destroyed elsewhere).
    EntityLogic* GetEntity(int entityId) const;
    std::vector<EntityLogic*> GetEntities(const std::string& entityAssetName) const;
    std::vector<EntityLogic*> GetAllLoadedEntities() const;
    std::vector<int> GetAllLoadingEntityIds() const;
    int EntityCount() const { return static_cast<int>(m_entities.size()); }

    // Attaches a shown child to a shown parent, under the parent's object or the child at
    // `parentTransformPath` ("Hand/Slot"); a child attached elsewhere is detached first.
    bool AttachEntity(int childEntityId, int parentEntityId, const std::string& parentTransformPath = {},
                      UserData userData = {});
    bool DetachEntity(int childEntityId, UserData userData = {});
    void DetachChildEntities(int parentEntityId, UserData userData = {});
    EntityLogic* GetParentEntity(int childEntityId) const;
    std::vector<EntityLogic*> GetChildEntities(int parentEntityId) const;

    // OnUpdate of every shown entity.
    void Update(float elapsedSeconds, float realElapsedSeconds);
    // Hides everything (with isShutdown), drops the groups, their pools and objects.
    void Shutdown();

private:
    struct Group
    {
        std::string name;
        engine::Ref<engine::GameObject> root;
        ObjectPool<EntityInstanceObject>* pool = nullptr;
        std::vector<int> entityIds; // in show order
    };
    struct Info
    {
        int id = 0;
        std::string assetName;
        std::string groupName;
        engine::Ref<EntityLogic> logic;
        engine::Ref<engine::GameObject> instance;
        const void* poolTarget =
            nullptr; // the instance's identity in the pool, valid even once it is destroyed
        int parentId = 0;
        bool hasParent = false;
        std::vector<int> children;
    };
    struct Loading
    {
        int serialId = 0;
        int entityId = 0;
        std::string groupName;
        LogicFactory logic;
        UserData userData;
    };

    void OnLoadSuccess(const std::string& assetName, const Asset& asset, float duration,
                       const Loading& loading);
    void OnLoadFailure(const std::string& assetName, const std::string& error, const Loading& loading);
    void Show(int entityId, const std::string& assetName, Group& group, engine::GameObject& instance,
              bool isNew, const LogicFactory& logic, float duration, const UserData& userData);
    void Hide(int entityId, bool isShutdown, const UserData& userData);
    void FireFailure(int entityId, const std::string& assetName, const std::string& groupName,
                     const std::string& error, UserData userData);
    EntityLogic* LogicOf(const Info& info) const;
    engine::GameObject* InstanceRoot();

    EventManager& m_eventManager;
    ObjectPoolManager& m_objectPoolManager;
    IResourceManager* m_resourceManager = nullptr;
    std::map<std::string, Group> m_groups;
    std::map<int, Info> m_entities;
    std::map<int, int> m_loading;  // entity id -> serial id
    std::set<int> m_releaseOnLoad; // serial ids of loads whose entity was hidden meanwhile
    int m_serial = 0;
    engine::Ref<engine::GameObject> m_instanceRoot;
    std::shared_ptr<EntityManager*> m_self;
    std::shared_ptr<const LoadAssetCallbacks> m_loadCallbacks;
};

} // namespace framework
