// The core proxy registry's typed accessors of the economy's proxies.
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

// Gives typed access to the economy's proxies: each getter looks one up in the registry by its
// class's RegistryName and returns it as that class. The getters keep no state and register
// nothing, so a proxy has to be in the registry before its getter can find it.
UserProxy* ProxyManager::GetUserProxy()
{
    return Typed<UserProxy>(UserProxy::RegistryName);
}
ItemProxy* ProxyManager::GetItemProxy()
{
    // The type and the name must come from the same class: the name is a plain string, so a mixed
    // pair would still compile.
    return Typed<ItemProxy>(ItemProxy::RegistryName);
}
BuildingProxy* ProxyManager::GetBuildingProxy()
{
    return Typed<BuildingProxy>(BuildingProxy::RegistryName);
}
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
CBeltLevelProxy* ProxyManager::GetCBeltLevelProxy()
{
    return Typed<CBeltLevelProxy>(CBeltLevelProxy::RegistryName);
}
StoreProxy* ProxyManager::GetStoreProxy()
{
    return Typed<StoreProxy>(StoreProxy::RegistryName);
}

} // namespace Quindle
