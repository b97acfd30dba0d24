// The tutorial step overlay: its template, the holes, the text, the finger and its timers.
#include "game/guides/CandyGuideTips.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/scene2d/Camera.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GuideTargets.h"
#include "game/core/UIServices.h"
#include "game/guides/CandyGuideManager.h"
#include "game/localization/GameText.h"
#include "game/match3/hud/CandyGameTopCanvas.h"
#include "game/match3/model/CandyGoal.h"
#include "game/match3/scene/BoardAnchors.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/match3/sound/ThreeMatchSoundManager.h"
#include "game/ui/FormBuilder.h"
#include "game/ui/effects/RevertMask.h"
#include "game/ui/widgets/MultiRect.h"

namespace Pombrel::Game::Common
{

using namespace Quindle::FormLayout;

namespace
{
// Only the ratio of the two is used: 1080 / 1920 = 0.5625 is the aspect PlaceText holds the screen
// against when it moves a step's own text position.
constexpr float ReferenceWidth = 1080;
constexpr float ReferenceHeight = 1920;

// The language of the texts: Japanese, Korean and Thai set their lines closer.
bool CloseLines()
{
    const framework::LocalizationManager* l = Quindle::UIServices::Get().localization;
    if (!l) return false;
    const framework::Language lang = l->GetLanguage();
    return lang == framework::Language::Japanese || lang == framework::Language::Korean ||
           lang == framework::Language::Thai;
}

// Gives the place in level.goals of the first goal of this class and kind, or -1. The class is
// compared before the static_cast, so G must be the type that goes with cls; a mismatched pair
// would read the goal as the wrong type. Empty slots in the list are passed over.
template <typename G, typename K> int FindGoal(const CandyLevel& level, GoalClass cls, K kind)
{
    for (std::size_t i = 0; i < level.goals.size(); ++i)
        if (const CandyGoal* g = level.goals[i].get();
            g && g->Class() == cls && static_cast<const G*>(g)->Kind() == kind)
            return static_cast<int>(i);
    return -1;
}

int CoinGoal(const CandyLevel& level)
{
    for (std::size_t i = 0; i < level.goals.size(); ++i)
        if (level.goals[i] && level.goals[i]->Class() == GoalClass::CollectCoin) return static_cast<int>(i);
    return -1;
}

// "\"Red\":7" is 7.
int LeftOf(const CandyGoal& goal, const CandyGameState& state)
{
    // The count is cut out of the goal's display text, so this depends on that text ending in a
    // colon and the number. The last colon is taken, so one inside the name does no harm; text
    // without a colon, or without digits after it, gives 0.
    const std::string text = goal.GetLeftAmountString(state);
    const auto colon = text.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
}

void BuildOverlay(GameObject& root)
{
    // Blocker and Content are two faces of one overlay: the blocker is up while a step waits, the
    // content once it shows, and the tree is left in the waiting state. Each piece the later code
    // moves or toggles is handed to the component here, and that code tests the references before
    // use.
    root.SetName("GuideTips");
    auto& rect = engine::ui::RectOf(&root);
    rect.Stretch();
    auto& tips = root.AddComponent<CandyGuideTips>();
    tips.rectTransform = &rect;
    // The button callbacks hold this reference rather than the raw address and test it at each
    // press, so a press that arrives after the overlay is gone does nothing.
    const Ref<CandyGuideTips> self(&tips);

    // Catches every tap while the step waits to show.
    GameObject& blocker = B::Child(root, "Blocker");
    B::Fill(blocker);
    auto& catcher = blocker.AddComponent<Quindle::RoundedBox>();
    catcher.color = Color(0, 0, 0, 0);
    tips.empty4Raycast = &blocker;

    GameObject& content = B::Child(root, "Content");
    B::Fill(content);
    tips.contentObj = &content;
    GameObject& maskGo = B::Child(content, "Mask");
    B::Fill(maskGo);
    // The shapes are the mask's openings; the dark cover under it draws everywhere else and lets a tap in
    // a shape through.
    auto& mask = maskGo.AddComponent<Quindle::MultiRect>();
    maskGo.AddComponent<engine::ui::Mask>().showMaskGraphic = false;
    tips.multiRect = &mask;
    GameObject& cover = B::Child(maskGo, "Cover");
    B::Fill(cover);
    cover.AddComponent<Quindle::RevertMask>().color = Color(0.05f, 0.02f, 0.1f, 0.72f);

    // The text box: a cream card with the tip, and the mascot's star beside it.
    Quindle::RoundedBox& card = B::Box(content, "Dialog", B::Centre, {0, 420}, {900, 260},
                                       Quindle::FormStyle::PanelTop, Quindle::FormStyle::PanelBottom, 36);
    card.borderWidth = 6;
    card.borderColor = Quindle::FormStyle::PanelEdge;
    card.shadowOffset = {0, -10};
    tips.dialogTrans = &engine::ui::RectOf(&card.GetGameObject());
    B::Art(card.GetGameObject(), "Star", "star", {0, 1}, {40, -20}, {120, 120},
           [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(255, 200, 40); })
        .raycastTarget = false;
    engine::ui::Text& text =
        B::Label(card.GetGameObject(), "Text", Quindle::LabelText::None(), 46, Quindle::FormStyle::Ink,
                 TextAnchor::MiddleCenter, B::Centre, {70, 0}, {700, 220});
    text.resizeTextForBestFit = true;
    text.resizeTextMinSize = 28;
    text.resizeTextMaxSize = 46;
    tips.guideText = &text;

    // Beside the settings corner, left of its button: clear of the bar (the level's number, the moves left,
    // the goal icons a step may uncover) and of the board. On a wide screen the corner stands at the top.
    const bool columns = engine::Screen::Width() > engine::Screen::Height();
    const float top = columns ? 30.0f : CandyGameTopCanvas::UnderTheBar;
    engine::ui::Button& skip =
        B::Button(content, "SkipButton", Quindle::TextId{59000}, {1, 1},
                  {-30 - CandyGameTopCanvas::ButtonSize - 24, -top}, {210, 76}, Quindle::FormStyle::Blue);
    skip.onClick.AddListener(
        [self]
        {
            if (self) self->OnClickSkip();
        });
    tips.skipBtnObj = &skip.GetGameObject();

    // The continue button is the whole card; its hint sits under it.
    auto& cont = card.GetGameObject().AddComponent<engine::ui::Button>();
    cont.onClick.AddListener(
        [self]
        {
            if (self) self->OnClickContinue();
        });
    tips.continueBtnObj = &card.GetGameObject();
    engine::ui::Text& hint =
        B::Label(content, "ContinueText", Quindle::TextId{59001}, 38, Color::FromBytes(255, 240, 200),
                 TextAnchor::MiddleCenter, B::Centre, {0, 250}, {800, 60}, true);
    tips.continueTextObj = &hint.GetGameObject();

    // An invisible button over the booster button of a booster guide.
    GameObject& hole = B::Child(content, "BoosterHole");
    // Place and size are only a start: BuildHoles lays the button over the real booster button and
    // gives it the size of the opening.
    B::Place(hole, {0.5f, 0.5f}, {0, 0}, {180, 180});
    auto& holeCatch = hole.AddComponent<Quindle::RoundedBox>();
    holeCatch.color = Color(1, 1, 1, 0);
    hole.AddComponent<engine::ui::Button>().onClick.AddListener(
        [self]
        {
            if (self) self->OnClickBooster();
        });
    hole.SetActive(false);
    tips.boosterHole = &hole;

    GameObject& finger = B::Child(content, "Finger");
    // The finger is an empty holder with the drawn hand as its child. The step code moves the
    // holder and GuideFinger animates the child, so placing the finger and playing a gesture do
    // not overwrite each other.
    B::Place(finger, B::Centre, {0, 0}, {150, 150});
    B::Art(finger, "Hand", "hand", {0.5f, 0.5f}, {40, -50}, {150, 150},
           [](Quindle::RoundedBox& b)
           {
               b.color = b.bottomColor = Color::FromBytes(255, 226, 200);
               b.radius = 60;
               b.borderWidth = 5;
               b.borderColor = Color::FromBytes(120, 70, 40);
           })
        .raycastTarget = false;
    tips.fingerAnimator = &finger.AddComponent<GuideFinger>();
    finger.SetActive(false);

    blocker.SetActive(true);
    content.SetActive(false);
}
} // namespace

// --- Finger --------------------------------------------------------------------------------------

void GuideFinger::SetTrigger(const std::string& trigger, float cell)
{
    m_trigger = trigger;
    // Gestures loop without end, so the old one has to go before the hand is reset; otherwise two
    // sequences would pull the same transform.
    m_motion.Kill();
    GameObject& go = GetGameObject();
    go.SetActive(true);
    engine::Transform* hand =
        GetTransform().GetChildCount() > 0 ? GetTransform().GetChild(0) : &GetTransform();
    // A press cut short leaves the hand somewhere between 0.82 and full size, so each gesture
    // starts again from full size.
    hand->SetLocalScale({1, 1, 1});
    // The hand's own place in the finger, kept from the first gesture: a gesture cut short leaves it moved.
    if (!m_homeKept)
    {
        m_home = hand->GetLocalPosition();
        m_homeKept = true;
    }
    const engine::Vector3 home = m_home;
    hand->SetLocalPosition(home);
    m_motion = engine::Tweens::Sequence();
    if (trigger == "Click")
    {
        // One press lasts 0.9 seconds: 0.3 down, 0.3 up, 0.3 of rest. The cell size plays no part,
        // which is why BuildHoles can pass 0 for it.
        m_motion.Append(engine::DOScale(*hand, 0.82f, 0.3f).SetEase(engine::Ease::InOutSine))
            .Append(engine::DOScale(*hand, 1.0f, 0.3f).SetEase(engine::Ease::InOutSine))
            .AppendInterval(0.3f);
    }
    else
    {
        // The finger stands where the step put it (the Part's placement) and drags the candy to swap across:
        // up from the lower tile ("VerticalUp"); onto the lower tile from the one above it ("Vertical"); onto
        // the tile it stands on from its right ("HorizontalLeft") or from its left ("HorizontalRight").
        engine::Vector3 from = home, to = home;
        // With a cell of 120, "HorizontalLeft" starts the hand 120 to the right of home and ends
        // at home, while "VerticalUp" starts at home and ends 120 above it. A cell of 0 leaves the
        // hand pressing and releasing on the spot.
        if (trigger == "VerticalUp") to.y += cell;
        if (trigger == "Vertical") from.y += cell;
        if (trigger == "HorizontalLeft") from.x += cell;
        if (trigger == "HorizontalRight") from.x -= cell;
        hand->SetLocalPosition(from);
        // One drag lasts 1.4 seconds: 0.2 to press, 0.6 to move, 0.25 held on the target, then the
        // callback puts the hand back at the start at full size and it rests 0.35 before the next
        // round.
        m_motion.Append(engine::DOScale(*hand, 0.85f, 0.2f))
            .Append(engine::DOLocalMove(*hand, to, 0.6f).SetEase(engine::Ease::InOutQuad))
            .AppendInterval(0.25f)
            .AppendCallback(
                [h = engine::Ref<engine::Transform>(hand), from]
                {
                    if (!h) return;
                    h->SetLocalPosition(from);
                    h->SetLocalScale({1, 1, 1});
                })
            .AppendInterval(0.35f);
    }
    m_motion.SetLoops(-1).SetTarget(*hand);
}

void GuideFinger::OnDisable()
{
    // The sequence has no end of its own, so hiding the finger has to stop it. Whoever shows the
    // finger again must call SetTrigger, as BuildHoles and PlaceFinger do.
    m_motion.Kill();
}

// --- Overlay -------------------------------------------------------------------------------------

void CandyGuideTips::RegisterTemplates()
{
    // Create comes through here on each call, so no start-up step has to register the template
    // first; the flag keeps the registration to a single time.
    static bool done = false;
    if (done) return;
    done = true;
    engine::ui::RegisterUITemplate(DefaultTemplate, [](GameObject& root) { BuildOverlay(root); });
}

// Returns null when the template cannot be instantiated, so the caller must check the result. The
// new overlay shows nothing but its blocker until SetData gives it a step.
CandyGuideTips* CandyGuideTips::Create(const std::string& templateName, engine::Transform& parent)
{
    RegisterTemplates();
    GameObject* go = engine::Instantiate(templateName, &parent);
    if (!go) return nullptr;
    go->SetLayer(5);
    return go->GetComponent<CandyGuideTips>();
}

// Stops the pending reveal and the continue timer with the overlay; a timer left running would
// advance the guide from an overlay that no longer exists.
void CandyGuideTips::OnDestroy()
{
    autoContinueRoutine.Stop();
    m_reveal.Stop();
}

void CandyGuideTips::SetData(const GuideStepData& step, ItemGuideKind booster,
                             std::function<void()> boosterPress)
{
    // The step is copied, so the delayed reveal and the clicks that follow read this copy and do
    // not depend on the caller's object staying alive.
    stepData = step;
    m_booster = booster;
    m_boosterPress = std::move(boosterPress);
    if (rectTransform)
    {
        // The size is measured once per step and is the base for the openings and for keeping the
        // text box on screen. While it is 0, BuildHoles divides by 1 instead and FitDialog leaves
        // the box alone.
        const engine::Vector2 size = rectTransform->GetSize();
        overlayWidth = size.x;
        overlayHeight = size.y;
    }
    if (guideText) m_templateText = guideText->text;
    m_revealed = false;
    if (empty4Raycast) empty4Raycast->SetActive(true);
    if (contentObj) contentObj->SetActive(false);
    // A reveal still waiting from an earlier call is dropped first, so two calls in quick
    // succession give one reveal, for the newer step.
    m_reveal.Stop();
    m_reveal = StartRoutine(Reveal());
}

// Puts the overlay back to its blocking state between steps. The continue timer stops, so it
// cannot skip ahead during the wait, and with m_revealed off the continue and booster clicks and
// Update do nothing.
void CandyGuideTips::ShowWait()
{
    autoContinueRoutine.Stop();
    m_revealed = false;
    m_aiming = false;
    if (empty4Raycast) empty4Raycast->SetActive(true);
    if (contentObj) contentObj->SetActive(false);
}

void CandyGuideTips::OnClickSkip()
{
    Scenes::ThreeMatchSoundManager::PlaySound("Button");
    if (CandyGuideManager* manager = CandyGuideManager::Instance()) manager->EndGuide(true);
}

void CandyGuideTips::OnClickContinue()
{
    // The card is a button on every step, so presses reach this method on steps that ask for a
    // swap or a booster too; without this test a tap on the text would skip what the step teaches.
    if (!m_revealed || !stepData.showContinueBtn) return;
    Scenes::ThreeMatchSoundManager::PlaySound("Button");
    // Once: the step's timer must not advance the guide a second time.
    autoContinueRoutine.Stop();
    if (CandyGuideManager* manager = CandyGuideManager::Instance()) manager->NextGuide();
}

void CandyGuideTips::OnClickBooster()
{
    // Once the booster is armed a further press would put it away again, so presses are ignored
    // while the overlay is aiming.
    if (!m_revealed || !m_boosterPress || m_aiming) return;
    m_boosterPress();
    // Armed: the overlay now points at the cell to aim at.
    const Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
    // The press may not arm anything, so the scene is asked. Setting m_aiming here shows the
    // target cell at once, and Update then finds nothing changed and does not build the openings a
    // second time.
    if (scene && scene->boosters.Armed())
    {
        m_aiming = true;
        BuildHoles();
    }
}

void CandyGuideTips::Update()
{
    // The level's settings page opens over the tip's text: the text steps aside while the page is open and
    // comes back when it closes.
    if (m_revealed)
        if (engine::ui::RectTransform* dialog = dialogTrans.Get())
        {
            const bool page = CandyGameTopCanvas::PageOpen();
            if (page && !m_textAside && dialog->GetGameObject().ActiveSelf())
            {
                dialog->GetGameObject().SetActive(false);
                // Remembers that the card was hidden here, so that closing the page brings back
                // only a card this code put aside and not one that was already hidden.
                m_textAside = true;
            }
            else if (!page && m_textAside)
            {
                dialog->GetGameObject().SetActive(true);
                m_textAside = false;
            }
        }
    // A booster step follows its booster: armed (from the overlay or its own button), the overlay points at
    // the cell; put away again (pressed twice, or a tap it could not take), back at its button.
    if (m_booster == ItemGuideKind::NotGuide || !m_revealed) return;
    const Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
    const bool armed = scene && scene->boosters.Armed();
    // Acts on a change only. Rebuilding on every frame would restart the finger's gesture each
    // time, and the hand would never get past its first moment.
    if (armed == m_aiming) return;
    m_aiming = armed;
    BuildHoles();
}

// Shows the step after the delay. The content is switched on before the openings, text and finger
// are laid out, and the continue timer starts last, so its time counts from when the player can
// see the tip.
engine::Routine CandyGuideTips::Reveal()
{
    co_await engine::WaitForSeconds(RevealDelay);
    m_revealed = true;
    if (empty4Raycast) empty4Raycast->SetActive(false);
    if (contentObj) contentObj->SetActive(true);
    if (skipBtnObj) skipBtnObj->SetActive(stepData.showSkipBtn);
    // The card stays as it looks on every step (a button that takes no presses would be drawn greyed);
    // OnClickContinue goes on only on a step with the continue button.
    if (continueTextObj) continueTextObj->SetActive(stepData.showContinueBtn);
    BuildHoles();
    PlaceText();
    PlaceFinger();
    // The handle is kept so that a press on the card, ShowWait or OnDestroy can cancel the timer;
    // whichever of press and timer comes first advances the guide.
    if (stepData.showContinueBtn) autoContinueRoutine = StartRoutine(AutoContinue());
    if (stepData.autoClose) StartRoutine(AutoClose());
}

engine::Routine CandyGuideTips::AutoContinue()
{
    co_await engine::WaitForSeconds(ContinueAfter);
    if (CandyGuideManager* manager = CandyGuideManager::Instance()) manager->NextGuide();
}

engine::Routine CandyGuideTips::AutoClose()
{
    co_await engine::WaitForSeconds(AutoCloseAfter);
    if (CandyGuideManager* manager = CandyGuideManager::Instance()) manager->EndGuide(true);
}

// Takes a cell's anchor from the world through the board's camera to the screen, and from there
// into the overlay's coordinates, whose origin is the centre. It fails when the scene, the overlay
// rect, the cell's anchor or a camera is missing, and out is then not set, so callers must test
// the result.
bool CandyGuideTips::TileLocal(int index, engine::Vector2& out) const
{
    const Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
    if (!scene || !rectTransform) return false;
    const Quindle::GuideTargets::Anchor* cell =
        Quindle::GuideTargets::Find(Scenes::BoardAnchors::Cell(index));
    if (!cell) return false;
    engine::Camera* camera = scene->mainCamera ? scene->mainCamera.Get() : engine::Camera::Main();
    if (!camera) return false;
    const engine::Vector3 screen = camera->WorldToScreenPoint(cell->Where());
    out = rectTransform->ScreenToLocal({screen.x, screen.y});
    return true;
}

// Measures the step from tile 0 to tile 1, so it follows the board's scale on screen. Tiles at
// (-360, 300) and (-240, 300) give 120. The larger of the two axes is taken because on a board one
// column wide tile 1 lies below tile 0. Gives 0 when either tile cannot be found.
float CandyGuideTips::CellSize() const
{
    engine::Vector2 a, b;
    if (!TileLocal(0, a) || !TileLocal(1, b)) return 0;
    return std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// With shownOnly a rect whose object is switched off counts as not found; BuildHoles asks this for
// goal icons, so a hidden goal gets no opening, but not for booster buttons.
const engine::ui::RectTransform* CandyGuideTips::AnchorRect(const std::string& name, bool shownOnly)
{
    const Quindle::GuideTargets::Anchor* anchor = Quindle::GuideTargets::Find(name);
    const engine::ui::RectTransform* rect = anchor ? anchor->Rect() : nullptr;
    return rect && (!shownOnly || rect->GetGameObject().ActiveSelf()) ? rect : nullptr;
}

bool CandyGuideTips::LocalBounds(const engine::ui::RectTransform& rect, engine::Vector2& centre,
                                 engine::Vector2& half) const
{
    if (!rectTransform) return false;
    // The corners are used directly as screen points, without the camera that TileLocal needs for
    // board cells. Corners 0 and 2 are opposite ones, which is enough for the centre and the half
    // size.
    const auto corners = rect.GetWorldCorners();
    const engine::Vector2 lo = rectTransform->ScreenToLocal({corners[0].x, corners[0].y});
    const engine::Vector2 hi = rectTransform->ScreenToLocal({corners[2].x, corners[2].y});
    centre = {(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
    half = {std::abs(hi.x - lo.x) * 0.5f, std::abs(hi.y - lo.y) * 0.5f};
    return true;
}

// Works out the step's openings afresh: tiles, goal icons, then the booster button or its target
// cell. It runs at the reveal and again whenever the booster is armed or put away. For booster
// guides it also places the finger, which PlaceFinger leaves to it.
void CandyGuideTips::BuildHoles()
{
    Quindle::MultiRect* mask = multiRect.Get();
    if (!mask) return;
    // The mask stays off while its shapes are replaced and is switched on again at the very end,
    // so a return added in between would leave it off.
    mask->SetEnabled(false);
    mask->Clear();
    const float W = overlayWidth > 0 ? overlayWidth : 1, H = overlayHeight > 0 ? overlayHeight : 1;
    const Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
    const CandyLevel* level = scene ? scene->board.level.get() : nullptr;
    const int width = level ? level->width : 0;
    // An armed booster's step uncovers the cell to aim at as well.
    std::vector<int> tiles = stepData.highlightTiles;
    if (m_aiming && stepData.swapTileIndexA > 0 &&
        std::find(tiles.begin(), tiles.end(), stepData.swapTileIndexA) == tiles.end())
        tiles.push_back(stepData.swapTileIndexA);
    engine::Vector2 t0, t1;
    if (!tiles.empty() && width > 0 && TileLocal(0, t0) && TileLocal(1, t1))
    {
        const float cell = std::max(std::abs(t1.x - t0.x), std::abs(t1.y - t0.y));
        const float cw = cell / W, ch = cell / H;
        // Shapes are given as fractions of the overlay, measured from its lower left, hence the
        // added 0.5. With W 1080, a cell of 120 and tile 0 at x -360, ox is -420 / 1080 + 0.5 =
        // 0.111 and cw is 0.111. On a board 7 wide, tile 10 is column 3 of row 1, so its left edge
        // is at 0.444, one row below the first.
        const float ox = (t0.x - cell * 0.5f) / W + 0.5f, oy = (t0.y - cell * 0.5f) / H + 0.5f;
        for (int t : tiles)
            mask->AddRect(ox + cw * static_cast<float>(t % width), oy - ch * static_cast<float>(t / width),
                          cw, ch);
    }
    if (level)
        for (const int goal : StepGoals(stepData, *level))
        {
            const engine::ui::RectTransform* rect = AnchorRect(Scenes::BoardAnchors::Goal(goal), true);
            engine::Vector2 c, half;
            if (!rect || !LocalBounds(*rect, c, half)) continue;
            // The opening is wider than the icon by 30 percent of its half width on each side, and
            // reaches lower than it does higher: with a half height of 50 it runs from 65 below
            // the centre to 55 above.
            mask->AddRect((c.x - half.x * 1.3f) / W + 0.5f, (c.y - half.y * 1.3f) / H + 0.5f,
                          half.x * 2.6f / W, half.y * 2.4f / H);
        }
    // A booster guide uncovers its button, and a tap there presses it; once armed, the finger shows the cell.
    if (boosterHole) boosterHole->SetActive(false);
    if (m_booster != ItemGuideKind::NotGuide && m_aiming)
    {
        engine::Vector2 at;
        if (fingerAnimator && stepData.swapTileIndexA > 0 && TileLocal(stepData.swapTileIndexA, at))
        {
            fingerAnimator->GetGameObject().SetActive(true);
            engine::ui::RectOf(&fingerAnimator->GetGameObject()).SetAnchoredPosition(at);
            fingerAnimator->SetTrigger("Click", 0);
        }
        else if (fingerAnimator)
            fingerAnimator->GetGameObject().SetActive(false);
    }
    else if (m_booster != ItemGuideKind::NotGuide && boosterHole)
    {
        const CandyBoosterType type = CandyGuideManager::BoosterOf(m_booster);
        if (const engine::ui::RectTransform* button =
                AnchorRect(Scenes::BoardAnchors::BoosterButton(type), false))
        {
            engine::Vector2 c, half;
            if (LocalBounds(*button, c, half))
            {
                // The opening and the invisible button get the same measure, so what looks open is
                // also what can be pressed: a button with a half width of 80 gives both a width of
                // 184.
                mask->AddRect((c.x - half.x * 1.15f) / W + 0.5f, (c.y - half.y * 1.15f) / H + 0.5f,
                              half.x * 2.3f / W, half.y * 2.3f / H);
                boosterHole->SetActive(true);
                auto& holeRect = engine::ui::RectOf(boosterHole.Get());
                holeRect.SetAnchoredPosition(c);
                holeRect.SetSizeDelta({half.x * 2.3f, half.y * 2.3f});
                if (fingerAnimator)
                {
                    fingerAnimator->GetGameObject().SetActive(true);
                    engine::ui::RectOf(&fingerAnimator->GetGameObject()).SetAnchoredPosition(c);
                    fingerAnimator->SetTrigger("Click", 0);
                }
            }
        }
    }
    mask->SetEnabled(true);
}

// Lists the places in level.goals that the step points at, in the order of the blocks below. A
// kind the level does not collect is left out, so the list may be empty. BuildHoles opens these
// icons, and FitDialog uses whether there are any to choose the text box's side.
std::vector<int> CandyGuideTips::StepGoals(const GuideStepData& step, const CandyLevel& level)
{
    std::vector<int> out;
    const auto add = [&out](int i)
    {
        if (i >= 0) out.push_back(i);
    };
    for (ElementType k : step.elementTypes)
        add(FindGoal<CollectElementGoal>(level, GoalClass::CollectElement, k));
    for (CoverType k : step.coverTypes)
        add(FindGoal<CollectCoverGoal>(level, GoalClass::CollectCover, k));
    for (CollectableType k : step.collectableTypes)
        add(FindGoal<CollectCollectableGoal>(level, GoalClass::CollectCollectable, k));
    for (CandyColor k : step.candyColors)
        add(FindGoal<CollectCandyGoal>(level, GoalClass::CollectCandy, k));
    for (SpecialBlockType k : step.specialBlockTypes)
        add(FindGoal<CollectSpecialBlockGoal>(level, GoalClass::CollectSpecialBlock, k));
    if (step.collectCoinGoal) add(CoinGoal(level));
    return out;
}

// Picks the one goal whose remaining count goes into the text. Unlike StepGoals it looks only at
// the last kind of each list: with element kinds A and B, B is tried, and if the level has no such
// goal the search moves on to the collectables without trying A. Gives -1 when nothing matches.
int CandyGuideTips::CountedGoal(const GuideStepData& s, const CandyLevel& level)
{
    int i = -1;
    if (i < 0 && !s.elementTypes.empty())
        i = FindGoal<CollectElementGoal>(level, GoalClass::CollectElement, s.elementTypes.back());
    if (i < 0 && !s.collectableTypes.empty())
        i = FindGoal<CollectCollectableGoal>(level, GoalClass::CollectCollectable, s.collectableTypes.back());
    if (i < 0 && !s.candyColors.empty())
        i = FindGoal<CollectCandyGoal>(level, GoalClass::CollectCandy, s.candyColors.back());
    if (i < 0 && !s.specialBlockTypes.empty())
        i = FindGoal<CollectSpecialBlockGoal>(level, GoalClass::CollectSpecialBlock,
                                              s.specialBlockTypes.back());
    if (i < 0 && s.collectCoinGoal) i = CoinGoal(level);
    return i;
}

std::string CandyGuideTips::StepText(const GuideStepData& step, const std::string& templateText,
                                     const std::function<std::string(const std::string& key)>& lookup,
                                     const std::function<int(const GuideStepData&)>& goalLeft)
{
    // An empty guideTips keeps the template's text even if a text key is set. Otherwise the key is
    // looked up when there is one, and guideTips itself is the text when there is none.
    if (step.guideTips.empty()) return templateText;
    const std::string raw = step.guideTipsNum.empty() || !lookup ? step.guideTips : lookup(step.guideTipsNum);
    // The count is asked for only when the text has a place for it. A result of -1 leaves "{0}"
    // standing as written.
    int left = raw.find("{0}") != std::string::npos && goalLeft ? goalLeft(step) : -1;
    std::string text;
    text.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i)
    {
        // The texts carry a line break as two characters, a backslash and an n, which become one
        // real break. With 5 left, "Get {0} or {0}" turns into "Get 5 or {0}".
        if (raw.compare(i, 2, "\\n") == 0)
        {
            text += '\n';
            ++i;
        }
        else if (left >= 0 && raw.compare(i, 3, "{0}") == 0)
        {
            text += std::to_string(left);
            i += 2;
            left = -1; // the first placeholder only
        }
        else
            text += raw[i];
    }
    return text;
}

// Grows slowly as the screen gets wider than the reference and is 1 for narrower ones. A 3:4
// screen is 0.75 against 0.5625, a ratio of 1.333, which gives 0.333 / 2.1 + 1 = 1.159. PlaceText
// divides by this, so a box set at y 420 moves in to about 362.
float CandyGuideTips::AspectScale(float screenAspect, float referenceAspect)
{
    return screenAspect > referenceAspect ? (screenAspect / referenceAspect - 1) / 2.1f + 1 : 1;
}

void CandyGuideTips::PlaceText()
{
    if (!guideText) return;
    guideText->lineSpacing = CloseLines() ? 1.0f : 1.5f;
    const Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
    guideText->SetText(StepText(
        stepData, m_templateText,
        // The guide table names its texts by their keys (its test checks the tables have each one).
        // Without the text tables (a board under test) the table's own words stand.
        [literal = stepData.guideTips](const std::string& key)
        {
            const framework::LocalizationManager* l = Quindle::UIServices::Get().localization;
            return l ? l->GetString(key) : literal;
        },
        [scene](const GuideStepData& s)
        {
            const CandyLevel* level = scene ? scene->board.level.get() : nullptr;
            const int goal = level ? CountedGoal(s, *level) : -1;
            return goal < 0
                       ? -1
                       : LeftOf(*level->goals[static_cast<std::size_t>(goal)], scene->counters.gameState);
        }));
    if (stepData.resetDialogPos && dialogTrans)
    {
        const float a = static_cast<float>(engine::Screen::Width()) / std::max(1, engine::Screen::Height());
        dialogTrans->SetAnchoredPosition(stepData.dialogPosition *
                                         (1.0f / AspectScale(a, ReferenceWidth / ReferenceHeight)));
    }
    // Comes last because it starts from the position just set and may still move it to keep the
    // box on screen.
    FitDialog();
}

void CandyGuideTips::FitDialog()
{
    if (!dialogTrans || overlayWidth <= 0 || overlayHeight <= 0) return;
    const float W = overlayWidth, H = overlayHeight;
    constexpr float margin = 24;
    engine::Vector2 size = m_dialogSize.x > 0 ? m_dialogSize : dialogTrans->GetSizeDelta();
    // The size from the first call is kept and used as the start for each later step. Reading the
    // box again would carry the narrowing of one step over into the next.
    m_dialogSize = size;
    engine::Vector2 at = dialogTrans->GetAnchoredPosition();
    // A wide screen: the text box beside the board, where it covers nothing, when there is room for it. The
    // goals stand on the board's left there, so a step that points at goals puts its box on the right.
    const Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance();
    const CandyLevel* level = scene ? scene->board.level.get() : nullptr;
    engine::Vector2 first, last;
    if (!stepData.resetDialogPos && W > H && level && TileLocal(0, first) &&
        TileLocal(level->width * level->height - 1, last))
    {
        const bool right = !StepGoals(stepData, *level).empty();
        const float half = CellSize() * 0.5f;
        // The free width between the board's edge and the screen's, less a margin on both sides of
        // the box. With W 1920, the outer tile centre at 300 and half a cell of 60, room is 960 -
        // 300 - 60 - 48 = 552. The box becomes 552 by 380 and is centred at 660, so its left edge
        // is at 384, a margin of 24 from the board.
        const float room = right ? W * 0.5f - std::max(first.x, last.x) - half - 2 * margin
                                 : std::min(first.x, last.x) - half + W * 0.5f - 2 * margin;
        if (room >= 480)
        {
            size = {std::min(size.x, room), std::max(size.y, 380.0f)};
            at = {(right ? 1 : -1) * (W * 0.5f - margin - size.x * 0.5f), 0};
        }
    }
    else if (!stepData.resetDialogPos && level && TileLocal(0, first) &&
             TileLocal(level->width * level->height - 1, last))
    {
        // Over the tiles the step points at: below the board instead.
        const float half = CellSize() * 0.5f;
        // The swap tiles count as pointed at too; where they are unset they are 0, and the loop
        // skips index 0.
        std::vector<int> tiles = stepData.highlightTiles;
        tiles.push_back(stepData.swapTileIndexA);
        tiles.push_back(stepData.swapTileIndexB);
        bool covers = false;
        engine::Vector2 p;
        // A tile is covered when its centre is nearer to the box's centre than half the box plus
        // half a cell, on both axes. For a box of 900 by 260 and a cell of 120 that is within 510
        // across and 190 up or down.
        for (const int t : tiles)
            if (t > 0 && TileLocal(t, p) && std::abs(p.x - at.x) < size.x * 0.5f + half &&
                std::abs(p.y - at.y) < size.y * 0.5f + half)
                covers = true;
        if (covers) at.y = std::min(first.y, last.y) - half - margin - size.y * 0.5f;
    }
    // Never off the screen.
    size.x = std::min(size.x, W - 2 * margin);
    // The size is limited before the position is clamped: for a box larger than the screen the
    // lower bound would exceed the upper one, and std::clamp is undefined for that.
    size.y = std::min(size.y, H - 2 * margin);
    at.x = std::clamp(at.x, -W * 0.5f + margin + size.x * 0.5f, W * 0.5f - margin - size.x * 0.5f);
    at.y = std::clamp(at.y, -H * 0.5f + margin + size.y * 0.5f, H * 0.5f - margin - size.y * 0.5f);
    dialogTrans->SetSizeDelta(size);
    dialogTrans->SetAnchoredPosition(at);
    if (guideText)
    {
        auto& text = engine::ui::RectOf(&guideText->GetGameObject());
        // Keeps the text inside the resized card with the proportions it was built with: 900 by
        // 260 gives 700 by 220. The floors of 200 and 120 keep it readable in a very small box.
        text.SetSizeDelta({std::max(200.0f, size.x - 200), std::max(120.0f, size.y - 40)});
    }
}

// Shows the gesture for a step's swap: equal indices mean a tap on that tile, two different ones a
// drag from the first to the second. If a tile cannot be located the finger is hidden rather than
// left where the last step put it.
void CandyGuideTips::PlaceFinger()
{
    GuideFinger* finger = fingerAnimator.Get();
    if (!finger || m_booster != ItemGuideKind::NotGuide) return;
    const int a = stepData.swapTileIndexA, b = stepData.swapTileIndexB;
    engine::Vector2 at;
    std::string trigger;
    if (a == b)
    {
        // Index 0 stands for no tile here, so a step with both indices 0 has no finger.
        if (a == 0 || !TileLocal(a, at))
        {
            finger->GetGameObject().SetActive(false);
            return;
        }
        trigger = "Click";
    }
    else
    {
        engine::Vector2 pa, pb;
        if (!TileLocal(a, pa) || !TileLocal(b, pb))
        {
            finger->GetGameObject().SetActive(false);
            return;
        }
        // Neighbours in a row differ by 1; any other difference is treated as a vertical swap.
        // From 10 to 9 the finger stands on 9 and the hand comes in from its right, where 10 is.
        if (std::abs(a - b) == 1)
        {
            at = pb;
            trigger = b < a ? "HorizontalLeft" : "HorizontalRight";
        }
        else
        {
            // A vertical drag is anchored on the lower tile, which has the larger index. On a
            // board 7 wide, 17 to 10 starts on 17 and moves up, while 10 to 17 also stands on 17
            // but starts one cell above it.
            at = a > b ? pa : pb;
            trigger = b < a ? "VerticalUp" : "Vertical";
        }
    }
    finger->GetGameObject().SetActive(true);
    engine::ui::RectOf(&finger->GetGameObject()).SetAnchoredPosition(at);
    finger->SetTrigger(trigger, CellSize());
}

} // namespace Pombrel::Game::Common
