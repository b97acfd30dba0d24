// Taking skins off a match-3 character.
#include "game/match3/levels/CharacterModel.h"

#include <initializer_list>

namespace Pombrel::Game::Common
{

namespace
{
using TextField = CharacterModel::Text CharacterModel::*;

// Resets chosen groups of a character's skin texts. Each public clearing method hands a list of
// member pointers to one helper, which stores an empty string in each field, and most of them then
// clear the four take-off and keep lists through a shared method. A cleared text is therefore set
// but empty, which differs from the null of a new character, so code that tests only for a value
// still finds one. The groups overlap, and clearing a field twice does no harm.
void Empty(CharacterModel& character, std::initializer_list<TextField> fields)
{
    for (TextField field : fields)
        (character.*field) = std::string();
}
} // namespace

void CharacterModel::ClearTakeOffLists()
{
    // The two special Spine skin lists are not among these four and keep their contents through
    // every clearing method here.
    cacheEquipSkinList.clear();
    needRemoveExtraSkinList.clear();
    needRemoveUnderTakeDressType.clear();
    needRemoveUnderTakeMakeUpType.clear();
}

void CharacterModel::ClearSkinData()
{
    using C = CharacterModel;
    // The list is written out by hand: a skin field added to the struct stays on the character
    // until it is named here as well.
    Empty(*this, {&C::hairSkinPath,      &C::blushSkinPath, &C::lipstickSkinPath,  &C::eyebrowSkinPath,
                  &C::eyeShadowSkinPath, &C::clothSkinPath, &C::pantsSkinPath,     &C::shoesSkinPath,
                  &C::bagSkin,           &C::dressSkin,     &C::earringSkin,       &C::necklaceSkin,
                  &C::faceSkin,          &C::braceletSkin,  &C::braceletRightSkin, &C::coatSkin,
                  &C::glassSkin,         &C::sockSkin,      &C::tieSkin,           &C::eyeSkin,
                  &C::nailSkin,          &C::eyelashSKin,   &C::hairBand,          &C::scarfSkin,
                  &C::hatSkin,           &C::gogglesSkin,   &C::glovesSkin,        &C::beltSkin,
                  &C::jewelrySkin,       &C::featherSkin,   &C::giftBoxSkin,       &C::tattooingSkin,
                  &C::maskSkin,          &C::plantSkin,     &C::carpetSkin,        &C::chairSkin,
                  &C::floorSkin,         &C::lampSkin,      &C::paintingSkin,      &C::pendantSkin,
                  &C::tableSkin,         &C::wallSkin,      &C::pumkinShapeSkin,   &C::pumkinLightSkin});
    ClearTakeOffLists();
    // These numbers go back to the values a new character has. Other plain fields, such as
    // characID, RestaurantType and the two flags, are left as they are.
    pumkinShapeType = 0;
    dressChooseType = 0;
    dressDyeType = 0;
    dressFabricType = 0;
}

void CharacterModel::ClearEquipmentSkinData()
{
    using C = CharacterModel;
    // faceSkin is cleared here and in ClearFaceSkinData too, so either call removes it.
    Empty(*this, {&C::clothSkinPath, &C::pantsSkinPath, &C::shoesSkinPath, &C::bagSkin, &C::dressSkin,
                  &C::earringSkin, &C::necklaceSkin, &C::faceSkin, &C::braceletSkin, &C::coatSkin,
                  &C::glassSkin, &C::sockSkin});
}

void CharacterModel::ClearFaceSkinData()
{
    using C = CharacterModel;
    Empty(*this, {&C::hairSkinPath, &C::blushSkinPath, &C::lipstickSkinPath, &C::eyebrowSkinPath,
                  &C::eyeShadowSkinPath, &C::faceSkin});
    ClearTakeOffLists();
}

void CharacterModel::ClearRachaelExtraSkin()
{
    using C = CharacterModel;
    // These four texts are also in the list of ClearEquipmentSkinData. The difference is that this
    // method clears the take-off and keep lists as well.
    Empty(*this, {&C::earringSkin, &C::necklaceSkin, &C::bagSkin, &C::glassSkin});
    ClearTakeOffLists();
}

} // namespace Pombrel::Game::Common
