// Showing, hiding, attaching and pooling of entities.
#include "framework/entity/EntityManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/entity/EntityEvents.h"
#include "framework/entity/EntityInstanceObject.h"
#include "framework/event/EventManager.h"
#include "framework/objectpool/ObjectPoolManager.h"
#include "framework/resource/IResourceManager.h"
#include "framework/resource/ManagerLoadCallbacks.h"

namespace framework
{

// Shows entities by id, reusing pooled instances where it can. ShowEntity takes an instance from
// the group's pool or loads the template; both ways meet in Show, which records the entity, runs
// its callbacks and fires the success event. Hide undoes this and returns the instance to the
// pool. An id is in m_loading while its asset loads and in m_entities while shown, and
// m_releaseOnLoad holds the serials of cancelled loads. Entity callbacks can call back into the
// manager, so tables are updated before they run and loops work on copies.
EntityManager::EntityManager(EventManager& eventManager, ObjectPoolManager& objectPoolManager)
    : m_eventManager(eventManager), m_objectPoolManager(objectPoolManager),
      m_self(std::make_shared<EntityManager*>(this))
{
    m_loadCallbacks = MakeManagerLoadCallbacks(m_self, "entity", &EntityManager::OnLoadSuccess,
                                               &EntityManager::OnLoadFailure);
}

// Harmless after an explicit Shutdown, which leaves the tables empty.
EntityManager::~EntityManager()
{
    Shutdown();
}

// Made on first use and kept across scene loads, since the group roots and their instances hang
// under it. If the object was destroyed, the reference reads as null and a new one is made. Null
// without a running engine.
engine::GameObject* EntityManager::InstanceRoot()
{
    if (engine::GameObject* root = m_instanceRoot.Get()) return root;
    if (!engine::Engine::Current()) return nullptr;
    engine::GameObject* root = engine::GameObject::Create("Entity Instances");
    engine::DontDestroyOnLoad(root);
    m_instanceRoot = root;
    return root;
}

// False for an empty or already used name, without a running engine, or when the pool can't be
// made.
bool EntityManager::AddEntityGroup(const std::string& groupName, EntityGroupOptions options)
{
    if (groupName.empty() || HasEntityGroup(groupName)) return false;
    engine::GameObject* root = InstanceRoot();
    if (!root)
    {
        engine::Log::Error("Entity group '" + groupName + "' needs a running engine.");
        return false;
    }
    auto* instances = m_objectPoolManager.CreateSingleSpawnObjectPool<EntityInstanceObject>(
        "Entity Instance Pool (" + groupName + ")", options.ToObjectPoolOptions());
    // The pool is made before the group's root object, so a failure here leaves nothing to undo.
    if (!instances) return false;
    Group group;
    group.name = groupName;
    group.root = engine::GameObject::Create("Entity Group - " + groupName, &root->GetTransform());
    group.pool = instances;
    m_groups.emplace(groupName, std::move(group));
    return true;
}

std::vector<std::string> EntityManager::GetAllEntityGroupNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, g] : m_groups)
        names.push_back(name);
    return names;
}

// Returns a copy, empty for an unknown group, so the caller may hide entities while walking it.
std::vector<int> EntityManager::GetEntityIdsInGroup(const std::string& groupName) const
{
    auto it = m_groups.find(groupName);
    return it == m_groups.end() ? std::vector<int>{} : it->second.entityIds;
}

ObjectPoolBase* EntityManager::GetEntityGroupPool(const std::string& groupName) const
{
    auto it = m_groups.find(groupName);
    return it == m_groups.end() ? nullptr : it->second.pool;
}

void EntityManager::FireFailure(int entityId, const std::string& assetName, const std::string& groupName,
                                const std::string& error, UserData userData)
{
    engine::Log::Warning(error);
    auto e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
    e->entityId = entityId;
    e->entityAssetName = assetName;
    e->entityGroupName = groupName;
    e->errorMessage = error;
    e->userData = std::move(userData);
    m_eventManager.Fire(this, std::move(e));
}

