// A story conversation between Jamie (left) and Kelly (right), read line by line from the story table: the
// speaker steps forward while the other steps back, its line is typed into the bubble one character at a
// time, and next completes the line or, half a second after it showed, goes on. A character's entrance row
// slides its panel in and shows no text. At the end (or on skip) the story's follow-up runs: from floor 2 on
// it opens the home land first, whose close then runs it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerService.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/homeland/UIConversationStoryChoice.h"
#include "game/ui/UGuiForm.h"

namespace engine::ui
{
class Button;
class CanvasGroup;
} // namespace engine::ui

namespace Quindle
{

class DRConversationStoryConfig;

class UIConversationStory : public UGuiForm
{
public:
    static constexpr float LineSeconds = 0.5f;
    static constexpr float Fade = 0.5f;
    static constexpr float EnterOffset = 150;
    static constexpr float SpeakerScale = 1.0f, ListenerScale = 0.8f;
    static constexpr engine::Vector2 ArrowPos{312, -17};
    static constexpr float LeaveDelay = 0.5f;

    static void BuildLayout(engine::GameObject& root);
    // Where the character `index` (from 0) of `text` ends, counted in characters of the UTF-8 text, never
    // in bytes: a typed line never shows half a letter. Past the end, the text's size.
    static std::size_t CharacterEnd(std::string_view text, std::size_t characters);
    static std::size_t CharacterCount(std::string_view text);

    engine::Ref<engine::ui::RectTransform> LeftRectT, RightRectT, ArrowRectT;
    engine::Ref<engine::ui::Image> ImgLeftEmo, ImgLeftCloth, ImgRightEmo, ConversationConImg;
    engine::Ref<engine::ui::Text> ConversationTxt;
    engine::Ref<engine::ui::CanvasGroup> TextCanvasGroup;
    engine::Ref<engine::ui::RectTransform> BubbleRect;
    engine::Ref<engine::GameObject> PoorObj;
    engine::Ref<engine::ui::Button> buttonNext;
    const char* ConversationConSprites[2] = {"story_bubble_left", "story_bubble_right"};

    void OnButtonNextClick();
    void OnButtonSkipClick();

    // What the form shows now (for tests and reports).
    int CurrentIndex() const { return m_currentIndex; }
    bool IsCanClickNext() const { return isCanClickNext; }
    bool Typing() const { return static_cast<bool>(m_typing); }
    const UIConversationStoryChoice::Data& Data() const { return UserData; }

protected:
    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

private:
    engine::Routine IEStartConversation();
    engine::Routine IETyping(std::string text);
    void StartConversation();
    void FreshView(int index);
    void PrintTxt(const std::string& text);
    void GoNext();
    void StopTyping();
    const DRConversationStoryConfig* Row(int index) const;
    // The line's words: a text id of the tables in the current language, else the cell as it stands.
    static std::string LineText(const DRConversationStoryConfig& row);

    std::vector<const DRConversationStoryConfig*> dRConversationStoryConfigs;
    std::vector<const DRConversationStoryConfig*> currentConversationStoryConfigs;
    int m_currentIndex = 1;
    bool isCanClickNext = false;
    engine::Vector2 InitPosLeft{}, InitPosRight{};
    UIConversationStoryChoice::Data UserData;
    engine::TimerHandle WaitGoNextTimer;
    engine::RoutineHandle m_typing;
    std::string m_typingText;
    engine::RoutineHandle m_line;
    bool m_leaving = false;
};

} // namespace Quindle
