// Derived names and paths of an asset table entry.
#include "game/resources/AssetInfo.h"

#include <algorithm>

namespace Quindle
{

// Holds one table entry and puts its id texts into a single form on construction: no dashes in the
// GUID, no separators in the bundle name. The name and the two paths are joined on first request
// and then kept, an empty string meaning not built yet, so a field changed afterwards would not
// show in them.
AssetInfo::AssetInfo(int iAssetID, std::string iGUID, std::string iNameWithotExtension,
                     std::string iBundleName, std::string iResourceDir, AssetExtension iExtension)
    : mAssetID(iAssetID), mGUID(std::move(iGUID)), mNameWithotExtension(std::move(iNameWithotExtension)),
      mBundleName(std::move(iBundleName)), mResourceDir(std::move(iResourceDir)), mExtension(iExtension)
{
    std::erase(mGUID, '-');
    // Backslashes become slashes first so that the next step catches both kinds: "UI\Icons" ends
    // as "UI_Icons".
    std::replace(mBundleName.begin(), mBundleName.end(), '\\', '/');
    std::replace(mBundleName.begin(), mBundleName.end(), '/', '_');
}

std::string AssetInfo::Extension() const
{
    return std::string(AssetExtensions::Text(mExtension));
}

const std::string& AssetInfo::Name() const
{
    // A kind of none adds no dot either; prefab turns "Page#12" into "Page#12.prefab".
    if (mName.empty())
        mName = mExtension == AssetExtension::none ? mNameWithotExtension
                                                   : mNameWithotExtension + "." + Extension();
    return mName;
}

const std::string& AssetInfo::ResourcePath() const
{
    if (mResourcePath.empty()) mResourcePath = mResourceDir + "/" + mNameWithotExtension;
    return mResourcePath;
}

const std::string& AssetInfo::ProjectPath() const
{
    // Builds on ResourcePath, which it fills on the way: "UI" and "Page#12" give "UI/Page#12",
    // then "UI/Page#12.prefab".
    if (mProjectPath.empty())
        mProjectPath =
            mExtension == AssetExtension::none ? ResourcePath() : ResourcePath() + "." + Extension();
    return mProjectPath;
}

std::string AssetInfo::ToString() const
{
    return "[AssetInfo:\n AssetID=" + std::to_string(mAssetID) + ", GUID=" + mGUID + ",\n Name=" + Name() +
           ",\n NameWithoutExtension=" + mNameWithotExtension + ",\n Extension=" + Extension() +
           ",\n BundleName=" + mBundleName + ",\n ProjectPath=" + ProjectPath() +
           ",\n ResourcePath=" + ResourcePath() + "\n]";
}

} // namespace Quindle
