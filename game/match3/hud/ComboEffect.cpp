// The compliment pop-up: its plaque, its timelines and its bursts.
#include "game/match3/hud/ComboEffect.h"

#include <algorithm>

#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ModifiedShadow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/localization/GameText.h"
#include "game/match3/hud/UISparkleBurst.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"

namespace Pombrel::Game::Common
{

using namespace Quindle::FormLayout;

namespace
{
// The plaque's size when no picture is loaded (the pictures are drawn at this size).
constexpr Vector2 PlaqueSize{640, 320};

// The colour of each compliment's glints and the rim of its word.
Color TypeColor(ComplimentType type)
{
    // The entries stand in the order of ComplimentType, as do the sound and word tables below, so
    // a new type needs a place in all three and in TypeCount. The index is clamped: a value of 9
    // would take the last entry, 5.
    static const Color colors[ComboEffect::TypeCount] = {
        Color::FromBytes(245, 72, 110), Color::FromBytes(60, 200, 245), Color::FromBytes(76, 191, 46),
        Color::FromBytes(155, 89, 240), Color::FromBytes(255, 194, 26), Color::FromBytes(240, 67, 58)};
    return colors[std::clamp(static_cast<int>(type), 0, ComboEffect::TypeCount - 1)];
}

// Only the colour channels are scaled. Alpha is set to 1, so the rim stays opaque whatever alpha
// came in.
Color Darker(Color c, float f)
{
    return Color(c.r * f, c.g * f, c.b * f, 1);
}
} // namespace

// Three cascades give type 0, five give type 2, and eight or more all give type 5, the last one.
std::optional<ComplimentType> ComboEffect::ForCascades(int cascades)
{
    if (cascades < 3) return std::nullopt;
    return static_cast<ComplimentType>(std::min(cascades, 8) - 3);
}

// The strings go to PlaySound exactly as spelled here, so they are lookup names and not text to be
// corrected.
const char* ComboEffect::SoundOf(ComplimentType type)
{
    static const char* const sounds[TypeCount] = {"beautiful", "dazzling", "trendy",
                                                  "vougue",    "radiant",  "avantgrade"};
    return sounds[std::clamp(static_cast<int>(type), 0, TypeCount - 1)];
}

auto ComboEffect::WordOf(ComplimentType type) -> Quindle::TextId
{
    static const Quindle::TextId words[TypeCount] = {Quindle::TextId{50106}, Quindle::TextId{50107},
                                                     Quindle::TextId{50108}, Quindle::TextId{50109},
                                                     Quindle::TextId{50110}, Quindle::TextId{50111}};
    return words[std::clamp(static_cast<int>(type), 0, TypeCount - 1)];
}

// The scene has one compliment hook and this assigns it, replacing whatever was there. The handler
// holds Refs and checks both, because the scene or the pop-up may be gone by the time a compliment
// arrives.
ComboEffect& ComboEffect::Attach(Scenes::CandyGameScene& scene, GameObject& parent)
{
    ComboEffect& effect = Create(parent);
    const Ref<Scenes::CandyGameScene> sceneRef(&scene);
    const Ref<ComboEffect> self(&effect);
    scene.listeners.onCompliment = [sceneRef, self](int type)
    {
        Scenes::CandyGameScene* s = sceneRef.Get();
        // Test mode and the end of the level are checked on every call, since either can change
        // after attaching.
        if (!self || !s || s->TestMode || s->CheckProcedure(Scenes::CandyGameScene::GameProcedure::End))
            return;
        self->Show(static_cast<ComplimentType>(std::clamp(type, 0, TypeCount - 1)));
    };
    return effect;
}

// Builds the pop-up without needing a scene. The root only marks the spot; the plaque hangs under
// it with the word as its child, so scaling or fading the plaque carries the word along.
ComboEffect& ComboEffect::Create(GameObject& parent)
{
    GameObject& root = B::Child(parent, "ComboEffect");
    // Over the middle of the board.
    B::Place(root, B::Centre, {0, 60}, {0, 0});
    GameObject& word = B::Child(root, "ComboImg");
    B::Place(word, B::Centre, {0, 0}, PlaqueSize * PictureScale);
    auto& image = word.AddComponent<engine::ui::Image>();
    // The picture, the group and the word all let presses through, so the pop-up does not block
    // the board beneath it.
    image.raycastTarget = false;
    auto& group = word.AddComponent<engine::ui::CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    // The word may take 80% of the plaque's width, 640 * 1.4 * 0.8 = 716.8 units, and FitOneLine
    // then keeps longer translations on one line.
    engine::ui::Text& text =
        B::Label(word, "Word", Quindle::LabelText::None(), 112, Color::white(), TextAnchor::MiddleCenter,
                 B::Centre, {0, 4}, {PlaqueSize.x * PictureScale * 0.8f, 190}, true);
    text.raycastTarget = false;
    B::FitOneLine(text);
    text.GetGameObject().AddComponent<engine::ui::Outline8>().SetEffectDistance({6, 6});

    auto& effect = root.AddComponent<ComboEffect>();
    effect.m_ComboImg = &image;
    effect.m_ComboWord = &text;
    effect.m_ComboGroup = &group;
    for (int i = 0; i < TypeCount; ++i)
        effect.spritesList.push_back(Quindle::UIAtlasSprites::Get("compliment_" + std::to_string(i)));
    // Without its pictures (a screen under test) the list still has a place for each type.
    effect.spritesList.erase(std::remove(effect.spritesList.begin(), effect.spritesList.end(), nullptr),
                             effect.spritesList.end());
    word.SetActive(false);
    root.SetActive(false);
    return effect;
}

// An empty list gives null, which Show accepts by falling back to PlaqueSize.
engine::SpritePtr ComboEffect::GetEncourgeSprite(int type) const
{
    if (spritesList.empty()) return nullptr;
    if (type < 0 || type >= static_cast<int>(spritesList.size())) return spritesList.front();
    return spritesList[static_cast<std::size_t>(type)];
}

engine::SpritePtr ComboEffect::GetGoalAchieveSpite() const
{
    Scenes::CandySpriteLibrary* library = Scenes::CandySpriteLibrary::Current();
    if (engine::SpritePtr s = library ? library->Get("GoalAchieve/GoalComplete") : nullptr) return s;
    return spritesList.empty() ? nullptr : spritesList.front();
}

// Starts the sound, the plaque's two timelines, the glints and the confetti together. The scale
// timeline's last callback runs Finish, which puts everything away.
void ComboEffect::Show(ComplimentType type)
{
    engine::ui::Image* image = m_ComboImg.Get();
    engine::ui::CanvasGroup* group = m_ComboGroup.Get();
    // This comes before any state changes, so a pop-up that has lost its parts neither plays a
    // sound nor counts as showing.
    if (!image || !group) return;
    // One at a time: whatever still plays makes way.
    if (m_showing) Finish();
    // Set after Finish, which clears the flag.
    m_showing = true;
    m_shown = type;
    Scenes::ThreeMatchSoundManager::PlaySound(SoundOf(type));

    // The root and the plaque were both left inactive by Create or the last Finish, so both must
    // be switched on again.
    GetGameObject().SetActive(true);
    engine::Transform& t = image->GetTransform();
    image->GetGameObject().SetActive(true);
    image->sprite = GetEncourgeSprite(static_cast<int>(type));
    image->color = Color::white();
    // Alpha and, below, scale start at zero so that nothing flashes up before the timelines take
    // over.
    group->alpha = 0;
    // The fallback 640 x 320 becomes 896 x 448 once multiplied by PictureScale.
    const Vector2 size =
        image->sprite ? Vector2{image->sprite->rect.width, image->sprite->rect.height} : PlaqueSize;
    engine::ui::RectOf(&image->GetGameObject()).SetSizeDelta(size * PictureScale);
    // The previous pop-up may have left the plaque part of the way through its slide.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale(engine::Vector3::zero());
    if (engine::ui::Text* word = m_ComboWord.Get())
    {
        word->SetText(Quindle::GameText::Get(WordOf(type)));
        if (auto* rim = word->GetGameObject().GetComponent<engine::ui::Outline8>())
            rim->SetEffectColor(Darker(TypeColor(type), 0.55f));
    }

    BuildTypeEffect(type);

    const Ref<ComboEffect> self(this);
    // The scale jumps to 1.3, drops to 0.8 by 0.1 s, settles at 1.0 by 0.4 s and holds until 0.7
    // s; the slide then ends at 1.3 s, which matches ShowSeconds. The target is set to the
    // plaque's transform so that Finish can kill the sequence through it.
    m_scaleTimeline = engine::Tweens::Sequence();
    m_scaleTimeline.Append(engine::DOScale(t, 1.3f, 0))
        .Append(engine::DOScale(t, 0.8f, 0.1f))
        .Append(engine::DOScale(t, 1.0f, 0.3f))
        .AppendInterval(0.3f)
        .Append(engine::DOLocalMoveY(t, -0.8f, 0.6f))
        .AppendCallback(
            [self]
            {
                if (self) self->Finish();
            })
        .SetTarget(t);
    const auto fade = [group](float to, float seconds) { return engine::DOFade(*group, to, seconds); };
    // Full strength is reached at 0.1 s and held until 0.7 s, and the fade ends at 1.3 s together
    // with the slide. Changing one timeline's length means changing the other, or Finish would cut
    // off a visible plaque or leave an invisible one waiting.
    m_fadeTimeline = engine::Tweens::Sequence();
    m_fadeTimeline.Append(fade(0, 0))
        .Append(fade(1, 0.1f))
        .AppendInterval(0.6f)
        .Append(fade(0, 0.6f))
        .SetTarget(*group);

    // Built on the first pop-up and kept; Finish only switches it off.
    if (!m_celebration) BuildCelebration();
    if (GameObject* celebration = m_celebration.Get())
    {
        celebration->SetActive(true);
        for (const auto& particles : m_celebrationParticles)
            if (particles) particles->Play();
    }
}

// Made afresh for each pop-up and destroyed by Finish, as its colour depends on the type. It is a
// child of the plaque and so shares its scale and fade. The plaque must exist; Show has checked
// that before calling.
void ComboEffect::BuildTypeEffect(ComplimentType type)
{
    engine::ui::Image* image = m_ComboImg.Get();
    GameObject& fx = B::Child(image->GetGameObject(), "TypeEffect" + std::to_string(static_cast<int>(type)));
    B::Place(fx, B::Centre, {0, 0}, {0, 0});
    // Over the plaque, under its word.
    fx.GetTransform().SetSiblingIndex(0);
    auto& burst = fx.AddComponent<UISparkleBurst>();
    burst.settings.count = 16;
    burst.settings.size = 70;
    burst.settings.minSpeed = 700;
    burst.settings.maxSpeed = 1300;
    burst.settings.lifetime = 0.8f;
    burst.settings.spin = 240;
    burst.settings.colors = {Color::white(), TypeColor(type)};
    burst.Play();
    m_typeEffect = &fx;
}

// The confetti and glints hang under the root, not the plaque, so the plaque's spring and fade
// leave them alone.
void ComboEffect::BuildCelebration()
{
    GameObject& celebration = B::Child(GetGameObject(), "Celebration");
    B::Place(celebration, B::Centre, {0, 0}, {0, 0});
    // Behind the plaque.
    celebration.GetTransform().SetSiblingIndex(0);
    GameObject& confettiObject = B::Child(celebration, "Confetti");
    B::Place(confettiObject, B::Centre, {0, 0}, {0, 0});
    auto& confetti = confettiObject.AddComponent<UISparkleBurst>();
    confetti.settings.count = 28;
    confetti.settings.sprite = "confetti";
    confetti.settings.size = 44;
    confetti.settings.minSpeed = 600;
    confetti.settings.maxSpeed = 1500;
    confetti.settings.gravity = 1800;
    confetti.settings.lifetime = 1.2f;
    confetti.settings.spin = 400;
    confetti.settings.colors = {Color::FromBytes(255, 194, 26), Color::FromBytes(245, 72, 110),
                                Color::FromBytes(60, 200, 245), Color::FromBytes(76, 191, 46),
                                Color::FromBytes(155, 89, 240)};
    GameObject& glowObject = B::Child(celebration, "Glints");
    B::Place(glowObject, B::Centre, {0, 0}, {0, 0});
    auto& glints = glowObject.AddComponent<UISparkleBurst>();
    glints.settings.count = 10;
    glints.settings.size = 90;
    glints.settings.minSpeed = 250;
    glints.settings.maxSpeed = 520;
    glints.settings.lifetime = 0.9f;
    glints.settings.colors = {Color(1, 1, 0.85f, 1)};
    // The particle systems are found once; every later pop-up plays the same ones.
    for (UISparkleBurst* particles : celebration.GetComponentsInChildren<UISparkleBurst>(true))
        m_celebrationParticles.emplace_back(particles);
    m_celebration = &celebration;
    ++m_celebrationsBuilt;
}

// Only switches the objects off. The timelines and the showing flag are left to Finish, which
// calls this as its last step.
void ComboEffect::Hide()
{
    if (m_ComboImg) m_ComboImg->GetGameObject().SetActive(false);
    GetGameObject().SetActive(false);
}

// Reached in two ways: from the end of the scale timeline, or from Show when a new compliment
// interrupts the old one. Refs that are already empty are skipped.
void ComboEffect::Finish()
{
    m_showing = false;
    // The old tweens must go first. A scale timeline left running would reach its callback later
    // and close the compliment that replaced it.
    if (engine::ui::Image* image = m_ComboImg.Get()) engine::DOKill(image->GetTransform());
    if (m_ComboGroup) engine::DOKill(*m_ComboGroup);
    for (const auto& particles : m_celebrationParticles)
        if (particles) particles->Stop();
    if (m_celebration) m_celebration->SetActive(false);
    if (GameObject* fx = m_typeEffect.Get())
    {
        // Switched off at once, so it is out of sight no matter when the destruction takes effect.
        fx->SetActive(false);
        engine::Destroy(fx);
    }
    // TypeEffect() now gives null until the next Show builds another.
    m_typeEffect.Reset();
    Hide();
}

bool ComboEffect::IsShowing() const
{
    return m_showing;
}

} // namespace Pombrel::Game::Common
