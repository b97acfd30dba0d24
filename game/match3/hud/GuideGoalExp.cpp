// Filling the goal showcase, its intro, the goals' flight into the bar and the close by hand.
#include "game/match3/hud/GuideGoalExp.h"

#include <algorithm>

#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/core/ObjectExtensions.h"
#include "game/localization/GameText.h"
#include "game/match3/hud/GoalIcon.h"
#include "game/match3/hud/GoalUiElement.h"
#include "game/match3/model/LevelFiles.h"
#include "game/match3/model/LevelStrategyManager.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/services/ExperimentSwitches.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

using namespace Quindle::FormLayout;

namespace
{
constexpr float IconSize = 210;
constexpr float IconSpacing = 240;
// Used both to place the panel when it is built and as the end of its drop, so the two cannot
// drift apart.
constexpr engine::Vector3 PanelHome{0, 200, 0};

// Only a list of exactly one goal, and that a coin goal, gets the single large coin. A coin goal
// next to another one is shown as an icon in the row. An empty list or an empty pointer gives
// false.
bool IsCoinOnly(const GoalList& goals)
{
    return goals.size() == 1 && goals.front() && goals.front()->Class() == GoalClass::CollectCoin;
}
} // namespace

// Builds the tree as root, then stage, then panel, with the mask and the placeholder directly
// under the root. That split matters: the stage's scale and the panel's fade reach what is under
// the panel, while the mask keeps covering the whole root and fades on its own.
GuideGoalExp& GuideGoalExp::Create(GameObject& parent)
{
    GameObject& root = B::Child(parent, "GuideGoalExp");
    B::Fill(root);
    GameObject& maskObject = B::Child(root, "Mask");
    B::Fill(maskObject);
    auto& mask = maskObject.AddComponent<engine::ui::Image>();
    mask.color = Color(0.05f, 0.02f, 0.12f, MaskAlpha);
    // The dimming layer lets touches pass through; the panel's canvas group below is set the same
    // way.
    mask.raycastTarget = false;

    // The panel's stage: scaled down to fit a window lower than the panel and its drop (a landscape one).
    GameObject& stage = B::Child(root, "Stage");
    B::Fill(stage);
    GameObject& panelObject = B::Child(stage, "Panel");
    B::Place(panelObject, B::Centre, {PanelHome.x, PanelHome.y}, {940, 640});
    auto& group = panelObject.AddComponent<engine::ui::CanvasGroup>();
    group.blocksRaycasts = false;
    group.interactable = false;
    GameObject& bgObject = B::Child(panelObject, "Bg");
    B::Fill(bgObject);
    auto& bg = bgObject.AddComponent<engine::ui::Image>();
    bg.raycastTarget = false;
    bg.sprite = Quindle::UIAtlasSprites::Get("showcase_bg_normal");
    // Without the sprite the board becomes a plain cream rectangle, so the texts still have
    // something to stand on.
    if (bg.sprite)
        bg.type = engine::ui::Image::Type::Sliced;
    else
        bg.color = Color::FromBytes(255, 244, 222);

    // The light behind the goals.
    B::Picture(panelObject, "Rays", "showcase_rays", B::Centre, {0, -50}, {600, 600}).color =
        Color(1, 0.93f, 0.7f, 0.85f);

    // The title on a ribbon across the top edge, the line under it.
    engine::ui::Graphic& ribbon = B::Art(panelObject, "Ribbon", "ribbon", B::Top, {0, 70}, {640, 150},
                                         [](Quindle::RoundedBox& b)
                                         {
                                             b.color = Color::FromBytes(200, 150, 255);
                                             b.bottomColor = Color::FromBytes(140, 80, 230);
                                         });
    ribbon.raycastTarget = false;
    engine::ui::Text& titleText = B::Title(ribbon.GetGameObject(), "Title", Quindle::LabelText::None(), 72,
                                           B::Centre, {0, 8}, {560, 110});
    B::FitOneLine(titleText);
    engine::ui::Text& descText =
        B::Label(panelObject, "Desc", Quindle::LabelText::None(), 46, Quindle::FormStyle::Ink,
                 TextAnchor::MiddleCenter, B::Top, {0, -140}, {840, 130}, true);
    descText.horizontalOverflow = false;

    GameObject& content = B::Child(panelObject, "Content");
    B::Place(content, B::Centre, {0, -70}, {880, 280});
    GameObject& row = LevelFormLayout::GoalRow(content, "Group", B::Centre, {0, 0}, {880, 260});
    engine::ui::Image& coin = B::Picture(content, "CollectCoin", "coin", B::Centre, {0, 0}, {250, 250});
    // The coin and the row share the same place in the content; Show turns on one and turns off
    // the other.
    coin.GetGameObject().SetActive(false);

    // Where the goals go when the showcase is closed by hand: the bar's goals at the top of the screen.
    GameObject& holder = B::Child(root, "PlaceHolder");
    B::Place(holder, B::Top, {150, -170}, {10, 10});

    auto& showcase = root.AddComponent<GuideGoalExp>();
    showcase.group = &row.GetTransform();
    showcase.placeHolder = &holder.GetTransform();
    showcase.panel = &panelObject.GetTransform();
    showcase.canvasGroup = &group;
    showcase.maskImage = &mask;
    showcase.title = &titleText;
    showcase.desc = &descText;
    showcase.imgCollectCoin = &coin.GetGameObject();
    showcase.bg = &bg;
    // May be empty when the art is absent; ChooseBackground then leaves the image as it is.
    showcase.bgNormal = bg.sprite;
    showcase.bgHard = Quindle::UIAtlasSprites::Get("showcase_bg_hard");
    showcase.bgSuperHard = Quindle::UIAtlasSprites::Get("showcase_bg_superhard");
    showcase.contentRect = &content.GetTransform();
    showcase.m_stage = &stage.GetTransform();
    // Hidden until Show activates it. IsShown reads this same flag.
    root.SetActive(false);
    return showcase;
}

