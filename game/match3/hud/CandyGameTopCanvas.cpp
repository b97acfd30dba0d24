// The settings corner of the level screen.
#include "game/match3/hud/CandyGameTopCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/GameEntry.h"
#include "game/core/UIServices.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/SoundExtension.h"

namespace Pombrel::Game::Common
{

using namespace Quindle::FormLayout;

namespace
{
bool Stored(const char* key)
{
    // A fresh install has stored nothing and plays with sound: no mark until a switch turns it off.
    framework::SettingManager* settings = Quindle::UIServices::Get().setting;
    // Without a settings manager the answer is also false, which means not muted.
    return settings && settings->GetBool(key, false);
}

// A round switch with its picture and, over it, the red mark it shows while off.
engine::GameObject& RoundSwitch(GameObject& page, const std::string& name, const Quindle::LabelText& glyph,
                                Vector2 position, engine::GameObject** mark)
{
    engine::ui::Button& button =
        B::Button(page, name, glyph, B::Centre, position, {150, 150}, Quindle::FormStyle::Blue);
    // The mark is a picture only: a press on it is a press on the switch.
    engine::ui::Graphic& off =
        B::Art(button.GetGameObject(), "Off", "button_close", {1, 1}, {20, 20}, {80, 80},
               [](Quindle::RoundedBox& b)
               {
                   b.color = Quindle::FormStyle::Red.top;
                   b.bottomColor = Quindle::FormStyle::Red.bottom;
                   b.radius = 40;
               });
    off.raycastTarget = false;
    // The picture may carry child graphics of its own; each of them would otherwise catch presses
    // meant for the switch.
    for (auto* g : off.GetGameObject().GetComponentsInChildren<engine::ui::Graphic>(true))
        g->raycastTarget = false;
    *mark = &off.GetGameObject();
    return button.GetGameObject();
}
} // namespace

// Builds the gear button and the hidden page with its three buttons, then stores the references
// the click handlers use. The off marks get their state later, in Start.
CandyGameTopCanvas& CandyGameTopCanvas::Create(engine::GameObject& parent, float top)
{
    GameObject& root = B::Child(parent, "TopCanvas");
    B::Fill(root);
    auto& canvas = root.AddComponent<CandyGameTopCanvas>();

    engine::ui::Button& gear = B::Button(root, "SettingButton", Quindle::LabelText::None(), {1, 1},
                                         {-30, -top}, {ButtonSize, ButtonSize}, Quindle::FormStyle::Blue);
    // The gear picture takes no raycasts, so a press on it reaches the button beneath.
    B::Art(gear.GetGameObject(), "Gear", "gear", B::Centre, {0, 4}, {90, 90},
           [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(230, 236, 255); })
        .raycastTarget = false;
    Bind(gear, canvas, &CandyGameTopCanvas::OnSettingClick);
    canvas.settingButton = &gear.GetGameObject();

    // The page hangs 140 below the gear's own position: with `top` at 30 the gear stands at -30
    // and the page at -170. Its three buttons, 150 wide at -180, 0 and 180, span 510 of its 560.
    Quindle::RoundedBox& page = B::Box(root, "SettingPage", {1, 1}, {-30, -top - 140}, {560, 210},
                                       Color::FromBytes(255, 250, 238), Color::FromBytes(255, 236, 204), 40);
    page.borderWidth = 8;
    page.borderColor = Quindle::FormStyle::PanelEdge;
    engine::GameObject* soundMark = nullptr;
    engine::GameObject* musicMark = nullptr;
    Bind(*RoundSwitch(page.GetGameObject(), "Sound", Quindle::LabelText::Mark("\xE2\x99\xAA"), {-180, 0},
                      &soundMark)
              .GetComponent<engine::ui::Button>(),
         canvas, &CandyGameTopCanvas::OnSoundClick);
    Bind(*RoundSwitch(page.GetGameObject(), "Music", Quindle::LabelText::Mark("\xE2\x99\xAB"), {0, 0},
                      &musicMark)
              .GetComponent<engine::ui::Button>(),
         canvas, &CandyGameTopCanvas::OnMusicClick);
    // Leaving: the door out, in the danger colour, last in the row.
    engine::ui::Button& quit = B::Button(page.GetGameObject(), "Quit", Quindle::LabelText::None(), B::Centre,
                                         {180, 0}, {150, 150}, Quindle::FormStyle::Red);
    B::Art(quit.GetGameObject(), "Arrow", "arrow_left", B::Centre, {0, 0}, {90, 90},
           [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::white(); })
        .raycastTarget = false;
    Bind(quit, canvas, &CandyGameTopCanvas::OnQuitClick);
    canvas.quitButton = &quit.GetGameObject();
    canvas.soundClose = soundMark;
    canvas.musicClose = musicMark;
    canvas.settingPage = &page.GetGameObject();
    page.GetGameObject().SetActive(false);
    return canvas;
}

// Registers this canvas as the one PageOpen asks about; a canvas created later takes its place.
void CandyGameTopCanvas::Awake()
{
    s_live = this;
}

bool CandyGameTopCanvas::PageOpen()
{
    const CandyGameTopCanvas* live = s_live.Get();
    // Checks the whole hierarchy, so a page left open under a hidden canvas counts as closed.
    return live && live->settingPage && live->settingPage->ActiveInHierarchy();
}

// Switch takes the mark's visibility as the current state, so the marks must match the stored
// settings before the first press. Otherwise that press would store the state the player already
// had. The sound groups themselves are not touched here.
void CandyGameTopCanvas::Start()
{
    if (soundClose) soundClose->SetActive(Stored(Quindle::Constant::Setting::SoundMuted));
    if (musicClose) musicClose->SetActive(Stored(Quindle::Constant::Setting::MusicMuted));
}

void CandyGameTopCanvas::OnSettingClick()
{
    // Reads the page's own flag, the one SetActive changes, so each press flips it.
    if (settingPage) settingPage->SetActive(!settingPage->ActiveSelf());
}

void CandyGameTopCanvas::OnSoundClick()
{
    Switch(soundClose.Get(), Quindle::Constant::Setting::SoundMuted, "Sound");
}

void CandyGameTopCanvas::OnMusicClick()
{
    Switch(musicClose.Get(), Quindle::Constant::Setting::MusicMuted, "Music");
}

void CandyGameTopCanvas::OnQuitClick()
{
    // The level is not left here: the scene opens its quit dialog, and without a scene the press
    // does nothing.
    if (Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance()) scene->OpenQuitGameDialog();
}

// Flips one group between muted and audible. The mark itself holds the state: if it is hidden,
// `muted` becomes true, the mark appears, the group is muted and true is stored; the next press
// undoes all of it.
void CandyGameTopCanvas::Switch(engine::GameObject* mark, const char* key, const char* group)
{
    // Without the mark the current state is unknown, so nothing is changed or stored.
    if (!mark) return;
    const bool muted = !mark->ActiveSelf();
    mark->SetActive(muted);
    if (framework::SoundManager* sound = Quindle::GameEntry::Sound())
        Quindle::SoundExtension::Mute(*sound, group, muted);
    // Saved at once, so the choice does not depend on a later save. A missing sound or settings
    // manager skips just its own step, and the mark still changes.
    if (framework::SettingManager* settings = Quindle::UIServices::Get().setting)
    {
        settings->SetBool(key, muted);
        settings->Save();
    }
}

} // namespace Pombrel::Game::Common