// Returns nothing: success and failure are both reported by event. With a pooled instance the
// entity is shown before this returns; otherwise it is shown when the load completes.
void EntityManager::ShowEntity(int entityId, LogicFactory logic, const std::string& entityAssetName,
                               const std::string& entityGroupName, int priority, UserData userData)
{
    std::string problem;
    auto group = m_groups.find(entityGroupName);
    // The first problem found is the one reported. An id that is still loading counts as taken,
    // just like a shown one. Past these checks the group iterator is valid.
    if (!m_resourceManager)
        problem = "You must set resource manager first.";
    else if (!logic)
        problem = "Entity logic is invalid.";
    else if (entityAssetName.empty())
        problem = "Entity asset name is invalid.";
    else if (HasEntity(entityId) || IsLoadingEntity(entityId))
        problem = "Entity id '" + std::to_string(entityId) + "' is already exist.";
    else if (group == m_groups.end())
        problem = "Entity group '" + entityGroupName + "' is not exist.";
    if (!problem.empty())
    {
        FireFailure(entityId, entityAssetName, entityGroupName, problem, std::move(userData));
        return;
    }

    if (EntityInstanceObject* pooled = group->second.pool->Spawn(entityAssetName))
    {
        if (engine::GameObject* go = pooled->Instance())
        {
            // An instance from the pool was set up earlier, so it is passed as not new, which
            // skips OnInit, and with a load duration of 0.
            Show(entityId, entityAssetName, group->second, *go, false, logic, 0.0f, userData);
            return;
        }
        // Its object was destroyed elsewhere: forget the entry and make a new one.
        group->second.pool->Unspawn(*pooled);
        group->second.pool->ReleaseObject(pooled->Target());
    }

    auto loading = std::make_shared<Loading>();
    // The serial tells apart loads for the same entity id. Show id 7 (serial 1), hide it, show it
    // again (serial 2): serial 1 sits in m_releaseOnLoad, so the first load is discarded when it
    // finishes and the second one shows the entity.
    loading->serialId = ++m_serial;
    loading->entityId = entityId;
    loading->groupName = entityGroupName;
    loading->logic = std::move(logic);
    loading->userData = std::move(userData);
    // Recorded before LoadAsset, so that a load completing within that call finds its entry.
    m_loading[entityId] = loading->serialId;
    m_resourceManager->LoadAsset(entityAssetName, AssetType::Template, priority, m_loadCallbacks,
                                 UserData(loading));
}

void EntityManager::OnLoadSuccess(const std::string& assetName, const Asset& asset, float duration,
                                  const Loading& loading)
{
    // The show was cancelled while loading, so the asset is given back and no event is fired.
    // m_loading stays untouched, because the id may already belong to a newer load.
    if (m_releaseOnLoad.erase(loading.serialId))
    {
        if (m_resourceManager && asset) m_resourceManager->UnloadAsset(asset);
        return;
    }
    m_loading.erase(loading.entityId);
    auto group = m_groups.find(loading.groupName);
    auto tmpl = asset.Template();
    std::string problem;
    // Checked again, because the group was last looked up when the load was requested.
    if (group == m_groups.end())
        problem = "Entity group '" + loading.groupName + "' is not exist.";
    else if (!tmpl)
        problem = "Entity asset '" + assetName + "' is not a template.";
    engine::GameObject* instance = nullptr;
    if (problem.empty())
    {
        engine::GameObject* root = group->second.root.Get();
        instance = engine::Instantiate(tmpl, root ? &root->GetTransform() : nullptr);
        if (!instance) problem = "Can not instantiate entity asset '" + assetName + "'.";
    }
    if (!problem.empty())
    {
        // No pool entry holds the asset yet, so it has to be unloaded here.
        if (m_resourceManager && asset) m_resourceManager->UnloadAsset(asset);
        FireFailure(loading.entityId, assetName, loading.groupName, problem, loading.userData);
        return;
    }
    // Registered before Show, so that the pool already knows the instance if a callback hides the
    // entity. From here on the pool entry holds the asset, and its Release unloads it.
    group->second.pool->Register(EntityInstanceObject::Create(assetName, asset, *instance, m_resourceManager),
                                 true);
    Show(loading.entityId, assetName, group->second, *instance, true, loading.logic, duration,
         loading.userData);
}