GuideGoalExp& GuideGoalExp::Attach(Scenes::CandyGameScene& scene, GameObject& parent,
                                   std::function<engine::Transform*(int goal)> hudGoal)
{
    GuideGoalExp& showcase = Create(parent);
    showcase.hudGoalOf = std::move(hudGoal);
    // The scene keeps the callback and may call it much later, so it holds Refs and tests them on
    // every call rather than capturing the references.
    const Ref<GuideGoalExp> self(&showcase);
    const Ref<Scenes::CandyGameScene> sceneRef(&scene);
    scene.listeners.onGoalShowcase = [self, sceneRef](std::function<void()> closed)
    {
        Scenes::CandyGameScene* s = sceneRef.Get();
        const CandyLevel* level = s ? s->board.level.get() : nullptr;
        // With nothing to show, the caller is told at once that the showcase has closed; otherwise
        // whoever waits for `closed` to go on with the level would wait for good.
        if (!self || !level || level->goals.empty())
        {
            if (closed) closed();
            return;
        }
        // Registered before the showing starts and dropped after the close, so each callback
        // serves one showing.
        if (closed) self->onClose.AddListener(std::move(closed));
        self->ChooseBackground(s->currentSelectLevel, s->IsBonusLevel(), s->TestMode);
        self->Show(level->goals, s->currentSelectLevel);
    };
    return showcase;
}

void GuideGoalExp::ChooseBackground(int levelNumber, bool bonus, bool testMode)
{
    if (!bg) return;
    // Outside test levels a switch value below 1 leaves the sprite untouched.
    if (!testMode && Quindle::ExperimentSwitches::Instance().DifficultyBackgrounds() < 1) return;
    engine::SpritePtr chosen = bgNormal;
    if (!bonus)
    {
        const int position =
            LevelStrategyManager::Instance().GetPosition(LevelFiles::GetMapLevel(levelNumber));
        // Position 0 or less is normal, 1 is hard, 2 and above is super hard. A bonus level skips
        // this and stays with the normal board.
        chosen = position < 1 ? bgNormal : position == 1 ? bgHard : bgSuperHard;
    }
    if (chosen) bg->sprite = chosen;
}

// Starts from a clean state whatever was playing: both sequences are killed before the row is
// moved home, so no tween or callback of an earlier run acts on the new content.
void GuideGoalExp::Show(const GoalList& goals, int levelNumber)
{
    level = levelNumber;
    introSequence.Kill();
    endSequence.Kill();
    ReturnRow();
    GetGameObject().SetActive(true);
    engine::Transform* row = group.Get();
    // Removed immediately, not at the end of the frame, because StartAnim collects the row's
    // children further down and would count the old icons too.
    if (row) Quindle::ObjectExtensions::DestroyAllChildrenImmediate(*row);
    if (IsCoinOnly(goals))
    {
        showcaseMode = Mode::CoinOnly;
        if (row) row->GetGameObject().SetActive(false);
        if (imgCollectCoin) imgCollectCoin->SetActive(true);
        if (title) title->SetText(Quindle::GameText::Get(Quindle::TextId{30070}));
        if (desc) desc->SetText(Quindle::GameText::Get(Quindle::TextId{20072}));
    }
    else
    {
        showcaseMode = Mode::Goals;
        if (row)
        {
            row->GetGameObject().SetActive(true);
            for (const auto& goal : goals)
                if (goal) GoalIcon::Create(row->GetGameObject(), IconSize).Fill(goal.get(), levelNumber);
            LevelFormLayout::ArrangeRow(*row, IconSpacing);
        }
        if (imgCollectCoin) imgCollectCoin->SetActive(false);
        if (title) title->SetText(Quindle::GameText::Get(Quindle::TextId{20052}));
        if (desc) desc->SetText(Quindle::GameText::Get(Quindle::TextId{20060}));
    }
    StartAnim();
}

