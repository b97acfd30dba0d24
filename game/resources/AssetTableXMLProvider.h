// The read-only asset table provider that answers id lookups from the text of Configs/AssetTable.xml.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "game/resources/IAssetTableProvider.h"

namespace Quindle
{

// File format: a root element AssetTable whose direct children AssetInfo carry the attributes AID (id in
// decimal), NWE (file name without extension), GID (GUID), BDN (bundle name), RPA (project folder, no
// trailing
// "/") and EXT (extension kind by name). Missing attributes read as empty text.
class AssetTableXMLProvider final : public IAssetTableProvider
{
public:
    // `source` names the text in error messages (the asset name it came from).
    explicit AssetTableXMLProvider(std::string_view assetTable, std::string source = "AssetTable");

    // The game's provider: made from the first text given and registered read-only; later calls do nothing.
    static void CreateAndRegister(std::string_view assetTable, std::string source = "AssetTable");
    static AssetTableXMLProvider* Instance() { return s_Instance.get(); }
    // Unregisters and drops the game's provider, so that a new run of the start-up can make it again.
    static void ReleaseInstance();

    std::shared_ptr<const AssetInfo> AssetInfoByAssetID(int iAssetID) override;
    int AssetInfoCount() const override { return m_HasElements ? static_cast<int>(m_Elements.size()) : 0; }
    void Release() override {}
    std::string ToString() const override { return "AssetTableXMLProvider(" + m_Source + ")"; }

    // Empty when the text was read; otherwise what was wrong with it and where. Such a provider knows no id.
    const std::string& LoadError() const { return m_LoadError; }

    // The writes and queries of a writable provider are refused with NotSupportedError.
    bool AddAssetInfo(const AssetInfo& iAssetInfo, bool iRebuilding);
    void UpdateAssetInfo(const AssetInfo& iNewAssetInfo, const AssetInfo& iOriginAssetInfo);
    void DeleteAssetInfo(const AssetInfo& iAssetInfo);
    void ClearAll();
    void Save();
    void DelaySave(int iCount);
    std::vector<std::shared_ptr<const AssetInfo>> KeywordQuery(const std::string& iKeyword);
    std::vector<std::shared_ptr<const AssetInfo>> RangeQuery(int iMinAssetID, int iMaxAssetID);

private:
    std::string m_Source;
    std::unique_ptr<pugi::xml_document> m_Document;
    std::vector<pugi::xml_node> m_Elements; // AssetInfo elements in document order
    bool m_HasElements = false;
    std::unordered_map<int, std::shared_ptr<const AssetInfo>> m_Cache;
    // The first element of each id text, made at the first lookup: a start asks for dozens of ids, each of
    // which would walk the table's hundreds of elements (and an id that is not there, all of them, each
    // time).
    std::unordered_map<std::string_view, std::size_t> m_FirstByIdText;
    bool m_Indexed = false;
    std::string m_LoadError;

    static inline std::shared_ptr<AssetTableXMLProvider> s_Instance;
};

} // namespace Quindle
