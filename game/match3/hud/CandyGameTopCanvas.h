// The level screen's corner: a settings button that opens a small page with the sound and music switches
// and the way out of the level.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match3/scene/LevelScreenLayout.h"

namespace engine
{
class GameObject;
}

namespace Pombrel::Game::Common
{

// Each switch shows its off mark exactly while its group is muted; a switch stores the choice under the
// same settings key the settings dialog and the start-up read, and mutes or unmutes its group at once.
class CandyGameTopCanvas : public engine::Component
{
public:
    // The corner under `parent` (a full-screen HUD canvas).
    // The corner's button stands `top` below the screen's top edge: under the level bar on a tall screen.
    static constexpr float UnderTheBar = Scenes::LevelScreenLayout::CornerUnderTheBar;
    static constexpr float ButtonSize = Scenes::LevelScreenLayout::CornerButtonSize;
    static CandyGameTopCanvas& Create(engine::GameObject& parent, float top = UnderTheBar);

    void OnSettingClick();
    void OnSoundClick();
    void OnMusicClick();
    // Asks the running level whether to leave it (the quit dialog).
    void OnQuitClick();

    engine::Ref<engine::GameObject> settingButton;
    engine::Ref<engine::GameObject> settingPage;
    engine::Ref<engine::GameObject> soundClose;
    engine::Ref<engine::GameObject> musicClose;
    engine::Ref<engine::GameObject> quitButton;

    // Whether the level screen's settings page is open now (what lies under it, a tutorial's text, waits).
    static bool PageOpen();

protected:
    void Awake() override;
    void Start() override;

private:
    static void Switch(engine::GameObject* mark, const char* key, const char* group);
    static inline engine::Ref<CandyGameTopCanvas> s_live;
};

} // namespace Pombrel::Game::Common
