// The desktop build's services.
#include "game/services/LocalServices.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/formats/FileUtil.h"
#include "engine/formats/Json.h"
#include "engine/formats/JsonParse.h"
#include "game/core/TimeTool.h"
#include "game/localization/GameText.h"
#include "game/services/ServiceHub.h"
#include "game/services/purchases/IAPManager.h"
#include "game/services/web/WebRequestManager.h"
#include "game/services/web/WebViewController.h"
#include "game/ui/HostToasts.h"
#include "sdk/ads/LocalAds.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/bridge/LocalHostActivity.h"
#include "sdk/bridge/LocalMakerSdk.h"
#include "sdk/gameserver/LocalGameServer.h"
#include "sdk/purchases/LocalStore.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"

namespace Quindle
{

namespace
{
// The pointer sits inside the function so that it is null-initialised before its first use, even
// from another file's start-up code. It comes back by reference because the constructor and
// destructor write through it.
LocalServices*& CurrentRef()
{
    static LocalServices* current = nullptr;
    return current;
}

// Keyed by product id. The title is a callback holding its own copy of the id, so the store can
// ask for it long after this loop has ended and gets the title as it is at that moment.
std::map<std::string, sdk::purchases::LocalStore::CatalogueEntry> SandboxCatalogue()
{
    std::map<std::string, sdk::purchases::LocalStore::CatalogueEntry> out;
    for (const IAPManager::CatalogueEntry& e : IAPManager::Catalogue())
    {
        const std::string id = e.id;
        out[id] = {static_cast<double>(e.successPrice), id, true,
                   [id] { return IAPManager::ProductTitle(id); }};
    }
    return out;
}
// What the host is asked to show, in the player's language where the game knows the words (a page's own
// message comes in the page's language, a web engine's error in the system's).
std::string PlayerText(const std::string& message)
{
    // Replaces only a message equal to NoInternetText, and only when the text table holds the id;
    // anything else passes through unchanged.
    if (message == WebViewController::NoInternetText && GameText::Has(WebViewController::NoInternetTextId))
        return GameText::Get(WebViewController::NoInternetTextId);
    return message;
}
} // namespace

// The order matters: the log comes first because other services take it, the script runs once
// everything it configures exists, and the hub is filled last. A bad script does not stop
// construction; its problems stay in m_scriptError.
LocalServices::LocalServices(Options options)
{
    m_log = std::make_unique<sdk::analytics::EventLog>(options.dataDir / sdk::analytics::EventLog::kFileName);
    sdk::ads::LocalAds::Options adOptions;
    adOptions.drawScreens = options.drawScreens;
    m_ads = std::make_unique<sdk::ads::LocalAds>(adOptions);
    sdk::purchases::LocalStore::Options storeOptions;
    storeOptions.drawScreens = options.drawScreens;
    m_store = std::make_unique<sdk::purchases::LocalStore>(options.dataDir, SandboxCatalogue(), storeOptions);
    m_remoteConfig = std::make_unique<sdk::remoteconfig::LocalRemoteConfig>(options.dataDir);
    m_maker = std::make_unique<sdk::bridge::LocalMakerSdk>(m_log.get(), options.dataDir);
    m_host = std::make_unique<sdk::bridge::LocalHostActivity>(m_log.get());
    // A phone's system shows these over the game; on a desktop the game draws them as its own toasts.
    m_host->onToast = [](const std::string& message)
    {
        // Without a running engine there is nothing to draw a toast on, so the message is dropped.
        if (engine::Engine::Current()) HostToasts::Instance()->Tell(PlayerText(message));
    };
    m_attribution = std::make_unique<sdk::attribution::LocalAttribution>(*m_log);
    m_gameServer = std::make_unique<sdk::gameserver::LocalGameServer>();
    // Must come before the two SetLocalServer calls: a script with "gameServer" destroys
    // m_gameServer, and they then receive null instead of a dangling pointer.
    if (!options.scriptFile.empty()) ApplyScript(options.scriptFile);
    TimeTool::SetLocalServer(m_gameServer.get());
    WebRequestManager::SetLocalServer(m_gameServer.get());

    // The hub gets plain pointers and owns none of these objects, so they must be cleared from it
    // before this object goes.
    ServiceHub::Services s;
    s.ads = m_ads.get();
    s.purchases = m_store.get();
    s.remoteConfig = m_remoteConfig.get();
    s.maker = m_maker.get();
    s.host = m_host.get();
    s.attribution = m_attribution.get();
    // Captures this, which is one more reason the destructor has to clear the hub.
    s.pump = [this](double seconds) { Update(seconds); };
    ServiceHub::Install(std::move(s));
    // A later instance takes over here, and the earlier one's destructor then sees that it is no
    // longer current.
    CurrentRef() = this;
}

LocalServices::~LocalServices()
{
    // Only the current instance undoes the global wiring; one that was replaced must not cut off
    // its successor. This body runs before the members are destroyed, so no global keeps a pointer
    // to a dead service.
    if (CurrentRef() == this)
    {
        ServiceHub::Clear();
        TimeTool::SetLocalServer(nullptr);
        // An address set by this run's script would otherwise carry over to the next instance.
        TimeTool::SetServerAddress({});
        WebRequestManager::SetLocalServer(nullptr);
        WebRequestManager::SetBaseAddress({});
        CurrentRef() = nullptr;
    }
    // Runs for a replaced instance too. m_log is declared first and so destroyed last, after the
    // services that were given a pointer to it.
    m_log->Flush();
}

LocalServices* LocalServices::Current()
{
    return CurrentRef();
}

// Reached through the pump installed in the hub, with seconds of real time.
void LocalServices::Update(double realSeconds)
{
    m_ads->Update(realSeconds);
    m_store->Update(realSeconds);
    m_remoteConfig->Update(realSeconds);
    m_host->Update();
    // Null when the script named a server of its own.
    if (m_gameServer) m_gameServer->Update();
}

namespace
{
using sdk::ads::AdFormat;
using sdk::purchases::ConfirmAction;

// A script read whole before anything of it is used: a mistake in it is a mistake of the run's flags.
struct Script
{
    // The optional fields tell "not in the script" from a given value, so ApplyScript leaves the
    // service's own setting alone when the key is absent.
    std::optional<double> loadSeconds;
    // One row for each format the script has an object for, even when its list is empty or absent.
    std::vector<std::pair<AdFormat, std::vector<sdk::ads::LoadScript>>> loads;
    std::vector<std::pair<AdFormat, std::vector<sdk::ads::ShowScript>>> shows;
    std::optional<sdk::ads::ShowScript> adsDefault;
    std::vector<ConfirmAction> confirms;
    std::optional<ConfirmAction> storeDefault;
    std::optional<std::string> gameServer;
};

// Why `address` cannot be the game server's base address, or nothing: http or https, a host, an optional
// port, and a path the calls' own paths are put after (so no query, fragment or user name).
std::string ServerAddressProblem(const std::string& address)
{
    const std::size_t colon = address.find("://");
    // Without "://" the scheme stays empty and is refused below, before hostStart is worked out
    // from a position that was not found.
    std::string scheme = colon == std::string::npos ? std::string() : address.substr(0, colon);
    // Compared in lower case, so "HTTPS" passes, while the address itself is kept as written. The
    // lambda takes unsigned char because std::tolower is undefined for negative values.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") return "http:// or https:// is needed";
    for (const char c : address)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return "spaces and control characters are not";
    // Skips the three characters of "://": for https the colon is at 5 and the host starts at 8.
    const std::size_t hostStart = colon + 3;
    // With no slash after the host, find gives npos, and min brings that down to the end of the
    // text.
    const std::size_t hostEnd = std::min(address.find('/', hostStart), address.size());
    const std::string authority = address.substr(hostStart, hostEnd - hostStart);
    // The query and fragment marks are looked for in the whole rest of the address, but '@' only
    // before the first slash, so a path may contain one.
    if (address.find_first_of("?#", hostStart) != std::string::npos ||
        authority.find('@') != std::string::npos)
        return "a query, a fragment or a user name is not";
    std::string host = authority;
    // The last colon starts a port only when no ']' follows it. In "[a:b]" it lies inside the
    // brackets, so there is no port; "[a:b]:80" splits into host "[a:b]" and port "80".
    if (const std::size_t portAt = authority.rfind(':');
        portAt != std::string::npos && authority.find(']', portAt) == std::string::npos)
    {
        const std::string port = authority.substr(portAt + 1);
        host = authority.substr(0, portAt);
        int number = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
        // The whole port text must be consumed, so "80x" fails on the end check. A number too big
        // for int fails through ec, and "-1" parses but is below 1.
        if (port.empty() || ec != std::errc() || end != port.data() + port.size() || number < 1 ||
            number > 65535)
            return "the port must be from 1 to 65535";
    }
    if (host.empty()) return "a host is needed";
    // Something must stand between the brackets: "[]" has size 2, counts as unbracketed and is
    // then refused for its '['.
    const bool bracketed = host.size() > 2 && host.front() == '[' && host.back() == ']';
    // A colon is allowed only inside brackets. "a:b:80" gives port 80 and host "a:b", which fails
    // here.
    for (const char c : bracketed ? host.substr(1, host.size() - 2) : host)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && !(bracketed && c == ':'))
            return "the host may hold letters, digits, dots and dashes";
    return {};
}

// Every problem of the script (wrong types, unknown keys or entries), each with its place, and the script
// when there is none.
std::optional<Script> ReadScript(const std::string& file, std::string& error)
{
    // Problems are gathered instead of stopping at the first, so one run shows them all. Reading
    // goes on after each with a default value in its place.
    std::vector<std::string> problems;
    const auto problem = [&](const std::string& where, const std::string& what)
    { problems.push_back(where + ": " + what); };
    // Joins the problems with "; ", each led by the file name, and is true when there are none.
    // Clearing the error first means a good script leaves it empty.
    const auto finish = [&]() -> bool
    {
        error.clear();
        for (const std::string& p : problems)
            error += (error.empty() ? "" : "; ") + file + ": " + p;
        return problems.empty();
    };
    std::string readError;
    const auto text = engine::FileUtil::ReadAllText(file, &readError);
    // An unreadable file, broken JSON or a top level that is not an object returns at once, as
    // there is nothing further to examine.
    if (!text)
    {
        error = file + ": cannot be read";
        return std::nullopt;
    }
    engine::JsonFailure failure;
    const auto parsed = engine::ParseJsonUniqueKeys(*text, failure, 16);
    if (!parsed)
    {
        error = file + ": " + engine::Describe(failure);
        return std::nullopt;
    }
    const nlohmann::json& j = *parsed;
    if (!j.is_object())
    {
        error = file + ": not a JSON object";
        return std::nullopt;
    }
    const auto knownKeys =
        [&](const nlohmann::json& o, const std::string& where, std::initializer_list<const char*> known)
    {
        // An unknown key is reported by its path: "foo" at the top level, "ads.foo" inside "ads".
        for (const auto& item : o.items())
        {
            const std::string& key = item.key();
            if (std::find_if(known.begin(), known.end(), [&](const char* k) { return key == k; }) ==
                known.end())
                problem(where.empty() ? key : where + "." + key, "is not a key the script knows");
        }
    };
    const auto list = [&](const nlohmann::json& o, const char* key,
                          const std::string& where) -> const nlohmann::json*
    {
        // An absent key is no problem and gives null; a value of another type gives null and is
        // reported. The pointer leads into the parsed document, so it is good only while that
        // lives.
        const auto it = o.find(key);
        if (it == o.end()) return nullptr;
        if (!it->is_array())
        {
            problem(where + "." + key, "a list is needed");
            return nullptr;
        }
        return &*it;
    };
    Script out;
    knownKeys(j, "", {"ads", "store", "gameServer"});
    // "ads": {"loadSeconds": 1, "rewarded": {"loads": ["fill", "fail", 2.5], "shows": ["watch", "close",
    // "fail"]}, "default": "watch"}
    if (const auto ads = j.find("ads"); ads != j.end())
    {
        if (!ads->is_object())
            problem("ads", "an object is needed");
        else
        {
            knownKeys(*ads, "ads", {"loadSeconds", "rewarded", "interstitial", "banner", "default"});
            if (const auto l = ads->find("loadSeconds"); l != ads->end())
            {
                // The type is tested first because get<double> throws on a value that is not a
                // number. Both ends of the range are allowed.
                if (!l->is_number() || l->get<double>() < 0 || l->get<double>() > 86400)
                    problem("ads.loadSeconds", "a number of seconds from 0 to 86400 is needed");
                else
                    out.loadSeconds = l->get<double>();
            }
            // The formats are read in this fixed order, whatever their order in the file.
            for (const auto& [name, format] :
                 {std::pair{"rewarded", AdFormat::Rewarded},
                  std::pair{"interstitial", AdFormat::Interstitial}, std::pair{"banner", AdFormat::Banner}})
            {
                const std::string where = std::string("ads.") + name;
                const auto f = ads->find(name);
                // A format the script leaves out adds no row, so nothing is queued for it.
                if (f == ads->end()) continue;
                if (!f->is_object())
                {
                    problem(where, "an object is needed");
                    continue;
                }
                knownKeys(*f, where, {"loads", "shows"});
                std::vector<sdk::ads::LoadScript> loads;
                if (const nlohmann::json* entries = list(*f, "loads", where))
                    for (std::size_t i = 0; i < entries->size(); ++i)
                    {
                        const nlohmann::json& l = (*entries)[i];
                        sdk::ads::LoadScript s;
                        // A number sets only the delay and "fail" only the fill; "fill" keeps the
                        // defaults of LoadScript. A number out of range, such as -1, matches none
                        // of these and is reported as an unknown entry.
                        if (l.is_number() && l.get<double>() >= 0 && l.get<double>() <= 86400)
                            s.delaySeconds = l.get<double>();
                        else if (l == "fail")
                            s.fill = false;
                        else if (l != "fill")
                            problem(where + ".loads[" + std::to_string(i) + "]",
                                    "unknown entry " + l.dump() + " (\"fill\", \"fail\" or seconds)");
                        // An unknown entry is added as a default too, but it is never queued: its
                        // problem makes the whole script be refused at the end.
                        loads.push_back(s);
                    }
                out.loads.emplace_back(format, std::move(loads));
                std::vector<sdk::ads::ShowScript> shows;
                if (const nlohmann::json* entries = list(*f, "shows", where))
                    for (std::size_t i = 0; i < entries->size(); ++i)
                    {
                        const nlohmann::json& sh = (*entries)[i];
                        sdk::ads::ShowScript s;
                        // "manual" is accepted without setting anything, so it stands for the
                        // default action of ShowScript.
                        if (sh == "watch")
                            s.action = sdk::ads::ShowAction::Watch;
                        else if (sh == "close")
                            s.action = sdk::ads::ShowAction::CloseEarly;
                        else if (sh == "fail")
                            s.action = sdk::ads::ShowAction::Fail;
                        else if (sh != "manual")
                            problem(where + ".shows[" + std::to_string(i) + "]",
                                    "unknown entry " + sh.dump() +
                                        " (\"watch\", \"close\", \"fail\" or \"manual\")");
                        shows.push_back(s);
                    }
                out.shows.emplace_back(format, std::move(shows));
            }
            if (const auto d = ads->find("default"); d != ads->end())
            {
                // Narrower than the "shows" list: "close" and "fail" are valid there but are
                // reported here.
                sdk::ads::ShowScript s;
                if (*d == "watch")
                    s.action = sdk::ads::ShowAction::Watch;
                else if (*d != "manual")
                    problem("ads.default", "unknown entry " + d->dump() + " (\"watch\" or \"manual\")");
                out.adsDefault = s;
            }
        }
    }
    // "store": {"confirm": ["confirm", "cancel", "decline"], "default": "confirm"}
    if (const auto store = j.find("store"); store != j.end())
    {
        if (!store->is_object())
            problem("store", "an object is needed");
        else
        {
            knownKeys(*store, "store", {"confirm", "default"});
            // Shared by the list and the default. An unknown value is reported and Manual is
            // returned only because something must be.
            const auto action = [&](const nlohmann::json& v, const std::string& where) -> ConfirmAction
            {
                if (v == "confirm") return ConfirmAction::Confirm;
                if (v == "cancel") return ConfirmAction::Cancel;
                if (v == "decline") return ConfirmAction::Decline;
                if (v != "manual")
                    problem(where, "unknown confirmation " + v.dump() +
                                       " (\"confirm\", \"cancel\", \"decline\" or \"manual\")");
                return ConfirmAction::Manual;
            };
            if (const nlohmann::json* entries = list(*store, "confirm", "store"))
                for (std::size_t i = 0; i < entries->size(); ++i)
                    out.confirms.push_back(action((*entries)[i], "store.confirm[" + std::to_string(i) + "]"));
            if (const auto d = store->find("default"); d != store->end())
                out.storeDefault = action(*d, "store.default");
        }
    }
    // "gameServer": "https://host" talks to that server instead of the local one.
    if (const auto server = j.find("gameServer"); server != j.end())
    {
        // The type is checked before get<std::string>, which throws on anything but a string. An
        // empty reason means the address is accepted.
        const std::string why = server->is_string() ? ServerAddressProblem(server->get<std::string>())
                                                    : std::string("an address text is needed");
        if (why.empty())
            out.gameServer = server->get<std::string>();
        else
        {
            std::string shown = engine::Json::Dump(*server);
            // Keeps a long value from swamping the message: 200 characters become the first 80 and
            // three dots.
            if (shown.size() > 80) shown = shown.substr(0, 80) + "...";
            problem("gameServer", "not a server address " + shown + " (" + why + ")");
        }
    }
    // All or nothing: a single problem anywhere discards every entry, so a script is never half
    // applied.
    if (!finish()) return std::nullopt;
    return out;
}
} // namespace

