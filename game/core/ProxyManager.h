// The registry of the data proxies: hands them out by their type (and by name, for the saves' keys). The
// features add their proxies in their Register (GameRegistry), and start-up creates them in that order.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/datatable/DataTableManager.h"
#include "framework/setting/SettingManager.h"
#include "game/core/BaseProxy.h"
#include "game/core/Singleton.h"
#include "game/core/StageLayout.h"

namespace Quindle
{

class GameRegistry;

// What the proxies read beyond the settings store, given once by start-up.
struct ProxyContext
{
    // The loaded data tables; a table that is missing reads as having no rows.
    const framework::DataTableManager* dataTables = nullptr;
    // The settings store; when none is given the proxies use one over the process's preferences store.
    framework::SettingManager* settings = nullptr;
    // The application's version, written under "ApplicationVersionKey" when the user proxy registers.
    std::string applicationVersion;
    StageLayoutSource layouts;
};

class ProxyManager : public Singleton<ProxyManager>
{
public:
    ProxyManager();

    // Stores the proxy under its name and its type, replacing (without OnRemove) any proxy stored there, then
    // calls its OnRegister.
    void RegisterProxy(std::unique_ptr<BaseProxy> proxy);
    // The proxy of type T (exactly T), or null before it is registered or when there is no registry.
    template <typename T> static T* Get()
    {
        if (!HasInstance()) return nullptr;
        const auto& byType = Instance().m_byType;
        const auto it = byType.find(std::type_index(typeid(T)));
        return it == byType.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Null for an unknown name (names are exact and case-sensitive).
    BaseProxy* RetrieveProxy(const std::string& proxyName) const;
    // Null for an unknown name; std::bad_cast when the proxy stored there is not a T.
    template <typename T> T* RetrieveProxy(const std::string& proxyName) const
    {
        BaseProxy* proxy = RetrieveProxy(proxyName);
        if (!proxy) return nullptr;
        T* typed = dynamic_cast<T*>(proxy);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    // Takes the proxy out and calls its OnRemove; null when there was none.
    std::unique_ptr<BaseProxy> RemoveProxy(const std::string& proxyName);
    bool HasProxy(const std::string& proxyName) const { return m_ProxyMap.count(proxyName) != 0; }

    void SetContext(ProxyContext context) { m_context = std::move(context); }
    const ProxyContext& Context() const { return m_context; }

    // Start-up's entry, once the configuration and every data table have loaded: keeps the context and
    // creates and registers the features' proxies in their order, each before the next is built.
    static void InitProxy(ProxyContext context, const GameRegistry& features);
    // The old-save migration of every proxy, in their order, once the asset table (and with it the layouts)
    // can be read.
    static void CheckAndCreateOldSave();

    // The settings store of the context (usable before any proxy exists, and after the registry is gone).
    static framework::SettingManager& Settings();
    // The rows of T's table, or null when that table is not loaded.
    template <typename T> static const framework::DataTable<T>* Table()
    {
        if (!HasInstance()) return nullptr;
        const auto* tables = Instance().m_context.dataTables;
        return tables ? tables->GetDataTable<T>() : nullptr;
    }
    static const StageLayoutSource& Layouts();

private:
    void Forget(const BaseProxy& proxy);

    std::map<std::string, std::unique_ptr<BaseProxy>> m_ProxyMap;
    // Each stored proxy under its own class, and all of them in the order they came.
    std::unordered_map<std::type_index, BaseProxy*> m_byType;
    std::vector<BaseProxy*> m_order;
    ProxyContext m_context;
};

} // namespace Quindle
