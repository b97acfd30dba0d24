// Building the level screen's bar, keeping its counters current and showing its messages.
#include "game/match3/hud/CandyLevelHud.h"
#include "game/ui/FormBuilder.h"

#include <algorithm>
#include <random>

#include "engine/core/GameObject.h"
#include "engine/scene2d/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GuideTargets.h"
#include "game/localization/GameText.h"
#include "game/match3/hud/CandyGameTopCanvas.h"
#include "game/match3/hud/ComboEffect.h"
#include "game/match3/hud/GiftArea.h"
#include "game/match3/hud/GuideGoalExp.h"
#include "game/match3/hud/LevelMessageHandler.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/model/CandyGoal.h"
#include "game/match3/pieces/Candy.h"
#include "game/match3/scene/BoardAnchors.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/match3/scene/GoalTargets.h"
#include "game/match3/scene/LevelScreenLayout.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/ui/BannerClearance.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Pombrel::Game::Scenes
{

namespace
{
using engine::Vector2;
using engine::ui::RectOf;

// The rim of the bar's titles: a deep purple under the bar's own.
const engine::Color RimColor = engine::Color::FromBytes(26, 12, 48, 235);

// Gives null while no sprite library is live. Callers either accept an empty picture or check for
// it, as Fly does before it starts a flight.
engine::SpritePtr SpriteOf(const std::string& name)
{
    CandySpriteLibrary* lib = CandySpriteLibrary::Current();
    return lib ? lib->Get(name) : nullptr;
}

// When the anchors coincide, `size` is the real size. When they stand apart it is added to the
// stretched span: anchors {0, 0} to {1, 1} with {0, -90} give a box as wide as its parent and 90
// shorter.
engine::GameObject* Box(const std::string& name, engine::Transform* parent, Vector2 anchorMin,
                        Vector2 anchorMax, Vector2 position, Vector2 size)
{
    engine::GameObject* go = engine::ui::CreateUIObject(name, parent);
    auto& rect = RectOf(go);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return go;
}

engine::ui::Text& Label(engine::GameObject* go, const std::string& text, int size, bool bold,
                        engine::Color color, engine::ui::TextAnchor align)
{
    auto& t = go->AddComponent<engine::ui::Text>();
    t.text = text;
    t.fontSize = size;
    t.fontStyle = bold ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal;
    t.color = color;
    t.alignment = align;
    // Long text runs past its box on one line instead of wrapping, which matters for translated
    // labels in narrow boxes.
    t.horizontalOverflow = true;
    return t;
}

// What the goal's count shows: the number its left-amount text ends with.
int LeftOf(const Common::CandyGoal& goal, const Common::CandyGameState& state)
{
    return static_cast<int>(goal.LeftAmount(state));
}

// Where item `i` of `count` stands, `perRow` to a row, rows from the top, each row centred on the middle.
Vector2 GridPlace(int i, int count, int perRow, Vector2 step)
{
    // The division rounds up. Five items with two to a row make three rows; item 4 is alone in row
    // 2, so its x is 0 and its y is one step below the middle.
    const int rows = (count + perRow - 1) / perRow;
    const int row = i / perRow;
    const int inRow = std::min(perRow, count - row * perRow);
    return {(static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) * 0.5f) * step.x,
            (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * step.y};
}

// A pulse still running ends first, at the size it started from, so pulses close together never add up.
void Pulse(engine::Transform& icon, float strength, float seconds, int vibrato)
{
    engine::DOKill(icon, true);
    engine::DOPunchScale(icon, {strength, strength, 0}, seconds, vibrato, 0.5f);
}

} // namespace

// Builds the level screen's HUD under its own canvas and then hooks it to the scene's listeners.
// The order of creation matters, because siblings made later are drawn over earlier ones: the bar
// first, then the overlay that dims it, and the messages and the balloon last.
void CandyLevelHud::Attach(CandyGameScene& scene)
{
    // Set before anything is built, since BuildBoosterBar copies it into the button handlers and
    // RefreshBoosters reads it.
    m_scene = &scene;
    engine::GameObject* canvas = engine::ui::CreateRootCanvas("LevelHud", 10);
    canvas->GetTransform().SetParent(&GetTransform(), false);
    m_canvas = canvas;
    // The bar, the boosters and the tips stand above an advert banner at the screen's foot.
    engine::GameObject* clear = engine::ui::CreateUIObject("ClearOfBanner", &canvas->GetTransform());
    clear->AddComponent<Quindle::KeepClearOfBanner>();
    // Parts that must stay clear of the banner are built under this root; the settings corner, the
    // compliments, the messages and the goal flyers go straight onto the canvas.
    engine::Transform* root = &clear->GetTransform();

    // The bar across the top of a tall screen; on a wide one a card in the column left of the board, the
    // moves over the goals.
    const LevelScreenLayout layout = LevelScreenLayout::Current();
    // Kept for Card, BuildGoals and BuildBoosterBar, so the parts agree on one arrangement even
    // when goals are rebuilt later.
    m_columns = layout.columns;
    engine::GameObject* bar = Card("TopBar", root);
    auto& panel = bar->AddComponent<engine::ui::Image>();
    panel.sprite = SpriteOf(CandySpriteLibrary::Panel);
    panel.type = engine::ui::Image::Type::Sliced;
    panel.color = engine::Color::FromBytes(44, 28, 78, 225);
    panel.raycastTarget = false;

    // In the card the box spans the width less 40 and stands at the top. In the bar it is 300
    // wide, centred 170 from the left edge, so it covers 20 to 320.
    engine::GameObject* movesBox =
        m_columns ? Box("MovesBox", &bar->GetTransform(), {0, 1}, {1, 1}, {0, -150}, {-40, 260})
                  : Box("MovesBox", &bar->GetTransform(), {0, 0}, {0, 1}, {170, 0}, {300, -40});
    auto& movesBack = movesBox->AddComponent<engine::ui::Image>();
    movesBack.sprite = panel.sprite;
    movesBack.type = engine::ui::Image::Type::Sliced;
    movesBack.color = engine::Color::FromBytes(255, 255, 255, 34);
    movesBack.raycastTarget = false;
    // The level title and the moves start empty; Refresh writes them once the scene has a level.
    m_level = &Label(Box("Level", &movesBox->GetTransform(), {0, 1}, {1, 1}, {0, -34}, {0, 60}), "", 40, true,
                     engine::Color::FromBytes(255, 226, 150), engine::ui::TextAnchor::MiddleCenter);
    m_moves = &Label(Box("Moves", &movesBox->GetTransform(), {0, 0}, {1, 1}, {0, -8}, {0, -90}), "", 110,
                     true, engine::Color::white(), engine::ui::TextAnchor::MiddleCenter);
    // The level's name and the moves left read as titles: the gradient and the rim, in the bar's own purple.
    // The moves keep their colour under the gradient: they turn red when few are left.
    Quindle::FormBuilder::TitleLook(*m_level, RimColor);
    Quindle::FormBuilder::TitleLook(*m_moves, RimColor, true);
    // The moves trail of a won level's show leaves from here.
    Quindle::GuideTargets::Put(
        BoardAnchors::MovesCounter(),
        {Quindle::GuideTargets::Kind::Point, {}, false, &RectOf(m_moves->GetGameObject())});
    m_movesLabel = &Label(Box("MovesLabel", &movesBox->GetTransform(), {0, 0}, {1, 0}, {0, 32}, {0, 50}),
                          Quindle::GameText::Get(Quindle::TextId{50100}), 34, false,
                          engine::Color::FromBytes(220, 205, 255), engine::ui::TextAnchor::MiddleCenter);

    // The goals take the space the moves box leaves. In the bar, a shift of 170 and a width 380
    // smaller put the row from 360 to 20 short of the right edge, 40 clear of the moves box.
    m_goalRow = m_columns ? Box("Goals", &bar->GetTransform(), {0, 0}, {1, 1}, {0, -150}, {-40, -340})
                          : Box("Goals", &bar->GetTransform(), {0, 0}, {1, 1}, {170, 0}, {-380, -40});
    m_goalTitle = &Label(Box("GoalTitle", &m_goalRow->GetTransform(), {0, 1}, {1, 1}, {0, -34}, {0, 60}),
                         Quindle::GameText::Get(Quindle::TextId{20052}), 40, true,
                         engine::Color::FromBytes(255, 226, 150), engine::ui::TextAnchor::MiddleCenter);

    BuildBoosterOverlay(root);

    // ShowReward overwrites this title, so the original text is kept for BuildGoals to put back on
    // the next board.
    if (m_goalTitle) m_goalTitleText = m_goalTitle->text;
    BuildBoosterBar(root);
    // Stays empty, and so invisible, until the bonus reaches SkipShown.
    m_skip = &Label(Box("SkipHint", root, {0, 0}, {1, 0}, {0, 300}, {0, 70}), "", 46, true,
                    engine::Color::FromBytes(255, 236, 170), engine::ui::TextAnchor::MiddleCenter);
    m_skip->raycastTarget = false;

    // The settings corner under the bar, or in the top corner right of the board.
    Common::CandyGameTopCanvas::Create(*canvas, m_columns ? 30.0f : Common::CandyGameTopCanvas::UnderTheBar);
    // Over the bar: the compliments, the goals shown before play and the level's words.
    m_compliments = &Common::ComboEffect::Attach(scene, *canvas);
    // Callbacks hold a Ref instead of `this`, because the objects that keep them may outlive the
    // HUD; each one checks the Ref before use.
    const engine::Ref<CandyLevelHud> hud(this);
    m_showcase = &Common::GuideGoalExp::Attach(
        scene, *canvas, [hud](int goal) { return hud ? hud->GoalIcon(goal) : nullptr; });
    m_banner = &Common::LevelMessageHandler::Create(*canvas);
    // The gift balloon floats over everything of the level screen.
    m_ballon = &Common::GiftArea::Create(*canvas);
    // The flag is read when the balloon asks, not now, so a later change of TestMode still counts.
    m_ballon->testMode = [scene = engine::Ref<CandyGameScene>(&scene)] { return scene && scene->TestMode; };

    engine::Ref<CandyLevelHud> self(this);
    // Tutorial tips lie over the bar and point at its goal icons and booster buttons (their guide anchors).
    scene.hudRoot = root;
    scene.listeners.onMoveBonus = [self](MoveBonusStage stage)
    {
        if (self) self->OnMoveBonus(stage);
    };
    scene.listeners.onBoosterMode = [self](bool armed)
    {
        if (!self) return;
        // The buttons are refreshed at once, so the highlight and the dimming start together with
        // the overlay's fade.
        self->RefreshBoosters();
        if (armed)
            self->FadeInInGameBoosterOverlay();
        else
            self->FadeOutInGameBoosterOverlay();
    };
    // `done` is called on either path, so the caller gets its answer even after the HUD is gone.
    scene.listeners.onBoosterReceived =
        [self](const std::vector<Common::CandyBoosterType>& boosters, std::function<void()> done)
    {
        if (self)
            self->PlayBoostersReceived(boosters, std::move(done));
        else if (done)
            done();
    };
    scene.listeners.onShowBallon = [self]
    {
        if (!self || !self->m_ballon) return;
        // The balloon's callback may run much later, so it gets its own Ref to the scene and does
        // not go through the HUD.
        const engine::Ref<CandyGameScene> scene = self->m_scene;
        // The paid booster is armed at once, as its button would arm it.
        self->m_ballon->PlayAnimation(
            [scene](Common::CandyBoosterType type)
            {
                if (scene) scene->boosters.EnableBoosterMode(type);
            });
    };
    scene.listeners.onDismissBallon = [self]
    {
        if (self && self->m_ballon) self->m_ballon->StopAnimation();
    };
    // The count hears each change of the moves left rather than watching the number.
    m_heardLimit = scene.counters.moves.Left();
    // The starting value was read just above, since this callback brings only later changes.
    // Refresh shows m_heardLimit, so the value must be stored before the call.
    scene.counters.moves.onChanged = [self](int left)
    {
        if (!self) return;
        self->m_heardLimit = left;
        self->Refresh();
    };
    scene.listeners.onGoalsChanged = [self]
    {
        if (!self) return;
        if (self->m_scene && self->m_scene->BoardSerial() != self->m_builtFor) self->BuildGoals();
        self->Refresh();
    };
    scene.listeners.onGoalFlight = [self](const GoalFlight& flight)
    {
        if (self) self->Fly(flight);
    };
    // The popup's name is ignored: whatever popup is announced, the HUD shows the same message and
    // mask.
    scene.listeners.onOpenPopup = [self](const std::string&)
    {
        if (!self) return;
        // The board is dealt again under the dark mask while the banner says so.
        self->ShowMessage(Quindle::GameText::Get(Quindle::TextId{50102}), false);
        if (self->m_banner) self->m_banner->ShowMask();
    };
    scene.listeners.onLevelEnd = [self](CandyGameScene::LevelResult r)
    {
        if (!self) return;
        switch (r)
        {
        case CandyGameScene::LevelResult::Won:
            self->ShowMessage(Quindle::GameText::Get(Quindle::TextId{50103}), true);
            ThreeMatchSoundManager::PlaySound("welldone");
            break;
        case CandyGameScene::LevelResult::OutOfMoves:
            self->ShowMessage(Quindle::GameText::Get(Quindle::TextId{50104}), true);
            ThreeMatchSoundManager::PlaySound("LevelFail");
            break;
        case CandyGameScene::LevelResult::Failed:
            self->ShowMessage(Quindle::GameText::Get(Quindle::TextId{50105}), true);
            ThreeMatchSoundManager::PlaySound("LevelFail");
            break;
        // An empty text makes ShowMessage reset the banner, which takes away the words of an
        // earlier result.
        case CandyGameScene::LevelResult::None:
            self->ShowMessage("", false);
            break;
        }
    };
}

// Places the bar, or the card on a wide screen. The top bar and the booster overlay both use it,
// so the overlay covers the bar exactly. Half the size is added to the margin because the position
// is that of the box's centre.
engine::GameObject* CandyLevelHud::Card(const std::string& name, engine::Transform* root) const
{
    using L = LevelScreenLayout;
    if (m_columns)
    {
        constexpr float height = 840;
        return Box(name, root, {0, 1}, {0, 1}, {L::Margin + L::ColumnWidth / 2, -L::Margin - height / 2},
                   {L::ColumnWidth, height});
    }
    return Box(name, root, {0, 1}, {1, 1}, {0, -L::Margin - L::BarHeight / 2},
               {-2 * L::Margin, L::BarHeight});
}

// Prepares the goal cells for the scene's current board and ends the coin show of the previous
// one. Refresh calls it when the board serial changes. If it returns early, m_builtFor keeps its
// old value, so a later Refresh tries again.
void CandyLevelHud::BuildGoals()
{
    m_reward = false;
    if (m_goalTitle && !m_goalTitleText.empty()) m_goalTitle->SetText(m_goalTitleText);
    CandyGameScene* scene = m_scene.Get();
    if (!scene || !scene->board.level || !m_goalRow) return;
    // Cells outlive a level, so they are hidden first; going from four goals to two would
    // otherwise leave two old ones on screen.
    for (GoalCell& g : m_goals)
        if (g.root) g.root->SetActive(false);
    const auto& goals = scene->board.level->goals;
    // The HUD has room for four goals; further ones get no cell, and GoalIcon gives null for them.
    const int count = static_cast<int>(std::min<std::size_t>(goals.size(), 4));
    constexpr float cellWidth = 150;
    constexpr float cellHeight = 210;
    // In a row across the bar; two to a row in the card beside the board.
    const int perRow = m_columns ? 2 : 4;
    for (int i = 0; i < count; ++i)
    {
        // A cell is built the first time its place is needed. Later levels reuse it and change
        // just its position, picture and count.
        if (i >= static_cast<int>(m_goals.size()))
        {
            GoalCell g;
            g.root = Box("Goal" + std::to_string(i), &m_goalRow->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                         {}, {140, 200});
            engine::GameObject* icon =
                Box("Icon", &g.root->GetTransform(), {0.5f, 1}, {0.5f, 1}, {0, -62}, {112, 112});
            g.icon = &icon->AddComponent<engine::ui::Image>();
            g.icon->preserveAspect = true;
            g.icon->raycastTarget = false;
            g.count = &Label(Box("Count", &g.root->GetTransform(), {0, 0}, {1, 0}, {0, 30}, {0, 64}), "", 54,
                             true, engine::Color::white(), engine::ui::TextAnchor::MiddleCenter);
            engine::GameObject* tick =
                Box("Tick", &g.root->GetTransform(), {0.5f, 0}, {0.5f, 0}, {0, 32}, {60, 60});
            g.tick = &tick->AddComponent<engine::ui::Image>();
            g.tick->sprite = SpriteOf(CandySpriteLibrary::Tick);
            g.tick->raycastTarget = false;
            // A tutorial's tip finds the goal by its place (and skips a hidden one).
            Quindle::GuideTargets::Put(BoardAnchors::Goal(i),
                                       {Quindle::GuideTargets::Kind::Goal, {}, false, &RectOf(*g.root)});
            m_goals.push_back(g);
        }
        // Taken after the push_back above, which may move the vector's storage and would leave an
        // earlier reference dangling.
        GoalCell& g = m_goals[static_cast<std::size_t>(i)];
        g.root->SetActive(true);
        RectOf(*g.root).SetAnchoredPosition(GridPlace(i, count, perRow, {cellWidth, cellHeight}) +
                                            Vector2{0, -14});
        // A null goal gives an empty name; the image is then switched off, so no blank square is
        // drawn.
        const std::string icon = goals[static_cast<std::size_t>(i)]
                                     ? GoalTargets::GoalIcon(*goals[static_cast<std::size_t>(i)])
                                     : "";
        g.icon->sprite = icon.empty() ? nullptr : SpriteOf(icon);
        g.icon->SetEnabled(g.icon->sprite != nullptr);
    }
    // -1 stands for "not shown yet", so the next Refresh writes each count and sets each tick,
    // even for a goal that starts at zero.
    m_shownGoals.assign(static_cast<std::size_t>(count), -1);
    m_builtFor = scene->BoardSerial();
}

// Brings the level title, the moves, the goals or the coin count up to date. LateUpdate runs it
// each frame, so each part compares with what is shown and touches its text only on a difference.
void CandyLevelHud::Refresh()
{
    CandyGameScene* scene = m_scene.Get();
    if (!scene || !scene->board.level) return;
    // A changed serial means a new board; the cells must be rebuilt before the loop below compares
    // its goals with them.
    if (scene->BoardSerial() != m_builtFor) BuildGoals();
    if (m_level)
        if (std::string title = Quindle::GameText::Get(Quindle::TextId{20051}) + "  " +
                                std::to_string(scene->currentSelectLevel);
            m_level->text != title)
            m_level->SetText(std::move(title));
    if (m_moves && m_heardLimit != m_shownLimit)
    {
        m_shownLimit = m_heardLimit;
        if (scene->board.level->limitType == Common::LimitType::Time)
        {
            char text[16];
            // With 125 left the text is "02:05". A negative rest is shown as zero, both here and
            // for moves.
            std::snprintf(text, sizeof text, "%02d:%02d", std::max(0, m_shownLimit) / 60,
                          std::max(0, m_shownLimit) % 60);
            m_moves->SetText(text);
            if (m_movesLabel) m_movesLabel->SetText(Quindle::GameText::Get(Quindle::TextId{50101}));
        }
        else
            m_moves->SetText(std::to_string(std::max(0, m_shownLimit)));
    }
    // Fewer than six moves left warn the player, but not while the moves left are being spent on the bonus.
    const bool lowMoves = scene->board.level->limitType != Common::LimitType::Time && m_heardLimit < 6 &&
                          !scene->GetFlag(Flag::AwardBooster);
    if (m_moves && lowMoves != m_lowMoves)
    {
        // Runs only when the warning starts or ends. The clock restarts so the beat begins at
        // normal size, and on leaving the scale is put back by hand, because LateUpdate stops
        // setting it.
        m_lowMoves = lowMoves;
        m_lowMovesClock = 0;
        m_moves->color = lowMoves ? engine::Color::FromBytes(255, 120, 120) : engine::Color::white();
        if (!lowMoves) m_moves->GetTransform().SetLocalScale(engine::Vector3::one());
    }
    // During the coin show the first cell counts coins. The return below keeps the goal loop from
    // writing a goal's count over them.
    if (m_reward)
    {
        const int coins = Common::CandyGameState::Read(scene->counters.gameState.collectedDroppableBlocks,
                                                       Common::DroppableBlockType::Coin);
        // ShowReward set the shown number to -1, so the first pass writes the count even when no
        // coin has been collected.
        if (coins != m_shownCoins && !m_goals.empty() && m_goals.front().count)
        {
            m_shownCoins = coins;
            m_goals.front().count->SetText(std::to_string(coins));
            Pulse(m_goals.front().icon->GetTransform(), 0.12f, 0.2f, 5);
        }
        return;
    }
    const auto& goals = scene->board.level->goals;
    // Three limits are needed: m_goals may hold spare cells from an earlier level, m_shownGoals
    // stops at four, and the level may have more goals than that.
    for (std::size_t i = 0; i < m_goals.size() && i < m_shownGoals.size() && i < goals.size(); ++i)
    {
        if (!goals[i]) continue;
        const int left = LeftOf(*goals[i], scene->counters.gameState);
        if (left == m_shownGoals[i]) continue;
        m_shownGoals[i] = left;
        GoalCell& g = m_goals[i];
        // A goal that is met loses its number and gets the tick in the same spot: 3 left shows
        // "3", 0 left shows an empty text and the tick.
        g.count->SetText(left > 0 ? std::to_string(left) : "");
        g.tick->GetGameObject().SetActive(left <= 0);
        if (g.icon) Pulse(g.icon->GetTransform(), 0.18f, 0.25f, 6);
    }
}

// Sends a picture of the won piece from its place on the board to its goal, then bounces the
// goal's icon. It is purely a show: the count itself comes from Refresh, whether or not a flight
// takes place.
void CandyLevelHud::Fly(const GoalFlight& flight)
{
    CandyGameScene* scene = m_scene.Get();
    if (!scene || flight.goal < 0 || flight.goal >= static_cast<int>(m_goals.size())) return;
    GoalCell& goal = m_goals[static_cast<std::size_t>(flight.goal)];
    // Cells not in use are hidden; during the coin show that includes the goals after the first,
    // so flights to them are dropped.
    if (!goal.icon || !goal.root || !goal.root->ActiveSelf()) return;
    engine::Transform& icon = goal.icon->GetTransform();
    const engine::Ref<engine::Transform> iconRef(&icon);
    // Runs when the flight lands, hence the Ref to the icon. Running tweens are stopped and the
    // size set back to one first, so several landings in a row cannot leave the icon enlarged.
    const auto bounce = [iconRef]
    {
        if (!iconRef) return;
        engine::DOKill(*iconRef);
        iconRef->SetLocalScale(engine::Vector3::one());
        engine::DOPunchScale(*iconRef, {0.22f, 0.22f, 0}, 0.3f, 6, 0.5f);
    };
    const engine::Camera* camera = scene->mainCamera ? scene->mainCamera.Get() : engine::Camera::Main();
    const engine::SpritePtr sprite = flight.sprite.empty() ? nullptr : SpriteOf(flight.sprite);
    // With no camera or no sprite nothing can fly, but the goal still answers with its bounce.
    if (!camera || !sprite)
    {
        bounce();
        return;
    }
    // A picture of what was won rises from the board and flies into its goal.
    engine::ui::Image* flyer = nullptr;
    // A hidden flyer has finished its flight and can be used again. The pool grows only when all
    // its flyers are in the air, so it ends up as large as the busiest moment needed.
    for (const auto& ref : m_flyers)
        if (ref && !ref->GetGameObject().ActiveSelf())
        {
            flyer = ref.Get();
            break;
        }
    if (!flyer)
    {
        engine::GameObject* obj = Box("GoalFlyer", &m_canvas->GetTransform(), {0, 0}, {0, 0}, {}, {112, 112});
        flyer = &obj->AddComponent<engine::ui::Image>();
        flyer->preserveAspect = true;
        flyer->raycastTarget = false;
        m_flyers.emplace_back(flyer);
    }
    flyer->GetGameObject().SetActive(true);
    flyer->sprite = sprite;
    engine::Transform& t = flyer->GetTransform();
    // Stops any tween left on a reused flyer before its position and scale are set; it would
    // otherwise keep moving the flyer against the new flight.
    engine::DOKill(t);
    // The flyer moves in screen coordinates, where the goal icon already is, so the starting point
    // on the board is converted through the camera.
    const engine::Vector3 from = camera->WorldToScreenPoint(flight.from);
    const engine::Vector3 to = icon.GetPosition();
    t.SetPosition({from.x, from.y, 0});
    t.SetLocalScale({0.7f, 0.7f, 1});
    // The goal's place is taken back into the world because the flight time depends on the
    // distance in board units, not pixels. Depth is zeroed on both ends so that it does not
    // lengthen the way.
    const engine::Vector3 worldTo = camera->ScreenToWorldPoint({to.x, to.y, 0});
    const float distance =
        engine::Vector3::Distance({flight.from.x, flight.from.y, 0}, {worldTo.x, worldTo.y, 0});
    const float jitter = GoalTargets::FlightJitter(flight.style);
    // The flights' own random numbers: the board's decide the play and must not move with the show.
    static std::minstd_rand spread(7u);
    const float term = std::uniform_real_distribution<float>(-jitter, jitter)(spread);
    // The jitter may be negative, so a floor of 0.15 s keeps a short flight visible and its length
    // above zero.
    const float seconds = std::max(0.15f, GoalTargets::FlightSeconds(flight.style, distance, term));
    const engine::Ref<engine::ui::Image> flyerRef(flyer);
    engine::Sequence seq = engine::Tweens::Sequence();
    // Ties the sequence to the flyer's transform, so the DOKill(t) of a later flight can find it.
    seq.SetTarget(t);
    if (flight.style == GoalFlightStyle::Piece)
        seq.Append(engine::DOJump(t, {to.x, to.y, 0}, 160, 1, seconds).SetEase(engine::Ease::InQuad));
    else
    {
        // Photos, bones and puppies rise above their blocker first.
        seq.Append(engine::DOMove(t, {from.x, from.y + 90, 0}, 0.35f).SetEase(engine::Ease::OutQuad));
        seq.Append(engine::DOMove(t, {to.x, to.y, 0}, seconds).SetEase(engine::Ease::InQuad));
    }
    // For a Piece flight of 0.5 s: it grows to 1.1 over the first 0.1 s, begins to shrink at 0.09
    // s and reaches 0.8 at 0.49 s, just before landing.
    seq.Join(engine::DOScale(t, 1.1f, 0.2f * seconds));
    seq.Insert(0.18f * seconds, engine::DOScale(t, 0.8f, 0.8f * seconds));
    // Hiding the flyer is also what returns it to the pool. It is checked separately from the
    // icon, so the goal bounces even if the flyer is gone.
    seq.OnComplete(
        [flyerRef, bounce]
        {
            if (flyerRef) flyerRef->GetGameObject().SetActive(false);
            bounce();
        });
}

// Shows `text` on the banner, or clears the banner when the text is empty; `lasting` just picks
// the longer of two durations.
void CandyLevelHud::ShowMessage(const std::string& text, bool lasting)
{
    Common::LevelMessageHandler* banner = m_banner.Get();
    if (!banner) return;
    if (text.empty())
        banner->Reset();
    else
        banner->ShowMessage(text, lasting ? LastingMessageSeconds : ShortMessageSeconds);
}

// Follows the bonus played after a win. Reward switches the goal row to counting coins, each
// CoinArrived bounces that coin, and SkipHidden and Finished both clear the hint, so it goes
// whichever comes first.
void CandyLevelHud::OnMoveBonus(MoveBonusStage stage)
{
    switch (stage)
    {
    case MoveBonusStage::Victory:
        ShowMessage(Quindle::GameText::Get(Quindle::TextId{57001}), false);
        break;
    case MoveBonusStage::Reward:
        ShowReward();
        break;
    case MoveBonusStage::SkipShown:
        if (m_skip) m_skip->SetText(Quindle::GameText::Get(Quindle::TextId{57000}));
        break;
    case MoveBonusStage::CoinArrived:
        BounceRewardCoin();
        break;
    case MoveBonusStage::SkipHidden:
    case MoveBonusStage::Finished:
        if (m_skip) m_skip->SetText("");
        break;
    }
}

// Turns the goal row into a coin counter, using the first cell for it. The number is written by
// the next Refresh, and the row stays this way until BuildGoals runs for a new board.
void CandyLevelHud::ShowReward()
{
    m_reward = true;
    m_shownCoins = -1;
    if (m_goalTitle) m_goalTitle->SetText(Quindle::GameText::Get(Quindle::TextId{20068}));
    for (GoalCell& g : m_goals)
        if (g.root) g.root->SetActive(false);
    if (m_goals.empty()) return;
    GoalCell& coin = m_goals.front();
    coin.root->SetActive(true);
    RectOf(*coin.root).SetAnchoredPosition({0, -14});
    coin.icon->sprite = SpriteOf("CandyGame/CoinNew");
    coin.icon->SetEnabled(coin.icon->sprite != nullptr);
    // The first goal may have been met and ticked; the tick shares its spot with the number and
    // would cover the coins.
    coin.tick->GetGameObject().SetActive(false);
}

void CandyLevelHud::BounceRewardCoin()
{
    // Outside the coin show the first cell belongs to a goal, so it must not react to coins.
    if (!m_reward || m_goals.empty() || !m_goals.front().icon) return;
    engine::Transform& icon = m_goals.front().icon->GetTransform();
    engine::DOKill(icon);
    icon.SetLocalScale(engine::Vector3::one());
    engine::DOPunchScale(icon, {0.22f, 0.22f, 0}, 0.3f, 6, 0.5f);
}

// Builds the in-level booster buttons. The index `i` is used directly as a CandyBoosterType, so
// the pictures and the cells in m_boosters must keep the enum's order.
void CandyLevelHud::BuildBoosterBar(engine::Transform* root)
{
    // The row rocket, the bomb, the column rocket, the colour bomb and the wand.
    static const char* const looks[BoosterButtons] = {"CandyGame/Fx/RocketNew", "CandyGame/RedWrappedNew",
                                                      "CandyGame/Fx/RocketUpNew", "CandyGame/ColorBombNew",
                                                      "CandyGame/Fx/WandNew"};
    // A row under the board, or two to a row in the column right of it.
    using L = LevelScreenLayout;
    engine::GameObject* bar =
        m_columns ? Box("BoosterBar", root, {1, 0.5f}, {1, 0.5f}, {-L::Margin - L::ColumnWidth / 2, -60},
                        {L::ColumnWidth, 3 * L::BoosterCell})
                  : Box("BoosterBar", root, {0, 0}, {1, 0}, {0, L::BoosterRowLift},
                        {-2 * L::Margin, L::BoosterRowHeight});
    const int perRow = m_columns ? 2 : BoosterButtons;
    for (int i = 0; i < BoosterButtons; ++i)
    {
        BoosterCell cell;
        // Two to a row, five buttons fill three rows, which matches the bar's height of three
        // cells; the fifth is centred in the last row.
        cell.root = Box("BoosterButton" + std::to_string(i), &bar->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                        GridPlace(i, BoosterButtons, perRow, {L::BoosterCell, L::BoosterCell}), {176, 176});
        cell.back = &cell.root->AddComponent<engine::ui::Image>();
        cell.back->sprite = SpriteOf(CandySpriteLibrary::Panel);
        cell.back->type = engine::ui::Image::Type::Sliced;
        cell.back->color = engine::Color::FromBytes(60, 40, 104, 230);
        auto& button = cell.root->AddComponent<engine::ui::Button>();
        Quindle::FormBuilder::AnswerPress(button);
        cell.button = &button;
        // The handler keeps the scene and the index, not the cell, because `cell` is a local that
        // is copied into the vector at the end of the loop.
        engine::Ref<CandyGameScene> scene = m_scene;
        button.onClick.AddListener(
            [scene, i]
            {
                if (scene) scene->boosters.OnBoosterButtonPressed(static_cast<Common::CandyBoosterType>(i));
            });
        engine::GameObject* icon =
            Box("Icon", &cell.root->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 6}, {132, 132});
        auto& image = icon->AddComponent<engine::ui::Image>();
        image.sprite = SpriteOf(looks[i]);
        image.preserveAspect = true;
        image.raycastTarget = false;
        cell.icon = &image;
        // One group over the whole cell lets RefreshBoosters dim the button, the icon and the
        // badge with a single alpha.
        cell.group = &cell.root->AddComponent<engine::ui::CanvasGroup>();
        engine::GameObject* badge =
            Box("Badge", &cell.root->GetTransform(), {1, 0}, {1, 0}, {-26, 26}, {64, 64});
        auto& badgeBack = badge->AddComponent<engine::ui::Image>();
        badgeBack.sprite = SpriteOf(CandySpriteLibrary::Panel);
        badgeBack.type = engine::ui::Image::Type::Sliced;
        badgeBack.color = engine::Color::FromBytes(236, 52, 96);
        badgeBack.raycastTarget = false;
        cell.count = &Label(Box("Count", &badge->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), "0", 40,
                            true, engine::Color::white(), engine::ui::TextAnchor::MiddleCenter);
        cell.count->raycastTarget = false;
        Quindle::GuideTargets::Put(BoardAnchors::BoosterButton(static_cast<Common::CandyBoosterType>(i)),
                                   {Quindle::GuideTargets::Kind::Button, {}, false, &RectOf(*cell.root)});
        m_boosters.push_back(cell);
    }
    // Sets stock, dimming and press state right away, so the placeholder "0" is replaced before
    // the first LateUpdate.
    RefreshBoosters();
}

