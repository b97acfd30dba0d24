// The game in a real window (CTest runs it under Xvfb with QUINDLE_WINDOW_TEST=1): the mouse wheel, Escape
// and F11 reach it as SDL events, as a player's mouse and keyboard send them, and the window keeps the game's
// shape, letterboxed, on the whole screen and when resized, with taps landing where things are drawn.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/formats/ScratchDir.h"
#include "engine/render/Image.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "framework/ui/UIManager.h"
#include "game/core/AssetRoot.h"
#include "game/core/UIServices.h"
#include "game/startup/GameHost.h"
#include "game/startup/GameScenes.h"
#include "game/ui/BackKey.h"
#include "game/ui/UGuiForm.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/level/GameManager.h"

using namespace Quindle;

namespace
{
bool Wanted()
{
    const char* wanted = std::getenv("QUINDLE_WINDOW_TEST");
    return wanted && std::string(wanted) == "1" && std::getenv("DISPLAY");
}

UGuiForm* Open(UIFormType form)
{
    framework::UIManager* ui = UIServices::UI();
    return ui ? UIComponentExtend::GetUIForm(*ui, form) : nullptr;
}

// The game's 540x960 frame letterboxed into the window: where a point of the frame (y up) is in the window.
SDL_Point InWindow(SDL_Window* window, engine::Vector2 frame)
{
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    const float scale = std::min(w / 540.0f, h / 960.0f);
    return {static_cast<int>(std::lround((w - 540 * scale) / 2 + frame.x * scale)),
            static_cast<int>(std::lround((h - 960 * scale) / 2 + (960 - frame.y) * scale))};
}

engine::Vector2 CentreOf(const engine::GameObject& go)
{
    const auto& rect = static_cast<const engine::ui::RectTransform&>(go.GetTransform());
    const auto c = rect.GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

void Push(SDL_Event e)
{
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void Key(SDL_Window* window, SDL_Keycode key)
{
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
    {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window);
        e.key.keysym.sym = key;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        Push(e);
    }
}

void MoveMouse(SDL_Window* window, SDL_Point at)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = SDL_GetWindowID(window);
    e.motion.x = at.x;
    e.motion.y = at.y;
    Push(e);
}

// One step of the player's script: it runs each frame until it says it is done.
struct Step
{
    std::string what;
    std::function<bool()> run;
};
} // namespace

