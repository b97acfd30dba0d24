// One dressed-up character of the match-3 player: its skins, its lists of skins to take off or keep, and its
// room.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Pombrel::Game::Common
{

// Texts are null until set. A new character has its lists empty and everything else zero or null.
struct CharacterModel
{
    using Text = std::optional<std::string>;

    int characID = 0;
    Text characName;
    Text ResourcePath;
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
    Text braceletRightSkin;
    Text coatSkin;
    Text glassSkin;
    Text sockSkin;
    Text tieSkin;
    Text eyeSkin;
    Text nailSkin;
    Text eyelashSKin;
    Text backgroundName;
    bool hasShaveLegHair = false;
    std::vector<std::string> needRemoveExtraSkinList;
    std::vector<std::string> cacheEquipSkinList;
    std::vector<int> needRemoveUnderTakeDressType;
    std::vector<int> needRemoveUnderTakeMakeUpType;
    int RestaurantType = 0;
    Text DinnerScenesSkin;
    Text DinnerRoseSkin;
    Text DinnerWineSkin;
    Text DinnerCandleSkin;
    bool isInMasking = false;
    Text hairBand;
    Text scarfSkin;
    Text hatSkin;
    Text gogglesSkin;
    Text glovesSkin;
    Text beltSkin;
    Text jewelrySkin;
    Text featherSkin;
    Text giftBoxSkin;
    Text tattooingSkin;
    Text maskSkin;
    Text plantSkin;
    Text carpetSkin;
    Text chairSkin;
    Text floorSkin;
    Text lampSkin;
    Text paintingSkin;
    Text pendantSkin;
    Text tableSkin;
    Text wallSkin;
    int pumkinShapeType = 0;
    Text pumkinShapeSkin;
    Text pumkinLightSkin;
    int dressChooseType = 0;
    int dressDyeType = 0;
    int dressFabricType = 0;
    std::vector<std::string> cacheSpecialSpineSkinList;
    std::vector<std::string> cacheSpecialClickSpineSkinList;

    // A deep copy: the character owns all of its values.
    CharacterModel Clone() const { return *this; }

    // Takes everything off: every skin text (not the name, the resource, the background or the dinner
    // set) becomes empty, the four take-off and keep lists are cleared and the shape and dress choices
    // go back to 0.
    void ClearSkinData();
    // Clothes and accessories only; no list changes.
    void ClearEquipmentSkinData();
    // Hair and make-up, and the four lists.
    void ClearFaceSkinData();
    // The extra accessories of the second character, and the four lists.
    void ClearRachaelExtraSkin();

    template <typename Self, typename Visit> static void VisitFields(Self& self, Visit& visit)
    {
        visit("characID", self.characID);
        visit("characName", self.characName);
        visit("ResourcePath", self.ResourcePath);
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
        visit("braceletRightSkin", self.braceletRightSkin);
        visit("coatSkin", self.coatSkin);
        visit("glassSkin", self.glassSkin);
        visit("sockSkin", self.sockSkin);
        visit("tieSkin", self.tieSkin);
        visit("eyeSkin", self.eyeSkin);
        visit("nailSkin", self.nailSkin);
        visit("eyelashSKin", self.eyelashSKin);
        visit("backgroundName", self.backgroundName);
        visit("hasShaveLegHair", self.hasShaveLegHair);
        visit("needRemoveExtraSkinList", self.needRemoveExtraSkinList);
        visit("cacheEquipSkinList", self.cacheEquipSkinList);
        visit("needRemoveUnderTakeDressType", self.needRemoveUnderTakeDressType);
        visit("needRemoveUnderTakeMakeUpType", self.needRemoveUnderTakeMakeUpType);
        visit("RestaurantType", self.RestaurantType);
        visit("DinnerScenesSkin", self.DinnerScenesSkin);
        visit("DinnerRoseSkin", self.DinnerRoseSkin);
        visit("DinnerWineSkin", self.DinnerWineSkin);
        visit("DinnerCandleSkin", self.DinnerCandleSkin);
        visit("isInMasking", self.isInMasking);
        visit("hairBand", self.hairBand);
        visit("scarfSkin", self.scarfSkin);
        visit("hatSkin", self.hatSkin);
        visit("gogglesSkin", self.gogglesSkin);
        visit("glovesSkin", self.glovesSkin);
        visit("beltSkin", self.beltSkin);
        visit("jewelrySkin", self.jewelrySkin);
        visit("featherSkin", self.featherSkin);
        visit("giftBoxSkin", self.giftBoxSkin);
        visit("tattooingSkin", self.tattooingSkin);
        visit("maskSkin", self.maskSkin);
        visit("plantSkin", self.plantSkin);
        visit("carpetSkin", self.carpetSkin);
        visit("chairSkin", self.chairSkin);
        visit("floorSkin", self.floorSkin);
        visit("lampSkin", self.lampSkin);
        visit("paintingSkin", self.paintingSkin);
        visit("pendantSkin", self.pendantSkin);
        visit("tableSkin", self.tableSkin);
        visit("wallSkin", self.wallSkin);
        visit("pumkinShapeType", self.pumkinShapeType);
        visit("pumkinShapeSkin", self.pumkinShapeSkin);
        visit("pumkinLightSkin", self.pumkinLightSkin);
        visit("dressChooseType", self.dressChooseType);
        visit("dressDyeType", self.dressDyeType);
        visit("dressFabricType", self.dressFabricType);
        visit("cacheSpecialSpineSkinList", self.cacheSpecialSpineSkinList);
        visit("cacheSpecialClickSpineSkinList", self.cacheSpecialClickSpineSkinList);
    }

private:
    void ClearTakeOffLists();
};

} // namespace Pombrel::Game::Common
