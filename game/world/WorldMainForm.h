// What the world asks of the main screen. The main form implements it and hands itself to the world
// controller when it opens; while none is there every call is skipped.
#pragma once

namespace engine
{
class Transform;
}

namespace Quindle
{

class DoubleRevenueButton;

class WorldMainForm
{
public:
    // The props guide's kinds and the guide panels the world asks the form to show.
    static constexpr int PropsGuideGacha = 1;
    static constexpr int InfiniteStackGuide = 10509;

    virtual ~WorldMainForm() = default;
    virtual void UpdateLevelProgress(int done, int total) { (void)done, (void)total; }
    virtual void HideLevelProgress() {}
    virtual void ShowLevelProgress() {}
    virtual void AddLevelProgresss() {}
    virtual void FreshCbeltBtn() {}
    virtual void FreshRankBtn() {}
    virtual void EnterNewLevel() {}
    virtual void RefreshPropsButton() {}
    virtual void ShowIAPStoreBtn(bool show) { (void)show; }
    virtual void RefreshAwardBox() {}
    virtual void ShowVipGuide() {}
    virtual void ShowAutoCollectUI() {}
    virtual bool HasAutoCollectUI() const { return false; }
    virtual void AniShowAutoCollectCountDown() {}
    virtual void AniHideAutoCollectCountDown() {}
    virtual void GoToCandyGame(int sourceType) { (void)sourceType; }
    virtual void ShowHomeLand(bool show) { (void)show; }
    virtual void ShowTaskGuide(bool show) { (void)show; }
    virtual void StartPropsGuide(int kind) { (void)kind; }
    // The double-revenue button on the form's side, its slide-in, its start (the button goes to `Using`) and
    // its slide-out when the boost rests.
    virtual DoubleRevenueButton* GetDoubleRevenueButton() { return nullptr; }
    virtual void StartDoubleRevenue() {}
    virtual void HideAndResetDoubleRevenue() {}
    // A guide panel shown over the form (its asset id); null when the form shows none.
    virtual engine::Transform* ShowGuidePanel(int assetId)
    {
        (void)assetId;
        return nullptr;
    }
    virtual void ShowDoubleRevenue() {}
    virtual void HideLeftandRight() {}
    virtual void ShowLeftandRight() {}
    // Opens the upgrade screen on the first upgradable line (from the screen's own buttons: `isChange`).
    virtual void OnClickCBeltUpgrade(bool isChange, int guideType) { (void)isChange, (void)guideType; }
};

} // namespace Quindle
