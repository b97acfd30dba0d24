// The asset table: entry derivation, the XML provider, the registry, the asset name rules and file
// descriptors.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/resources/AssetFileInfo.h"
#include "game/resources/AssetInfo.h"
#include "game/resources/AssetTableErrors.h"
#include "game/resources/AssetTableRegistry.h"
#include "game/resources/AssetTableXMLProvider.h"
#include "game/resources/AssetUtility.h"

using namespace Quindle;

namespace
{

// Registers a provider for one test and takes it away afterwards, so tests do not see each other's ids.
class ScopedProvider
{
public:
    // Registration throws std::invalid_argument when the chosen list already holds the provider.
    // The constructor has then not finished, so the destructor does not run and the earlier
    // registration stays as it was.
    explicit ScopedProvider(std::shared_ptr<IAssetTableProvider> p, bool readOnly = true)
        : m_provider(std::move(p))
    {
        if (readOnly)
            AssetTableRegistry::Instance().RegisterReadOnlyProvider(m_provider);
        else
            AssetTableRegistry::Instance().RegisterProvider(m_provider);
    }
    // One call serves both kinds, since the registry looks in the writable list and then in the
    // read-only one. The provider must still be registered at this point: unregistering an unknown
    // one throws, and an exception leaving a destructor ends the program.
    ~ScopedProvider() { AssetTableRegistry::Instance().UnregisterProvider(m_provider); }

private:
    std::shared_ptr<IAssetTableProvider> m_provider;
};

// The second argument labels the source and comes back at the front of parse errors, as in "test
// table: byte 0".
std::shared_ptr<AssetTableXMLProvider> Xml(const std::string& text)
{
    return std::make_shared<AssetTableXMLProvider>(text, "test table");
}

// A provider answering one id with a fixed entry, counting its releases.
class OneEntryProvider : public IAssetTableProvider
{
public:
    OneEntryProvider(int id, std::string name) : m_id(id), m_name(std::move(name)) {}
    // Each hit builds a new object, so two lookups of the same id give different pointers. Tests
    // using this provider therefore compare names, not pointers.
    std::shared_ptr<const AssetInfo> AssetInfoByAssetID(int id) override
    {
        if (id != m_id) return nullptr;
        return std::make_shared<const AssetInfo>(id, "", m_name, "", "Assets/X", AssetExtension::png);
    }
    int AssetInfoCount() const override { return 1; }
    void Release() override { releases.push_back(m_name); }
    std::string ToString() const override { return "OneEntry(" + m_name + ")"; }
    // Shared by all instances so that the order of releases across several providers can be read
    // from one list. It outlives each test, so a test clears it before counting.
    static inline std::vector<std::string> releases;

private:
    int m_id;
    std::string m_name;
};

} // namespace

TEST(Game_AssetInfo, DerivesNamesAndPathsFromTheEntry)
{
    // The dashes of the GUID are dropped, and both kinds of slash in the bundle name become
    // underscores: "ui\forms/main" gives "ui_forms_main". The "#12" is part of the name and stays
    // in every path built from it.
    const AssetInfo png(12, "a1-b2-c3", "Store#12", "ui\\forms/main", "Assets/GameMain/Resources/UI",
                        AssetExtension::png);
    EXPECT_EQ(png.GUID(), "a1b2c3");
    EXPECT_EQ(png.BundleName(), "ui_forms_main");
    EXPECT_EQ(png.Extension(), "png");
    EXPECT_EQ(png.Name(), "Store#12.png");
    EXPECT_EQ(png.ResourcePath(), "Assets/GameMain/Resources/UI/Store#12");
    EXPECT_EQ(png.ProjectPath(), "Assets/GameMain/Resources/UI/Store#12.png");

    const AssetInfo none(3, "", "Readme", "", "", AssetExtension::none);
    EXPECT_EQ(none.Extension(), "");
    EXPECT_EQ(none.Name(), "Readme");
    EXPECT_EQ(none.ResourcePath(), "/Readme"); // an empty folder still gets its "/"
    EXPECT_EQ(none.ProjectPath(), "/Readme");

    EXPECT_EQ(png.ToString(),
              "[AssetInfo:\n AssetID=12, GUID=a1b2c3,\n Name=Store#12.png,\n NameWithoutExtension=Store#12,\n"
              " Extension=png,\n BundleName=ui_forms_main,\n"
              " ProjectPath=Assets/GameMain/Resources/UI/Store#12.png,\n"
              " ResourcePath=Assets/GameMain/Resources/UI/Store#12\n]");
}

