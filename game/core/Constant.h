// Constants the whole game shares: event ids, setting keys, configuration names, layers and priorities.
#pragma once

#include <string_view>

namespace Quindle::Constant
{

// Ids of the integer event bus, with the argument layout of those that are announced.
namespace Event
{
inline constexpr int SceneLoadedSuccess = 200; // the scene id held as current before the change
inline constexpr int SceneChangeSuccess = 201; // int new scene id
inline constexpr int SceneChangeUpdate = 202;  // float progress (0 when the change begins)
inline constexpr int CurrencyChange = 203;     // no arguments: the cash item was added, used or cleared
inline constexpr int LoadingProcess = 204;     // float accumulated preload progress 0..1
inline constexpr int OnCampaignChecked = 205;  // no arguments
inline constexpr int BecomeVip = 206;          // no argument array at all (EventArgList::None())
inline constexpr int GamePropChange = 207;     // no arguments
inline constexpr int LevelChange = 211;        // int current level
inline constexpr int WorkerSpeedChange = 212;
inline constexpr int GameManagerInitiated = 213; // no arguments
inline constexpr int OnBuildingCreated = 214;    // the new building
inline constexpr int OnUnlockAnItem = 215;       // int unlock item id
inline constexpr int OnAdLoadedEvent = 216;      // int ad type: 1 rewarded, 2 interstitial
inline constexpr int OnUnlockATransportation = 217;
inline constexpr int DiamondChange = 218;         // no arguments
inline constexpr int OnPurchaseSuccess = 219;     // string product id
inline constexpr int OnPurchaseFreeDiamond = 220; // no arguments
inline constexpr int AiOverseerChange = 221;      // no arguments
// bool show, then the unit's object or nothing (always two elements)
inline constexpr int ShowInfiniteStackBtn = 222;
inline constexpr int VideoTicketChange = 223; // no arguments
inline constexpr int BoxFloorChange = 224;
inline constexpr int UGUIFormOpen = 300;               // int form type id
inline constexpr int UGUIFormClose = 301;              // int form type id
inline constexpr int ApplicationStart = 302;           // no arguments
inline constexpr int EventSignIn = 303;                // no arguments
inline constexpr int EventRefreshSignInEntrance = 304; // no arguments
inline constexpr int EventHomelandDiamondAdd = 305;    // no arguments
inline constexpr int NewUserGuideStatusChanged = 306;  // int close kind
inline constexpr int OnCreateWork = 307;
inline constexpr int NewUserGiftStatusChange = 308; // never announced
inline constexpr int BeltUpgraded = 309;            // no arguments
inline constexpr int StoreUpgraded = 310;           // no arguments
inline constexpr int ImageLoaded = 400;             // string address, then the image
inline constexpr int CurrentTaskGroupFinishNotify = 401;
inline constexpr int AllStoryReachEnd = 402; // no arguments
inline constexpr int SwitchTabBarIndex = 403;
inline constexpr int UserDataDiamondChangeNotify = 404;
inline constexpr int UserDataLiveChangeNotify = 405;      // never announced
inline constexpr int CandyBoosterNumUpdate = 406;         // no arguments
inline constexpr int LiveCountDownTypeChangeNotify = 408; // no arguments
inline constexpr int SpecialOfferPurchased = 409;
inline constexpr int CurrentTaskFinishNotify = 410;
inline constexpr int SalesDialogPurchased = 411;
inline constexpr int CollectItemActivityStatusChanged = 412;
inline constexpr int PremiumUserStatusChangeNotify = 413;
inline constexpr int LevelConfigUpdate = 415;
inline constexpr int MoneyBoxStatusChanged = 416; // never announced
inline constexpr int MoneyBoxAddReward = 417;
inline constexpr int VipSubscriptOrGetVipDialyReward = 418;
inline constexpr int ServerLanguageRequestSucceed = 419;
inline constexpr int UIMainButtonRefresh = 420;
inline constexpr int FantasyPassInfoUpdate = 421;
inline constexpr int GetCommonBootServerData = 422;
inline constexpr int UserLoginStatusChanged = 500;
inline constexpr int VipSubscriptStatusChanged = 502;
inline constexpr int FantasyPassPurchasedStatusChanged = 503;
inline constexpr int FantasyPassPurchasedStatusChangedAfterAnimation = 504;
inline constexpr int StoryInteractionModeChanged = 600;
inline constexpr int StorySkipButtonClick = 601;
inline constexpr int StorySkipButtonShow = 602;
inline constexpr int StorySkipButtonHide = 603;
inline constexpr int StoryAutoPlayButtonShow = 605;
inline constexpr int StoryReplayTalk = 606;
inline constexpr int GoldenSpecialTickCountChange = 701;
inline constexpr int FrenzyCrushHolidayGiftChange = 705;
inline constexpr int WeekendBonusOver = 706;
inline constexpr int NotepadDoDailyTask = 750;
inline constexpr int NotepaClaimDailyTask = 751;
inline constexpr int ShopDailyGiftGot = 752;
inline constexpr int GetShopListData = 753;
inline constexpr int ShopDateTimeUpdate = 754;
inline constexpr int ThirtyDaySignInDataChange = 755;
inline constexpr int ExplosionSingleTile = 801; // Vector2Int cell position
inline constexpr int UpdateHomeTaskProgress = 802;
inline constexpr int RefreshRedDot = 803;
inline constexpr int WardrobeTab = 804;
inline constexpr int UpdateWardrobeList = 805;
inline constexpr int ChangeWardrobeRole = 806;
inline constexpr int UpdateWardrobeCharm = 807;
} // namespace Event

// Keys of the settings store and of the engine's key-value store (which store holds which key is noted).
namespace Setting
{
inline constexpr const char* Language = "Setting.Language";          // settings, text
inline constexpr const char* QualityLevel = "Setting.QualityLevel";  // settings, int, default 5
inline constexpr const char* SoundGroupMuted = "Setting.{0}Muted";   // settings, bool; {0} = sound group
inline constexpr const char* SoundGroupVolume = "Setting.{0}Volume"; // settings, float; {0} = sound group
inline constexpr const char* MusicMuted = "Setting.MusicMuted";      // settings, bool
// Also mutes the "UISound" group: the UI sound has no switch of its own.
inline constexpr const char* SoundMuted = "Setting.SoundMuted";         // settings, bool
inline constexpr const char* VibrationMuted = "Setting.VibrationMuted"; // settings, bool
inline constexpr const char* EULA = "EULA";                             // settings, bool
inline constexpr const char* ABTestLaunchInterstitialVersion =
    "ABTestLaunchInterstitialVersion103";                         // engine, int
inline constexpr const char* ActivateDate = "ActivateDate";       // engine, text
inline constexpr const char* ActivateVersion = "ActivateVersion"; // engine, text
inline constexpr const char* IsFirstGuideTicket = "IsFirstGuideTicket";
inline constexpr const char* IsUsedTreasureBox = "IsUsedTreasureBox";
inline constexpr const char* HasUnlockedLiftInTheLastLevel = "HasUnlockedLiftInTheLastLevel";
inline constexpr const char* HasUnlockedTransportatioin = "HasUnlockedTransportatioin";
inline constexpr const char* HasUnlockedSkin = "HasUnlockedSkin";
inline constexpr const char* HasUnlockedDoubleRevenue = "HasUnlockedDoubleRevenue";
inline constexpr const char* HasBoughtTransportationBefore = "HasBoughtTransportationBefore";
inline constexpr const char* HasBoughtSkinBefore = "HasBoughtSkinBefore";
inline constexpr const char* HasUnlockNewTransportation = "HasUnlockNewTransportation";
inline constexpr const char* FirstPlaceGoods = "FirstPlaceGoods";
inline constexpr const char* HasBoxOfDiamondsInNewFloor = "HasBoxOfDiamondsInNewFloor";
inline constexpr const char* IAPDiamondAdButtonTimeStamp = "IAPDiamondAdButtonTimeStamp";
inline constexpr const char* VipEntrenceMainFormTimeStamp = "VipEntrenceMainFormTimeStamp";
inline constexpr const char* VipEntrenceMainFormShow = "VipEntrenceMainFormShow";
inline constexpr const char* VipEntrenceMainFormShowTimeInterval = "VipEntrenceMainFormShowTimeInterval";
inline constexpr const char* HasSkipExpensiveLevel = "HasSkipExpensiveLevel";
inline constexpr const char* AllUserCorrect = "AllUserCorrect";
inline constexpr const char* FloorID = "FloorID";                             // engine, int
inline constexpr const char* ApplicationVersionKey = "ApplicationVersionKey"; // engine, text
inline constexpr const char* HasRepurchaseOverseer = "HasRepurchaseOverseer"; // engine, int
inline constexpr const char* RepurchaseOverseerEntrenceMainFormShowTimeInterval =
    "RepurchaseOverseerEntrenceMainFormShowTimeInterval";
// The key text is not the constant's name.
inline constexpr const char* LoginDateTimeRecord = "GMDateLoginDateTimeRecord"; // engine, text
inline constexpr const char* Homeland_IsPlayerHand = "Homeland_IsPlayerHand";
inline constexpr const char* NO_AD_DIALOG = "NO_AD_DIALOG";
inline constexpr const char* EARN_OFFLINE_DIALOG_TIME = "EARN_OFFLINE_DIALOG_TIME";
inline constexpr const char* HasBoxOfFloorLevel1 = "HasBoxOfFloorLevel1";
inline constexpr const char* HasBoxOfFloorLevel2 = "HasBoxOfFloorLevel2";
inline constexpr const char* HasBoxOfFloorLevel3 = "HasBoxOfFloorLevel3";
inline constexpr const char* VideoTickeTips = "VideoTickeTips";
inline constexpr const char* ShowPropsRedDot = "ShowPropsRedDot";
inline constexpr const char* DisplayThreeMatchEntrance = "DisplayThreeMatchEntrance"; // engine, int
} // namespace Setting

// Names in the global configuration file, flags of the settings store and label colours.
namespace Config
{
inline constexpr const char* SceneSuccess = "Scene.SuccessScene";
inline constexpr const char* CandyScene = "Scene.CandyGameScene";
inline constexpr const char* AD_ISVIP_FLAG = "AD_ISVIP_FLAG";
inline constexpr const char* AD_ISVIP_FreeTry_FLAG = "AD_ISVIP_FreeTry_FLAG";
inline constexpr const char* AD_BOUGHT_OVERSEER_AND_NO_AD = "AD_BOUGHT_OVERSEER_AND_NO_AD";
inline constexpr const char* AD_IS_FULL_VIP_FLAG = "AD_IS_FULL_VIP_FLAG";
inline constexpr const char* AD_SKIP_REWARDED_AD_FLAG = "AD_SKIP_REWARDED_AD_FLAG";
inline constexpr const char* AD_HasPermanentOverseer = "AD_HasPermanentOverseer";
inline constexpr const char* IAP_MegaOverseerNum = "IAP_MegaOverseerNum"; // int
inline constexpr const char* Guide_IsFirstDoubleRevenue = "Guide_IsFirstDoubleRevenue";
inline constexpr const char* StoryShow_IsStoryShowLevel1 = "StoryShow_IsStoryShowLevel1";
inline constexpr const char* StoryShow_IsStoryShowLevel2 = "StoryShow_IsStoryShowLevel2";
inline constexpr const char* IsFirstAutoCollectCash = "IsFirstAutoCollectCash";
inline constexpr const char* IsUnLockGuidePriceLevel1 = "IsUnLockGuidePriceLevel1";
inline constexpr const char* Product_Upgrate_Show = "Product_Upgrate_Show";
// Price labels: paid in cash, paid in diamonds.
inline constexpr const char* PriceFillColorCash = "#00FF00";
inline constexpr const char* PriceFillColorDiamond = "#DD75FF";
inline constexpr int OverseerDiamondPay = 30;
inline constexpr const char* AutoCollectShowTime = "AutoCollectShowTime"; // int
} // namespace Config

// Fixed web pages and one engine-store flag.
namespace ConstValue
{
// Deployment addresses of the operator's pages.
inline constexpr const char* URL_Privacy_Policy = "https://quindle.example/privacy-policy";
inline constexpr const char* URL_User_Agreement = "https://quindle.example/user-agreement";
inline constexpr const char* URL_Feedback = "https://quindle.example/feedback";
inline constexpr const char* URL_Redeem = "https://quindle.example/redeem";
// Engine store, int: the user came from an advertising campaign.
inline constexpr const char* KEY_NON_ORGANIC_CAMPAINUSER = "KEY_NON_ORGANIC_CAMPAINUSER";
} // namespace ConstValue

// Physics and render layers by name, and their numbers, looked up once on first use.
namespace Layer
{
inline constexpr const char* DefaultLayerName = "Default";
inline constexpr const char* UILayerName = "UI";
inline constexpr const char* FXLayerName = "TransparentFX";
inline constexpr const char* BuildingLayerName = "Building";
inline constexpr const char* PlantLayerName = "Plant";
inline constexpr const char* PreyLayerName = "Prey";

int DefaultLayerId();
int UILayerId();
int FXLayerId();
int BuildingLayerId();
int PlantLayerId();
int PreyLayerId();

// The layer number of a layer name, -1 for a name the game does not define.
int NameToLayer(std::string_view name);
} // namespace Layer

// Names of the procedure machine's data values.
namespace ProcedureData
{
inline constexpr const char* NextSceneId = "NextSceneId";
inline constexpr const char* GameMode = "GameMode";
inline constexpr const char* GameLevelId = "GameLevelId";
} // namespace ProcedureData

// Load priorities of the resource manager.
namespace AssetPriority
{
inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int MusicAsset = 20;
inline constexpr int SceneAsset = 0;
inline constexpr int SoundAsset = 30;
inline constexpr int UIFormAsset = 50;
inline constexpr int UISoundAsset = 30;
inline constexpr int ActorAsset = 90;
inline constexpr int HairAsset = 80;
inline constexpr int PropAsset = 70;
} // namespace AssetPriority

} // namespace Quindle::Constant
