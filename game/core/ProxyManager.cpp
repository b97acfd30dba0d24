// The registry of the data proxies: storing, finding and removing them by name and by type.
#include "game/core/ProxyManager.h"

#include "game/core/GameRegistry.h"

namespace Quindle
{

ProxyManager::ProxyManager() = default;

void ProxyManager::RegisterProxy(std::unique_ptr<BaseProxy> proxy)
{
    if (!proxy) return;
    BaseProxy& registered = *proxy;
    std::unique_ptr<BaseProxy>& slot = m_ProxyMap[proxy->ProxyName()];
    if (slot) Forget(*slot);
    slot = std::move(proxy);
    m_byType[std::type_index(typeid(registered))] = &registered;
    m_order.push_back(&registered);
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
    Forget(*removed);
    removed->OnRemove();
    return removed;
}

void ProxyManager::Forget(const BaseProxy& proxy)
{
    const auto it = m_byType.find(std::type_index(typeid(proxy)));
    if (it != m_byType.end() && it->second == &proxy) m_byType.erase(it);
    std::erase(m_order, &proxy);
}

void ProxyManager::InitProxy(ProxyContext context, const GameRegistry& features)
{
    ProxyManager& manager = Instance();
    manager.SetContext(std::move(context));
    for (const GameRegistry::Proxy& proxy : features.Proxies())
        manager.RegisterProxy(proxy.make());
}

void ProxyManager::CheckAndCreateOldSave()
{
    if (!HasInstance()) return;
    // A migration may register nothing; the list is copied all the same, so that one that did would not
    // upset the walk.
    const std::vector<BaseProxy*> order = Instance().m_order;
    for (BaseProxy* proxy : order)
        proxy->CheckAndCreateOldSave();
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

} // namespace Quindle
