// Registration of asset table providers and the id lookup across them.
#include "game/resources/AssetTableRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace Quindle
{

namespace
{
// Keeps a writable and a read-only list of providers and answers an id lookup by asking them in
// turn. Registration appends, so the end of a list is its newest provider and the reverse walks
// give newer ones precedence. Providers are told apart by pointer, not by content, and duplicates
// are looked for only within the list being added to.
bool Holds(const std::vector<std::shared_ptr<IAssetTableProvider>>& list, const IAssetTableProvider* p)
{
    return std::any_of(list.begin(), list.end(), [p](const auto& e) { return e.get() == p; });
}

std::string Describe(const std::shared_ptr<IAssetTableProvider>& p)
{
    return p ? p->ToString() : std::string("null");
}
} // namespace

void AssetTableRegistry::RegisterProvider(std::shared_ptr<IAssetTableProvider> iProvider)
{
    if (!iProvider) throw std::invalid_argument("AssetTableProvider is null");
    if (Holds(m_Providers, iProvider.get()))
        throw std::invalid_argument("重複註冊 AssetTableProvider : " + Describe(iProvider));
    m_Providers.push_back(std::move(iProvider));
}

void AssetTableRegistry::RegisterReadOnlyProvider(std::shared_ptr<IAssetTableProvider> iProvider)
{
    if (!iProvider) throw std::invalid_argument("AssetTableProvider is null");
    if (Holds(m_ReadOnlyProviders, iProvider.get()))
        throw std::invalid_argument("重複註冊唯讀的 AssetTableProvider : " + Describe(iProvider));
    m_ReadOnlyProviders.push_back(std::move(iProvider));
}

// Removes at most one registration per call, from the writable list first, so a provider standing
// in both lists needs two calls. Null is refused on registration, so passing it here matches
// nothing and ends in the throw.
void AssetTableRegistry::UnregisterProvider(const std::shared_ptr<IAssetTableProvider>& iProvider)
{
    const auto same = [&](const auto& e) { return e.get() == iProvider.get(); };
    if (auto it = std::find_if(m_Providers.begin(), m_Providers.end(), same); it != m_Providers.end())
    {
        m_Providers.erase(it);
        return;
    }
    if (auto it = std::find_if(m_ReadOnlyProviders.begin(), m_ReadOnlyProviders.end(), same);
        it != m_ReadOnlyProviders.end())
    {
        m_ReadOnlyProviders.erase(it);
        return;
    }
    throw std::invalid_argument("取消註冊 AssetTableProvider : " + Describe(iProvider) +
                                " 但這個提供者尚未註冊");
}

bool AssetTableRegistry::ContainsProvider(const std::shared_ptr<IAssetTableProvider>& iProvider) const
{
    return Holds(m_Providers, iProvider.get());
}

bool AssetTableRegistry::HasProviders()
{
    const AssetTableRegistry& r = Instance();
    return !r.m_Providers.empty() || !r.m_ReadOnlyProviders.empty();
}

void AssetTableRegistry::ReleaseAllProviders()
{
    // Release must not register or unregister providers, because changing a vector during this
    // walk would invalidate its iterators.
    for (auto it = m_Providers.rbegin(); it != m_Providers.rend(); ++it)
        (*it)->Release();
    for (auto it = m_ReadOnlyProviders.rbegin(); it != m_ReadOnlyProviders.rend(); ++it)
        (*it)->Release();
}

// The first non-null answer ends the search: of two writable providers registered first and
// second, the second is asked first, and a hit there keeps the read-only list from being asked.
// Null means that no provider knows the id.
std::shared_ptr<const AssetInfo> AssetTableRegistry::AssetInfoByAssetID(int iAssetID)
{
    const AssetTableRegistry& r = Instance();
    for (auto it = r.m_Providers.rbegin(); it != r.m_Providers.rend(); ++it)
        if (auto info = (*it)->AssetInfoByAssetID(iAssetID)) return info;
    for (auto it = r.m_ReadOnlyProviders.rbegin(); it != r.m_ReadOnlyProviders.rend(); ++it)
        if (auto info = (*it)->AssetInfoByAssetID(iAssetID)) return info;
    return nullptr;
}

} // namespace Quindle