void CandyLevelHud::BuildBoosterOverlay(engine::Transform* root)
{
    // Over the top bar, which it dims; the board and the booster bar stay clear for the aim.
    engine::GameObject* overlay = Card("BoosterOverlay", root);
    auto& group = overlay->AddComponent<engine::ui::CanvasGroup>();
    // Starts invisible and lets presses through; the fade methods below change both.
    group.alpha = 0;
    group.blocksRaycasts = false;
    m_boosterOverlay = &group;
    auto& shade = overlay->AddComponent<engine::ui::Image>();
    shade.sprite = SpriteOf(CandySpriteLibrary::Panel);
    shade.type = engine::ui::Image::Type::Sliced;
    shade.color = engine::Color::FromBytes(18, 8, 34, 238);
    Label(Box("Hint", &overlay->GetTransform(), {0, 0}, {1, 1}, {0, 0}, {-40, 0}),
          Quindle::GameText::Get(Quindle::TextId{57002}), 54, true, engine::Color::FromBytes(255, 236, 170),
          engine::ui::TextAnchor::MiddleCenter)
        .raycastTarget = false;
}

void CandyLevelHud::FadeInInGameBoosterOverlay()
{
    engine::ui::CanvasGroup* group = m_boosterOverlay.Get();
    if (!group) return;
    // Stops a fade still running, since two tweens writing the same alpha would make the overlay
    // flicker.
    engine::DOKill(*group);
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    engine::Tweens::Float(0, 1, 0.4f,
                          [ref](float a)
                          {
                              if (ref) ref->alpha = a;
                          })
        .SetTarget(*group)
        .OnComplete(
            [ref]
            {
                // Presses are caught only once the overlay is fully shown. If a fade-out cuts this
                // fade short, the flag stays false.
                if (ref) ref->blocksRaycasts = true;
            });
}