TEST(Game_AssetInfo, ExtensionKindsAreReadWithoutRegardToCase)
{
    struct Case
    {
        const char* text;
        AssetExtension kind;
    };
    // The whole text has to match a kind: "pn" is not taken as the start of "png". Unknown text
    // such as "csv" gives none, just as empty text does, so the two can't be told apart
    // afterwards.
    for (const Case& c : {Case{"PNG", AssetExtension::png}, Case{"png", AssetExtension::png},
                          Case{"Bytes", AssetExtension::bytes}, Case{"prefab", AssetExtension::prefab},
                          Case{"SpriteAtlas", AssetExtension::spriteatlas}, Case{"", AssetExtension::none},
                          Case{"csv", AssetExtension::none}, Case{"pn", AssetExtension::none}})
        EXPECT_EQ(AssetExtensions::Parse(c.text), c.kind) << c.text;
    EXPECT_EQ(AssetExtensions::Text(AssetExtension::png), "png");
    EXPECT_EQ(AssetExtensions::Text(AssetExtension::none), "");
    // A number outside the enumeration gives empty text instead of an error.
    EXPECT_EQ(AssetExtensions::Text(static_cast<AssetExtension>(99)), "");
}

TEST(Game_AssetTableXMLProvider, LooksUpEntriesByTheirIdText)
{
    // The entries cover a repeated id, a padded id, a missing extension, a missing id, a negative
    // id and an element of another name, so one table serves all the lookups below.
    auto provider = Xml(R"(<?xml version="1.0"?>
<AssetTable>
  <AssetInfo AID="7" NWE="First#7" RPA="Assets/GameMain/Resources/A" EXT="PNG" GID="a-b" BDN="x/y" />
  <Other AID="8" NWE="NotAnEntry" />
  <AssetInfo AID="7" NWE="Second#7" RPA="Assets/GameMain/Resources/B" EXT="png" />
  <AssetInfo AID="007" NWE="Padded" RPA="Assets/GameMain/Resources/C" EXT="txt" />
  <AssetInfo AID="9" NWE="NoKind" RPA="Assets/GameMain/Resources/D" />
  <AssetInfo NWE="NoId" RPA="Assets/GameMain/Resources/E" EXT="png" />
  <AssetInfo AID="-3" NWE="Below" RPA="Assets/GameMain/Resources/F" EXT="png" />
  <AssetInfo AID="-3" NWE="BelowAgain" RPA="Assets/GameMain/Resources/F" EXT="png" />
</AssetTable>)");
    EXPECT_EQ(provider->LoadError(), "");
    // Elements are counted, not distinct ids: two with 7, one each with "007" and 9, one without
    // an id and two with -3 make seven. The Other element is left out.
    EXPECT_EQ(provider->AssetInfoCount(), 7);

    auto seven = provider->AssetInfoByAssetID(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->NameWithoutExtension(), "First#7"); // the first of two in document order
    EXPECT_EQ(seven->ProjectPath(), "Assets/GameMain/Resources/A/First#7.png");
    EXPECT_EQ(seven->GUID(), "ab");
    EXPECT_EQ(seven->BundleName(), "x_y");
    // This compares pointers: the second lookup has to return the very object built by the first.
    EXPECT_EQ(provider->AssetInfoByAssetID(7), seven); // kept once built

    EXPECT_EQ(provider->AssetInfoByAssetID(8), nullptr); // not an AssetInfo element
    auto nine = provider->AssetInfoByAssetID(9);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->ExtensionKind(), AssetExtension::none);
    EXPECT_EQ(nine->ProjectPath(), "Assets/GameMain/Resources/D/NoKind");
    EXPECT_EQ(nine->GUID(), ""); // a missing attribute reads as empty text

    // 0 shows that an entry without an id is not read as id 0. 70 is asked twice, with another
    // miss between, to show that a repeated miss still answers null.
    for (int absent : {0, 70, 42, 70})
        EXPECT_EQ(provider->AssetInfoByAssetID(absent), nullptr)
            << absent << ": an entry without id matches none";
    // Negative ids are ordinary keys, and the first of two duplicates wins here as well.
    auto below = provider->AssetInfoByAssetID(-3);
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->NameWithoutExtension(), "Below");
    // The entry built earlier for 9 survives the misses and the lookup of -3 made since then,
    // again as the same object.
    EXPECT_EQ(provider->AssetInfoByAssetID(9), nine);
}

