// The registry of the data proxies: storing, finding and removing them by name.
#include "game/core/ProxyManager.h"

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
