// One entry of the asset table: an asset id and the file it names, with the paths derived from it.
#pragma once

#include <string>

#include "game/resources/AssetExtension.h"

namespace Quindle
{

class AssetInfo
{
public:
    AssetInfo(int iAssetID, std::string iGUID, std::string iNameWithotExtension, std::string iBundleName,
              std::string iResourceDir, AssetExtension iExtension);

    int AssetID() const { return mAssetID; }
    const std::string& GUID() const { return mGUID; }
    const std::string& NameWithoutExtension() const { return mNameWithotExtension; }
    const std::string& BundleName() const { return mBundleName; }
    const std::string& ResourceDir() const { return mResourceDir; }
    AssetExtension ExtensionKind() const { return mExtension; }
    // The kind's name (png, bytes, ...); empty for none.
    std::string Extension() const;

    // NameWithoutExtension + "." + Extension, or the bare name for the kind none.
    const std::string& Name() const;
    // ResourceDir + "/" + NameWithoutExtension.
    const std::string& ResourcePath() const;
    // ResourcePath + "." + Extension (or ResourcePath for none): the asset name every load by id uses.
    const std::string& ProjectPath() const;

    std::string ToString() const;

private:
    int mAssetID = -1;
    std::string mGUID;
    std::string mNameWithotExtension;
    std::string mBundleName;
    std::string mResourceDir;
    AssetExtension mExtension = AssetExtension::none;
    // Built on first read; an empty cache is built again on the next read.
    mutable std::string mName;
    mutable std::string mProjectPath;
    mutable std::string mResourcePath;
};

} // namespace Quindle
