// The registry of the data proxies: hands them out by name. Start-up creates them in their fixed order
// (game/startup/ProxyRegistry.cpp); the typed accessors are defined beside the proxies they return
// (game/economy/ProxyAccessors.cpp, game/match3/levels/ThreeMatchProxyAccessors.cpp).
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "framework/datatable/DataTableManager.h"
#include "framework/setting/SettingManager.h"
#include "game/core/BaseProxy.h"
#include "game/core/Singleton.h"
#include "game/core/StageLayout.h"

namespace Pombrel::Game::Common
{
class ThreeMatchUserProxy;
class ThreeMatchProxy;
} // namespace Pombrel::Game::Common

namespace Quindle
{

class UserProxy;
class ItemProxy;
class BuildingProxy;
class FactoryImprovementProxy;
class RecruitmentProxy;
class CBeltCManagerProxy;
class NewRecruitmentProxy;
class CBeltLevelProxy;
class StoreProxy;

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

    // Stores the proxy under its name, replacing (without OnRemove) any proxy stored there, then calls
    // its OnRegister.
    void RegisterProxy(std::unique_ptr<BaseProxy> proxy);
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
    // creates and registers the proxies in their order, each before the next is built.
    static void InitProxy(ProxyContext context);
    // The old-save migration, once the asset table (and with it the layouts) can be read.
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

    // The typed accessors; null before InitProxy.
    static UserProxy* GetUserProxy();
    static ItemProxy* GetItemProxy();
    static BuildingProxy* GetBuildingProxy();
    static FactoryImprovementProxy* GetFactoryImprovementProxy();
    static RecruitmentProxy* GetRecruitmentProxy();
    static CBeltCManagerProxy* GetCBeltCManagerProxy();
    static NewRecruitmentProxy* GetNewRecruitmentProxy();
    static CBeltLevelProxy* GetCBeltLevelProxy();
    static StoreProxy* GetStoreProxy();
    static Pombrel::Game::Common::ThreeMatchUserProxy* GetThreeMatchUserProxy();
    static Pombrel::Game::Common::ThreeMatchProxy* GetThreeMatchProxy();

private:
    template <typename T> static T* Typed(const char* name)
    {
        return HasInstance() ? Instance().RetrieveProxy<T>(name) : nullptr;
    }

    std::map<std::string, std::unique_ptr<BaseProxy>> m_ProxyMap;
    ProxyContext m_context;
};

} // namespace Quindle
