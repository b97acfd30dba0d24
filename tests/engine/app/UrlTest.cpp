// Only web addresses reach the system's opener.
#include "engine/app/Url.h"

#include <gtest/gtest.h>

#include <vector>

// Installs an opener that records what it is given, then checks that http and https addresses
// reach it, whatever the case of the scheme, while other schemes, a missing host, and a space or
// newline are refused.
TEST(Engine_Url, OnlyHttpAndHttpsAddressesReachTheOpener)
{
    std::vector<std::string> opened;
    engine::Url::SetOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    for (const char* url : {"https://example.org/privacy", "HTTP://example.org/a?b=c"})
        EXPECT_TRUE(engine::Url::Open(url)) << url;
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "https://",
                            "https://a.org/ --flag", "https://a.org/\n", "", "httpx://a.org", "ftp://a.org"})
        EXPECT_FALSE(engine::Url::Open(url)) << url;
    // The recording opener refers to the local vector, so it is replaced before that vector goes.
    engine::Url::SetOpener(nullptr);
    EXPECT_EQ(opened.size(), 2u);
}
