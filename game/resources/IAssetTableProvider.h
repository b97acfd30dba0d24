// What the asset table registry asks of a source of asset table entries.
#pragma once

#include <memory>
#include <string>

#include "game/resources/AssetInfo.h"

namespace Quindle
{

class IAssetTableProvider
{
public:
    virtual ~IAssetTableProvider() = default;

    // The entry of the id, or null when this provider has none.
    virtual std::shared_ptr<const AssetInfo> AssetInfoByAssetID(int iAssetID) = 0;
    virtual int AssetInfoCount() const = 0;
    // Gives up whatever the provider holds.
    virtual void Release() = 0;

    // How the provider appears in error messages.
    virtual std::string ToString() const = 0;
};

} // namespace Quindle
