// The picture story (form 10025): pages of one to three pictures from the story art, stacked in a column,
// each fading in a second after the one before with its caption; a second a picture after the page began the
// next button comes, which shows the next page, and on the last page runs the story's follow-up and closes.
// The music is muted while the story shows and goes back to the player's own setting after it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/TimerService.h"
#include "game/ui/BaseDialog.h"

namespace engine::ui
{
class Button;
class GridLayoutGroup;
class Image;
class Text;
} // namespace engine::ui

namespace Quindle
{

struct UIStoryShowData
{
    // Run when the last page's next is tapped (none: the story only closes).
    std::function<void()> LiftStartAction;
    // The pages, each a list of picture names of the story art.
    std::vector<std::vector<std::string>> ImageStrs;

    static UIStoryShowData Create(std::function<void()> liftStartAction,
                                  std::vector<std::vector<std::string>> imgStrs);
};

class UIStoryShow : public BaseDialog
{
public:
    static constexpr int FormId = 10025;
    static constexpr std::size_t Slots = 3;
    static constexpr float FadeSeconds = 0.6f;
    // Between two pictures of a page, and from a page's last picture to its next button, a second each.
    static constexpr float PictureSeconds = 1.0f;
    static constexpr const char* MusicGroup = "Music";

    // The pictures' cell in the column (laid out at half size and shown twice as large): one picture fills
    // the column, two or three share it; any other count has no cell.
    static engine::Vector2 CellSize(std::size_t pictures);
    // The caption under a picture of the story art, by its name; empty for a picture without one.
    static std::string Caption(const std::string& picture);

    static void BuildLayout(engine::GameObject& root);

    engine::Ref<engine::ui::Image> storyImgs[Slots];
    engine::Ref<engine::ui::Text> storyTexts[Slots];
    engine::Ref<engine::ui::GridLayoutGroup> storyConLayoutGroup;
    engine::Ref<engine::ui::Button> buttonNext;

    // Bound to the next button on the last page: runs the follow-up and closes.
    void OnButtonClick();

    // What the form shows now (for tests and reports).
    int PageShown() const { return m_page; }
    std::size_t PageCount() const { return imgStrs.size(); }
    bool NextShown() const;

protected:
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    void ShowPage(int index);
    void OfferNext();
    void CancelTimers();
    void SetMusicMuted(bool muted);

    std::function<void()> liftStart;
    std::vector<std::vector<std::string>> imgStrs;
    // The page to show on the next tap (once its button came), and the page shown now.
    int nextBtnIndex = 0;
    int m_page = 0;
    std::vector<engine::TimerHandle> delayTimers;
    bool m_done = false;
};

} // namespace Quindle
