// Page addresses from the configuration.
#include "game/ui/web/WebPages.h"

#include <algorithm>

#include "framework/config/ConfigManager.h"
#include "game/core/GameEntry.h"
#include "game/ui/web/WebAddress.h"

namespace Quindle
{

namespace
{
std::string Setting(const char* key, const char* fallback)
{
    const framework::ConfigManager* config = GameEntry::Config();
    return config ? config->GetString(key, fallback) : std::string(fallback);
}
} // namespace

std::string WebPages::PrivacyPolicy()
{
    return WebAddress::FromSetting(Setting(PrivacyPolicyKey, "content:Web/privacy-policy.html"));
}

std::string WebPages::UserAgreement()
{
    return WebAddress::FromSetting(Setting(UserAgreementKey, "content:Web/user-agreement.html"));
}

std::string WebPages::Feedback()
{
    return WebAddress::FromSetting(Setting(FeedbackKey, "content:Web/common/feedback/index.html"));
}

std::string WebPages::PageServer()
{
    return Setting(PageServerKey, "pages.quindle.example");
}

std::vector<std::string> WebPages::IdentityHosts()
{
    std::vector<std::string> hosts;
    std::string list = Setting(IdentityHostsKey, "pages.quindle.example");
    std::size_t start = 0;
    while (start <= list.size())
    {
        const std::size_t end = std::min(list.find(',', start), list.size());
        std::string host = list.substr(start, end - start);
        host.erase(0, host.find_first_not_of(' '));
        host.erase(host.find_last_not_of(' ') + 1);
        std::transform(host.begin(), host.end(), host.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!host.empty()) hosts.push_back(host);
        start = end + 1;
    }
    return hosts;
}

bool WebPages::MayReadIdentity(const std::string& pageUrl)
{
    const WebAddressKind kind = WebAddress::Classify(pageUrl);
    if (kind == WebAddressKind::LocalContent) return true;
    // Only over https: a plain http page could be anyone's on the way.
    if (kind != WebAddressKind::Remote || WebAddress::SchemeOf(pageUrl) != "https") return false;
    const std::vector<std::string> hosts = IdentityHosts();
    return std::find(hosts.begin(), hosts.end(), WebAddress::HostOf(pageUrl)) != hosts.end();
}

} // namespace Quindle
