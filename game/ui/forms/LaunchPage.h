// The first form of the game: the consent a new player gives once, then a short progress bar.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/TextId.h"
#include "game/ui/UGuiForm.h"

namespace Quindle
{

// What the launch page tells the preload procedure that opened it (the procedure is its user data).
class ILaunchPageHost
{
public:
    virtual ~ILaunchPageHost() = default;
    // The bar is full: the procedure may move on once its own loading is done too.
    virtual void OnLaunchPageFinished() = 0;
};

// Form 10003, opened with an ILaunchPageHost*. A returning player (the "EULA" setting) starts loading at
// once; a new one accepts the user licence and privacy policy first.
class LaunchPage : public UGuiForm
{
public:
    // Builds the form's template under `root`: the objects, their look and the links to this component.
    static void BuildLayout(engine::GameObject& root);
    static constexpr const char* EulaSetting = "EULA";
    static constexpr const char* ActivateVersionKey = "ActivateVersion";
    static constexpr const char* ActivateDateKey = "ActivateDate";
    static constexpr const char* LaunchInterstitialKey = "ABTestLaunchInterstitialVersion103";
    // The targets of the consent line's links: the game's pages (their addresses are settings), the same
    // ones the settings dialog opens.
    static constexpr const char* UserLicenceLink = "eula";
    static constexpr const char* PrivacyPolicyLink = "privacy";
    // What the player reads when this run's progress cannot be saved (id 51001).
    static constexpr TextId UnsavedProgressText{51001};
    static constexpr TextId DamagedSaveKeptText{51002};
    // The consent's lines keep this far from the card's edges on each side.
    static constexpr float ConsentTextMargin = 50;
    static constexpr float FinishedValue = 0.99f;

    engine::Ref<engine::ui::Slider> m_Process;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::GameObject> firstLaunch;
    engine::Ref<engine::ui::RectTransform> policyTextContainer;
    engine::Ref<engine::ui::RectTransform> policyTextContainer_2;
    engine::Ref<engine::ui::Text> policyText_1, policyText_2, policyText_3, policyText_4, policyText_5;
    engine::Ref<engine::ui::Text> loadingText;
    engine::Ref<engine::ui::Text> playText;
    float loadingTime = 4;

    void OnPlayButton();
    void OnEULA();
    void OnPP();
    void OnClickLink(const std::string& link);
    // A link of the consent line was tapped.
    void OnHrefClick(const std::string& target);
    void setUpLocalization() {}

    // The version the game was built as ("5.2.0"). It follows the versions the save upgrades and the
    // match-3 gate name (3.5.0, 5.0.5 to 5.0.8, 5.1.2), so a new player is never taken for an old one.
    static const char* ApplicationVersion();

    // The launch bar, 0 to 1, and whether it has finished.
    float Progress() const;
    bool IsLaunching() const { return m_IsLaunching; }
    bool IsFinished() const { return m_finished; }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void SetProgress(float value);
    void Finish();

    ILaunchPageHost* m_PreLoadState = nullptr;
    bool m_IsLaunching = false;
    bool m_finished = false;
    bool m_policyWrapped = false;
    engine::Ref<engine::ui::RectTransform> policyTextContainerRect;
};

} // namespace Quindle
