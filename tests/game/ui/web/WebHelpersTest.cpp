// The stored-list codec, the file helpers' refusals and the cache names.
#include <gtest/gtest.h>

#include "WebFixture.h"
#include <fstream>

#include "game/core/AssetRoot.h"
#include "game/ui/web/FileHelper.h"
#include "game/ui/web/PrefsListHelper.h"
#include "game/ui/web/Sha1Helper.h"
#include "game/ui/web/WebAddress.h"

using namespace Quindle;

namespace
{
// The codec tests need the settings store that the base SetUp registers: a value put into
// `settings` is what PrefsListHelper reads.
class Game_WebHelpers : public web_test::WebTest
{
};
} // namespace

TEST_F(Game_WebHelpers, StoredListsComeBackAsTheyWereSaved)
{
    // The empty list matters most: it has to come back empty and not be taken for a key that was
    // never stored.
    const std::vector<std::vector<std::string>> lists = {
        {},
        {"http://a/1.png"},
        {"http://a/1.png", "http://b/2.jpg"},
        // A comma inside an address, a quote, an empty item and the marker's own text stay single items.
        {"http://a/x,y.png", "say \"hi\"", "", PrefsListHelper::EmptyMarker},
    };
    for (const auto& list : lists)
    {
        PrefsListHelper::Save("list", list);
        // The default equals none of the lists, so falling back to it would fail the check.
        EXPECT_EQ(PrefsListHelper::Load("list", {"default"}), list) << PrefsListHelper::Join(list);
    }
}

TEST_F(Game_WebHelpers, AMissingKeyGivesTheDefaultAndOldPlainListsStillRead)
{
    EXPECT_FALSE(PrefsListHelper::HasKey("never"));
    EXPECT_EQ(PrefsListHelper::Load("never", {"d1", "d2"}), (std::vector<std::string>{"d1", "d2"}));
    // What earlier runs stored: plain items joined by ",".
    settings.SetString("old", "http://a/1.png,http://b/2.png,");
    // The comma at the end opens a third, empty item, which is kept.
    EXPECT_EQ(PrefsListHelper::Load("old", {}),
              (std::vector<std::string>{"http://a/1.png", "http://b/2.png", ""}));
}

TEST_F(Game_WebHelpers, FileCallsOnMissingThingsSayFalse)
{
    const std::string missing = (dir.Path() / "none").string();
    EXPECT_FALSE(FileHelper::Delete(missing));
    EXPECT_FALSE(DirectoryHelper::Delete(missing, true));
    EXPECT_FALSE(FileHelper::GetLastWriteTime(missing));
    std::string error;
    EXPECT_FALSE(FileHelper::ReadAllBytes(missing, &error));
    // The error text has to name the path that could not be read.
    EXPECT_NE(error.find("none"), std::string::npos);
    ASSERT_TRUE(DirectoryHelper::Create((dir.Path() / "a/b/c").string()));
    EXPECT_FALSE(FileHelper::Delete((dir.Path() / "a").string())) << "a folder is not a file";
    // The folder still holds b/c, so only the recursive form can remove it.
    EXPECT_TRUE(DirectoryHelper::Delete((dir.Path() / "a").string(), true));
}

TEST_F(Game_WebHelpers, CacheNamesAreTheSha1OfTheAddress)
{
    // The standard's own test message, which pins the digest and its lower-case hex form.
    EXPECT_EQ(Sha1Helper::Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    const std::string name = Sha1Helper::Sha1Hex("http://example.invalid/pic.png");
    // Twenty bytes make forty hex digits, with no slash, dot or other character that means
    // something in a path.
    EXPECT_EQ(name.size(), 40u);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST_F(Game_WebHelpers, OnlyWebAddressesAndTheGamesOwnFilesAreServed)
{
    struct Case
    {
        const char* url;
        WebAddressKind kind;
    };
    // The second case shows that the scheme is matched whatever its letter case. The refused ones
    // cover a bare path, other schemes, a file address with a host, a missing host, a line break
    // and an empty address.
    const Case cases[] = {
        {"https://cdn.example.invalid/a.png", WebAddressKind::Remote},
        {"HTTP://Host.example.invalid:8080/a.png", WebAddressKind::Remote},
        {"GameMain/Resources/UI/logo", WebAddressKind::Refused},
        {"javascript:alert(1)", WebAddressKind::Refused},
        {"file:///etc/passwd", WebAddressKind::Refused},
        {"file://otherhost/share/a.png", WebAddressKind::Refused},
        {"http:///nohost", WebAddressKind::Refused},
        {"https://a.example.invalid/\n", WebAddressKind::Refused},
        {"", WebAddressKind::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WebAddress::Classify(c.url), c.kind) << c.url;
    // A file address is served only when the file really lies under the content folder.
    const std::filesystem::path before = AssetRoot::Get();
    // The asset root is shared by the whole process, so it is put back below. The checks in
    // between are EXPECT and not ASSERT, so a failed one does not return before that.
    AssetRoot::Set(dir.Path() / "assets");
    std::filesystem::create_directories(dir.Path() / "assets/Web");
    std::ofstream(dir.Path() / "assets/Web/page.html") << "<html></html>";
    std::ofstream(dir.Path() / "secret.txt") << "mine";
    // By its name the link lies inside the content folder, but it leads to a file outside, so
    // comparing the text of the paths would not be enough.
    std::filesystem::create_symlink(dir.Path() / "secret.txt", dir.Path() / "assets/Web/link.html");
    // The absolute path brings its own leading slash, which gives three slashes and an empty host,
    // unlike the otherhost case above.
    const std::string base = "file://" + (dir.Path() / "assets/Web/").string();
    EXPECT_EQ(WebAddress::Classify(base + "page.html"), WebAddressKind::LocalContent);
    EXPECT_EQ(WebAddress::Classify(base + "link.html"), WebAddressKind::Refused);
    // This climbs from assets/Web to the scratch folder, where secret.txt does exist, so it is
    // refused for its place and not for being absent.
    EXPECT_EQ(WebAddress::Classify(base + "../../secret.txt"), WebAddressKind::Refused);
    EXPECT_EQ(WebAddress::FromSetting("content:../secret.txt"), "");
    AssetRoot::Set(before);
    // User name, port, path and query are dropped and the letters lowered, so hosts can be
    // compared as plain text.
    EXPECT_EQ(WebAddress::HostOf("https://user@Pages.Example.invalid:443/x?y"), "pages.example.invalid");
}
