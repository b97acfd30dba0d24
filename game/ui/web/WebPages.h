// The addresses of the game's pages, where a view may go and who gets the bridge and the player's
// identity: settings of the global configuration, with the game's own local pages as their defaults.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "sdk/webview/IWebView.h"

namespace Quindle
{

class WebPages
{
public:
    static constexpr const char* PrivacyPolicyKey = "Web.PrivacyPolicy";
    static constexpr const char* UserAgreementKey = "Web.UserAgreement";
    static constexpr const char* FeedbackKey = "Web.Feedback";
    static constexpr const char* PageServerKey = "Web.PageServer";
    static constexpr const char* IdentityHostsKey = "Web.IdentityHosts";
    static constexpr const char* PageHostsKey = "Web.PageHosts";

    // Ready to load: a "content:" setting is made the file address of the built-in page.
    static std::string PrivacyPolicy();
    static std::string UserAgreement();
    static std::string Feedback();
    // The bare host name of the game's page server, given to pages as "server".
    static std::string PageServer();
    // The hosts whose https pages get the bridge and may read the player's identity; the game's own local
    // pages do too.
    static std::vector<std::string> IdentityHosts();
    static bool MayReadIdentity(const std::string& pageUrl);
    // The hosts whose http(s) pages a view may show: the listed ones, the identity hosts and the page
    // server.
    static std::vector<std::string> PageHosts();
    // The rule every navigation of a view goes through, the first load and every move after it: a file
    // under the content folder, or an http(s) page of PageHosts; anything else is refused, `why` says why.
    static bool MayShow(const std::string& url, std::string* why = nullptr);
    // The pages MayReadIdentity allows, in the view's terms.
    static sdk::webview::BridgeScope BridgeScope();

    // The zoom of a page shown over a screen `width`×`height` pixels: the game's pages are laid out for a
    // 540×960 screen, and keep that look at any size as the game's screens do.
    static double Zoom(int width, int height);
    // The language the game plays in as a page's language tag ("en", "ru", "pt-PT"...).
    static std::string LanguageTag();

    // Tests put settings here in place of the configuration's; an empty map goes back to it.
    static void SetSettingsForTests(std::map<std::string, std::string> settings);
};

} // namespace Quindle
