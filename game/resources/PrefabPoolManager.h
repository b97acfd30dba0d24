// The pools of the idle world's scene objects, keyed by asset id: resident ones and per-level ones.
#pragma once

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/resources/PoolTransform.h"
#include "game/resources/PrefabPool.h"

namespace Quindle
{

class PrefabPoolManager : public engine::Component
{
public:
    static constexpr float MAX_CLEAR_POOL_TIME = 40.0f;
    static inline int HashKeyIndex = INT_MIN;

    static PrefabPoolManager* Instance() { return s_Instance.Get(); }

    // ---- Configuration (scene data): the pools and the per-level lists
    std::vector<std::shared_ptr<PrefabPool>> PoolValues;
    std::vector<int> PoolKeys;
    std::vector<std::string> PoolInfo;
    LevelPrefabConfig levelPrefabConfig;
    // Adds a configured pool; it becomes live at Init (resident), InitForLevel or its first Spawn.
    void AddConfiguredPool(int assetId, const std::string& name, int count = 10, bool resident = false);

    // ---- Live state
    std::map<int, std::string> PoolInfoDictionary;
    std::map<int, std::shared_ptr<PrefabPool>> Pools;

    // Makes every configured resident pool live that is not yet.
    void Init();
    // Makes the pools that the current world level lists live: each makes its first instance now and the
    // others when first used (PrefabPool::Initialize), so a level lists only units that, made and idle, touch
    // nothing but themselves.
    void InitForLevel();
    void InitForLevel(int worldLevel);

    // `prepare` (when given) sees the instance before it hears of its spawn: its maker hands it what it lives
    // in.
    PoolPrefabBase* Spawn(int assetId, const std::function<void(PoolPrefabBase&)>& prepare = {});
    template <typename T> T* Spawn(int assetId) { return dynamic_cast<T*>(Spawn(assetId)); }
    PoolPrefabBase* Peek(int assetId);
    bool IsInPool(int assetId) const { return Pools.count(assetId) != 0; }
    // Gives the instance back to the live pool of its asset id; without one nothing happens.
    void Despawn(PoolPrefabBase& inst);
    // A pool from an object already in memory; returns whether its asset id had to be replaced.
    bool CreatePool(PoolPrefabBase& ppb, int poolSize, bool keepAsPrefabSource);
    // Used and idle instances over all configured pools.
    int GetTotalCount() const;
    void Purge();
    void PurgeNotResident();
    void Clear();

    // The inactive holder of the templates loaded by asset id, so that they never wake up.
    engine::Transform& TemplateHolder();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool InitConfigured(std::size_t index, bool makeOnFirstUse = false);

    engine::Ref<engine::GameObject> m_TemplateHolder;
    static inline engine::Ref<PrefabPoolManager> s_Instance;
};

} // namespace Quindle
