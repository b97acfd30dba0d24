// Page addresses from the configuration.
#include "game/ui/web/WebPages.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"
#include "framework/config/ConfigManager.h"
#include "framework/localization/LocalizationManager.h"
#include "game/core/AssetRoot.h"
#include "game/core/GameEntry.h"
#include "game/ui/web/WebAddress.h"

namespace Quindle
{

namespace
{
// Reads the page settings and decides from them which pages a view may show and which may have the
// bridge and the player's identity. Values come through Setting, and host lists go through
// AddHosts, which cleans them into lowercase names. PageHosts includes the identity hosts, so what
// may be shown is wider than what may read the identity. Nothing but the test settings is kept
// between calls: each question reads the settings again.
std::map<std::string, std::string>& TestSettings()
{
    static std::map<std::string, std::string> settings;
    return settings;
}

std::string Setting(const char* key, const char* fallback)
{
    // Test settings win over the configuration, even with an empty value; the fallback alone
    // serves while there is no configuration.
    if (const auto it = TestSettings().find(key); it != TestSettings().end()) return it->second;
    const framework::ConfigManager* config = GameEntry::Config();
    return config ? config->GetString(key, fallback) : std::string(fallback);
}

// A host list of the configuration: names joined by ",", lowercase. A name that is not a plain host
// (letters, digits, "-" and ".") is left out with a warning, so the list can never widen into a pattern.
void AddHosts(std::vector<std::string>& hosts, const char* key, const std::string& list)
{
    // For example " A.com, b.com,,a.com" adds "a.com" and "b.com": the empty piece is skipped and
    // the last one is already in the list.
    std::size_t start = 0;
    while (start <= list.size())
    {
        // The last name has no comma after it; the search then gives npos, which is cut to the
        // list's length.
        const std::size_t end = std::min(list.find(',', start), list.size());
        std::string host = list.substr(start, end - start);
        // A piece of spaces only is erased whole here, and the next line then has nothing left to
        // remove.
        host.erase(0, host.find_first_not_of(' '));
        host.erase(host.find_last_not_of(' ') + 1);
        std::transform(host.begin(), host.end(), host.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Moved on before the checks below, since their continue would otherwise read the same
        // piece forever.
        start = end + 1;
        if (host.empty()) continue;
        const bool plain =
            std::all_of(host.begin(), host.end(),
                        [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
        if (!plain)
        {
            engine::Log::Warning(std::string("The setting ") + key + " names \"" + host +
                                 "\", which is not a host name: it is left out");
            continue;
        }
        if (std::find(hosts.begin(), hosts.end(), host) == hosts.end()) hosts.push_back(host);
    }
}
} // namespace

double WebPages::Zoom(int width, int height)
{
    if (width <= 0 || height <= 0) return 1;
    // The tighter side decides, so the layout fits both ways: 1080×1920 gives 2, 1920×1080 gives
    // 1.125 (from the height), and 200×300 would give 0.37 but is held at 0.5.
    return std::clamp(std::min(width / 540.0, height / 960.0), 0.5, 4.0);
}

std::string WebPages::LanguageTag()
{
    const framework::LocalizationManager* localization = GameEntry::Localization();
    using framework::Language;
    // Without a localization manager the language counts as English. A language with no case here
    // also ends as "en".
    switch (localization ? localization->GetLanguage() : Language::English)
    {
    case Language::Arabic:
        return "ar";
    case Language::ChineseSimplified:
        return "zh-CN";
    case Language::ChineseTraditional:
        return "zh-TW";
    case Language::French:
        return "fr";
    case Language::German:
        return "de";
    case Language::Indonesian:
        return "id";
    case Language::Japanese:
        return "ja";
    case Language::Korean:
        return "ko";
    case Language::PortugueseBrazil:
        return "pt-BR";
    case Language::PortuguesePortugal:
        return "pt-PT";
    case Language::Russian:
        return "ru";
    case Language::Spanish:
        return "es";
    case Language::Thai:
        return "th";
    case Language::English:
    case Language::Unspecified:
        break;
    }
    return "en";
}

void WebPages::SetSettingsForTests(std::map<std::string, std::string> settings)
{
    // Replaces the whole map; settings from an earlier call do not stay.
    TestSettings() = std::move(settings);
}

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
    AddHosts(hosts, IdentityHostsKey, Setting(IdentityHostsKey, "pages.quindle.example"));
    return hosts;
}

std::vector<std::string> WebPages::PageHosts()
{
    std::vector<std::string> hosts;
    AddHosts(hosts, PageHostsKey, Setting(PageHostsKey, ""));
    AddHosts(hosts, IdentityHostsKey, Setting(IdentityHostsKey, "pages.quindle.example"));
    // The page server passes the same host check, so a value with a port, such as "a.com:8080", is
    // left out of this list because of its colon.
    AddHosts(hosts, PageServerKey, PageServer());
    return hosts;
}

bool WebPages::MayShow(const std::string& url, std::string* why)
{
    const WebAddressKind kind = WebAddress::Classify(url, why);
    if (kind == WebAddressKind::LocalContent) return true;
    if (kind == WebAddressKind::Refused) return false;
    const std::vector<std::string> hosts = PageHosts();
    if (std::find(hosts.begin(), hosts.end(), WebAddress::HostOf(url)) != hosts.end()) return true;
    if (why) *why = "the host \"" + WebAddress::HostOf(url) + "\" is not one of the game's page hosts";
    return false;
}

sdk::webview::BridgeScope WebPages::BridgeScope()
{
    sdk::webview::BridgeScope scope;
    const std::filesystem::path root = AssetRoot::Get();
    // Made absolute and normalized, so the folder does not depend on the working directory or hold
    // ".." steps. With no asset root the folder keeps its initial value.
    if (!root.empty()) scope.contentFolder = std::filesystem::absolute(root).lexically_normal().string();
    // Strips the closing slash, so "/game/assets/" becomes "/game/assets"; the size check keeps a
    // bare "/" from becoming empty.
    while (scope.contentFolder.size() > 1 && scope.contentFolder.back() == '/')
        scope.contentFolder.pop_back();
    scope.httpsHosts = IdentityHosts();
    return scope;
}

// Stricter than MayShow: a remote page on http, or on a host that only PageHosts names, can be
// shown and still be refused here. BridgeScope hands the view the same content folder and host
// rule, so a change to one needs the other changed too.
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