void CandyLevelHud::FadeOutInGameBoosterOverlay()
{
    engine::ui::CanvasGroup* group = m_boosterOverlay.Get();
    if (!group) return;
    engine::DOKill(*group);
    // Already hidden: nothing to fade (a level reset ends booster mode every time).
    if (group->alpha <= 0 && !group->blocksRaycasts) return;
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    // This fade starts from 1 whatever the alpha was, and the overlay goes on catching presses, if
    // it did so before, until the 0.2 s are over.
    engine::Tweens::Float(1, 0, 0.2f,
                          [ref](float a)
                          {
                              if (ref) ref->alpha = a;
                          })
        .SetTarget(*group)
        .OnComplete(
            [ref]
            {
                if (ref) ref->blocksRaycasts = false;
            });
}

// Gives null for an index out of range and for a hidden cell, so a caller must be ready to have no
// icon to aim at.
engine::Transform* CandyLevelHud::GoalIcon(int goal) const
{
    if (goal < 0 || goal >= static_cast<int>(m_goals.size())) return nullptr;
    const GoalCell& cell = m_goals[static_cast<std::size_t>(goal)];
    return cell.root && cell.root->ActiveSelf() && cell.icon ? &cell.icon->GetTransform() : nullptr;
}

Common::GuideGoalExp* CandyLevelHud::GoalShowcase() const
{
    return m_showcase.Get();
}

