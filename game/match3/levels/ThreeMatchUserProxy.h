// The match-3 player's proxy: lives, chapter and task progress, guide digits, characters and their skins.
#pragma once

#include <string>
#include <vector>

#include "game/core/BaseProxy.h"
#include "game/match3/levels/ThreeMatchUserModel.h"
#include "game/match3/model/LiveKeeper.h"

namespace Pombrel::Game::Common
{

// Every change saves at once (the saver merges bursts). Coins and diamonds of this model are fixed: the
// operations that would change them accept their arguments and change nothing; level rewards go to the
// world's diamonds instead. Lives refill (over time, for diamonds or an advert) up to the full count, but
// playing or losing a level never costs one.
class ThreeMatchUserProxy final : public Quindle::BaseProxy, public LiveKeeper
{
public:
    static constexpr const char* RegistryName = "ThreeMatchUserProxy";

    explicit ThreeMatchUserProxy(std::string proxyName = RegistryName);

    void OnRegister() override {}
    void Save() override;

    const ThreeMatchUserModel& Model() const { return m_model; }

    // Change nothing (see above).
    void AddCoin(int count, bool notify);
    void AddDiamond(int count, bool notify);
    // Adds lives up to the full count and announces the change; a negative count changes nothing.
    void AddLive(int count) override;
    void SetReadyToMinusLive(bool readyTo) override;
    int LiveCount() const override { return m_model.LiveCount; }
    bool ReadyToMinusLive() const override { return m_model.ReadyToMinusLive; }

    void SetChapterID(int id);
    void SetTaskListGroupID(int id);
    void ResetGroupID();
    void SetNewUserGuideStatus(int status);
    void SetSceneStatus(Status status);
    // On the character being edited.
    void SetPumkinShapeType(int type);
    void SetBackgroundName(const std::string& name);
    // On the character of that id, made when missing.
    void SetNeedToRemoveSkin(int charactID, std::vector<std::string> list);
    void SetEquipSkin(int charactID, std::vector<std::string> list);
    void SetIsInMasking(int characID, bool flag);
    // One more purchase of extra moves.
    void SetAddStepCount();
    // Adds the task once; saves either way.
    void AddFinishTask(int id);
    // A new chapter starts with no finished task, group 0 and no special skins on the edited character.
    void ResetChapterData();
    // Announces AllStoryReachEnd after the save.
    void SetIsReachAllStroyEnd(bool finish);

    // The character of that id; a missing one is made (with that id), stored and saved.
    CharacterModel& GetCharacter(int ID);
    void SetCharacter(int ID, CharacterModel model);

    // The digit group of the guide status between `currentDimen` and `nextDimen` (0: no upper bound)
    // equals / is at least `status`. A unit of 0 or below names no group and answers false.
    bool CheckNewUserGuideStatus(NewUserGuideStatus status, NewUserGuideStatus currentDimen,
                                 NewUserGuideStatus nextDimen) const;
    bool CheckNewUserGuideStatusAtLeast(NewUserGuideStatus status, NewUserGuideStatus currentDimen,
                                        NewUserGuideStatus nextDimen) const;
    // Moves the group on by one step when it is at `status`; saves either way.
    void CompleteNewUserGuide(NewUserGuideStatus status, NewUserGuideStatus currentDimen,
                              NewUserGuideStatus nextDimen);

    // Skin clearing on the character of that id (made when missing), then a save.
    void ClearSkinData(int characID);
    void ClearEquipmentSkinData(int characID);
    void ClearFaceSkinData(int characID);
    void ClearRachaelExtraSkin(int characID);

private:
    CharacterModel& CharacterOf(int id);
    int GuideGroup(int currentDimen, int nextDimen) const;
    void UpgradeLegacyCharacter();

    ThreeMatchUserModel m_model;
};

} // namespace Pombrel::Game::Common
