// The proxies the game registers, in their order (the typed accessors over them are defined beside the
// proxies, in economy and match-3).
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
#include "game/guides/task/TaskGuideProxy.h"
#include "game/match3/levels/ThreeMatchProxy.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"
#include "game/meta/freecash/FreeCashGiftProxy.h"
#include "game/meta/homeland/HomeLandProxy.h"
#include "game/meta/props/PropsProxy.h"
#include "game/meta/rank/RankProxy.h"
#include "game/meta/signin/SignInV2Proxy.h"
#include "game/startup/PlayerAccountWiring.h"
#include "game/startup/PropsWiring.h"
#include "game/startup/SignInWiring.h"

namespace Quindle
{

void ProxyManager::InitProxy(ProxyContext context)
{
    ProxyManager& manager = Instance();
    manager.SetContext(std::move(context));
    // Each proxy may read those above it while it is built, never those below.
    manager.RegisterProxy(std::make_unique<UserProxy>(UserProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<ItemProxy>(ItemProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<BuildingProxy>(BuildingProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<FactoryImprovementProxy>(FactoryImprovementProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<RecruitmentProxy>(RecruitmentProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<SignInV2Proxy>(SignInV2Proxy::RegistryName));
    manager.RegisterProxy(std::make_unique<CBeltCManagerProxy>(CBeltCManagerProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<NewRecruitmentProxy>(NewRecruitmentProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<TaskGuideProxy>(TaskGuideProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<CBeltLevelProxy>(CBeltLevelProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<HomeLandProxy>(HomeLandProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<FreeCashGiftProxy>(FreeCashGiftProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<RankProxy>(RankProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<StoreProxy>(StoreProxy::RegistryName));
    // After the user proxy, whose older skin and vehicle lists a first start takes the props from.
    manager.RegisterProxy(std::make_unique<PropsProxy>(PropsProxy::RegistryName));
    using Pombrel::Game::Common::ThreeMatchProxy;
    using Pombrel::Game::Common::ThreeMatchUserProxy;
    manager.RegisterProxy(std::make_unique<ThreeMatchUserProxy>(ThreeMatchUserProxy::RegistryName));
    manager.RegisterProxy(std::make_unique<ThreeMatchProxy>(ThreeMatchProxy::RegistryName));
    // The services reach the player through the account, which reads these proxies.
    JoinPlayerAccount();
    // What the grant rows can give of the features' own things.
    PropsWiring::RegisterGrantKinds();
    SignInWiring::RegisterGrantKinds();
}

void ProxyManager::CheckAndCreateOldSave()
{
    if (auto* p = GetUserProxy()) p->CheckAndCreateOldSave();
    if (auto* p = GetBuildingProxy()) p->CheckAndCreateOldSave();
    if (auto* p = TaskGuideProxy::Get()) p->CheckAndCreateOldSave();
    if (auto* p = GetCBeltLevelProxy()) p->CheckAndCreateOldSave();
    if (auto* p = GetStoreProxy()) p->CheckAndCreateOldSave();
}

} // namespace Quindle
