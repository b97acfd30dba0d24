// SDL events in engine terms, and a real window drawn on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/app/SdlPlatform.h"
#include "engine/render/sdl/SdlRenderBackend.h"

using namespace engine;

namespace
{

// Feeds hand-built SDL events through the platform's translation and checks the engine events that
// come out, then draws frames in a window on SDL's offscreen driver. The small builders start from
// a zeroed event and fill in just the fields a test needs. An event the engine has no use for
// translates to an empty result. A platform object remembers fingers that are down and whether the
// app is paused, so the order of calls within a test matters, and each translation test makes its
// own.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION)
    {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    }
    else
    {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels, and the id is
// SDL's own number, unrelated to the engine's pointer number.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Sets the key symbol but leaves the scancode at zero, so a translation has to go by the symbol.
SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint16 mod = 0, Uint8 repeat = 0)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// The meaning of a and b depends on the event: width and height for a size change, x and y for a
// move.
SDL_Event Window(Uint8 what, int a = 0, int b = 0)
{
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

SDL_Event Plain(Uint32 type)
{
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(Engine_SdlPlatform, TranslatesPointersKeysAndText)
{
    SdlPlatform p;
    auto down = p.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->type, PlatformEventType::PointerDown);
    EXPECT_EQ(down->pointerId, 0);
    EXPECT_EQ(down->button, 0);
    EXPECT_EQ(down->position, (Vector2{10, 20}));
    // SDL numbers the right button 3 and the left 1; the engine's numbers are 1 and 0.
    EXPECT_EQ(p.Translate(Mouse(SDL_MOUSEBUTTONUP, 1, 2, SDL_BUTTON_RIGHT))->button, 1);
    EXPECT_EQ(p.Translate(Mouse(SDL_MOUSEMOTION, 5, 6))->type, PlatformEventType::PointerMove);
    // The mouse copy of a touch is dropped: the finger itself is reported.
    EXPECT_FALSE(p.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));

    // The wheel in notches away from the player, a touchpad's fractions kept; sideways turns are not used.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole and the precise amounts differ on purpose: getting -1.5 back shows that the
    // precise one is used.
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1.5f;
    auto turned = p.Translate(wheel);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->type, PlatformEventType::Wheel);
    EXPECT_EQ(turned->wheel, -1.5f);
    // With no vertical turn left, the sideways amount alone must give no event.
    wheel.wheel.y = 0;
    wheel.wheel.preciseY = 0;
    wheel.wheel.preciseX = 2;
    EXPECT_FALSE(p.Translate(wheel));

    auto esc = p.Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE, KMOD_LSHIFT, 1));
    ASSERT_TRUE(esc);
    EXPECT_EQ(esc->key, KeyCode::Escape);
    EXPECT_TRUE(esc->repeat);
    // SDL tells left and right shift apart; the left one arrives as the engine's single shift
    // flag.
    EXPECT_EQ(esc->modifiers, ModifierShift);
    EXPECT_EQ(p.Translate(Key(SDL_KEYDOWN, SDLK_AC_BACK))->key, KeyCode::Escape); // a phone's back key
    // The first and last letter and digit are here to catch a range that is mapped one place off.
    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},      {SDLK_F12, KeyCode::F12},       {SDLK_KP_7, KeyCode::Keypad7},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_LEFT, KeyCode::LeftArrow}};
    for (const auto& [sym, key] : keys)
        EXPECT_EQ(p.Translate(Key(SDL_KEYUP, sym))->key, key) << sym;
    // A key without an engine code gives no event at all, not an event with an empty key.
    EXPECT_FALSE(p.Translate(Key(SDL_KEYDOWN, SDLK_VOLUMEUP)));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The accented letters take two bytes each in UTF-8, so this checks that text passes through
    // byte for byte. The copy is bounded because SDL keeps the text in a fixed array inside the
    // event.
    SDL_strlcpy(text.text.text, "\xc3\xa9t\xc3\xa9", sizeof text.text.text);
    EXPECT_EQ(p.Translate(text)->text, "\xc3\xa9t\xc3\xa9");
}

TEST(Engine_SdlPlatform, FingersTakeTheLowestFreePointerNumber)
{
    SdlPlatform p;
    // Finger fractions are scaled by this size: 0.5 of 1080 is 540 and 0.25 of 1920 is 480.
    p.SetPointerSpace({1080, 1920});
    auto a = p.Translate(Finger(SDL_FINGERDOWN, 501, 0.5f, 0.25f));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pointerId, 0);
    EXPECT_EQ(a->position, (Vector2{540, 480}));
    EXPECT_EQ(p.Translate(Finger(SDL_FINGERDOWN, 502, 0, 0))->pointerId, 1);
    EXPECT_EQ(p.Translate(Finger(SDL_FINGERMOTION, 502, 0.1f, 0))->pointerId, 1);
    // The release still carries the finger's number; the slot is freed for the next finger after
    // that.
    EXPECT_EQ(p.Translate(Finger(SDL_FINGERUP, 501, 0.5f, 0.25f))->pointerId, 0);
    EXPECT_EQ(p.Translate(Finger(SDL_FINGERDOWN, 503, 0, 0))->pointerId, 0); // slot 0 is free again
    EXPECT_FALSE(p.Translate(Finger(SDL_FINGERMOTION, 999, 0, 0)));          // never went down
}