TEST(Game_AssetTableXMLProvider, TextWithoutTheExpectedElementsKnowsNoId)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    // The first two texts are well-formed but lack the root or the entries, and each has its own
    // message. The last two fail to parse, and their message carries the source label and a byte
    // position. Matching a part of the message leaves the exact position open for the truncated
    // text.
    for (const Case& c :
         {Case{"<Table><AssetInfo AID=\"1\"/></Table>", "Can not find 'AssetTable' node in AssetTable."},
          Case{"<AssetTable><Info AID=\"1\"/></AssetTable>", "Can not find 'AssetInfo' node in AssetTable."},
          Case{"<AssetTable><AssetInfo AID=\"1\"", "test table: byte"}, Case{"", "test table: byte 0"}})
    {
        auto provider = Xml(c.text);
        EXPECT_NE(provider->LoadError().find(c.error), std::string::npos)
            << c.text << " -> " << provider->LoadError();
        EXPECT_EQ(provider->AssetInfoCount(), 0);
        EXPECT_EQ(provider->AssetInfoByAssetID(1), nullptr);
    }
}

TEST(Game_AssetTableXMLProvider, RefusesEveryWrite)
{
    auto provider = Xml("<AssetTable><AssetInfo AID=\"1\" NWE=\"A\"/></AssetTable>");
    const AssetInfo info(2, "", "B", "", "", AssetExtension::none);
    EXPECT_THROW(provider->AddAssetInfo(info, false), NotSupportedError);
    EXPECT_THROW(provider->UpdateAssetInfo(info, info), NotSupportedError);
    EXPECT_THROW(provider->DeleteAssetInfo(info), NotSupportedError);
    EXPECT_THROW(provider->ClearAll(), NotSupportedError);
    EXPECT_THROW(provider->Save(), NotSupportedError);
    EXPECT_THROW(provider->DelaySave(1), NotSupportedError);
    EXPECT_THROW(provider->KeywordQuery("A"), NotSupportedError);
    // The message is checked too, which EXPECT_THROW can't do, hence the explicit catch. FAIL()
    // reports a call that returned without throwing.
    try
    {
        provider->RangeQuery(0, 9);
        FAIL();
    }
    catch (const NotSupportedError& e)
    {
        EXPECT_STREQ(e.what(), "AssetTableXMLProvider Not Support Range Query AssetInfo Method.");
    }
    // The refused calls, ClearAll among them, have left the table's one entry in place.
    EXPECT_EQ(provider->AssetInfoCount(), 1);
}

TEST(Game_AssetTableXMLProvider, CreateAndRegisterKeepsTheFirstTable)
{
    // The shared instance outlives a test. Without this release, a table created earlier in the
    // same program would win over the one registered below.
    AssetTableXMLProvider::ReleaseInstance();
    EXPECT_EQ(AssetTableRegistry::AssetInfoByAssetID(4242), nullptr); // nothing before the table arrives
    AssetTableXMLProvider::CreateAndRegister(
        "<AssetTable><AssetInfo AID=\"4242\" NWE=\"First\"/></AssetTable>");
    // The second call neither throws nor replaces the table, so the lookup below still finds
    // "First".
    AssetTableXMLProvider::CreateAndRegister(
        "<AssetTable><AssetInfo AID=\"4242\" NWE=\"Second\"/></AssetTable>");
    auto info = AssetTableRegistry::AssetInfoByAssetID(4242);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->NameWithoutExtension(), "First");
    // Releasing the instance also ends its registration, which the following lookup proves by
    // finding nothing.
    AssetTableXMLProvider::ReleaseInstance();
    EXPECT_EQ(AssetTableRegistry::AssetInfoByAssetID(4242), nullptr);
}