// Uses the same reader as ApplyScript and drops the result, so both accept exactly the same
// scripts. Nothing is configured here.
std::string LocalServices::CheckScript(const std::string& file)
{
    std::string error;
    ReadScript(file, error);
    return error;
}

void LocalServices::ApplyScript(const std::string& file)
{
    // Also empties m_scriptError when the script is good.
    const std::optional<Script> script = ReadScript(file, m_scriptError);
    if (!script)
    {
        // The services carry on with their own settings, and the text stays available through
        // ScriptError().
        engine::Log::Error(m_scriptError);
        return;
    }
    if (script->loadSeconds) m_ads->GetOptions().loadSeconds = *script->loadSeconds;
    // Each pair is copied on purpose: the script is const, and moving the list out needs a copy
    // that can be changed.
    for (auto [format, loads] : script->loads)
        m_ads->QueueLoads(format, std::move(loads));
    for (auto [format, shows] : script->shows)
        m_ads->QueueShows(format, std::move(shows));
    if (script->adsDefault) m_ads->SetDefaultShow(*script->adsDefault);
    m_store->QueueConfirms(script->confirms);
    if (script->storeDefault) m_store->GetOptions().defaultConfirm = *script->storeDefault;
    if (script->gameServer)
    {
        // Both users of the server get the same address, so time and web requests cannot end up on
        // different servers.
        TimeTool::SetServerAddress(*script->gameServer);
        WebRequestManager::SetBaseAddress(*script->gameServer);
        // The constructor hands out this pointer only after the script has run, so nobody holds
        // the old one.
        m_gameServer.reset();
    }
}

} // namespace Quindle