Common::ComboEffect* CandyLevelHud::Compliments() const
{
    return m_compliments.Get();
}

float CandyLevelHud::BoosterOverlayAlpha() const
{
    return m_boosterOverlay ? m_boosterOverlay->alpha : 0.0f;
}

bool CandyLevelHud::LowMovesShown() const
{
    return m_lowMoves;
}

bool CandyLevelHud::BoosterOverlayCatchesPresses() const
{
    return m_boosterOverlay && m_boosterOverlay->blocksRaycasts;
}

// Shows bought boosters one after another: each grows in the middle of the screen, settles, flies
// to its button and has the buttons refreshed. `done` runs once, at the end.
void CandyLevelHud::PlayBoostersReceived(const std::vector<Common::CandyBoosterType>& boosters,
                                         std::function<void()> done)
{
    engine::GameObject* canvas = m_canvas.Get();
    std::vector<int> buttons;
    // A type without a button in the bar, such as a pre-level booster, is left out; its number
    // would index past the cells.
    for (const Common::CandyBoosterType type : boosters)
        if (const int i = static_cast<int>(type);
            i >= 0 && i < static_cast<int>(m_boosters.size()) && m_boosters[static_cast<std::size_t>(i)].root)
            buttons.push_back(i);
    // With nothing to show, `done` is called at once, so the caller does not wait for an animation
    // that will not start.
    if (!canvas || buttons.empty())
    {
        if (done) done();
        return;
    }
    engine::Ref<CandyLevelHud> self(this);
    engine::Sequence sequence = engine::Tweens::Sequence();
    for (const int i : buttons)
    {
        BoosterCell& cell = m_boosters[static_cast<std::size_t>(i)];
        const engine::ui::Image* look = cell.icon.Get();
        // The flyers are created together, though they are shown in turn; those still waiting stay
        // at scale zero, out of sight.
        engine::GameObject* flyer =
            Box("BoughtBooster", &canvas->GetTransform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {220, 220});
        auto& image = flyer->AddComponent<engine::ui::Image>();
        image.sprite = look ? look->sprite : nullptr;
        image.preserveAspect = true;
        image.raycastTarget = false;
        engine::Transform& t = flyer->GetTransform();
        t.SetLocalScale(engine::Vector3::zero());
        // The callback runs later in the sequence, when the flyer or the button may be gone, so it
        // holds Refs to both.
        engine::Ref<engine::GameObject> flyerRef(flyer);
        engine::Ref<engine::GameObject> buttonRef = cell.root;
        sequence
            .Append(engine::DOScale(t, 1.3f, 0.3f).SetEase(engine::Ease::OutBack))
            // It settles to the size it flies at before it sets off.
            .Append(engine::DOScale(t, 0.8f, 0.25f).SetEase(engine::Ease::InOutQuad))
            .AppendCallback(
                [flyerRef, buttonRef]
                {
                    // The way to the button is only known once the bar has been laid out; the bought
                    // booster's own flight takes it there and punches the button.
                    if (!flyerRef || !buttonRef) return;
                    Quindle::TrailEffectUI::Instance()->ShowBooster4PurchaseSucceed(
                        &flyerRef->GetTransform(), &buttonRef->GetTransform(), flyerRef.Get(),
                        BoughtFlightSeconds, nullptr);
                    engine::Destroy(flyerRef.Get());
                })
            .AppendInterval(BoughtFlightSeconds)
            .AppendCallback(
                [self]
                {
                    if (self) self->RefreshBoosters();
                });
    }
    // Appended after the loop, so it follows the last booster's flight and refresh.
    sequence.AppendCallback(
        [done = std::move(done)]
        {
            if (done) done();
        });
}

