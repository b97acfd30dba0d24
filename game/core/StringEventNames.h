// Every name the string-keyed event bus is ever given: posters and listeners read their name from here.
#pragma once

namespace Quindle
{

namespace StringEventNames
{
// Heard by the match-3 scene, which refreshes its booster buttons; nothing posts it yet.
inline constexpr const char* UpdateGamePage = "UpdateGamePage";
inline constexpr const char* LoginByWeiXinFinish = "LoginByWeiXinFinish";
inline constexpr const char* WithDrawInfoFinish = "WithDrawInfoFinish";
inline constexpr const char* WithdrawGetVersion = "Withdraw::GetVersion";
inline constexpr const char* WelfareInfoFinish = "WelfareInfoFinish";
inline constexpr const char* ShowWelfareIconRedDot = "ShowWelfareIconRedDot";
inline constexpr const char* LevelGuideAnimFinish = "LevelGuideAnimFinish";
inline constexpr const char* WithDrawGradeRewardUpdate = "WithDrawGradeRewardUpdate";
inline constexpr const char* GetWithDraw230PlusVersion = "GetWithDraw230PlusVersion";
inline constexpr const char* GetGoodsInfoFinish = "GetGoodsInfoFinish";
inline constexpr const char* WithDrawBackGuide = "WithDrawBackGuide";
// Heard by the match-3 popups, which mark their native advert closed; nothing posts it yet.
inline constexpr const char* CloseNativeAd = "CloseNativeAd";
inline constexpr const char* LevelBtnNeedRefresh = "LevelBtnNeedRefresh";
inline constexpr const char* SeedRefresh = "SeedRefresh";
// The match-3 scene set up its level; no sender, no arguments.
inline constexpr const char* GameSceneActive = "GameSceneActive";
inline constexpr const char* LevelSceneActive = "LevelSceneActive";
inline constexpr const char* AdVideoComplete = "AD::ADVideoComplete";
inline constexpr const char* AdShow = "AD::ADShow";
inline constexpr const char* AdClose = "AD::ADClose";
// The offline tracker reports the time since the last stop, with itself as sender.
inline constexpr const char* OfflineTimesNoticeEvent = "NormalEvent::OfflineTimesNoticeEvent";

// All of them, in the order above.
inline constexpr const char* All[] = {
    UpdateGamePage,
    LoginByWeiXinFinish,
    WithDrawInfoFinish,
    WithdrawGetVersion,
    WelfareInfoFinish,
    ShowWelfareIconRedDot,
    LevelGuideAnimFinish,
    WithDrawGradeRewardUpdate,
    GetWithDraw230PlusVersion,
    GetGoodsInfoFinish,
    WithDrawBackGuide,
    CloseNativeAd,
    LevelBtnNeedRefresh,
    SeedRefresh,
    GameSceneActive,
    LevelSceneActive,
    AdVideoComplete,
    AdShow,
    AdClose,
    OfflineTimesNoticeEvent,
};
} // namespace StringEventNames

} // namespace Quindle
