// The compliment that pops up over the board after a long chain of cascades: a word plaque that springs in
// with its spoken word, a burst of glints of its own colour and the level's celebration of confetti, then
// fades away. One shows at a time: a new one takes the place of one still on screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene2d/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/TextId.h"

namespace Pombrel::Game::Scenes
{
class CandyGameScene;
}

namespace Pombrel::Game::Common
{

class UISparkleBurst;

enum class ComplimentType : int
{
    BEAUTIFUL = 0,
    DAZZLING = 1,
    TRENDY = 2,
    IN_VOUGUE = 3,
    RADIANT = 4,
    AVANT_GRADE = 5,
};

class ComboEffect : public engine::Component
{
public:
    static constexpr int TypeCount = 6;
    // The plaque springs in and fades out over this long.
    static constexpr float ShowSeconds = 1.3f;
    static constexpr float PictureScale = 1.4f;

    // The compliment a move earns with this many cascades; none below three.
    static std::optional<ComplimentType> ForCascades(int cascades);
    static const char* SoundOf(ComplimentType type);
    static auto WordOf(ComplimentType type) -> Quindle::TextId;

    // Builds the pop-up (hidden) under `parent` and lets it answer the scene's compliments: none once the
    // level has ended or on a board under test.
    static ComboEffect& Attach(Scenes::CandyGameScene& scene, engine::GameObject& parent);
    static ComboEffect& Create(engine::GameObject& parent);

    void Show(ComplimentType type);
    void Hide();
    // The plaque of a type; a type past the end of the list takes the first.
    engine::SpritePtr GetEncourgeSprite(int type) const;
    // The goal-complete picture, or the first plaque when there is none.
    engine::SpritePtr GetGoalAchieveSpite() const;

    bool IsShowing() const;
    // The type on screen now.
    ComplimentType Shown() const { return m_shown; }
    engine::GameObject* CelebrationEffect() const { return m_celebration.Get(); }
    engine::GameObject* TypeEffect() const { return m_typeEffect.Get(); }
    // How many times the celebration was built (once for the pop-up's life).
    int CelebrationsBuilt() const { return m_celebrationsBuilt; }

    engine::Ref<engine::ui::Image> m_ComboImg;
    // The word on the plaque, in the player's language.
    engine::Ref<engine::ui::Text> m_ComboWord;
    engine::Ref<engine::ui::CanvasGroup> m_ComboGroup;
    std::vector<engine::SpritePtr> spritesList;

private:
    void Finish();
    void BuildCelebration();
    void BuildTypeEffect(ComplimentType type);

    engine::Ref<engine::GameObject> m_celebration;
    std::vector<engine::Ref<UISparkleBurst>> m_celebrationParticles;
    engine::Ref<engine::GameObject> m_typeEffect;
    engine::Sequence m_scaleTimeline;
    engine::Sequence m_fadeTimeline;
    ComplimentType m_shown = ComplimentType::BEAUTIFUL;
    int m_celebrationsBuilt = 0;
    bool m_showing = false;
};

} // namespace Pombrel::Game::Common