void EntityManager::OnLoadFailure(const std::string& assetName, const std::string& error,
                                  const Loading& loading)
{
    // A cancelled show ends silently, even when its load fails.
    if (m_releaseOnLoad.erase(loading.serialId)) return;
    m_loading.erase(loading.entityId);
    FireFailure(loading.entityId, assetName, loading.groupName, error, loading.userData);
}

// Shared end of both ways to show an entity. The factory supplies the logic component for the
// instance, and its identity is set before any callback, so OnInit and OnShow can read it.
void EntityManager::Show(int entityId, const std::string& assetName, Group& group,
                         engine::GameObject& instance, bool isNew, const LogicFactory& logic, float duration,
                         const UserData& userData)
{
    EntityLogic& entity = logic(instance);
    entity.m_id = entityId;
    entity.m_assetName = assetName;
    entity.m_groupName = group.name;
    if (engine::GameObject* root = group.root.Get()) entity.m_groupRoot = &root->GetTransform();

    Info info;
    info.id = entityId;
    info.assetName = assetName;
    info.groupName = group.name;
    info.logic = &entity;
    info.instance = &instance;
    // Kept beside the instance reference, which turns empty when the object is destroyed; the pool
    // still needs this key to find its entry.
    info.poolTarget = &instance;
    // Recorded before the callbacks, so that GetEntity finds the entity from within OnInit and
    // OnShow.
    m_entities[entityId] = std::move(info);
    group.entityIds.push_back(entityId);

    if (isNew) entity.OnInit(userData);
    // Set after OnInit and before OnShow, so Available is still false while a new instance
    // initializes.
    entity.m_available = true;
    entity.OnShow(userData);

    auto e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
    e->entityId = entityId;
    e->entity = &entity;
    e->duration = duration;
    e->userData = userData;
    m_eventManager.Fire(this, std::move(e));
}

EntityLogic* EntityManager::LogicOf(const Info& info) const
{
    return info.logic.Get();
}

// Null for an unknown id, and also for an entity whose object was destroyed before Update noticed.
EntityLogic* EntityManager::GetEntity(int entityId) const
{
    auto it = m_entities.find(entityId);
    return it == m_entities.end() ? nullptr : LogicOf(it->second);
}

std::vector<EntityLogic*> EntityManager::GetEntities(const std::string& entityAssetName) const
{
    std::vector<EntityLogic*> out;
    for (const auto& [id, info] : m_entities)
        if (info.assetName == entityAssetName)
            if (EntityLogic* l = LogicOf(info)) out.push_back(l);
    return out;
}

std::vector<EntityLogic*> EntityManager::GetAllLoadedEntities() const
{
    std::vector<EntityLogic*> out;
    for (const auto& [id, info] : m_entities)
        if (EntityLogic* l = LogicOf(info)) out.push_back(l);
    return out;
}

std::vector<int> EntityManager::GetAllLoadingEntityIds() const
{
    std::vector<int> ids;
    for (const auto& [id, serial] : m_loading)
        ids.push_back(id);
    return ids;
}

// Cancels a show that is still loading, or hides a shown entity. A cancel frees the id at once,
// drops the user data and fires no event; the load itself runs on and is discarded when it ends.
// False, with a warning, when the id is neither loading nor shown.
bool EntityManager::HideEntity(int entityId, UserData userData)
{
    if (auto loading = m_loading.find(entityId); loading != m_loading.end())
    {
        m_releaseOnLoad.insert(loading->second);
        m_loading.erase(loading);
        return true;
    }
    if (!HasEntity(entityId))
    {
        engine::Log::Warning("Can not find entity '" + std::to_string(entityId) + "' to hide.");
        return false;
    }
    Hide(entityId, false, userData);
    return true;
}

