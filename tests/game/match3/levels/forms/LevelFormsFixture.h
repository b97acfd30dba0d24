// The level dialogs on the services' small world: proxies, the local ads and store, the form manager and the
// templates on one engine; and, for pictures, an offscreen renderer with the UI atlas and the candy art.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/ui/UISystem.h"
#include "game/economy/UserProxy.h"
#include "game/match3/model/FileUtils.h"
#include "game/match3/model/Match3Settings.h"
#include "game/match3/model/PuzzleMatchManager.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/services/forms/ServiceFormsFixture.h"
#include "game/ui/FormPictureTest.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/widgets/TrailEffectUI.h"
#include "sdk/ads/LocalAds.h"

namespace levels_test
{

class LevelFormsTest : public services_test::ServiceFormsTest
{
protected:
    void SetUp() override
    {
        ServiceFormsTest::SetUp();
        StartServices();
        Pombrel::Core::Match3Settings::UseGameSettings();
        engine::GameObject::Create("PuzzleMatchManager")
            ->AddComponent<Pombrel::Game::Common::PuzzleMatchManager>();
        // The built-in levels.
        Pombrel::Core::FileUtils::SetResourcesRoot(std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources");
    }
    void TearDown() override
    {
        Pombrel::Core::FileUtils::SetResourcesRoot({});
        Quindle::TrailEffectUI::DestoryInstance();
        ServiceFormsTest::TearDown();
    }
    // The ads manager with a rewarded advert loaded; the next show plays to its end.
    void ReadyAdvert()
    {
        AdManager().Init();
        Frames(3);
        ASSERT_TRUE(AdManager().IsRewardedAdReady());
        Ads().QueueShows(sdk::ads::AdFormat::Rewarded, {sdk::ads::ShowScript{sdk::ads::ShowAction::Watch}});
    }
    void SetDiamonds(int n) { User().AddDiamond(n - User().Diamond()); }
};

class LevelFormPicturesTest : public LevelFormsTest
{
protected:
    void SetUp() override
    {
        LevelFormsTest::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::Screen::SetSafeArea({0, 0, 540, 960});
        renderer = engine::render::SdlRenderBackend::CreateOffscreen(540, 960);
        ASSERT_NE(renderer, nullptr);
        std::string error;
        ASSERT_TRUE(Quindle::UIAtlasSprites::Load(
            *renderer, std::string(QUINDLE_ASSET_ROOT) + "/GameMain/Resources/UI/UIAtlas.json", error))
            << error;
        Pombrel::Game::Scenes::CandySpriteLibrary::Install(*renderer);
    }
    void TearDown() override
    {
        Pombrel::Game::Scenes::CandySpriteLibrary::Uninstall();
        Quindle::UIAtlasSprites::Unload();
        LevelFormsTest::TearDown();
    }
    engine::render::Image Picture(const std::string& name)
    {
        return Quindle::test::DrawFormPicture(*renderer, name);
    }
    std::unique_ptr<engine::render::SdlRenderBackend> renderer;
};

} // namespace levels_test