TEST(Game_AssetTableRegistry, AsksWritableProvidersFirstNewestFirst)
{
    EXPECT_EQ(AssetTableRegistry::AssetInfoByAssetID(5), nullptr); // misses are not remembered
    auto readOnlyOld = std::make_shared<OneEntryProvider>(5, "read-only old");
    auto readOnlyNew = std::make_shared<OneEntryProvider>(5, "read-only new");
    ScopedProvider a(readOnlyOld);
    // The id that missed a moment ago is found now. A remembered miss would fail here, and the
    // assertion stops the test before the dereferences below.
    ASSERT_NE(AssetTableRegistry::AssetInfoByAssetID(5), nullptr);
    ScopedProvider b(readOnlyNew);
    EXPECT_EQ(AssetTableRegistry::AssetInfoByAssetID(5)->NameWithoutExtension(), "read-only new");
    {
        // The inner block limits the life of the writable provider: c unregisters it at the
        // closing brace, while a and b stay registered for the last check.
        auto writable = std::make_shared<OneEntryProvider>(5, "writable");
        ScopedProvider c(writable, false);
        EXPECT_TRUE(AssetTableRegistry::ContainsProviderStatic(writable));
        EXPECT_FALSE(
            AssetTableRegistry::ContainsProviderStatic(readOnlyNew)); // only the writable list counts
        EXPECT_EQ(AssetTableRegistry::AssetInfoByAssetID(5)->NameWithoutExtension(), "writable");

        OneEntryProvider::releases.clear();
        AssetTableRegistry::Instance().ReleaseAllProviders();
        // Three records are needed before the indexing below. ASSERT leaves the test when there
        // are fewer, where EXPECT would go on and read past the end.
        ASSERT_GE(OneEntryProvider::releases.size(), 3u);
        // Releases follow the order of lookup: writable first, then the read-only ones from newest
        // to oldest.
        EXPECT_EQ(OneEntryProvider::releases[0], "writable");
        EXPECT_EQ(OneEntryProvider::releases[1], "read-only new");
        EXPECT_EQ(OneEntryProvider::releases[2], "read-only old");
    }
    // The read-only providers alone are enough here. Releasing the providers has not unregistered
    // them, so the scoped objects can still take them away without an exception.
    EXPECT_TRUE(AssetTableRegistry::HasProviders());
}

TEST(Game_AssetTableRegistry, RejectsTwiceRegisteredAndUnknownProviders)
{
    auto p = std::make_shared<OneEntryProvider>(6, "p");
    ScopedProvider scoped(p);
    try
    {
        AssetTableRegistry::Instance().RegisterReadOnlyProvider(p);
        FAIL();
    }
    catch (const std::invalid_argument& e)
    {
        // The message ends with the provider's ToString(). Turning what() into a std::string makes
        // this a comparison of text, not of pointers.
        EXPECT_EQ(std::string(e.what()), "重複註冊唯讀的 AssetTableProvider : OneEntry(p)");
    }
    auto stranger = std::make_shared<OneEntryProvider>(6, "stranger");
    try
    {
        AssetTableRegistry::Instance().UnregisterProvider(stranger);
        FAIL();
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_EQ(std::string(e.what()),
                  "取消註冊 AssetTableProvider : OneEntry(stranger) 但這個提供者尚未註冊");
    }
    // From here p is in both lists at once; a duplicate is judged within one list.
    AssetTableRegistry::Instance().RegisterProvider(p); // the writable list is a list of its own
    EXPECT_THROW(AssetTableRegistry::Instance().RegisterProvider(p), std::invalid_argument);
    // The read-only registration has to survive this call, because the lookup below and the
    // destructor of scoped both depend on it.
    AssetTableRegistry::Instance().UnregisterProvider(p); // takes it from the writable list first
    EXPECT_EQ(AssetTableRegistry::AssetInfoByAssetID(6)->NameWithoutExtension(), "p");
}

