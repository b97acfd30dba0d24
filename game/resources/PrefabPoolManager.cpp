// Making pools live, handing out and taking back instances by asset id, and purging per-level pools.
#include "game/resources/PrefabPoolManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/resources/WorldLevel.h"

namespace Quindle
{

// Holds the pools in two forms: parallel lists (PoolKeys, PoolValues, PoolInfo) matched by index,
// and the Pools map of those that are live. InitConfigured carries an entry from the lists into
// the map, whether asked by Init for resident pools, by InitForLevel for a level's list, or by
// Spawn on first demand. Spawn and Despawn then find the live pool by asset id and leave the
// instance work to it.
void PrefabPoolManager::Awake()
{
    s_Instance = engine::Ref<PrefabPoolManager>(this);
}

void PrefabPoolManager::OnDestroy()
{
    if (s_Instance.Get() == this) s_Instance.Reset();
}

engine::Transform& PrefabPoolManager::TemplateHolder()
{
    // Made when first asked for and switched off before it is handed out, so anything parented to
    // it starts under an inactive object.
    if (!m_TemplateHolder)
    {
        engine::GameObject* holder = engine::GameObject::Create("[Templates]", &GetTransform());
        holder->SetActive(false);
        m_TemplateHolder = holder;
    }
    return m_TemplateHolder->GetTransform();
}

void PrefabPoolManager::AddConfiguredPool(int assetId, const std::string& name, int count, bool resident)
{
    auto pool = std::make_shared<PrefabPool>();
    pool->AssetId = assetId;
    pool->Count = count;
    pool->Resident = resident;
    PoolValues.push_back(std::move(pool));
    PoolKeys.push_back(assetId);
    PoolInfo.push_back(name);
}

bool PrefabPoolManager::InitConfigured(std::size_t index, bool makeOnFirstUse)
{
    const int id = PoolKeys[index];
    // Stored before the pool is initialised because the error message below reads it. PoolInfo may
    // be shorter than PoolKeys; the name is then empty.
    PoolInfoDictionary[id] = index < PoolInfo.size() ? PoolInfo[index] : std::string();
    const std::shared_ptr<PrefabPool>& pool = PoolValues[index];
    if (!pool->Initialize(&GetTransform(), *this, false, makeOnFirstUse))
    {
        engine::Log::Error("Pool of asset " + std::to_string(id) + " ('" + PoolInfoDictionary[id] +
                           "') could not be made: its template did not load");
        return false;
    }
    // Only a pool that initialised gets here, so after a failure IsInPool stays false and the next
    // Spawn tries again.
    Pools[id] = pool;
    return true;
}

void PrefabPoolManager::Init()
{
    for (std::size_t i = 0; i < PoolValues.size() && i < PoolKeys.size(); ++i)
        if (PoolValues[i]->Resident && !Pools.count(PoolKeys[i])) InitConfigured(i);
}

void PrefabPoolManager::InitForLevel()
{
    InitForLevel(WorldLevel::Current());
}

void PrefabPoolManager::InitForLevel(int worldLevel)
{
    // World levels count from 1 and the lists from 0: level 1 reads prefabConfigs[0], while level
    // 0 gives -1 and is refused.
    const int index = worldLevel - 1;
    if (index < 0 || index >= static_cast<int>(levelPrefabConfig.prefabConfigs.size()))
    {
        engine::Log::Error("No pool list for world level " + std::to_string(worldLevel) + " (" +
                           std::to_string(levelPrefabConfig.prefabConfigs.size()) + " levels configured)");
        return;
    }
    for (int id : levelPrefabConfig.prefabConfigs[static_cast<std::size_t>(index)].assestIds)
    {
        const auto it = std::find(PoolKeys.begin(), PoolKeys.end(), id);
        if (it == PoolKeys.end()) continue;
        InitConfigured(static_cast<std::size_t>(it - PoolKeys.begin()), true);
    }
}

PoolPrefabBase* PrefabPoolManager::Spawn(int assetId, const std::function<void(PoolPrefabBase&)>& prepare)
{
    auto live = Pools.find(assetId);
    if (live == Pools.end())
    {
        const auto it = std::find(PoolKeys.begin(), PoolKeys.end(), assetId);
        if (it == PoolKeys.end() || static_cast<std::size_t>(it - PoolKeys.begin()) >= PoolValues.size())
        {
            engine::Log::Error("No pool is configured for asset " + std::to_string(assetId));
            return nullptr;
        }
        // Uses the default makeOnFirstUse of false, so a pool made live by a Spawn builds all its
        // instances at once.
        if (!InitConfigured(static_cast<std::size_t>(it - PoolKeys.begin()))) return nullptr;
        live = Pools.find(assetId);
    }
    // Keep the pool alive through the call: an instance's spawn may purge pools.
    std::shared_ptr<PrefabPool> pool = live->second;
    return pool->New(*this, prepare);
}

PoolPrefabBase* PrefabPoolManager::Peek(int assetId)
{
    const auto it = Pools.find(assetId);
    return it == Pools.end() ? nullptr : it->second->Peek(*this);
}

void PrefabPoolManager::Despawn(PoolPrefabBase& inst)
{
    const auto it = Pools.find(inst.AssetId);
    if (it == Pools.end()) return;
    std::shared_ptr<PrefabPool> pool = it->second;
    pool->Delete(inst, *this, &GetTransform());
}

bool PrefabPoolManager::CreatePool(PoolPrefabBase& ppb, int poolSize, bool keepAsPrefabSource)
{
    bool replaced = false;
    // Draws ids upward from INT_MIN until one is not live. The first clash in a run gives
    // -2147483647, since the index is raised before use. The new id is written into the caller's
    // object.
    while (Pools.count(ppb.AssetId))
    {
        ++HashKeyIndex;
        ppb.AssetId = HashKeyIndex;
        replaced = true;
    }
    auto pool = std::make_shared<PrefabPool>();
    if (pool->Initialize(&ppb, poolSize, &GetTransform(), *this, keepAsPrefabSource))
    {
        Pools[ppb.AssetId] = pool;
        PoolKeys.push_back(ppb.AssetId);
        PoolValues.push_back(pool);
        PoolInfo.push_back(ppb.GetGameObject().GetName());
    }
    return replaced;
}

int PrefabPoolManager::GetTotalCount() const
{
    int total = 0;
    // Instances put off by makeOnFirstUse count too: a pool of 10 with one made still adds 10.
    for (const auto& pool : PoolValues)
        total += pool->TotalCount();
    return total;
}

void PrefabPoolManager::Purge()
{
    for (const auto& pool : PoolValues)
        pool->Purge();
}

void PrefabPoolManager::PurgeNotResident()
{
    // The ids are gathered first because erasing from the map inside the loop would invalidate its
    // iterator. The configured lists are untouched, so a later Spawn can make the pool live again.
    std::vector<int> purged;
    for (const auto& [id, pool] : Pools)
        if (!pool->Resident)
        {
            pool->Purge();
            purged.push_back(id);
        }
    for (int id : purged)
    {
        Pools.erase(id);
        PoolInfoDictionary.erase(id);
    }
}

void PrefabPoolManager::Clear()
{
    Pools.clear();
    PoolKeys.clear();
    PoolInfo.clear();
    PoolValues.clear();
}

} // namespace Quindle
