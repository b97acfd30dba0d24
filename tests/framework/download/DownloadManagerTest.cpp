// Downloads against a loopback server: whole files or nothing, and file names that stay in their folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/support/NetFixture.h"

using namespace framework;
using namespace std::chrono_literals;
using Framework_Download = framework::test::NetFixture;

// Runs three transfers side by side: one complete, one answered with 404 and one that the server
// cuts off. Only the first may leave a file.
TEST_F(Framework_Download, DownloadsWriteWholeFilesOrNothing)
{
    // The file name comes from the address: the query is dropped and %20 becomes a space. A result
    // of 0 would mean the download was refused.
    const int ok =
        downloads.AddDownloadToFolder((dir / "packs").string(), server.Url("/packs/level%201.zip?v=2"));
    ASSERT_NE(ok, 0);
    downloads.AddDownload((dir / "packs/missing.zip").string(), server.Url("/packs/missing.zip"));
    downloads.AddDownload((dir / "packs/dropped.zip").string(), server.Url("/packs/dropped.zip"));
    ASSERT_TRUE(RunUntil(3));
    // The transfers may finish in any order. Sorted, "download failed" comes before "downloaded",
    // since a space sorts below a letter.
    std::sort(outcomes.begin(), outcomes.end());
    EXPECT_EQ(outcomes[0], "download failed HTTP 404");
    // rfind with position 0 is a prefix test; the rest of the message is left open.
    EXPECT_EQ(outcomes[1].rfind("download failed transfer closed", 0), 0u) << outcomes[1];
    EXPECT_EQ(outcomes[2], "downloaded 200000");
    // Only the whole file is there: no partial file, no temporary left behind.
    EXPECT_EQ(dir.ListOf(dir / "packs"), std::vector<std::string>{"level 1.zip"});
}

TEST_F(Framework_Download, FailuresAreLoggedWithoutTheQuery)
{
    downloads.AddDownload((dir / "packs/missing.zip").string(), server.Url("/packs/missing.zip?sig=s3cret"));
    ASSERT_TRUE(RunUntil(1));
    ExpectLoggedWithoutQuery("/packs/missing.zip", "s3cret");
    // An address that ends in a slash has no file name, so it is refused at the call with 0. That
    // refusal is logged too and must also leave out the query.
    EXPECT_EQ(downloads.AddDownloadToFolder((dir / "packs").string(), server.Url("/packs/?sig=s3cret")), 0);
    ExpectLoggedWithoutQuery("/packs/", "s3cret");
}

TEST_F(Framework_Download, FileNamesFromAddressesStayInTheirFolder)
{
    // A null name means refused. Escapes count in their decoded form: "%2e%2e" is "..", and
    // "..%2fsecret" would climb out of the folder.
    const std::pair<const char*, const char*> cases[] = {
        {"https://cdn.example.com/packs/grade_config.json", "grade_config.json"},
        {"https://cdn.example.com/a/b/pack.zip?sig=x/y#frag", "pack.zip"},
        {"https://cdn.example.com/a/level%201.zip", "level 1.zip"},
        {"https://cdn.example.com/a/..", nullptr},
        {"https://cdn.example.com/a/%2e%2e", nullptr},
        {"https://cdn.example.com/a/..%2fsecret", nullptr},
        {"https://cdn.example.com/a/..%5Csecret", nullptr},
        {"https://cdn.example.com/a/", nullptr},
        {"https://cdn.example.com", nullptr},
        {"https://cdn.example.com/a/bad%zz", nullptr},
        {"https://cdn.example.com/a/nul%00.zip", nullptr},
    };
    for (const auto& [uri, name] : cases)
    {
        const auto got = DownloadManager::FileNameFromUri(uri);
        if (name)
            EXPECT_EQ(got, std::optional<std::string>(name)) << uri;
        else
            EXPECT_EQ(got, std::nullopt) << uri;
    }
    EXPECT_EQ(downloads.AddDownloadToFolder(dir.Path().string(), "https://cdn.example.com/a/%2e%2e"), 0);
    // The refused address must not leave a task in the queue.
    EXPECT_EQ(downloads.WaitingTaskCount(), 0);
}