// Reads the icons from the row's children on each call, so it stays right after a refill and while
// the row hangs under the root. Children without a goal element are left out.
std::vector<GoalUiElement*> GuideGoalExp::Icons() const
{
    std::vector<GoalUiElement*> out;
    if (const engine::Transform* row = group.Get())
        for (int i = 0; i < row->GetChildCount(); ++i)
            if (auto* e = row->GetChild(i)->GetGameObject().GetComponent<GoalUiElement>()) out.push_back(e);
    return out;
}

// Adds up the steps of StartAnim and has to change with them: drop 0.5, settle 1.0, a 0.4 pulse
// per icon, the pause, fade 0.4, then 0.3 per icon. Three goals give 0.5 + 1.0 + 1.2 + 0.1 + 0.4 +
// 0.9 = 4.1 seconds; the coin alone gives 0.5 + 1.0 + 0.6 + 0.4 = 2.5.
float GuideGoalExp::IntroSeconds(int icons, Mode mode)
{
    const float n = mode == Mode::Goals ? static_cast<float>(icons) : 0.0f;
    return 0.5f + 1.0f + 0.4f * n + (mode == Mode::CoinOnly ? 0.6f : 0.1f) + 0.4f + 0.3f * n;
}

void GuideGoalExp::FitStage()
{
    engine::Transform* stage = m_stage.Get();
    if (!stage) return;
    const float halfHeight = engine::ui::RectOf(&GetGameObject()).GetSize().y / 2;
    // Shrinks only, never enlarges: a root 1080 high has a half height of 540 and gives 540 / 620,
    // about 0.87, while 1240 or more gives 1. A height of zero also gives 1, which avoids a stage
    // scaled to nothing.
    const float scale = halfHeight > 0 ? std::min(1.0f, halfHeight / StageHalfHeight) : 1.0f;
    stage->SetLocalScale({scale, scale, 1});
}

void GuideGoalExp::StartAnim()
{
    engine::Transform* p = panel.Get();
    engine::ui::CanvasGroup* fade = canvasGroup.Get();
    if (!p || !fade) return;
    introSequence.Kill();
    FitStage();
    // Starts high above its resting place; the sequence drops it to 250 and then springs it to
    // PanelHome at 200.
    p->SetLocalPosition({0, 1500, 0});
    fade->alpha = 0;
    // The previous intro faded the mask to zero, so its alpha is restored for each run.
    if (maskImage) maskImage->color.a = MaskAlpha;
    const std::vector<GoalUiElement*> icons =
        showcaseMode == Mode::Goals ? Icons() : std::vector<GoalUiElement*>{};
    const Ref<GuideGoalExp> self(this);
    introSequence = engine::Tweens::Sequence();
    // Append waits for the step before it and Join runs beside it, so the fade-in plays during the
    // drop. The row leaves the panel only after the panel has settled; from then on the panel's
    // canvas group no longer covers it, and the later fade-out leaves the icons visible in flight.
    introSequence.Append(engine::DOLocalMove(*p, {0, 250, 0}, 0.5f).SetEase(engine::Ease::InFlash))
        .Join(engine::DOFade(*fade, 1, 0.5f).SetEase(engine::Ease::InQuart))
        .Append(engine::DOLocalMove(*p, PanelHome, 1.0f).SetEase(engine::Ease::OutElastic))
        .AppendCallback(
            [self]
            {
                // Out of the panel's row, keeping its place on the screen, so the icons can fly from there.
                if (self && self->group) self->group->SetParent(&self->GetTransform(), true);
            });
    // Appended one by one, so the icons pulse in turn. The two yoyo loops go up to 1.3 and back,
    // 0.2 seconds each way.
    for (GoalUiElement* icon : icons)
        introSequence.Append(
            engine::DOScale(icon->GetTransform(), 1.3f, 0.2f).SetLoops(2, engine::LoopType::Yoyo));
    // The goals' flight runs on tweens of its own, so the panel and the mask start fading at the
    // moment the icons are sent off.
    introSequence.AppendInterval(showcaseMode == Mode::CoinOnly ? 0.6f : 0.1f)
        .AppendCallback(
            [self]
            {
                if (self) self->FlyGoals();
            })
        .Append(engine::DOFade(*fade, 0, 0.4f));
    if (maskImage) introSequence.Join(engine::DOFade(*maskImage, 0, 0.4f));
    // Keeps the root active while the icons fly. With one goal the fade and this wait last 0.4 +
    // 0.3 = 0.7 seconds, the same as FlyDelaySeconds plus FlySeconds.
    introSequence.AppendInterval(0.3f * static_cast<float>(icons.size()))
        .AppendCallback(
            [self]
            {
                if (self) self->Finish();
            })
        .SetTarget(*p);
}