// Hides the children depth first, then takes the entity out of the tables, runs OnHide, returns
// the instance to the pool and fires the event. Does nothing for an id that is not shown.
void EntityManager::Hide(int entityId, bool isShutdown, const UserData& userData)
{
    auto it = m_entities.find(entityId);
    if (it == m_entities.end()) return;
    // Children go first, while they are still attached.
    const std::vector<int> children = it->second.children;
    for (int child : children)
        Hide(child, isShutdown, userData);
    if (it = m_entities.find(entityId); it == m_entities.end()) return; // a child's hide hid this one

    if (it->second.hasParent) DetachEntity(entityId, userData);
    // Copied out because the record is erased before OnHide runs; from within that callback the
    // entity already counts as gone.
    const Info info = it->second;
    m_entities.erase(it);

    auto group = m_groups.find(info.groupName);
    if (group != m_groups.end()) std::erase(group->second.entityIds, entityId);

    engine::GameObject* instance = info.instance.Get();
    if (EntityLogic* logic = info.logic.Get())
    {
        logic->m_available = false;
        logic->OnHide(isShutdown, userData);
    }
    // Done whatever an override of OnDetachFrom did, so that a pooled instance doesn't stay under
    // a former parent.
    if (instance && group != m_groups.end())
        if (engine::GameObject* root = group->second.root.Get())
            instance->GetTransform().SetParent(&root->GetTransform(), false);
    if (group != m_groups.end())
    {
        // From here the instance can serve the next ShowEntity for the same asset name in this
        // group.
        group->second.pool->Unspawn(info.poolTarget);
        // An instance whose object was destroyed elsewhere cannot be shown again.
        if (!instance) group->second.pool->ReleaseObject(info.poolTarget);
    }

    auto e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
    e->entityId = entityId;
    e->entityAssetName = info.assetName;
    e->entityGroupName = info.groupName;
    e->userData = userData;
    m_eventManager.Fire(this, std::move(e));
}

void EntityManager::HideAllLoadedEntities(UserData userData)
{
    // Starts from the front again each time, because one Hide may remove a whole branch of
    // children. Entities shown by a callback during the loop are hidden too; those still loading
    // are not touched.
    while (!m_entities.empty())
        Hide(m_entities.begin()->first, false, userData);
}

void EntityManager::HideAllLoadingEntities()
{
    // The serials have to be noted before the table is cleared, or the finished loads would no
    // longer be recognised as cancelled.
    for (const auto& [id, serial] : m_loading)
        m_releaseOnLoad.insert(serial);
    m_loading.clear();
}

// Puts one shown entity under another, at the parent's own transform or at a child of it found by
// path. The checks come before any change, so a refused call leaves an existing attachment as it
// was.
bool EntityManager::AttachEntity(int childEntityId, int parentEntityId,
                                 const std::string& parentTransformPath, UserData userData)
{
    auto child = m_entities.find(childEntityId);
    auto parent = m_entities.find(parentEntityId);
    std::string problem;
    if (childEntityId == parentEntityId)
        problem = "can not attach to itself";
    else if (child == m_entities.end() || !LogicOf(child->second))
        problem = "child is not shown";
    else if (parent == m_entities.end() || !LogicOf(parent->second))
        problem = "parent is not shown";
    engine::Transform* parentTransform = nullptr;
    if (problem.empty())
    {
        // Refuse a loop: the parent may not be a descendant of the child.
        for (int up = parentEntityId;;)
        {
            // Climbs from the new parent to the top of its chain. With 1 under 2 and 2 under 3,
            // attaching 3 to 1 goes 1, 2, 3, meets the child and is refused; such a loop would
            // keep Hide recursing without end.
            auto p = m_entities.find(up);
            if (p == m_entities.end() || !p->second.hasParent) break;
            up = p->second.parentId;
            if (up == childEntityId)
            {
                problem = "the parent is attached under the child";
                break;
            }
        }
    }
    if (problem.empty())
    {
        engine::Transform& root = LogicOf(parent->second)->GetTransform();
        parentTransform = parentTransformPath.empty() ? &root : root.Find(parentTransformPath);
        if (!parentTransform) problem = "parent has no child at '" + parentTransformPath + "'";
    }
    if (!problem.empty())
    {
        engine::Log::Error("Can not attach entity '" + std::to_string(childEntityId) + "' to entity '" +
                           std::to_string(parentEntityId) + "': " + problem + ".");
        return false;
    }
    // An entity has one parent at most, so the old link is undone first, with its detach
    // callbacks.
    if (child->second.hasParent) DetachEntity(childEntityId, userData);
    child = m_entities.find(childEntityId);
    parent = m_entities.find(parentEntityId);
    // Both sides of the link are set before the callbacks, so GetParentEntity and GetChildEntities
    // already give the new state there.
    child->second.hasParent = true;
    child->second.parentId = parentEntityId;
    parent->second.children.push_back(childEntityId);
    EntityLogic& childLogic = *LogicOf(child->second);
    EntityLogic& parentLogic = *LogicOf(parent->second);
    childLogic.OnAttachTo(parentLogic, *parentTransform, userData);
    parentLogic.OnAttached(childLogic, *parentTransform, userData);
    return true;
}

