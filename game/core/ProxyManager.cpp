// The registry of the data proxies.
#include "game/core/ProxyManager.h"

#include "game/economy/BuildingProxy.h"
#include "game/economy/CBeltCManagerProxy.h"
#include "game/economy/CBeltLevelProxy.h"
#include "game/economy/FactoryImprovementProxy.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/NewRecruitmentProxy.h"
#include "game/economy/RecruitmentProxy.h"
#include "game/economy/StoreProxy.h"
#include "game/economy/UserProxy.h"

namespace Quindle
{

ProxyManager::ProxyManager() = default;

void ProxyManager::RegisterProxy(std::unique_ptr<BaseProxy> proxy)
{
    if (!proxy) return;
    BaseProxy& registered = *proxy;
    m_ProxyMap[proxy->ProxyName()] = std::move(proxy);
    registered.OnRegister();
}

BaseProxy* ProxyManager::RetrieveProxy(const std::string& proxyName) const
{
    const auto it = m_ProxyMap.find(proxyName);
    return it == m_ProxyMap.end() ? nullptr : it->second.get();
}

std::unique_ptr<BaseProxy> ProxyManager::RemoveProxy(const std::string& proxyName)
{
    const auto it = m_ProxyMap.find(proxyName);
    if (it == m_ProxyMap.end()) return nullptr;
    std::unique_ptr<BaseProxy> removed = std::move(it->second);
    m_ProxyMap.erase(it);
    removed->OnRemove();
    return removed;
}

void ProxyManager::InitProxy(ProxyContext context)
{
    ProxyManager& manager = Instance();
    manager.SetContext(std::move(context));
    // Each proxy may read those above it while it is built, never those below. The places of the
    // sign-in, task guide, home land, free cash gift, rank, props and match-3 proxies stay in this order
    // for when they arrive.
    manager.RegisterProxy(std::make_unique<UserProxy>(UserProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<ItemProxy>(ItemProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<BuildingProxy>(BuildingProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<FactoryImprovementProxy>(FactoryImprovementProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<RecruitmentProxy>(RecruitmentProxy::RegistryName));
    // 6: SignInV2Proxy
    manager.RegisterProxy(std::make_unique<CBeltCManagerProxy>(CBeltCManagerProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<NewRecruitmentProxy>(NewRecruitmentProxy::RegistryName));
    // 9: TaskGuideProxy
    // 10: HomeLandProxy
    manager.RegisterProxy(std::make_unique<CBeltLevelProxy>(CBeltLevelProxy::RegistryName));
    // 12: FreeCashGiftProxy
    // 13: RankProxy
    manager.RegisterProxy(std::make_unique<StoreProxy>(StoreProxy::RegistryName));
    // 15: PropsProxy
    // 16: ThreeMatchUserProxy
    // 17: ThreeMatchProxy
}

void ProxyManager::CheckAndCreateOldSave()
{
    if (auto* p = GetUserProxy()) p->CheckAndCreateOldSave();
    if (auto* p = GetBuildingProxy()) p->CheckAndCreateOldSave();
    // 3: TaskGuideProxy
    if (auto* p = GetCBeltLevelProxy()) p->CheckAndCreateOldSave();
    if (auto* p = GetStoreProxy()) p->CheckAndCreateOldSave();
}

framework::SettingManager& ProxyManager::Settings()
{
    // The settings store is stateless over the process's preferences store, so a shared default serves
    // until start-up hands over its own.
    static framework::SettingManager fallback;
    if (HasInstance() && Instance().m_context.settings) return *Instance().m_context.settings;
    return fallback;
}

const StageLayoutSource& ProxyManager::Layouts()
{
    static const StageLayoutSource none;
    return HasInstance() ? Instance().m_context.layouts : none;
}

UserProxy* ProxyManager::GetUserProxy() { return Typed<UserProxy>(UserProxy::RegistryName); }
ItemProxy* ProxyManager::GetItemProxy() { return Typed<ItemProxy>(ItemProxy::RegistryName); }
BuildingProxy* ProxyManager::GetBuildingProxy() { return Typed<BuildingProxy>(BuildingProxy::RegistryName); }
FactoryImprovementProxy* ProxyManager::GetFactoryImprovementProxy()
{
    return Typed<FactoryImprovementProxy>(FactoryImprovementProxy::RegistryName);
}
RecruitmentProxy* ProxyManager::GetRecruitmentProxy()
{
    return Typed<RecruitmentProxy>(RecruitmentProxy::RegistryName);
}
CBeltCManagerProxy* ProxyManager::GetCBeltCManagerProxy()
{
    return Typed<CBeltCManagerProxy>(CBeltCManagerProxy::RegistryName);
}
NewRecruitmentProxy* ProxyManager::GetNewRecruitmentProxy()
{
    return Typed<NewRecruitmentProxy>(NewRecruitmentProxy::RegistryName);
}
CBeltLevelProxy* ProxyManager::GetCBeltLevelProxy() { return Typed<CBeltLevelProxy>(CBeltLevelProxy::RegistryName); }
StoreProxy* ProxyManager::GetStoreProxy() { return Typed<StoreProxy>(StoreProxy::RegistryName); }

} // namespace Quindle