void GuideGoalExp::FlyGoals()
{
    // Without a finder or an active scene the icons stay where they are and the intro still runs
    // on to Finish.
    if (showcaseMode != Mode::Goals || !hudGoalOf) return;
    const Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
    if (!scene || !scene->isActiveScene) return;
    const std::vector<GoalUiElement*> icons = Icons();
    for (std::size_t i = 0; i < icons.size(); ++i)
    {
        engine::Transform& t = icons[i]->GetTransform();
        // Stops tweens still running on the icon, which would compete with the move and the
        // scaling started below.
        engine::DOKill(t);
        const engine::Transform* target = hudGoalOf(static_cast<int>(i));
        const engine::Vector3 to = target ? target->GetPosition() : engine::Vector3::zero();
        // A new Show can destroy the icons before the flight ends, so the completion checks a Ref
        // instead of using the transform.
        const Ref<engine::GameObject> iconObject(&t.GetGameObject());
        engine::DOMove(t, to, FlySeconds)
            .SetDelay(FlyDelaySeconds)
            .OnComplete(
                [iconObject]
                {
                    if (iconObject) iconObject->SetActive(false);
                });
        // Relative to the icon's scale at this moment: 1.2 would end at about 1.0.
        engine::DOScale(t, t.GetLocalScale() * FlyScale, FlySeconds).SetDelay(FlyDelaySeconds);
    }
}

void GuideGoalExp::Finish()
{
    // Listeners run first, then the root is hidden, then the list is emptied so that the next
    // showing does not call them again.
    onClose.Invoke();
    GetGameObject().SetActive(false);
    onClose.RemoveAllListeners();
    ReturnRow();
}

void GuideGoalExp::ReturnRow()
{
    engine::Transform* row = group.Get();
    // Does nothing when the row is already home, so Show can call it every time. It has to, since
    // Close leaves the row under the root if the intro had moved it there.
    if (!row || !contentRect || row->GetParent() == contentRect.Get()) return;
    // The row left with its screen place kept, which can change its local position and scale under
    // a scaled stage. Both are therefore reset here after it is attached again.
    row->SetParent(contentRect.Get(), false);
    engine::ui::RectOf(&row->GetGameObject()).SetAnchoredPosition({0, 0});
    row->SetLocalScale(engine::Vector3::one());
}

void GuideGoalExp::Close()
{
    endSequence.Kill();
    // A close during the intro ends it: the showcase finishes once, by this path.
    introSequence.Kill();
    engine::Transform* p = panel.Get();
    if (!p) return;
    const Ref<GuideGoalExp> self(this);
    endSequence = engine::Tweens::Sequence();
    if (engine::Transform* row = group.Get(); row && placeHolder)
    {
        const Ref<engine::GameObject> rowObject(&row->GetGameObject());
        // The steps follow one another: 0.7 seconds for the row, then 0.7 for the board, 1.4 in
        // all. Without a row or a placeholder only the board's slide plays.
        endSequence
            .Append(engine::DOMove(*row, placeHolder->GetPosition(), 0.7f).SetEase(engine::Ease::Linear))
            .AppendCallback(
                [rowObject]
                {
                    if (rowObject) rowObject->SetActive(false);
                });
    }
    endSequence
        .Append(engine::DOLocalMove(*p, {slideDistance * 1.5f, 0, 0}, 0.7f).SetEase(engine::Ease::OutFlash))
        .AppendCallback(
            [self]
            {
                if (!self) return;
                self->onClose.Invoke();
                self->GetGameObject().SetActive(false);
                self->onClose.RemoveAllListeners();
            })
        .SetTarget(*p);
}

bool GuideGoalExp::IsShown() const
{
    // Stays true during the fade and the slide, until the closing callback deactivates the root.
    // It reads the object's own flag, not its parents'.
    return GetGameObject().ActiveSelf();
}

} // namespace Pombrel::Game::Common
