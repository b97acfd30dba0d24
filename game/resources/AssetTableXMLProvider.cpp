// Reading of the asset table text and lookups of its entries by id.
#include "game/resources/AssetTableXMLProvider.h"

#include "engine/core/Log.h"
#include "engine/formats/Xml.h"
#include "game/resources/AssetTableErrors.h"
#include "game/resources/AssetTableRegistry.h"

namespace Quindle
{

namespace
{
// Parses the table once in the constructor and keeps the document, with a node handle for each
// entry. The first lookup builds an index from id text to position; a hit is turned into an
// AssetInfo and cached by number. A text that cannot be used leaves m_HasElements false, which
// makes lookups return null instead of throwing. CreateAndRegister and ReleaseInstance manage the
// one shared provider and its place in the registry.
constexpr const char* RootName = "AssetTable";
constexpr const char* EntryName = "AssetInfo";
} // namespace

AssetTableXMLProvider::AssetTableXMLProvider(std::string_view assetTable, std::string source)
    : m_Source(std::move(source))
{
    std::string error;
    m_Document = engine::Xml::Parse(assetTable, m_Source, &error);
    if (!m_Document)
    {
        m_LoadError = error;
        engine::Log::Error("Can not read AssetTable: " + error);
        return;
    }
    // Declarations and comments can stand beside the root, so only an element of the exact name
    // counts. The default node tests false when none matched.
    pugi::xml_node root;
    for (pugi::xml_node node : m_Document->children())
        if (node.type() == pugi::node_element && std::string_view(node.name()) == RootName)
        {
            root = node;
            break;
        }
    if (!root)
    {
        m_LoadError = m_Source + ": Can not find 'AssetTable' node in AssetTable.";
        engine::Log::Error(m_LoadError);
        return;
    }
    for (pugi::xml_node node : root.children(EntryName))
        m_Elements.push_back(node);
    if (m_Elements.empty())
    {
        m_LoadError = m_Source + ": Can not find 'AssetInfo' node in AssetTable.";
        engine::Log::Error(m_LoadError);
        return;
    }
    // Set last, so that each early return above leaves a provider that answers no id and counts 0
    // entries.
    m_HasElements = true;
    m_Cache.clear();
}

// A provider whose text could not be read is kept and registered too, so a second call with a good
// text has no effect until ReleaseInstance has run.
void AssetTableXMLProvider::CreateAndRegister(std::string_view assetTable, std::string source)
{
    if (s_Instance) return;
    auto provider = std::make_shared<AssetTableXMLProvider>(assetTable, std::move(source));
    s_Instance = provider;
    AssetTableRegistry::RegisterReadOnlyProviderStatic(provider);
}

void AssetTableXMLProvider::ReleaseInstance()
{
    if (!s_Instance) return;
    // The local copy keeps the provider alive through the unregistering, after the static pointer
    // has been cleared.
    std::shared_ptr<IAssetTableProvider> provider = s_Instance;
    s_Instance.reset();
    try
    {
        AssetTableRegistry::Instance().UnregisterProvider(provider);
    }
    catch (const std::invalid_argument&)
    {
        // Someone unregistered it already; nothing is left to undo.
    }
}

std::shared_ptr<const AssetInfo> AssetTableXMLProvider::AssetInfoByAssetID(int iAssetID)
{
    if (!m_HasElements) return nullptr;
    if (auto it = m_Cache.find(iAssetID); it != m_Cache.end()) return it->second;
    if (!m_Indexed)
    {
        // The texts live in the document, which lives as long as the provider.
        m_FirstByIdText.reserve(m_Elements.size());
        // emplace leaves an existing key alone, so of two elements with the AID 40001 the earlier
        // one wins.
        for (std::size_t i = 0; i < m_Elements.size(); ++i)
            m_FirstByIdText.emplace(std::string_view(m_Elements[i].attribute("AID").value()), i);
        m_Indexed = true;
    }
    // Ordinal comparison of the attribute text: "007" is not the id 7.
    const std::string idText = std::to_string(iAssetID);
    const auto found = m_FirstByIdText.find(idText);
    if (found == m_FirstByIdText.end()) return nullptr;
    const pugi::xml_node& element = m_Elements[found->second];
    auto info = std::make_shared<const AssetInfo>(
        iAssetID, element.attribute("GID").value(), element.attribute("NWE").value(),
        element.attribute("BDN").value(), element.attribute("RPA").value(),
        AssetExtensions::Parse(element.attribute("EXT").value()));
    // Nothing changes the table after construction, so a cached entry cannot go stale. Ids that
    // are not found are not cached; each such request costs a search of the index.
    m_Cache.emplace(iAssetID, info);
    return info;
}

// Throws before looking at its arguments, as do the refusals below, so the entries and the cache
// stay untouched and no value is ever returned.
bool AssetTableXMLProvider::AddAssetInfo(const AssetInfo&, bool)
{
    throw NotSupportedError("AssetTableXMLProvider Not Support Add AssetInfo Method.");
}

void AssetTableXMLProvider::UpdateAssetInfo(const AssetInfo&, const AssetInfo&)
{
    throw NotSupportedError("AssetTableXMLProvider Not Support Update AssetInfo Method.");
}

void AssetTableXMLProvider::DeleteAssetInfo(const AssetInfo&)
{
    throw NotSupportedError("AssetTableXMLProvider Not Support Delete AssetInfo Method.");
}

void AssetTableXMLProvider::ClearAll()
{
    throw NotSupportedError("AssetTableXMLProvider Not Support Clear All Method.");
}

void AssetTableXMLProvider::Save()
{
    throw NotSupportedError("AssetTableXMLProvider Not Support Save Method.");
}

void AssetTableXMLProvider::DelaySave(int)
{
    throw NotSupportedError("AssetTableXMLProvider Not Support Delay Save Method.");
}

std::vector<std::shared_ptr<const AssetInfo>> AssetTableXMLProvider::KeywordQuery(const std::string&)
{
    throw NotSupportedError("AssetTableXMLProvider Not Support Keyword Query AssetInfo Method.");
}

std::vector<std::shared_ptr<const AssetInfo>> AssetTableXMLProvider::RangeQuery(int, int)
{
    throw NotSupportedError("AssetTableXMLProvider Not Support Range Query AssetInfo Method.");
}

} // namespace Quindle