TEST(Game_AssetUtility, BuildsTheNamesOfFilesAddressedByName)
{
    struct Case
    {
        // Holds the built name by value, so it outlives the full expression that produced it; a
        // pointer into a temporary string would not.
        std::string built;
        const char* expected;
    };
    // Where a builder takes a flag, true gives ".bytes" and false gives the text form, which
    // depends on the kind: ".csv" for configs and dictionaries, ".txt" for data tables and JSON
    // configs. Scenes lie outside the Resources folder, unlike the other names here.
    for (const Case& c : {
             Case{AssetUtility::GetConfigAsset("GlobalConfig", false),
                  "Assets/GameMain/Resources/Configs/GlobalConfig.csv"},
             Case{AssetUtility::GetConfigAsset("GlobalConfig", true),
                  "Assets/GameMain/Resources/Configs/GlobalConfig.bytes"},
             Case{AssetUtility::GetDataTableAsset("Scene", true),
                  "Assets/GameMain/Resources/DataTables/Scene.bytes"},
             Case{AssetUtility::GetDataTableAsset("Scene", false),
                  "Assets/GameMain/Resources/DataTables/Scene.txt"},
             Case{AssetUtility::GetJsonConfigAsset("Ab", false), "Assets/GameMain/Resources/Configs/Ab.txt"},
             Case{AssetUtility::GetDictionaryAsset("uiText_English", false),
                  "Assets/GameMain/Resources/Localization/uiText_English.csv"},
             Case{AssetUtility::GetFontAsset("Main"), "Assets/GameMain/Resources/Fonts/Main.otf"},
             Case{AssetUtility::GetShaderAsset("Grey"), "Assets/GameMain/Resources/Shader/Grey.shader"},
             Case{AssetUtility::GetAssetTable("AssetTable"),
                  "Assets/GameMain/Resources/Configs/AssetTable.xml"},
             Case{AssetUtility::GetSceneAsset("SuccessScene"), "Assets/GameMain/Scenes/SuccessScene.scene"},
             Case{AssetUtility::GetUIPrefab("UILaunchPage#10003"),
                  "Assets/GameMain/Resources/Prefabs/UI/UILaunchPage#10003.prefab"},
         })
        EXPECT_EQ(c.built, c.expected);
}

TEST(Game_AssetFileInfo, DerivesTheEntryOfAnAssetFile)
{
    // The data path is static and so shared by all file descriptors. It must be set before an
    // absolute path is described: "/project/Assets/GameMain/..." is then cut to
    // "Assets/GameMain/...".
    AssetFileInfo::SetDataPath("/project/Assets");
    const AssetFileInfo store("/project/Assets/GameMain/Resources/UI/Shop\\Store#12.png");
    EXPECT_EQ(store.ProjectPath(), "Assets/GameMain/Resources/UI/Shop/Store#12.png");
    EXPECT_EQ(store.ProjectDirectory(), "Assets/GameMain/Resources/UI/Shop");
    EXPECT_EQ(store.NameWithoutExtension(), "Store#12");
    EXPECT_EQ(store.ExtensionText(), "png");
    EXPECT_EQ(store.ExtensionKindText(), "png");
    EXPECT_TRUE(store.IsInResources());
    // The id is the number after "#" in the name without its extension: "Store#12" gives 12.
    EXPECT_EQ(store.AssetIdFromName(), 12);
    EXPECT_TRUE(store.IsValidAsset());
    // The bundle name comes from the folders below Resources, joined by underscores: "UI/Shop"
    // gives "UI_Shop".
    EXPECT_EQ(store.BundleName(), "UI_Shop");
    EXPECT_EQ(store.ResourceDirectory(), "Assets/GameMain/Resources/UI/Shop");

    struct Case
    {
        const char* path;
        int id;
    };
    // -1 is the answer for two "#", nothing after "#", trailing letters or no "#" at all. A sign
    // is accepted, so "#-5" gives -5, and a file without an extension can still carry an id.
    for (const Case& c :
         {Case{"Assets/GameMain/Resources/A/Two#3#4.png", -1}, Case{"Assets/GameMain/Resources/A/X#.png", -1},
          Case{"Assets/GameMain/Resources/A/X#12a.png", -1}, Case{"Assets/GameMain/Resources/A/X.png", -1},
          Case{"Assets/GameMain/Resources/A/X#-5.png", -5}, Case{"Assets/GameMain/Resources/A/X#7", 7}})
        EXPECT_EQ(AssetFileInfo(c.path).AssetIdFromName(), c.id) << c.path;

    // The name carries a usable id, yet the asset is not valid, because the file lies outside
    // Resources. The parts derived from that folder are empty.
    const AssetFileInfo outside("Assets/Art/Store#12.png");
    EXPECT_FALSE(outside.IsInResources());
    EXPECT_FALSE(outside.IsValidAsset());
    EXPECT_EQ(outside.BundleName(), "");
    EXPECT_EQ(outside.ResourceDirectory(), "");
    const AssetFileInfo noExtension("Assets/GameMain/Resources/Readme");
    EXPECT_EQ(noExtension.ExtensionText(), "");
    EXPECT_EQ(noExtension.NameWithoutExtension(), "Readme");
    // Puts the shared path back to empty so that later tests don't inherit "/project/Assets".
    AssetFileInfo::SetDataPath("");
}
