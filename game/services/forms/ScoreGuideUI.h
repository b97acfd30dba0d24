// The rate-the-game prompt: one to five stars; five send the player to the store page, fewer thank the player
// in the game. Offered at most once after a submit and twice after "later", never twice within a day.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/scene2d/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/BaseDialog.h"

namespace Quindle
{

// Form 10002; its data is the action to run when a lower rating closes it.
class ScoreGuideUI : public BaseDialog
{
public:
    static constexpr int SUBMIT_SHOW_TIMES = 1;
    static constexpr int LATER_SHOW_TIMES = 2;
    static constexpr std::int64_t LATER_SHOW_INTERVAL = 86400;
    static constexpr const char* SubmitCountKey = "PrefsKey-Submit-Count";
    static constexpr const char* LaterCountKey = "PrefsKey-Later-Count";
    static constexpr const char* TimestampKey = "PrefsKey-Timestamp";
    // The configuration text of the game's name, put into the question of a later prompt.
    static constexpr const char* DisplayNameConfig = "Game.DisplayName";

    using CloseAction = std::function<void()>;

    static void BuildLayout(engine::GameObject& root);

    // Offers the prompt if it is due; otherwise runs `closeAction` at once.
    static void Show(CloseAction closeAction = {});
    static bool IsDue();
    static int LaterCnt();
    static bool IsFirstOpenScoreGuide();
    static int ShowCount();
    // The local time as whole seconds since 1970-01-01, the epoch taken in local time.
    static std::int64_t LocalUnixSeconds();

    std::array<engine::Ref<engine::ui::Image>, 5> stars;
    engine::SpritePtr selectSprite;
    engine::SpritePtr unSelectSprite;
    engine::Ref<engine::ui::Button> submitButton;
    engine::Ref<engine::ui::Graphic> submitImage;
    engine::Ref<engine::ui::Text> submitText;
    engine::Ref<engine::GameObject> Panle;
    engine::Ref<engine::ui::Text> tipText;
    engine::Ref<engine::ui::Text> usText;

    void OnLightStar(int count);
    void OnLaterButton();
    void OnSubmitButton();
    int StarCount() const { return starCount; }

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void SetSubmitActive(bool active);
    engine::Routine LaterClose();

    int starCount = 0;
    CloseAction actionOnClose;
};

} // namespace Quindle
