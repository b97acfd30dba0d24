// What the world asks of the main screen. The main form implements it and hands itself to the world
// controller when it opens; while none is there every call is skipped.
#pragma once

namespace Quindle
{

class WorldMainForm
{
public:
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
    virtual void ShowDoubleRevenue() {}
    virtual void HideLeftandRight() {}
    virtual void ShowLeftandRight() {}
    // Opens the upgrade screen on the first upgradable line (from the screen's own buttons: `isChange`).
    virtual void OnClickCBeltUpgrade(bool isChange, int guideType) { (void)isChange, (void)guideType; }
};

} // namespace Quindle