// One platform object runs through the whole sequence, because whether a pause or resume is
// reported depends on the one before it.
TEST(Engine_SdlPlatform, WindowAndAppStatesPairUp)
{
    SdlPlatform p;
    EXPECT_EQ(p.Translate(Plain(SDL_QUIT))->type, PlatformEventType::Quit);
    auto resized = p.Translate(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    ASSERT_TRUE(resized);
    EXPECT_EQ(resized->type, PlatformEventType::WindowResized);
    EXPECT_EQ(resized->size, (Vector2Int{800, 600}));
    EXPECT_EQ(p.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST))->type, PlatformEventType::FocusLost);
    EXPECT_EQ(p.Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED))->type, PlatformEventType::FocusGained);

    // Minimising pauses; the system's own background notice then adds no second pause.
    EXPECT_FALSE(p.Translate(Window(SDL_WINDOWEVENT_RESTORED))); // not paused: nothing to resume
    EXPECT_EQ(p.Translate(Window(SDL_WINDOWEVENT_MINIMIZED))->type, PlatformEventType::Paused);
    EXPECT_FALSE(p.Translate(Plain(SDL_APP_WILLENTERBACKGROUND)));
    // The pause came from minimising, yet the foreground notice ends it: both pairs of events
    // share one paused state. The restore that follows then finds nothing to resume.
    EXPECT_EQ(p.Translate(Plain(SDL_APP_DIDENTERFOREGROUND))->type, PlatformEventType::Resumed);
    EXPECT_FALSE(p.Translate(Window(SDL_WINDOWEVENT_RESTORED)));
    EXPECT_FALSE(p.Translate(Window(SDL_WINDOWEVENT_MOVED, 1, 1)));
}

TEST(Engine_SdlPlatform, PollsQueuedEventsInOrder)
{
    SdlPlatform p;
    SDL_Event down = Mouse(SDL_MOUSEBUTTONDOWN, 3, 4);
    SDL_Event quit = Plain(SDL_QUIT);
    // SDL_PushEvent answers 1 when the event was queued and 0 when a filter dropped it. The queue
    // belongs to the process, not to the platform object.
    ASSERT_EQ(SDL_PushEvent(&down), 1);
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    std::vector<PlatformEvent> events;
    p.PollEvents(events);
    // An exact count, since an event left in the queue by something else would shift the indexes
    // below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, PlatformEventType::PointerDown);
    EXPECT_EQ(events[1].type, PlatformEventType::Quit);
}

TEST(Engine_SdlPlatform, NoDisplayIsReportedWithAReason)
{
    // Any of these variables may make a display available, and then the failure checked below
    // would not occur.
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER"))
        GTEST_SKIP() << "a display is configured here";
    std::string reason;
    EXPECT_FALSE(SdlPlatform::DisplayAvailable(&reason));
    EXPECT_FALSE(reason.empty());
    std::string error;
    EXPECT_FALSE(render::SdlRenderBackend::CreateWindowed({}, &error));
    EXPECT_NE(error.find("no display"), std::string::npos);
}

TEST(Engine_SdlWindow, DrawsAndKeepsFramesOnTheOffscreenVideoDriver)
{
    // SDL's offscreen driver makes real windows without any display; the renderer falls back to
    // software, as it would on a machine without a GPU driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    {
        std::string reason;
        ASSERT_TRUE(SdlPlatform::DisplayAvailable(&reason)) << reason;
        EXPECT_NE(reason.find("offscreen"), std::string::npos);
        std::string error;
        render::WindowOptions options;
        options.width = 64;
        options.height = 48;
        auto r = render::SdlRenderBackend::CreateWindowed(options, &error);
        ASSERT_TRUE(r) << error;
        // The driver is called offscreen, but the renderer still counts as drawing to a window,
        // with an id that SDL never sets to 0.
        EXPECT_FALSE(r->IsOffscreen());
        EXPECT_NE(r->GetWindowId(), 0u);
        EXPECT_EQ(r->GetOutputSize(), (Vector2Int{64, 48}));
        EXPECT_EQ(r->GetDrawSize(), (Vector2Int{64, 48}));

        r->BeginFrame(Color::black());
        // Fills the left half of the 64 wide window, so x 10 reads red and x 50 keeps the black
        // background.
        r->FillRect({0, 0, 32, 48}, Color::red());
        r->EndFrame();
        render::Image frame;
        EXPECT_FALSE(r->ReadLastFrame(frame)); // a shown frame is gone unless asked to keep it

        // Turned on before the frame begins, so that the frame is still there to read after
        // EndFrame.
        r->SetKeepLastFrame(true);
        r->BeginFrame(Color::black());
        r->FillRect({0, 0, 32, 48}, Color::red());
        EXPECT_EQ(r->ReadPixel(10, 10), (render::Color32{255, 0, 0, 255})); // the frame being drawn
        r->EndFrame();
        ASSERT_TRUE(r->ReadLastFrame(frame));
        EXPECT_EQ(frame.At(10, 10), (render::Color32{255, 0, 0, 255}));
        EXPECT_EQ(frame.At(50, 10), (render::Color32{0, 0, 0, 255}));

        // A resized window's drawing space follows at the next frame.
        SDL_SetWindowSize(r->GetWindow(), 80, 60);
        // The two sizes are compared with each other and not with 80 by 60, so the check does not
        // depend on the size the driver really gave.
        r->BeginFrame(Color::black());
        r->EndFrame();
        EXPECT_EQ(r->GetDrawSize(), r->GetOutputSize());
    }
    // The block above has ended by now, so the renderer and its window are gone before the driver
    // choice is put back for later tests.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace
