// The gift balloon: its flight across the level screen and the booster it pays for an advert.
#include "game/match3/hud/GiftArea.h"

#include <random>

#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/core/GuideTargets.h"
#include "game/core/TextId.h"
#include "game/localization/GameText.h"
#include "game/match3/model/BoosterInventory.h"
#include "game/match3/scene/BoardAnchors.h"
#include "game/match3/scene/CandySpriteLibrary.h"
#include "game/services/ads/CPAdManager.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/widgets/TrailEffectUI.h"

namespace Pombrel::Game::Common
{

namespace
{
using engine::Vector2;
using engine::ui::RectOf;

// Both anchors are the same point, a fraction of the parent, so the marker keeps its place on any
// screen size. Anchor {1, 0.3} with offset {-170, 0} lies 170 units in from the right edge, 30% of
// the way up.
engine::GameObject& Marker(engine::GameObject& parent, const char* name, Vector2 anchor, Vector2 at)
{
    engine::GameObject* go = engine::ui::CreateUIObject(name, &parent.GetTransform());
    auto& rect = RectOf(go);
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta({0, 0});
    return *go;
}

// Null when no sprite library is installed, as in a level run without a renderer.
engine::SpritePtr Look(const char* name)
{
    Scenes::CandySpriteLibrary* lib = Scenes::CandySpriteLibrary::Current();
    return lib ? lib->Get(name) : nullptr;
}
} // namespace

GiftArea& GiftArea::Create(engine::GameObject& parent)
{
    engine::GameObject* root = engine::ui::CreateUIObject("GiftArea", &parent.GetTransform());
    // Anchors at opposite corners with no extra size make the area as large as its parent, so the
    // markers' fractions are fractions of the whole parent.
    RectOf(root).SetAnchors({0, 0}, {1, 1});
    RectOf(root).SetSizeDelta({0, 0});
    auto& area = root->AddComponent<GiftArea>();
    // At rest below the right edge; it climbs to the right side, sways across to the left while it drifts
    // up to the top quarter, and leaves over the top left.
    area.startPos = &Marker(*root, "StartPos", {1, 0}, {-160, -260});
    area.middleR = &Marker(*root, "MiddleR", {1, 0.3f}, {-170, 0});
    // Only the horizontal position of this marker is used, as the far end of the sway.
    area.middleL = &Marker(*root, "MiddleL", {0, 0.3f}, {170, 0});
    // Only the height of this marker is used; the sway owns the horizontal movement.
    area.endPos = &Marker(*root, "EndPos", {0.5f, 0.78f}, {0, 0});
    // This point is 200 units left of the parent and 300 above it, so the balloon heads out past
    // the corner.
    area.endPos2 = &Marker(*root, "EndPos2", {0, 1}, {-200, 300});

    engine::GameObject* balloon = engine::ui::CreateUIObject("BoxGift", &root->GetTransform());
    auto& rect = RectOf(balloon);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(BalloonSize);
    auto& picture = balloon->AddComponent<engine::ui::Image>();
    picture.sprite = Quindle::UIAtlasSprites::Get(area.BallonSprites[0]);
    picture.preserveAspect = true;
    auto& button = balloon->AddComponent<engine::ui::Button>();
    button.targetGraphic = &picture;
    const engine::Ref<GiftArea> self(&area);
    // The listener holds a Ref, so a press does nothing if the area has been destroyed.
    button.onClick.AddListener(
        [self]
        {
            if (GiftArea* a = self.Get()) a->OnBoxGift();
        });
    area.boxGift = &rect;

    // The booster in the basket.
    engine::GameObject* icon = engine::ui::CreateUIObject("Booster", &balloon->GetTransform());
    RectOf(icon).SetAnchors({0.5f, 0}, {0.5f, 0});
    RectOf(icon).SetAnchoredPosition({0, 78});
    RectOf(icon).SetSizeDelta({96, 96});
    auto& booster = icon->AddComponent<engine::ui::Image>();
    booster.preserveAspect = true;
    // The icon lets presses through to the balloon's picture, which carries the button; the badge
    // and the word do the same.
    booster.raycastTarget = false;
    area.boosterIcon = &booster;

    // The advert's badge on the balloon, and the word over the basket.
    engine::GameObject* ad = engine::ui::CreateUIObject("AdIcon", &balloon->GetTransform());
    RectOf(ad).SetAnchors({1, 1}, {1, 1});
    RectOf(ad).SetAnchoredPosition({-30, -40});
    RectOf(ad).SetSizeDelta({70, 70});
    auto& adImage = ad->AddComponent<engine::ui::Image>();
    adImage.sprite = Quindle::UIAtlasSprites::Get("video");
    adImage.preserveAspect = true;
    adImage.raycastTarget = false;
    area.m_adIcon = &adImage;
    engine::GameObject* free = engine::ui::CreateUIObject("FreeText", &balloon->GetTransform());
    RectOf(free).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    RectOf(free).SetAnchoredPosition({0, 90});
    RectOf(free).SetSizeDelta({170, 60});
    auto& word = free->AddComponent<engine::ui::Text>();
    word.text = Quindle::GameText::Get(Quindle::TextId{153});
    word.fontSize = 44;
    word.fontStyle = engine::ui::FontStyle::Bold;
    word.color = engine::Color::white();
    word.alignment = engine::ui::TextAnchor::MiddleCenter;
    word.horizontalOverflow = true;
    word.raycastTarget = false;
    area.m_freeText = free;

    // Needs boxGift and startPos, so it comes after both are set.
    area.Rest(true);
    return area;
}

// Every tween of the flight names the balloon's transform as its target, so this one call ends
// them all. That matters for the sway and the tilt, which loop forever and would not stop by
// themselves.
void GiftArea::KillTweens()
{
    if (engine::ui::RectTransform* rect = boxGift.Get())
        engine::Tweens::Kill(static_cast<engine::Transform&>(*rect));
}

// Puts the balloon upright on the start marker and marks it as not flying, which makes OnBoxGift
// ignore presses. It does not stop tweens, so callers kill them first; otherwise a running one
// would carry the balloon off again.
void GiftArea::Rest(bool local)
{
    engine::ui::RectTransform* rect = boxGift.Get();
    engine::GameObject* rest = startPos.Get();
    if (!rect || !rest) return;
    // The balloon and the marker share a parent, so their local positions can be compared
    // directly.
    if (local)
        rect->SetLocalPosition(rest->GetTransform().GetLocalPosition());
    else
        rect->SetPosition(rest->GetTransform().GetPosition());
    rect->SetLocalEulerAngles({0, 0, 0});
    m_flying = false;
}

// Picks the gift, dresses the balloon to match and starts the flight. The handler replaces any
// earlier one and is called only if the gift is paid out, not when the balloon flies away
// untouched.
void GiftArea::PlayAnimation(std::function<void(CandyBoosterType)> handle)
{
    completionHandle = std::move(handle);
    // Seeded once per run and separate from the scene's own generator, so a fixed board seed does
    // not fix the gift.
    static std::mt19937 random{std::random_device{}()};
    // The distribution includes both ends, hence the minus one: five entries would give 0 to 4.
    // The same index picks the booster, the balloon and the icon, so those three lists must keep
    // the same order and length.
    const int i = std::uniform_int_distribution<int>(0, static_cast<int>(GiftBoosters.size()) - 1)(random);
    giftBooster = GiftBoosters[static_cast<std::size_t>(i)];
    if (engine::ui::Image* ad = m_adIcon.Get()) ad->GetGameObject().SetActive(true);
    if (engine::GameObject* free = m_freeText.Get()) free->SetActive(true);
    if (engine::ui::RectTransform* rect = boxGift.Get())
    {
        rect->SetSizeDelta(BalloonSize);
        if (auto* picture = rect->GetGameObject().GetComponent<engine::ui::Image>())
            picture->sprite = Quindle::UIAtlasSprites::Get(BallonSprites[static_cast<std::size_t>(i)]);
    }
    if (engine::ui::Image* icon = boosterIcon.Get())
    {
        icon->sprite = Look(BoosterLooks[static_cast<std::size_t>(i)]);
        // Without a picture the icon is switched off instead of being left as an empty image.
        icon->SetEnabled(icon->sprite != nullptr);
    }
    DoLanding();
}

// The balloon first rises in a straight line to the right-hand marker. From RiseSeconds on,
// separate tweens drive the sway, the tilt and the upward drift, and the end of the drift starts
// the exit.
void GiftArea::DoLanding()
{
    engine::ui::RectTransform* rect = boxGift.Get();
    if (!rect || !startPos || !middleR || !middleL || !endPos || !endPos2) return;
    // Clearing old tweens and returning to the start lets a flight be restarted midway without two
    // sets of tweens pulling at the balloon.
    KillTweens();
    Rest(true);
    // Must follow Rest, which clears the flag.
    m_flying = true;
    engine::Transform& t = *rect;
    engine::DOMove(t, middleR->GetTransform().GetPosition(), RiseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t);
    // Moves x alone while the drift below moves y alone, so the two combine into a rising zigzag.
    // Yoyo with -1 loops swings back and forth until killed.
    engine::DOMoveX(t, middleL->GetTransform().GetPosition().x, SwaySeconds)
        .SetDelay(RiseSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(t);
    // A first half-swing takes the tilt from upright to -10 degrees in 0.5 s. The looping tween
    // below is delayed by the same 0.5 s, so it takes over at -10 and swings to 10 and back, 2 s
    // for a full cycle.
    engine::DOLocalRotate(t, {0, 0, -10}, 0.5f)
        .SetDelay(RiseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t);
    engine::DOLocalRotate(t, {0, 0, 10}, 1.0f)
        .SetDelay(RiseSeconds + 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(t);
    const engine::Ref<GiftArea> self(this);
    engine::DOMoveY(t, endPos->GetTransform().GetPosition().y, DriftSeconds)
        .SetDelay(RiseSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(t)
        .OnComplete(
            [self]
            {
                // The callback runs long after the flight began, so the area, the balloon and the
                // exit marker are looked up again.
                GiftArea* a = self.Get();
                engine::ui::RectTransform* r = a ? a->boxGift.Get() : nullptr;
                if (!r || !a->endPos2) return;
                engine::Transform& bt = *r;
                engine::DOMove(bt, a->endPos2->GetTransform().GetPosition(), ExitSeconds)
                    .SetDelay(WaitSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(bt)
                    .OnComplete(
                        [self]
                        {
                            if (GiftArea* g = self.Get())
                            {
                                // The endless sway and tilt are still alive here and must be
                                // killed before the balloon is put back, or they would move it off
                                // the start marker.
                                g->KillTweens();
                                g->Rest(false);
                            }
                        });
            });
}

// An unset testMode counts as false. When it is set and returns true, the flight is left running.
void GiftArea::StopAnimation()
{
    if (testMode && testMode()) return;
    KillTweens();
    Rest(true);
}

void GiftArea::OnBoxGift()
{
    // Rest clears this flag below, so a second press on the same flight does nothing and one
    // flight offers one advert.
    if (!m_flying) return;
    // The booster comes out where the box was tapped.
    engine::Vector3 tapped;
    const bool placed = boxGift.Get() != nullptr;
    if (engine::ui::RectTransform* r = boxGift.Get())
    {
        // Corners 0 and 2 are opposite, so their average is the balloon's centre even while it is
        // tilted: (2, 1) and (4, 5) give (3, 3). This has to be read before Rest moves the
        // balloon.
        const auto c = r->GetWorldCorners();
        tapped = {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f, 0};
    }
    KillTweens();
    Rest(true);
    // The flight has already ended by now, so a press uses up the balloon even when there is no
    // advert manager.
    if (!Quindle::CPAdManager::HasInstance()) return;
    const engine::Ref<GiftArea> self(this);
    // Copied now, because a new PlayAnimation could change giftBooster while the advert is on
    // screen.
    const CandyBoosterType booster = giftBooster;
    Quindle::CPAdManager::Instance()->ShowRewardedAD(
        AdPlacement, nullptr, nullptr, [](const std::string&) {},
        [self, booster, tapped, placed](const std::string&, const ::sdk::ads::Reward&)
        {
            // Credited first; the flight to the booster's button only shows it, then the booster is armed.
            BoosterInventory::AddBooster(booster, 1, Source, true, 0);
            // The handler is looked up only when this runs. If the area has gone by then, nothing
            // is armed, but the booster is already in the inventory.
            const auto arm = [self, booster]
            {
                GiftArea* a = self.Get();
                if (a && a->completionHandle) a->completionHandle(booster);
            };
            const Quindle::GuideTargets::Anchor* button =
                Quindle::GuideTargets::Find(Scenes::BoardAnchors::BoosterButton(booster));
            Quindle::TrailEffectUI* trails = Quindle::TrailEffectUI::Instance();
            engine::Transform* layer = trails->Layer();
            // When there is nowhere to fly from or to, the booster is armed straight away without
            // the flight.
            if (!placed || !button || !button->node || !layer)
            {
                arm();
                return;
            }
            // The balloon is back at its start marker, so a temporary object stands in for the
            // tapped spot until the flight is done.
            engine::GameObject* from = engine::ui::CreateUIObject("TempFromObject", layer);
            from->GetTransform().SetPosition(tapped);
            const engine::Ref<engine::GameObject> fromRef(from);
            FlyBooster(*trails, booster, &from->GetTransform(), button->node.Get(),
                       [fromRef, arm]
                       {
                           if (fromRef) engine::Destroy(fromRef.Get());
                           arm();
                       });
        },
        [](const std::string&, int) {});
}

// Each booster has its own trail, and `done` is passed on to be run when the flight ends.
void GiftArea::FlyBooster(Quindle::TrailEffectUI& trails, CandyBoosterType booster, engine::Transform* from,
                          engine::Transform* to, std::function<void()> done)
{
    switch (booster)
    {
    case CandyBoosterType::Lollipop:
        trails.ShowHorizalBooster(from, to, FlightSeconds, std::move(done));
        return;
    case CandyBoosterType::Bomb:
        trails.ShowRoundBombBooster(from, to, FlightSeconds, std::move(done));
        return;
    case CandyBoosterType::Switch:
        trails.ShowVerticalBooster(from, to, FlightSeconds, std::move(done));
        return;
    case CandyBoosterType::ColorBomb:
        trails.ShowColorBombBooster(from, to, FlightSeconds, std::move(done));
        return;
    case CandyBoosterType::MagicWand:
        trails.ShowMagic(from, to, FlightSeconds, std::move(done));
        return;
    default:
        // A type without a trail finishes at once, so the caller still removes its temporary
        // object and arms the booster.
        if (done) done();
        return;
    }
}

} // namespace Pombrel::Game::Common
