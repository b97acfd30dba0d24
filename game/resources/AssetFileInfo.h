// Describes one asset file by its path and derives the values its asset table entry carries.
#pragma once

#include <string>

namespace Quindle
{

// The asset id is written into the file name after "#": "UILaunchPage#10003.prefab" is asset 10003.
// Paths under the data path (the folder that project paths call "Assets") are turned into project paths.
class AssetFileInfo
{
public:
    // `iPath` is a project path ("Assets/...") or a file path under the data path; "\" counts as "/".
    explicit AssetFileInfo(const std::string& iPath);

    // The folder that stands for "Assets" in project paths: the asset root unless set otherwise.
    static void SetDataPath(const std::string& dataPath);
    static const std::string& DataPath();

    const std::string& ProjectPath() const { return m_ProjectPath; }
    // The folder part of the project path ("Assets/GameMain/Resources/UI").
    std::string ProjectDirectory() const;
    std::string NameWithoutExtension() const;
    // Without the leading "."; empty when the name has none.
    std::string ExtensionText() const;
    // ExtensionText in small letters; "" reads as the kind none (see AssetExtensions::Parse).
    std::string ExtensionKindText() const;
    bool IsInResources() const;
    // The integer after the first "#" of the name without extension; -1 when there is none or it is not one.
    int AssetIdFromName() const;
    bool IsValidAsset() const { return IsInResources() && AssetIdFromName() != -1; }
    // For a valid asset: the folder below "Assets/GameMain/Resources/" with "/" turned into "_".
    std::string BundleName() const;
    // For a file in the resources: the folder with every "Assets/Resources/" removed.
    std::string ResourceDirectory() const;

private:
    std::string FileName() const;

    std::string m_ProjectPath;
};

} // namespace Quindle
