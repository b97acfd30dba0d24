// The ads service of a desktop build.
#include "sdk/ads/LocalAds.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "sdk/core/StandInScreen.h"
#include "sdk/core/StandInText.h"

namespace sdk::ads
{

namespace
{
const char* NetworkName = "LocalNetwork";
}

// The default constructor delegates to the other one, so the initial option values come from the
// member initialisers of Options and from nowhere else.
LocalAds::LocalAds() : LocalAds(Options{}) {}
LocalAds::LocalAds(Options options) : m_options(std::move(options)) {}
// Defined here because the header only forward-declares StandInScreen, and destroying the
// unique_ptr members needs the complete type.
LocalAds::~LocalAds() = default;

// Scripts are appended and used up in order, one per load that really starts. Once the queue is
// empty, loads fall back to a default LoadScript, which fills after the usual delay.
void LocalAds::QueueLoads(AdFormat format, std::vector<LoadScript> scripts)
{
    for (LoadScript& s : scripts)
        m_loadScripts[Index(format)].push_back(std::move(s));
}

// Each Show call takes one script from the front, even when the display then fails because no
// advert was ready. With the queue empty, the default show from the options applies.
void LocalAds::QueueShows(AdFormat format, std::vector<ShowScript> scripts)
{
    for (ShowScript& s : scripts)
        m_showScripts[Index(format)].push_back(std::move(s));
}

std::optional<AdFormat> LocalAds::ShowingFormat() const
{
    if (!m_showing) return std::nullopt;
    return m_showing->format;
}

double LocalAds::ShowingSeconds() const
{
    return m_showing ? m_showing->elapsed : 0;
}

void LocalAds::Initialize()
{
    // A repeated call is ignored, so it neither restarts the wait nor causes a second
    // onInitialized.
    if (m_initialized || m_initializing) return;
    m_initializing = true;
    m_initRemaining = m_options.initSeconds;
}

AdInfo LocalAds::Info(const std::string& unit, AdFormat format, const std::string& placement) const
{
    AdInfo info;
    info.adUnitId = unit;
    info.networkName = NetworkName;
    info.networkPlacement = "local-" + unit;
    info.placement = placement;
    info.revenuePrecision = "estimated";
    // The figure is a flat amount per format, taken from the options at the time of the call, so a
    // change made through GetOptions shows up in the next report.
    info.revenue = format == AdFormat::Rewarded       ? m_options.rewardedRevenue
                   : format == AdFormat::Interstitial ? m_options.interstitialRevenue
                                                      : m_options.bannerRevenue;
    return info;
}

void LocalAds::Load(const std::string& unit, AdFormat format)
{
    // Counts requests, not loads: a request that fails before initialisation, or that finds the
    // unit busy or ready, is counted too.
    ++m_counts[Index(format)].loads;
    Unit& u = m_units[unit];
    u.format = format;
    // An uninitialised service has no units: the request fails as the real one does.
    if (!m_initialized)
    {
        ErrorInfo error{-1, "The service is not initialised"};
        // Posted rather than called, so the game is not re-entered from inside its own load
        // request. The queued scripts stay untouched, which keeps them for the first load after
        // initialisation.
        Post(
            [this, unit, format, error]
            {
                auto& cb = format == AdFormat::Rewarded       ? m_callbacks.onRewardedLoadFailed
                           : format == AdFormat::Interstitial ? m_callbacks.onInterstitialLoadFailed
                                                              : m_callbacks.onBannerLoadFailed;
                if (cb) cb(unit, error);
            });
        return;
    }
    // A unit that is loading, ready or on screen ignores the request without any report.
    // Restarting it here would reset a running countdown or throw away an advert that is ready.
    if (u.state == UnitState::Loading || u.state == UnitState::Ready || u.state == UnitState::Showing) return;
    std::deque<LoadScript>& queue = m_loadScripts[Index(format)];
    if (!queue.empty())
    {
        u.script = queue.front();
        queue.pop_front();
    }
    else
    {
        u.script = LoadScript{};
    }
    u.state = UnitState::Loading;
    // A script's delay replaces the usual one when it is 0 or more: -1 gives loadSeconds (1.5 by
    // default), while 0 finishes in the next pass of Update over the units.
    u.remaining = u.script.delaySeconds >= 0 ? u.script.delaySeconds : m_options.loadSeconds;
}

bool LocalAds::IsReady(const std::string& unit) const
{
    const auto it = m_units.find(unit);
    return it != m_units.end() && it->second.state == UnitState::Ready;
}

// Ends a load by calling the game directly, which is allowed because Update is the caller. The
// state is set before the callback runs, so a game that shows the advert from the loaded callback
// finds it ready, and one that loads again from the failed callback is accepted.
void LocalAds::FinishLoad(const std::string& unit, Unit& u)
{
    const AdFormat format = u.format;
    if (u.script.fill)
    {
        u.state = UnitState::Ready;
        const AdInfo info = Info(unit, format, u.placement);
        auto& cb = format == AdFormat::Rewarded       ? m_callbacks.onRewardedLoaded
                   : format == AdFormat::Interstitial ? m_callbacks.onInterstitialLoaded
                                                      : m_callbacks.onBannerLoaded;
        if (cb) cb(unit, info);
        // A banner earns as its load completes, and only if it is visible then; one that fills
        // while hidden reports loaded without revenue.
        if (format == AdFormat::Banner && m_bannerVisible && m_callbacks.onBannerRevenuePaid)
            m_callbacks.onBannerRevenuePaid(unit, info);
    }
    else
    {
        u.state = UnitState::Empty;
        const ErrorInfo error{u.script.errorCode, u.script.message};
        auto& cb = format == AdFormat::Rewarded       ? m_callbacks.onRewardedLoadFailed
                   : format == AdFormat::Interstitial ? m_callbacks.onInterstitialLoadFailed
                                                      : m_callbacks.onBannerLoadFailed;
        if (cb) cb(unit, error);
    }
}

// Checks readiness, takes the screen and posts the reports. It works on copies of the callbacks,
// the unit and the info, because the posted calls run later, when the advert may already be gone.
void LocalAds::Show(const std::string& unit, AdFormat format, const std::string& placement)
{
    ShowScript script = m_options.defaultShow;
    std::deque<ShowScript>& queue = m_showScripts[Index(format)];
    if (!queue.empty())
    {
        script = queue.front();
        queue.pop_front();
    }
    const AdInfo info = Info(unit, format, placement);
    auto failed = format == AdFormat::Rewarded ? m_callbacks.onRewardedDisplayFailed
                                               : m_callbacks.onInterstitialDisplayFailed;
    // One full-screen advert at a time: a second Show while one is up fails, whatever its script
    // says.
    if (!IsReady(unit) || m_showing || script.action == ShowAction::Fail)
    {
        // The script's own error is reported only when the script caused the failure; an unready
        // unit or an occupied screen gives -24 instead.
        const ErrorInfo error = IsReady(unit) && !m_showing ? ErrorInfo{script.errorCode, script.message}
                                                            : ErrorInfo{-24, "No advert is ready to show"};
        // A failed display uses the advert up, as a real network's does.
        if (IsReady(unit)) m_units[unit].state = UnitState::Empty;
        Post(
            [failed, unit, error, info]
            {
                if (failed) failed(unit, error, info);
            });
        return;
    }
    m_units[unit].state = UnitState::Showing;
    ++m_counts[Index(format)].displays;
    m_showing.emplace(Showing{});
    m_showing->unit = unit;
    m_showing->format = format;
    m_showing->placement = placement;
    m_showing->script = script;
    // Built after the other fields are set, because BuildScreen ends in RefreshScreen, which reads
    // the format to choose the countdown.
    if (m_options.drawScreens) BuildScreen(*m_showing);
    auto displayed =
        format == AdFormat::Rewarded ? m_callbacks.onRewardedDisplayed : m_callbacks.onInterstitialDisplayed;
    auto revenue = format == AdFormat::Rewarded ? m_callbacks.onRewardedRevenuePaid
                                                : m_callbacks.onInterstitialRevenuePaid;
    // One posted call makes both reports, so displayed comes before revenue with nothing in
    // between.
    Post(
        [displayed, revenue, unit, info]
        {
            if (displayed) displayed(unit, info);
            if (revenue) revenue(unit, info);
        });
}

void LocalAds::BuildScreen(Showing& s)
{
    using engine::Color;
    s.screen = std::make_unique<StandInScreen>("LocalAdvert", Color(0.06f, 0.07f, 0.12f, 0.97f),
                                               [this] { PressAd(); });
    StandInScreen& screen = *s.screen;
    screen.AddPanel("Art", {0.5f, 0.55f}, {0, 0}, {860, 860}, Color(0.25f, 0.45f, 0.9f, 1));
    screen.AddText("Title", {0.5f, 0.55f}, {0, 120}, {820, 140}, 84, Color::white())
        .SetText(StandInText::Get(StandInTextId::Advertisement));
    screen.AddText("Visit", {0.5f, 0.55f}, {0, -120}, {820, 100}, 44, Color(1, 1, 1, 0.85f))
        .SetText(StandInText::Get(StandInTextId::TapToVisit));
    s.countdown = &screen.AddText("Countdown", {0.5f, 0}, {0, 260}, {900, 100}, 56, Color(1, 0.9f, 0.4f, 1));
    screen.AddButton("Close", {1, 1}, {-130, -110}, {220, 110}, Color(0, 0, 0, 0.6f), &s.closeLabel,
                     [this] { PressClose(); });
    RefreshScreen(s);
}

void LocalAds::RefreshScreen(Showing& s)
{
    // The countdown stays null when screens are not drawn. The Alive test keeps the text pointers
    // from being used after the screen's objects are gone.
    if (!s.countdown || !s.screen || !s.screen->Alive()) return;
    const bool rewarded = s.format == AdFormat::Rewarded;
    const double total = rewarded ? m_options.rewardedSeconds : m_options.interstitialCloseSeconds;
    // Rounded up, so the number reaches 0 only when the time has run out: with a total of 5 and
    // 1.2 elapsed, 3.8 shows as 4. The clamp keeps it from going negative in the extra moment
    // before a watched advert closes.
    const int left = static_cast<int>(std::ceil(std::max(0.0, total - s.elapsed)));
    if (rewarded)
        s.countdown->SetText(
            s.rewarded ? StandInText::Get(StandInTextId::RewardEarned)
                       : FillFirst(StandInText::Get(StandInTextId::RewardIn), std::to_string(left)));
    else
        s.countdown->SetText(left > 0
                                 ? FillFirst(StandInText::Get(StandInTextId::CloseIn), std::to_string(left))
                                 : std::string());
    if (s.closeLabel) s.closeLabel->SetText(StandInText::Get(StandInTextId::Close));
}

void LocalAds::PressAd()
{
    // An advert reports at most one click, however often it is tapped, and the tap leaves it on
    // screen.
    if (!m_showing || m_showing->clicked) return;
    m_showing->clicked = true;
    const std::string unit = m_showing->unit;
    const AdInfo info = Info(unit, m_showing->format, m_showing->placement);
    auto clicked = m_showing->format == AdFormat::Rewarded ? m_callbacks.onRewardedClicked
                                                           : m_callbacks.onInterstitialClicked;
    Post(
        [clicked, unit, info]
        {
            if (clicked) clicked(unit, info);
        });
}

void LocalAds::PressClose()
{
    // A rewarded advert may be closed at any moment; doing so before its countdown ends means no
    // reward is posted.
    if (!m_showing) return;
    // An interstitial's close button works once its countdown has run.
    if (m_showing->format == AdFormat::Interstitial &&
        m_showing->elapsed < m_options.interstitialCloseSeconds)
        return;
    Close();
}

// Takes the advert off the screen and posts the hidden report. The unit becomes empty, so the game
// must load it again before the next show.
void LocalAds::Close()
{
    if (!m_showing) return;
    // Copied first, because the reset below destroys the Showing these values live in, together
    // with its screen.
    const std::string unit = m_showing->unit;
    const AdFormat format = m_showing->format;
    const AdInfo info = Info(unit, format, m_showing->placement);
    m_units[unit].state = UnitState::Empty;
    m_showing.reset();
    auto hidden =
        format == AdFormat::Rewarded ? m_callbacks.onRewardedHidden : m_callbacks.onInterstitialHidden;
    Post(
        [hidden, unit, info]
        {
            if (hidden) hidden(unit, info);
        });
}

// Moves the advert on screen forward by one step, in a fixed order: scripted click, early close,
// reward, countdown text, then the close of a watched advert.
void LocalAds::AdvanceShowing(double seconds)
{
    if (!m_showing) return;
    Showing& s = *m_showing;
    s.elapsed += seconds;
    if (s.script.click && !s.clicked) PressAd();
    const bool rewarded = s.format == AdFormat::Rewarded;
    // Tested before the reward, so a single long step past both times closes without one. An
    // interstitial also waits for its own countdown: with closeAfterSeconds 1 and a countdown of
    // 3, it closes at 3.
    if (s.script.action == ShowAction::CloseEarly && s.elapsed >= s.script.closeAfterSeconds &&
        (rewarded || s.elapsed >= m_options.interstitialCloseSeconds))
    {
        // Close destroys the object s refers to, so nothing after it may touch s.
        Close();
        return;
    }
    if (rewarded && !s.rewarded && s.elapsed >= m_options.rewardedSeconds)
    {
        // The flag makes the reward a one-time report and switches the countdown text to the
        // earned message.
        s.rewarded = true;
        const std::string unit = s.unit;
        const AdInfo info = Info(unit, s.format, s.placement);
        auto reward = m_callbacks.onRewardedReward;
        Post(
            [reward, unit, info]
            {
                if (reward) reward(unit, Reward{"coins", 1}, info);
            });
    }
    RefreshScreen(s);
    const double watchEnd = rewarded ? m_options.rewardedSeconds : m_options.interstitialCloseSeconds;
    // A watched advert stays 0.2 seconds past its countdown, so a rewarded one of 5 seconds closes
    // at 5.2. Its reward was posted earlier, so it is delivered before hidden even when one long
    // step reaches both.
    if (s.script.action == ShowAction::Watch && s.elapsed >= watchEnd + 0.2) Close();
}

void LocalAds::CreateBanner(const std::string& unit, BannerPosition, unsigned)
{
    m_bannerUnit = unit;
    Load(unit, AdFormat::Banner);
    // This countdown runs only while the banner is visible, so time spent hidden does not bring a
    // refresh closer.
    m_bannerRefresh = m_options.bannerRefreshSeconds;
}

void LocalAds::SetBannerPlacement(const std::string& unit, const std::string& placement)
{
    m_units[unit].placement = placement;
}

void LocalAds::ShowBanner(const std::string& unit)
{
    // There is one banner, the last one created; calls naming another unit do nothing.
    if (unit != m_bannerUnit) return;
    m_bannerVisible = true;
    SetBannerDrawn(m_options.drawScreens);
}

void LocalAds::HideBanner(const std::string& unit)
{
    if (unit != m_bannerUnit) return;
    m_bannerVisible = false;
    SetBannerDrawn(false);
}

float LocalAds::BannerHeightPixels() const
{
    // Follows the visible flag, not the drawn strip, so the game gets the same height when screens
    // are left out.
    if (!m_bannerVisible) return 0;
    // The stand-in screen keeps the canvas scaler's defaults.
    using engine::ui::CanvasScaler;
    const engine::Vector2 screen{static_cast<float>(engine::Screen::Width()),
                                 static_cast<float>(engine::Screen::Height())};
    return BannerHeight *
           CanvasScaler::ComputeScale(screen, CanvasScaler::DefaultReference, CanvasScaler::DefaultMatch);
}

void LocalAds::SetBannerDrawn(bool drawn)
{
    if (!drawn)
    {
        m_bannerScreen.reset();
        return;
    }
    // Showing a banner that is already drawn keeps its screen; one whose objects are gone is built
    // anew.
    if (m_bannerScreen && m_bannerScreen->Alive()) return;
    using engine::Color;
    m_bannerScreen = std::make_unique<StandInScreen>("LocalBanner", Color::clear());
    m_bannerScreen->AddPanel("Strip", {0.5f, 0}, {0, BannerHeight / 2}, {1080, BannerHeight},
                             Color(0.1f, 0.12f, 0.2f, 0.92f));
    m_bannerScreen
        ->AddText("Text", {0.5f, 0}, {0, BannerHeight / 2}, {1000, BannerHeight - 20}, 44,
                  Color(1, 1, 1, 0.8f))
        .SetText(StandInText::Get(StandInTextId::Advertisement));
}

// One frame of the service: initialisation, loads, banner refresh, the advert on screen, and last
// the posted reports. Reports posted by the earlier steps therefore go out in the same frame.
void LocalAds::Update(double realSeconds)
{
    if (m_initializing)
    {
        m_initRemaining -= realSeconds;
        if (m_initRemaining <= 0)
        {
            // Both flags change before the callback, so loads requested from onInitialized are
            // accepted. The loop below then already takes this step's seconds off them.
            m_initializing = false;
            m_initialized = true;
            if (m_callbacks.onInitialized) m_callbacks.onInitialized();
        }
    }
    for (auto& [unit, u] : m_units)
    {
        if (u.state != UnitState::Loading) continue;
        u.remaining -= realSeconds;
        // The callback inside may request units not seen before. Inserting into a std::map leaves
        // the iterator and u valid, so the loop can go on.
        if (u.remaining <= 0) FinishLoad(unit, u);
    }
    // The banner refreshes while it is shown: a new advert loads into it.
    if (!m_bannerUnit.empty() && m_bannerVisible && m_initialized)
    {
        m_bannerRefresh -= realSeconds;
        if (m_bannerRefresh <= 0)
        {
            // Reset to the full interval without carrying the overshoot, so one very long step
            // causes a single refresh.
            m_bannerRefresh = m_options.bannerRefreshSeconds;
            Unit& banner = m_units[m_bannerUnit];
            // Load ignores a ready unit, so the current advert is dropped first. If the previous
            // load is still running, it is left to finish.
            if (banner.state == UnitState::Ready) banner.state = UnitState::Empty;
            Load(m_bannerUnit, AdFormat::Banner);
        }
    }
    AdvanceShowing(realSeconds);
    // Callbacks may post more; those wait for the next update.
    std::deque<std::function<void()>> due;
    // The calls run from a separate queue, because a push into the deque being looped over would
    // invalidate its iterators. Order of posting is order of delivery.
    due.swap(m_due);
    for (auto& call : due)
        call();
}

} // namespace sdk::ads
