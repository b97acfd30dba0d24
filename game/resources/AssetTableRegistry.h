// The one place every asset id lookup of the game goes through: writable, then read-only providers.
#pragma once

#include <memory>
#include <vector>

#include "game/core/Singleton.h"
#include "game/resources/IAssetTableProvider.h"

namespace Quindle
{

class AssetTableRegistry : public Singleton<AssetTableRegistry>
{
public:
    // Registering a provider already in the list, or unregistering one in neither list, throws
    // std::invalid_argument naming the provider; the lists are left as they were.
    void RegisterProvider(std::shared_ptr<IAssetTableProvider> iProvider);
    void RegisterReadOnlyProvider(std::shared_ptr<IAssetTableProvider> iProvider);
    static void RegisterReadOnlyProviderStatic(std::shared_ptr<IAssetTableProvider> iProvider)
    {
        Instance().RegisterReadOnlyProvider(std::move(iProvider));
    }
    void UnregisterProvider(const std::shared_ptr<IAssetTableProvider>& iProvider);
    // Whether the writable list holds the provider.
    bool ContainsProvider(const std::shared_ptr<IAssetTableProvider>& iProvider) const;
    static bool ContainsProviderStatic(const std::shared_ptr<IAssetTableProvider>& iProvider)
    {
        return Instance().ContainsProvider(iProvider);
    }
    static bool HasProviders();
    // Release on every provider, newest first, writable ones before read-only ones; the lists stay.
    void ReleaseAllProviders();

    // The entry of the id from the newest writable provider that knows it, then the newest read-only one.
    static std::shared_ptr<const AssetInfo> AssetInfoByAssetID(int iAssetID);

private:
    std::vector<std::shared_ptr<IAssetTableProvider>> m_Providers;
    std::vector<std::shared_ptr<IAssetTableProvider>> m_ReadOnlyProviders;
};

} // namespace Quindle
