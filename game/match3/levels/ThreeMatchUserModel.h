// The stored match-3 player: lives, chapter and task progress, guide digits, characters and story lines.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/match3/levels/CharacterModel.h"

namespace Pombrel::Game::Common
{

// Which side of the match-3 home the player is on.
enum class Status
{
    DressUp = 0,
    Story = 1,
};

// Progress of the match-3 guides, packed into one number: each guide owns a group of decimal digits,
// and its members are the values of that group (so several members share a number).
enum class NewUserGuideStatus
{
    Task1 = 0,
    TaskItem1 = 1,
    ThreeMatchGame1 = 2,
    ThreeMatchGame2 = 3,
    Task2 = 4,
    TaskItem2 = 5,
    Completed = 6,
    WilleyOfficeTask1_1 = 7,
    WileyOfficeTaskItem1 = 8,
    WileyOfficeCompleted = 9,
    OutsideBoardBoosterUnlockNotMeet = 0,
    OutsideBoardBoosterUnlock = 100,
    OutsideBoardBoosterUnlockCompleted = 200,
    ConsecutiveSuccessStartGuide = 0,
    ConsecutiveSuccessStartCompleted = 1000,
    FantasyPassStart = 0,
    FantasyPassFirstReward = 10000,
    FantasyPassBeatLevel = 20000,
    FantasyPassClickVip = 30000,
    FantasyPassCompleted = 40000,
    DailyTaskGuide = 0,
    ThirtyDaySignFirstReward = 0,
    ThirtyDaySignClose = 1000000,
    ThirtyDaySignEntryGuide = 2000000,
    Wardro1 = 0,
    Wardro2 = 10000000,
    Wardro3 = 20000000,
    Wardro4 = 30000000,
    Wardro5 = 40000000,
    Wardro6 = 50000000,
    Wardro7 = 60000000,
    Wardro8 = 70000000,
    // The units of the digit groups.
    Dimen1 = 1,
    Dimen2 = 100,
    Dimen3 = 1000,
    Dimen4 = 10000,
    Dimen5 = 100000,
    Dimen6 = 1000000,
    Dimen7 = 10000000,
    Dimen8 = 100000000,
};

// Stored under "ThreeMatchUserProxy". The member defaults are those of a new player.
struct ThreeMatchUserModel
{
    using Text = std::optional<std::string>;

    static constexpr int MAX_LIVE_POINT = 5;

    int CoinCount = 100;
    int DiamondCount = 0;
    int LiveCount = MAX_LIVE_POINT;
    bool ReadyToMinusLive = false;
    int ChapterID = 0;
    int TaskListGroupID = 0;
    std::vector<int> FinishTaskIDs;
    int status = static_cast<int>(Status::Story);
    int newUserGuideStatus = 0;
    bool IsReachAllStroyEnd = false;
    // The one character of older saves; moved into CharactersDic as character "1" at load.
    Text hairSkinPath;
    Text blushSkinPath;
    Text lipstickSkinPath;
    Text eyebrowSkinPath;
    Text eyeShadowSkinPath;
    Text clothSkinPath;
    Text pantsSkinPath;
    Text shoesSkinPath;
    Text bagSkin;
    Text dressSkin;
    Text earringSkin;
    Text necklaceSkin;
    Text faceSkin;
    Text braceletSkin;
    bool hasShaveLegHair = false;
    // Characters by their id in decimal ("1", "2", ...).
    std::map<std::string, CharacterModel> CharactersDic;
    CharacterModel CurrentCharacter;
    Text loginUserID;
    Text loginType;
    std::vector<int> IAPLockTaskItemIDList;
    std::map<std::string, CharacterModel> CharacterModelList;
    std::vector<int> StroyLineHistroy;
    std::vector<int> StoryLineConfig;
    int StoryLineID = 0;
    // Times extra moves were bought.
    int AddStepCount = 0;

    Status SceneStatus() const { return static_cast<Status>(status); }

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("CoinCount", self.CoinCount);
        visit("DiamondCount", self.DiamondCount);
        visit("LiveCount", self.LiveCount);
        visit("ReadyToMinusLive", self.ReadyToMinusLive);
        visit("ChapterID", self.ChapterID);
        visit("TaskListGroupID", self.TaskListGroupID);
        visit("FinishTaskIDs", self.FinishTaskIDs);
        visit("status", self.status);
        visit("newUserGuideStatus", self.newUserGuideStatus);
        visit("IsReachAllStroyEnd", self.IsReachAllStroyEnd);
        visit("hairSkinPath", self.hairSkinPath);
        visit("blushSkinPath", self.blushSkinPath);
        visit("lipstickSkinPath", self.lipstickSkinPath);
        visit("eyebrowSkinPath", self.eyebrowSkinPath);
        visit("eyeShadowSkinPath", self.eyeShadowSkinPath);
        visit("clothSkinPath", self.clothSkinPath);
        visit("pantsSkinPath", self.pantsSkinPath);
        visit("shoesSkinPath", self.shoesSkinPath);
        visit("bagSkin", self.bagSkin);
        visit("dressSkin", self.dressSkin);
        visit("earringSkin", self.earringSkin);
        visit("necklaceSkin", self.necklaceSkin);
        visit("faceSkin", self.faceSkin);
        visit("braceletSkin", self.braceletSkin);
        visit("hasShaveLegHair", self.hasShaveLegHair);
        visit("CharactersDic", self.CharactersDic);
        visit("CurrentCharacter", self.CurrentCharacter);
        visit("loginUserID", self.loginUserID);
        visit("loginType", self.loginType);
        visit("IAPLockTaskItemIDList", self.IAPLockTaskItemIDList);
        visit("CharacterModelList", self.CharacterModelList);
        visit("StroyLineHistroy", self.StroyLineHistroy);
        visit("StoryLineConfig", self.StoryLineConfig);
        visit("StoryLineID", self.StoryLineID);
        visit("AddStepCount", self.AddStepCount);
    }
};

} // namespace Pombrel::Game::Common