// Brings each button in line with the stock, the tutorial's lock and the armed booster. It runs
// each frame, so texts, press state and tweens are touched only on a change.
void CandyLevelHud::RefreshBoosters()
{
    CandyGameScene* scene = m_scene.Get();
    if (!scene) return;
    for (int i = 0; i < static_cast<int>(m_boosters.size()); ++i)
    {
        BoosterCell& cell = m_boosters[static_cast<std::size_t>(i)];
        const auto type = static_cast<Common::CandyBoosterType>(i);
        const int stock = Common::BoosterInventory::GetBoosterCount(type);
        if (stock != cell.shown && cell.count)
        {
            cell.shown = stock;
            // An empty stock shows a plus: a press offers to buy one.
            cell.count->SetText(stock > 0 ? std::to_string(stock) : "+");
        }
        // While the guide disables the bottom buttons the whole bar stops taking presses, whatever
        // the stock.
        if (cell.button && cell.button->GetInteractable() != scene->guide.bottomButtonsEnabled)
            cell.button->SetInteractable(scene->guide.bottomButtonsEnabled);
        const bool anyArmed = scene->boosters.Armed();
        const bool armed = anyArmed && scene->boosters.currentBooster == type;
        // The other buttons step back while one is armed.
        if (cell.group) cell.group->alpha = anyArmed && !armed ? 0.45f : 1.0f;
        // From here on the code runs only when this button's armed state changes. Without the
        // check the tween would be killed and restarted each frame and would never run its 0.15 s.
        if (armed == cell.armed || !cell.root || !cell.back) continue;
        cell.armed = armed;
        cell.back->color =
            armed ? engine::Color::FromBytes(255, 196, 70, 240) : engine::Color::FromBytes(60, 40, 104, 230);
        // Stops a scale tween still running, so quick arming and disarming ends at the size of the
        // latest state.
        engine::DOKill(cell.root->GetTransform());
        engine::DOScale(cell.root->GetTransform(), armed ? 1.12f : 1.0f, 0.15f)
            .SetEase(engine::Ease::OutBack);
    }
}

