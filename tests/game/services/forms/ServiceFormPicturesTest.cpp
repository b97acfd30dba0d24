// The service forms drawn offscreen in English once their opening has settled (pictures/<name>.png beside the
// test binary); a few pixels are checked so that a form that draws nothing fails.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/UIFactory.h"
#include "framework/localization/LocalizationManager.h"
#include "game/localization/CsvLocalizationHelper.h"
#include "game/services/ads/AdFormsData.h"
#include "game/services/forms/ADBreakUI.h"
#include "game/services/forms/AdDialogUI.h"
#include "game/services/forms/DWAdFailPopup.h"
#include "game/services/forms/IAPStoreUI.h"
#include "game/services/forms/UIAdExpV512.h"
#include "game/ui/FormPictureTest.h"
#include "game/ui/PageStack.h"
#include "game/ui/UIComponentExtend.h"

using namespace Quindle;

namespace
{
// Opens the forms one at a time on the base class's rig, lets frames run until they are at rest,
// saves a picture and compares a pixel with the colour expected there. SetUp adds the English
// texts to the managers already in place, and Open is the usual way in for the tests. A form is
// closed before the next one opens, so that no picture holds two. The ad-fail popup goes round
// Open, because it lives on a page stack and not in the form manager.
class Game_ServiceFormPictures : public test::FormPictureTest
{
protected:
    void SetUp() override
    {
        FormPictureTest::SetUp();
        localization.SetLocalizationHelper(std::make_unique<CsvLocalizationHelper>());
        localization.SetLanguage(framework::Language::English);
        std::ifstream in(std::string(QUINDLE_ASSET_ROOT) +
                         "/GameMain/Resources/Localization/uiText_English.csv");
        const std::string texts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A fatal failure in SetUp keeps the test body from running, so no picture is taken with
        // texts that failed to parse.
        ASSERT_TRUE(localization.ParseData(std::string_view(texts)));
        // The current managers are read, one field is changed and the set is put back; starting
        // from an empty set would drop the managers already there.
        UIServices::Managers managers = UIServices::Get();
        managers.localization = &localization;
        UIServices::Set(managers);
    }
    // The frame count has to outlast the form's opening. The default of 40 is not used for the ad
    // break, which asks for 80, nor for the interstitial warnings, which ask for 70.
    void Open(UIFormType form, framework::UserData data = {}, int frames = 40)
    {
        UIComponentExtend::OpenUIForm(rig.ui, form, std::move(data));
        rig.Frames(frames);
    }
    framework::LocalizationManager localization;
};
} // namespace

TEST_F(Game_ServiceFormPictures, TheAdvertPromptAndTheAdBreak)
{
    Open(UIFormType::AdDialog, framework::UserData(AdDialogData::Create("Watch a video for 3 free moves!",
                                                                        "Watch", nullptr, nullptr)));
    auto frame = Picture("ad_dialog");
    EXPECT_TRUE(Near(frame.At(270, 560), 255, 242, 220)) << "the panel";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::AdDialog);

    Open(UIFormType::ADBreakUI, framework::UserData(ADBreakUIData::Create(nullptr, true)), 80);
    frame = Picture("ad_break");
    // Comparing two channels of a corner pixel checks the tint without fixing its exact shade.
    EXPECT_TRUE(frame.At(10, 10).b > frame.At(10, 10).g) << "the purple screen";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::ADBreakUI);
    // The ad break holds the time scale at 0 while it is open. The scale is global, so it is set
    // back here for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(Game_ServiceFormPictures, TheTimedInterstitialWarnings)
{
    UIAdExpV512Data data;
    data.type = UIAdExpV512Data::AdExpV512Type::Exp1;
    Open(UIFormType::UIAdExpV512, framework::UserData(data), 70);
    auto frame = Picture("ad_exp_countdown");
    EXPECT_TRUE(Near(frame.At(10, 900), 60, 140, 90, 4)) << "the world shows round the countdown card";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::UIAdExpV512);

    data.type = UIAdExpV512Data::AdExpV512Type::Exp2;
    Open(UIFormType::UIAdExpV512, framework::UserData(data), 70);
    frame = Picture("ad_exp_pause");
    // The uncovered world has a green of about 140 in the countdown check above, so a value under
    // 60 means that the mask lies over it.
    EXPECT_LT(frame.At(10, 10).g, 60) << "the dark mask";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::UIAdExpV512);
    engine::Time::SetTimeScale(1);
}

TEST_F(Game_ServiceFormPictures, TheRatingPromptAndTheNoAdsOffer)
{
    Open(UIFormType::ScoreGuideUI);
    auto frame = Picture("rate_prompt");
    EXPECT_TRUE(Near(frame.At(270, 560), 255, 242, 220)) << "the panel";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::ScoreGuideUI);

    Open(UIFormType::NoAdsDialog);
    frame = Picture("no_ads_dialog");
    EXPECT_TRUE(Near(frame.At(270, 600), 255, 242, 220)) << "the panel";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::NoAdsDialog);

    Open(UIFormType::OverseerRepurchaseDialog);
    frame = Picture("overseer_pack_offer");
    EXPECT_TRUE(Near(frame.At(100, 600), 255, 242, 220)) << "the panel";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::OverseerRepurchaseDialog);
}

TEST_F(Game_ServiceFormPictures, TheStoreAtItsOffersAndAtItsDiamonds)
{
    Open(UIFormType::IAPStoreUI);
    auto frame = Picture("store_offers");
    EXPECT_TRUE(Near(frame.At(270, 528), 255, 242, 220, 40)) << "the panel";
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::IAPStoreUI);
    // The flag true opens the store at its diamonds. This picture has no pixel check of its own
    // and is only saved.
    Open(UIFormType::IAPStoreUI, framework::UserData(IAPStoreUIData::Create(true, StoreSourceType::None)));
    Picture("store_diamonds");
    UIComponentExtend::CloseUIForm(rig.ui, UIFormType::IAPStoreUI);
}

TEST_F(Game_ServiceFormPictures, TheAdFailPopup)
{
    // The page stack needs a root canvas to live under, so the test makes its own.
    engine::GameObject* canvas = engine::ui::CreateRootCanvas("AdFailCanvas", 100);
    const std::string path = std::string("UI/") + DWAdFailPopup::TemplateName;
    if (!engine::Templates::Exists(path)) engine::ui::RegisterUITemplate(path, &DWAdFailPopup::BuildTemplate);
    PageStack& stack = PageStack::Create(*canvas);
    auto& popup = stack.AddUI<DWAdFailPopup>(DWAdFailPopup::TemplateName);
    popup.SetData("Oops!", "The video could not be played. Please try again later.");
    stack.Show<DWAdFailPopup>();
    rig.Frames(2);
    const auto frame = Picture("ad_fail_popup");
    EXPECT_TRUE(Near(frame.At(100, 400), 255, 242, 220)) << "the panel";
    // CloseUIForm does not reach a page of the stack, so the canvas made above is destroyed by
    // hand.
    engine::Destroy(canvas);
}
