// The match-3 player's proxy.
#include "game/match3/levels/ThreeMatchUserProxy.h"

#include <algorithm>

#include "game/core/Constant.h"
#include "game/core/EventManager.h"
#include "game/economy/EconomyMath.h"

namespace Pombrel::Game::Common
{

// Keeps the match-3 player's model in memory and writes it back whole through Save after a change.
// The constructor loads the stored model, or saves a new player's, and then makes sure the
// character dictionary is not empty. Setters for one character go through CharacterOf, which
// creates a missing entry but leaves saving to its caller. Guide progress is one number, and
// GuideGroup cuts out the digits that the guide checks compare.
ThreeMatchUserProxy::ThreeMatchUserProxy(std::string proxyName) : BaseProxy(std::move(proxyName))
{
    if (auto stored = ReadModel<ThreeMatchUserModel>(ProxyName()))
    {
        m_model = std::move(*stored);
    }
    else
    {
        // The member defaults are the new player's: 100 coins, no diamonds, full lives, the story side.
        m_model = ThreeMatchUserModel{};
        // Runs before the character upgrade, so a new player is first stored with an empty
        // dictionary; if nothing else is saved, the next load simply repeats the upgrade.
        Save();
    }
    UpgradeLegacyCharacter();
}

void ThreeMatchUserProxy::UpgradeLegacyCharacter()
{
    // Older saves kept one character in the model itself. Whenever the dictionary is still empty, that
    // character becomes character "1" (with empty skins for a new player). It is moved however fully it
    // was dressed: a player who had every legacy skin set must not find an undressed character "1".
    // The move is saved with the next change.
    if (!m_model.CharactersDic.empty()) return;
    // The old fields are copied and keep their values. The filled dictionary is what stops a later
    // load from overwriting character "1" with them.
    CharacterModel character;
    character.characID = 1;
    character.hairSkinPath = m_model.hairSkinPath;
    character.blushSkinPath = m_model.blushSkinPath;
    character.lipstickSkinPath = m_model.lipstickSkinPath;
    character.eyebrowSkinPath = m_model.eyebrowSkinPath;
    character.eyeShadowSkinPath = m_model.eyeShadowSkinPath;
    character.clothSkinPath = m_model.clothSkinPath;
    character.pantsSkinPath = m_model.pantsSkinPath;
    character.shoesSkinPath = m_model.shoesSkinPath;
    character.bagSkin = m_model.bagSkin;
    character.dressSkin = m_model.dressSkin;
    character.earringSkin = m_model.earringSkin;
    character.necklaceSkin = m_model.necklaceSkin;
    character.faceSkin = m_model.faceSkin;
    character.braceletSkin = m_model.braceletSkin;
    character.hasShaveLegHair = m_model.hasShaveLegHair;
    m_model.CharactersDic.emplace("1", std::move(character));
}

void ThreeMatchUserProxy::Save()
{
    SaveLive(ProxyName(), m_model);
}

// Both currency calls leave the model as it is, save nothing and send no event.
void ThreeMatchUserProxy::AddCoin(int /*count*/, bool /*notify*/) {}
void ThreeMatchUserProxy::AddDiamond(int /*count*/, bool /*notify*/) {}
void ThreeMatchUserProxy::AddLive(int count)
{
    // Lives come back (the refill timer, a diamond refill, an advert) but no level ever takes one.
    if (count <= 0) return;
    // Lives stop at 5: 3 plus 4 gives 5. At full lives the next line returns, so there is no save
    // and no event.
    const int lives = std::min(m_model.LiveCount + count, ThreeMatchUserModel::MAX_LIVE_POINT);
    if (lives == m_model.LiveCount) return;
    m_model.LiveCount = lives;
    Save();
    // Sent after the new count is set and saved, so listeners can read it.
    Quindle::EventManager::Instance().NotifyEvent(Quindle::Constant::Event::UserDataLiveChangeNotify);
}
void ThreeMatchUserProxy::SetReadyToMinusLive(bool /*readyTo*/) {}

void ThreeMatchUserProxy::SetChapterID(int id)
{
    m_model.ChapterID = id;
    Save();
}

void ThreeMatchUserProxy::SetTaskListGroupID(int id)
{
    m_model.TaskListGroupID = id;
    Save();
}

void ThreeMatchUserProxy::ResetGroupID()
{
    SetTaskListGroupID(0);
}

void ThreeMatchUserProxy::SetNewUserGuideStatus(int status)
{
    m_model.newUserGuideStatus = status;
    Save();
}

void ThreeMatchUserProxy::SetSceneStatus(Status status)
{
    m_model.status = static_cast<int>(status);
    Save();
}

// Changes CurrentCharacter, which is a separate object from the entries in CharactersDic; those
// keep their own values.
void ThreeMatchUserProxy::SetPumkinShapeType(int type)
{
    m_model.CurrentCharacter.pumkinShapeType = type;
    Save();
}

void ThreeMatchUserProxy::SetBackgroundName(const std::string& name)
{
    m_model.CurrentCharacter.backgroundName = name;
    Save();
}

void ThreeMatchUserProxy::SetNeedToRemoveSkin(int charactID, std::vector<std::string> list)
{
    CharacterOf(charactID).needRemoveExtraSkinList = std::move(list);
    Save();
}

void ThreeMatchUserProxy::SetEquipSkin(int charactID, std::vector<std::string> list)
{
    CharacterOf(charactID).cacheEquipSkinList = std::move(list);
    Save();
}

void ThreeMatchUserProxy::SetIsInMasking(int characID, bool flag)
{
    CharacterOf(characID).isInMasking = flag;
    Save();
}

// Takes no value: each call counts one more purchase.
void ThreeMatchUserProxy::SetAddStepCount()
{
    m_model.AddStepCount = Quindle::EconomyMath::AddClamped(m_model.AddStepCount, 1);
    Save();
}

void ThreeMatchUserProxy::AddFinishTask(int id)
{
    auto& ids = m_model.FinishTaskIDs;
    // Keeps each task id once, in the order of finishing.
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    Save();
}

// ChapterID is kept, and only the CurrentCharacter caches are emptied, not those of the characters
// in the dictionary.
void ThreeMatchUserProxy::ResetChapterData()
{
    m_model.FinishTaskIDs.clear();
    m_model.TaskListGroupID = 0;
    m_model.CurrentCharacter.cacheSpecialSpineSkinList.clear();
    m_model.CurrentCharacter.cacheSpecialClickSpineSkinList.clear();
    Save();
}

void ThreeMatchUserProxy::SetIsReachAllStroyEnd(bool finish)
{
    m_model.IsReachAllStroyEnd = finish;
    Save();
    Quindle::EventManager::Instance().NotifyEvent(Quindle::Constant::Event::AllStoryReachEnd);
}

// An existing entry is returned untouched; a new one gets its characID here, so that it agrees
// with its key. The reference stays valid when other characters are added, because map entries do
// not move.
CharacterModel& ThreeMatchUserProxy::CharacterOf(int id)
{
    const auto [it, added] = m_model.CharactersDic.try_emplace(std::to_string(id));
    if (added) it->second.characID = id;
    return it->second;
}

// Saves only when the character had to be created. Changes made through the returned reference
// reach storage with the next Save.
CharacterModel& ThreeMatchUserProxy::GetCharacter(int ID)
{
    const std::string key = std::to_string(ID);
    if (auto it = m_model.CharactersDic.find(key); it != m_model.CharactersDic.end()) return it->second;
    CharacterModel& character = CharacterOf(ID);
    Save();
    return character;
}

void ThreeMatchUserProxy::SetCharacter(int ID, CharacterModel model)
{
    m_model.CharactersDic[std::to_string(ID)] = std::move(model);
    Save();
}

// The remainder drops the groups above, and the integer division drops the digits below. With
// 21206, unit 100 and next 1000: 21206 % 1000 is 206, and 206 / 100 * 100 is 200, the value of
// OutsideBoardBoosterUnlockCompleted. A nextDimen of 0 means no group lies above, so the higher
// digits stay.
int ThreeMatchUserProxy::GuideGroup(int currentDimen, int nextDimen) const
{
    int v = m_model.newUserGuideStatus;
    if (nextDimen != 0) v %= nextDimen;
    return v / currentDimen * currentDimen;
}

bool ThreeMatchUserProxy::CheckNewUserGuideStatus(NewUserGuideStatus status, NewUserGuideStatus currentDimen,
                                                  NewUserGuideStatus nextDimen) const
{
    const int unit = static_cast<int>(currentDimen);
    const int next = static_cast<int>(nextDimen);
    // The unit is a divisor, so zero must not reach GuideGroup; a next of 0 is allowed.
    if (unit <= 0 || next < 0) return false;
    return GuideGroup(unit, next) == static_cast<int>(status);
}

bool ThreeMatchUserProxy::CheckNewUserGuideStatusAtLeast(NewUserGuideStatus status,
                                                         NewUserGuideStatus currentDimen,
                                                         NewUserGuideStatus nextDimen) const
{
    const int unit = static_cast<int>(currentDimen);
    const int next = static_cast<int>(nextDimen);
    if (unit <= 0 || next < 0) return false;
    // Both sides carry the unit's scale, so a group at 200 passes for a status of 100.
    return GuideGroup(unit, next) >= static_cast<int>(status);
}

void ThreeMatchUserProxy::CompleteNewUserGuide(NewUserGuideStatus status, NewUserGuideStatus currentDimen,
                                               NewUserGuideStatus nextDimen)
{
    // Moves on by one unit only when the group stands exactly at the given status: 100 with unit
    // 100 becomes 200. Repeating the call then finds 200 and adds nothing, so a step is not
    // counted twice.
    if (CheckNewUserGuideStatus(status, currentDimen, nextDimen))
    {
        m_model.newUserGuideStatus =
            Quindle::EconomyMath::AddClamped(m_model.newUserGuideStatus, static_cast<int>(currentDimen));
    }
    Save();
}

// As in the other clearing calls below, an id without an entry gets a new character, which is then
// saved.
void ThreeMatchUserProxy::ClearSkinData(int characID)
{
    CharacterOf(characID).ClearSkinData();
    Save();
}

void ThreeMatchUserProxy::ClearEquipmentSkinData(int characID)
{
    CharacterOf(characID).ClearEquipmentSkinData();
    Save();
}

void ThreeMatchUserProxy::ClearFaceSkinData(int characID)
{
    CharacterOf(characID).ClearFaceSkinData();
    Save();
}

void ThreeMatchUserProxy::ClearRachaelExtraSkin(int characID)
{
    CharacterOf(characID).ClearRachaelExtraSkin();
    Save();
}

} // namespace Pombrel::Game::Common
