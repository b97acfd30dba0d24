// The addresses of the game's pages and who may read the player's identity: settings of the global
// configuration, with the game's own local pages as their defaults.
#pragma once

#include <string>
#include <vector>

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

    // Ready to load: a "content:" setting is made the file address of the built-in page.
    static std::string PrivacyPolicy();
    static std::string UserAgreement();
    static std::string Feedback();
    // The bare host name of the game's page server, given to pages as "server".
    static std::string PageServer();
    // The hosts whose pages may read the player's identity (the page server's among them); the game's
    // own local pages may too.
    static std::vector<std::string> IdentityHosts();
    static bool MayReadIdentity(const std::string& pageUrl);
};

} // namespace Quindle