// False when the entity is unknown or has no parent. The link is cleared on both sides first; the
// callbacks then run only if both logics still exist, so a destroyed object can't keep a link
// alive.
bool EntityManager::DetachEntity(int childEntityId, UserData userData)
{
    auto child = m_entities.find(childEntityId);
    if (child == m_entities.end() || !child->second.hasParent) return false;
    const int parentId = child->second.parentId;
    child->second.hasParent = false;
    child->second.parentId = 0;
    auto parent = m_entities.find(parentId);
    if (parent != m_entities.end()) std::erase(parent->second.children, childEntityId);
    EntityLogic* childLogic = LogicOf(child->second);
    EntityLogic* parentLogic = parent != m_entities.end() ? LogicOf(parent->second) : nullptr;
    if (childLogic && parentLogic)
    {
        childLogic->OnDetachFrom(*parentLogic, userData);
        parentLogic->OnDetached(*childLogic, userData);
    }
    return true;
}

void EntityManager::DetachChildEntities(int parentEntityId, UserData userData)
{
    auto parent = m_entities.find(parentEntityId);
    if (parent == m_entities.end()) return;
    // A copy, because DetachEntity erases from the parent's own list.
    const std::vector<int> children = parent->second.children;
    for (int child : children)
        DetachEntity(child, userData);
}

EntityLogic* EntityManager::GetParentEntity(int childEntityId) const
{
    auto child = m_entities.find(childEntityId);
    if (child == m_entities.end() || !child->second.hasParent) return nullptr;
    return GetEntity(child->second.parentId);
}

std::vector<EntityLogic*> EntityManager::GetChildEntities(int parentEntityId) const
{
    std::vector<EntityLogic*> out;
    auto parent = m_entities.find(parentEntityId);
    if (parent == m_entities.end()) return out;
    for (int id : parent->second.children)
        if (EntityLogic* l = GetEntity(id)) out.push_back(l);
    return out;
}

// Works on a list of ids taken at the start, since OnUpdate may show or hide entities and change
// the table. An entity whose id is not in that list gets its first update in the next call.
void EntityManager::Update(float elapsedSeconds, float realElapsedSeconds)
{
    std::vector<int> ids;
    ids.reserve(m_entities.size());
    for (const auto& [id, info] : m_entities)
        ids.push_back(id);
    for (int id : ids)
    {
        auto it = m_entities.find(id); // an update may hide others
        if (it == m_entities.end()) continue;
        EntityLogic* logic = LogicOf(it->second);
        if (!logic)
        {
            // Its object was destroyed elsewhere; the entity is gone.
            engine::Log::Warning("Entity '" + std::to_string(id) + "' lost its object; it is hidden.");
            Hide(id, false, {});
            continue;
        }
        logic->OnUpdate(elapsedSeconds, realElapsedSeconds);
    }
}

void EntityManager::Shutdown()
{
    // Has to come first: the hide callbacks below run while the manager is being taken down.
    m_self.reset(); // loads that finish later are dropped
    // Runs while the groups still exist, because Hide returns each instance to its group's pool.
    // The callbacks get isShutdown as true.
    while (!m_entities.empty())
        Hide(m_entities.begin()->first, true, {});
    // Shows that were still loading end here without an event.
    m_loading.clear();
    m_releaseOnLoad.clear();
    for (auto& [name, group] : m_groups)
    {
        // The pool goes before the root object under which its instances hang.
        m_objectPoolManager.DestroyObjectPool(group.pool);
        if (engine::GameObject* root = group.root.Get()) engine::Destroy(root);
    }
    m_groups.clear();
    if (engine::GameObject* root = m_instanceRoot.Get()) engine::Destroy(root);
    m_instanceRoot.Reset();
}

} // namespace framework