TEST(Game_DesktopWindow, TheWheelEscapeAndF11WorkInARealWindow)
{
    if (!Wanted()) GTEST_SKIP() << "needs a display and QUINDLE_WINDOW_TEST=1 (CI runs it under Xvfb)";
    const test::ScratchDir data;
    engine::Preferences::Open(data.Path());
    for (const char* key : {"EULA", "GMDATA_isFirstEnter", "GMDATA_isLevelPass_1"})
        engine::Preferences::SetInt(key, 1);
    engine::Preferences::Save();
    engine::Preferences::Close();

    engine::RunOptions options;
    options.dataDir = data.Path().string();
    // A slow machine's frames: the start-up's timed steps pass in half the frames, each one drawn.
    options.dt = 1.0 / 30;
    // Xvfb has no window manager: a window asked onto the whole screen keeps its size on the X server while
    // SDL takes the screen's, and a GL drawable read back then holds only the old window. The software
    // renderer draws into the surface SDL sizes, so the frame read back is what the whole screen shows.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    engine::Application app(options);
    std::string error;
    const bool opened = app.Open(error);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    ASSERT_TRUE(opened) << error;
    auto* backend = dynamic_cast<engine::render::SdlRenderBackend*>(&app.Renderer());
    ASSERT_NE(backend, nullptr);
    const std::filesystem::path before = AssetRoot::Get();
    AssetRoot::Set(QUINDLE_ASSET_ROOT);
    GameHost host;
    host.renderer = &app.Renderer();
    host.audio = &app.Audio();
    host.dataFolder = app.DataDir();
    host.version = "1.0.0";
    GameScenes::Register(host);
    app.GetEngine().Scenes().LoadScene(GameScenes::EntrySceneName);
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);

    engine::ui::ScrollRect* list = nullptr;
    float listTop = 0;
    int waited = 0;
    auto wait = [&waited](int frames) { return ++waited >= frames ? (waited = 0, true) : false; };
    engine::render::Image frame;
    int screenW = 0, screenH = 0;
    std::vector<Step> steps = {
        {"the world plays",
         []
         {
             GameManager* gm = GameManager::Instance();
             return gm && gm->gameState() == GameState::Playing && Open(UIFormType::UIMainForm);
         }},
        {"the store opens and pops in",
         [&]
         {
             if (!Open(UIFormType::IAPStoreUI)) UIComponentExtend::OpenIfBuilt(UIFormType::IAPStoreUI);
             UGuiForm* store = Open(UIFormType::IAPStoreUI);
             if (!store || !BackKey::ReachableClose(*store)) return false;
             for (auto* s : store->GetGameObject().GetComponentsInChildren<engine::ui::ScrollRect>(false))
                 if (s->vertical && s->content) list = s;
             if (!list) return false;
             listTop = list->content->GetAnchoredPosition().y;
             return true;
         }},
        {"the wheel over the store's list scrolls it down",
         [&]
         {
             if (waited == 0)
             {
                 MoveMouse(window, InWindow(window, CentreOf(list->GetGameObject())));
                 SDL_Event e{};
                 e.type = SDL_MOUSEWHEEL;
                 e.wheel.windowID = SDL_GetWindowID(window);
                 e.wheel.y = -2;
                 e.wheel.preciseY = -2;
                 Push(e);
             }
             return wait(5);
         }},
        {"Escape closes the store",
         [&]
         {
             EXPECT_GT(list->content->GetAnchoredPosition().y, listTop + 100) << "two notches down";
             Key(window, SDLK_ESCAPE);
             return true;
         }},
        {"the store is gone", [] { return !Open(UIFormType::IAPStoreUI); }},
        {"F11 fills the screen",
         [&]
         {
             if (waited == 0) Key(window, SDLK_F11);
             // Only the frame read back is kept: a copy of every frame would slow the whole run.
             if (waited == 6) backend->SetKeepLastFrame(true);
             return wait(8);
         }},
        {"the whole screen, letterboxed",
         [&]
         {
             EXPECT_TRUE(app.Fullscreen());
             SDL_Rect bounds{};
             SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds);
             SDL_GetWindowSize(window, &screenW, &screenH);
             EXPECT_EQ(screenW, bounds.w);
             EXPECT_EQ(screenH, bounds.h);
             EXPECT_EQ(app.Renderer().GetDrawSize(), (engine::Vector2Int{540, 960}))
                 << "the game keeps its size";
             EXPECT_TRUE(app.Renderer().ReadLastFrame(frame));
             backend->SetKeepLastFrame(false);
             return true;
         }},
        {"F11 again gives the window back",
         [&]
         {
             if (waited == 0) Key(window, SDLK_F11);
             return wait(8);
         }},
        {"a wider window, letterboxed: a tap on the settings button lands on it",
         [&]
         {
             EXPECT_FALSE(app.Fullscreen());
             if (waited == 0) SDL_SetWindowSize(window, 900, 960);
             if (!wait(8)) return false;
             UGuiForm* main = Open(UIFormType::UIMainForm);
             engine::GameObject* settings = nullptr;
             for (engine::ui::Button* b :
                  main->GetGameObject().GetComponentsInChildren<engine::ui::Button>(false))
                 if (const engine::Transform* holder = b->GetGameObject().GetTransform().GetParent();
                     holder && holder->GetGameObject().GetName() == "Settings")
                     settings = &b->GetGameObject();
             EXPECT_NE(settings, nullptr);
             if (!settings) return true;
             const SDL_Point at = InWindow(window, CentreOf(*settings));
             MoveMouse(window, at);
             for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
             {
                 SDL_Event e{};
                 e.type = type;
                 e.button.windowID = SDL_GetWindowID(window);
                 e.button.button = SDL_BUTTON_LEFT;
                 e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                 e.button.x = at.x;
                 e.button.y = at.y;
                 Push(e);
             }
             return true;
         }},
        {"the settings open and pop in",
         []
         {
             UGuiForm* settings = Open(UIFormType::SettingUI);
             return settings && BackKey::ReachableClose(*settings);
         }},
        {"Escape closes them",
         [&]
         {
             if (waited == 0) Key(window, SDLK_ESCAPE);
             return wait(5);
         }},
        {"the settings are gone", [] { return !Open(UIFormType::SettingUI); }},
    };
    std::size_t at = 0;
    int frames = 0;
    std::string stuck;
    app.GetEngine().AddHook(engine::FramePhase::BeforeFrame,
                            [&]
                            {
                                ++frames;
                                while (at < steps.size() && steps[at].run())
                                    ++at;
                                if (at == steps.size())
                                    app.GetEngine().RequestQuit();
                                else if (frames > 3000)
                                {
                                    stuck = steps[at].what;
                                    app.GetEngine().RequestQuit();
                                }
                            });
    app.Run();
    AssetRoot::Set(before);
    EXPECT_EQ(at, steps.size()) << "stuck at: " << stuck;

    // On the whole screen the frame is the screen's, with black bars where it is wider than the game.
    if (const char* keep = std::getenv("QUINDLE_WINDOW_SHOT")) frame.SavePNG(keep);
    ASSERT_EQ(frame.Width(), screenW);
    ASSERT_EQ(frame.Height(), screenH);
    const int bar = (screenW - 540 * screenH / 960) / 2;
    ASSERT_GT(bar, 4);
    const engine::render::Color32 black{0, 0, 0, 255};
    EXPECT_EQ(frame.At(bar / 2, screenH / 2), black);
    EXPECT_EQ(frame.At(screenW - bar / 2, screenH / 2), black);
    // The game's frame is centred: its own left and right edges lie just inside the bars.
    EXPECT_NE(frame.At(bar + 3, screenH / 4), black);
    EXPECT_NE(frame.At(screenW - bar - 4, screenH / 4), black);
}