// An index out of range, or a cell without its count text, gives an empty string.
std::string CandyLevelHud::BoosterCountText(int index) const
{
    return index >= 0 && index < static_cast<int>(m_boosters.size()) &&
                   m_boosters[static_cast<std::size_t>(index)].count
               ? m_boosters[static_cast<std::size_t>(index)].count->text
               : std::string();
}

std::string CandyLevelHud::LevelText() const
{
    return m_level ? m_level->text : std::string();
}

// Lists the horizontal scale of each cell's icon, hidden cells included. Cells without an icon are
// skipped, so positions in the result match goal indexes only while each cell has one.
std::vector<float> CandyLevelHud::GoalIconScales() const
{
    std::vector<float> out;
    for (const GoalCell& g : m_goals)
        if (g.icon) out.push_back(g.icon->GetTransform().GetLocalScale().x);
    return out;
}

std::string CandyLevelHud::MovesText() const
{
    return m_moves ? m_moves->text : std::string();
}

// m_shownGoals has one entry per goal shown on the current board, so spare cells of earlier levels
// are left out. A goal that is met appears as an empty string.
std::vector<std::string> CandyLevelHud::GoalTexts() const
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < m_shownGoals.size() && i < m_goals.size(); ++i)
        out.push_back(m_goals[i].count ? m_goals[i].count->text : std::string());
    return out;
}

void CandyLevelHud::LateUpdate()
{
    // Counters change in many places; reading them once a frame is cheaper than being told.
    Refresh();
    // Runs after the frame's updates, so the stock, the lock and the armed state they set are
    // shown in the same frame.
    RefreshBoosters();
    if (m_lowMoves && m_moves)
    {
        // The warning beats about once a second.
        m_lowMovesClock += engine::Time::DeltaTime();
        // At 6.5 radians a second one sine cycle takes about 0.97 s. Cutting off the negative half
        // makes the number swell to 1.12 and back in the first half and rest at its normal size in
        // the second.
        const float beat = std::max(0.0f, std::sin(m_lowMovesClock * 6.5f));
        m_moves->GetTransform().SetLocalScale({1 + 0.12f * beat, 1 + 0.12f * beat, 1});
    }
}

} // namespace Pombrel::Game::Scenes
