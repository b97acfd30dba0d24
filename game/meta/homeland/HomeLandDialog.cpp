// The home land's form: opening, the upgrade cells, the diamond bubbles, leaving, and the tutorial's groups.
#include "game/meta/homeland/HomeLandDialog.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/setting/SettingManager.h"
#include "game/core/Constant.h"
#include "game/core/GuideTargets.h"
#include "game/core/ProxyManager.h"
#include "game/core/TimeTool.h"
#include "game/core/UIFormType.h"
#include "game/datatables/DRHomelandItem.h"
#include "game/economy/UserModel.h"
#include "game/economy/UserProxy.h"
#include "game/meta/homeland/HomeLandManager.h"
#include "game/meta/homeland/HomeLandSlot.h"
#include "game/meta/homeland/UIConversationStoryChoice.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/forms/UIMapSelect.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMainForm.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/ClientOrder.h"
#include "game/world/media/WorldSound.h"
#include "game/world/media/WorldTexts.h"

namespace Quindle
{

namespace
{
// Shows the home land's three kinds, sells their upgrades for stars, and leads the player on when
// the form is left. OnOpen fills the cells, bubbles and pictures; an upgrade pays, raises the
// level and then refreshes the bar and the picture. The data given to OnOpen is kept in m_data
// until the Play button decides between simply closing and going on to the map. What OnOpen
// starts, namely the stay timer, the hand's movement and the guide targets, OnClose ends.
constexpr HomeLandItemType Kinds[] = {HomeLandItemType::House, HomeLandItemType::Human,
                                      HomeLandItemType::Car};
constexpr TextId FullText{58404}, HourText{58405}, LevelText{58406};
constexpr TextId LastLevelToast{58407}, NoStarsToast{58408};

constexpr int D1 = static_cast<int>(NewUserGuideStatus::Dimen1),
              D2 = static_cast<int>(NewUserGuideStatus::Dimen2);

std::size_t Index(HomeLandItemType type)
{
    // The value indexes cells, rewards, pictures and particles directly, so a new kind needs a
    // place in each of them.
    return static_cast<std::size_t>(type);
}
const HomeLandItemModel* ItemOf(HomeLandItemType type)
{
    const HomeLandProxy* proxy = HomeLandManager::Proxy();
    // Null without a proxy, so every caller tests the result.
    return proxy ? proxy->GetHomeLandItem(type) : nullptr;
}
int Cost(const HomeLandItemModel& item)
{
    const DRHomelandItem* row = item.Row();
    // -1 stands for no price: ClickUpgradeCell answers it with the last-level message.
    return row ? row->UpgradeCostStar() : -1;
}
std::string Number(double v)
{
    char text[32];
    // Drops needless zeros: 2.0 becomes '2' and 1.5 stays '1.5', where std::to_string would give
    // six decimals.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
// The kinds' own colours (light, dark) of a cell the player can pay; a cell short of stars is grey.
engine::Color KindColor(HomeLandItemType type, bool dark)
{
    switch (type)
    {
    case HomeLandItemType::House:
        return dark ? engine::Color::FromBytes(214, 110, 40) : engine::Color::FromBytes(255, 196, 110);
    case HomeLandItemType::Human:
        return dark ? engine::Color::FromBytes(196, 70, 120) : engine::Color::FromBytes(255, 170, 200);
    case HomeLandItemType::Car:
        return dark ? engine::Color::FromBytes(40, 120, 200) : engine::Color::FromBytes(140, 205, 255);
    }
    return engine::Color::white();
}
struct Levels
{
    // A kind whose item cannot be found is reported as level 1.
    int house = 1, man = 1, car = 1;
};
Levels CurrentLevels()
{
    Levels l;
    if (const HomeLandItemModel* i = ItemOf(HomeLandItemType::House)) l.house = i->Level;
    if (const HomeLandItemModel* i = ItemOf(HomeLandItemType::Human)) l.man = i->Level;
    if (const HomeLandItemModel* i = ItemOf(HomeLandItemType::Car)) l.car = i->Level;
    return l;
}
} // namespace

void HomeLandCell::RefreshUI(HomeLandItemType type)
{
    const HomeLandItemModel* item = ItemOf(type);
    // Without an item the cell keeps what it showed before.
    if (!item) return;
    const DRHomelandItem* row = item->Row();
    const int cost = row ? row->UpgradeCostStar() : -1;
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const int stars = user ? user->Star() : 0;
    if (engine::ui::Text* t = StartCountLab.Get())
        t->SetText(cost == -1 ? WorldTexts::Get(FullText) : std::to_string(cost));
    // A price of -1 means nothing more to buy: the text above takes the number's place and the
    // star beside it goes.
    if (engine::GameObject* star = StarIcon.Get()) star->SetActive(cost != -1);
    if (engine::ui::Text* t = LvLab.Get())
        t->SetText(WorldTexts::Format(LevelText, std::to_string(item->Level)));
    if (engine::ui::Text* t = SpeedLab.Get())
        t->SetText(WorldTexts::Format(HourText, Number(row ? row->SpawnDiamondSpeed() : 0)));
    if (engine::ui::Image* icon = Icon.Get(); icon && row)
        if (engine::SpritePtr s = UIAtlasSprites::Get(row->BottomSprite())) icon->sprite = s;
    // With 5 stars a price of 8 is out of reach and the cell goes grey. A price of -1 passes for
    // any star count from zero up, so a finished cell keeps its kind's colours.
    m_affordable = stars >= cost;
    const engine::Color grey = engine::Color::FromBytes(200, 196, 190),
                        greyDark = engine::Color::FromBytes(140, 134, 128);
    if (RoundedBox* b = BackImg.Get())
    {
        b->color = m_affordable ? KindColor(type, false) : grey;
        b->bottomColor = m_affordable ? KindColor(type, true) : greyDark;
    }
    if (RoundedBox* b = DiamondBg.Get())
        b->color = m_affordable ? engine::Color::FromBytes(255, 255, 255, 120)
                                : engine::Color::FromBytes(90, 90, 90, 90);
    if (RoundedBox* b = StarBg.Get())
        b->color = m_affordable ? engine::Color::FromBytes(92, 54, 33, 200)
                                : engine::Color::FromBytes(90, 90, 90, 200);
}

void HomeLandRewardCell::Awake()
{
    // Kept in a member because OnDestroy has to hand back the same delegate. Bound in Awake and
    // not per showing, so a hidden bubble still hears of new diamonds and can bring itself back.
    m_listener = EventManager::EventDelegate::Bind<&HomeLandRewardCell::OnEventHandle>(this);
    if (EventManager::HasInstance())
        EventManager::Instance().AddEventListener(Constant::Event::EventHomelandDiamondAdd, m_listener);
}

void HomeLandRewardCell::OnDestroy()
{
    if (EventManager::HasInstance())
        EventManager::Instance().RemoveEventListener(Constant::Event::EventHomelandDiamondAdd, m_listener);
}

void HomeLandRewardCell::OnEventHandle(const EventArgList&)
{
    RefreshUI(CellType);
}

void HomeLandRewardCell::RefreshUI(HomeLandItemType type)
{
    // Remembered before the early return, because OnEventHandle refreshes with this value.
    CellType = type;
    const HomeLandItemModel* item = ItemOf(type);
    if (!item) return;
    char text[48];
    std::snprintf(text, sizeof text, "+%.2f", item->DiamondCurrent);
    if (engine::ui::Text* t = DiamondCount.Get()) t->SetText(text);
    // A maximum of 0 would mean a division by zero, so it shows an empty bar.
    if (engine::ui::Image* p = Progress.Get())
        p->fillAmount =
            item->DiamondMax > 0 ? static_cast<float>(item->DiamondCurrent / item->DiamondMax) : 0;
    // The bubble appears from one whole diamond: 0.99 hides it, 1.0 shows it.
    GetGameObject().SetActive(item->DiamondCurrent >= 1);
}

void HomeLandDialog::After(float seconds, std::function<void()> action)
{
    engine::TimerService::Options options;
    options.owner = this;
    engine::Engine::Current()->Timers().Register(seconds, std::move(action), options);
}

bool HomeLandDialog::Experiment()
{
    return ABTestManager::IsV320Homeland();
}

void HomeLandDialog::OnInit(const framework::UserData& userData)
{
    UGuiForm::OnInit(userData);
    // Bound for the life of the form, not for each opening; OnDestroy removes it.
    m_guideListener = EventManager::EventDelegate::Bind<&HomeLandDialog::OnNewUSerGuideStatusChanged>(this);
    if (EventManager::HasInstance())
        EventManager::Instance().AddEventListener(Constant::Event::NewUserGuideStatusChanged,
                                                  m_guideListener);
}

void HomeLandDialog::OnDestroy()
{
    if (EventManager::HasInstance())
        EventManager::Instance().RemoveEventListener(Constant::Event::NewUserGuideStatusChanged,
                                                     m_guideListener);
    UGuiForm::OnDestroy();
}

void HomeLandDialog::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    if (HomeLandManager* manager = HomeLandManager::Instance()) manager->StartActivity();
    // Cleared first, since user data of neither type below would otherwise leave the previous
    // opening's action in place.
    m_data = {};
    m_lastUpgrade.clear();
    // The world's start hands over its next step alone: the home land then popped up by itself.
    if (const auto* d = framework::UserDataAs<Data>(userData))
        m_data = *d;
    else if (const auto* next = framework::UserDataAs<std::function<void()>>(userData))
        m_data = {*next, HomeLandDialogEntranceType::AutoPop};
    RefreshBar();
    RefreshRewardCell();
    RefreshBg();
    CheckAndShowGuide();
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const Levels l = CurrentLevels();
    const HomeLandManager* manager = HomeLandManager::Instance();
    AnalyticsEvents::RecordMyHomeMainShow(user ? user->Level() : 0, user ? user->Star() : 0,
                                          user ? user->Diamond() : 0, l.house, l.man, l.car,
                                          manager && manager->HasDiamondReward() ? 1 : 0);
    SetStayTimer(true);
    for (const auto& p : particles)
        if (engine::GameObject* go = p.Get()) go->SetActive(false);
    // The targets hold plain pointers into this form, which is why OnClose takes them out again.
    if (PlayBtn)
        GuideTargets::Put(PlayTarget, {GuideTargets::Kind::Button, {}, false, &PlayBtn->GetTransform()});
    // The house is taken to be at place 0, which agrees with Index only while it is the first
    // value of its enum.
    if (rewards[0])
        GuideTargets::Put(HouseRewardTarget,
                          {GuideTargets::Kind::Button, {}, false, &rewards[0]->GetTransform()});
    if (cells[0])
        GuideTargets::Put(HouseCellTarget,
                          {GuideTargets::Kind::Button, {}, false, &cells[0]->GetTransform()});
    engine::ui::RectTransform* hand = PlayerHand.Get();
    if (!hand) return;
    // ClickPlayBackBtn sets this the first time Play is pressed, and the hand stays away from then
    // on.
    if (ProxyManager::Settings().GetBool(Constant::Setting::Homeland_IsPlayerHand))
    {
        hand->GetGameObject().SetActive(false);
        return;
    }
    hand->GetGameObject().SetActive(true);
    hand->SetAnchoredPosition({40, -40});
    engine::Tweens::Kill(*hand);
    // Half a second from (40, -40) to (24, -24) and half a second back, with no end, so OnClose
    // has to kill it.
    m_hand = engine::DOAnchorPos(*hand, {24, -24}, 0.5f)
                 .SetEase(engine::Ease::InSine)
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetTarget(*hand);
}

void HomeLandDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    SetStayTimer(false);
    if (engine::ui::RectTransform* hand = PlayerHand.Get()) engine::Tweens::Kill(*hand);
    GuideTargets::Remove(PlayTarget);
    GuideTargets::Remove(HouseRewardTarget);
    GuideTargets::Remove(HouseCellTarget);
    UGuiForm::OnClose(isShutdown, userData);
}

void HomeLandDialog::SetStayTimer(bool open)
{
    // Outside the experiment neither the opening time nor the order's flag is touched.
    if (!Experiment()) return;
    World* gm = WorldOf(*this);
    ClientOrder* order = gm ? gm->Registry().Single<ClientOrder>() : nullptr;
    if (open)
    {
        m_openedAt = TimeTool::GetTimeStamp(true);
        if (order) order->IsPlayerInHomeland = true;
        return;
    }
    const std::int64_t stayed = TimeTool::GetTimeStamp(true) - m_openedAt;
    // Should the time stamp have gone back during the visit, the negative stay is passed on as 0:
    // opened at 1000, a close at 1030 gives 30 and a close at 990 gives 0.
    if (CPAdManager::HasInstance())
        CPAdManager::Instance()->SetStayHomeLandDuaringTime(static_cast<int>(stayed > 0 ? stayed : 0));
    if (order) order->IsPlayerInHomeland = false;
}

void HomeLandDialog::OnNewUSerGuideStatusChanged(const EventArgList&)
{
    CheckAndShowGuide();
}

void HomeLandDialog::CheckAndShowGuide()
{
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    const auto set = [](engine::GameObject* go, bool on)
    {
        if (go) go->SetActive(on);
    };
    // Without the tutorial in the game the whole home land shows from the first visit.
    if (!tutorial.ShowStep || !user)
    {
        set(HumanContain.Get(), true);
        set(CarContain.Get(), true);
        set(BottomBarContain.Get(), true);
        set(PlayBtn ? &PlayBtn->GetGameObject() : nullptr, true);
        return;
    }
    const auto atLeast = [user](int step) { return user->CheckNewUserGuideStatusAtLeast(step, D1, D2); };
    // The human, the car and the Play button wait for step 6; the bottom bar already comes with
    // step 4, the step that a click on an upgrade closes.
    const bool all = atLeast(HomelandGuide6);
    set(HumanContain.Get(), all);
    set(CarContain.Get(), all);
    set(PlayBtn ? &PlayBtn->GetGameObject() : nullptr, all);
    set(BottomBarContain.Get(), atLeast(HomelandGuide4));
    // Shows the first step whose status check holds and stops there, so one call brings up one
    // step at most.
    for (int step = HomelandGuide1; step <= HomelandGuide5; ++step)
    {
        if (!user->CheckNewUserGuideStatus(step, D1, D2)) continue;
        if (step == HomelandGuide4)
        {
            // Step 4 comes half a second later, and the hook is tested again because it may have
            // been unset meanwhile.
            After(0.5f,
                  []
                  {
                      if (tutorial.ShowStep) tutorial.ShowStep(HomelandGuide4);
                  });
        }
        else
            tutorial.ShowStep(step);
        break;
    }
}

void HomeLandDialog::CloseGuide(int step)
{
    if (tutorial.CloseStep) tutorial.CloseStep(step);
}

void HomeLandDialog::RefreshBar()
{
    for (HomeLandItemType type : {HomeLandItemType::House, HomeLandItemType::Car, HomeLandItemType::Human})
        if (HomeLandCell* cell = cells[Index(type)].Get()) cell->RefreshUI(type);
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    if (engine::ui::Text* t = Progress.Get()) t->SetText(std::to_string(user ? user->Star() : 0));
}

void HomeLandDialog::RefreshRewardCell()
{
    for (HomeLandItemType type : {HomeLandItemType::House, HomeLandItemType::Car, HomeLandItemType::Human})
        if (HomeLandRewardCell* cell = rewards[Index(type)].Get()) cell->RefreshUI(type);
}

void HomeLandDialog::RefreshBg()
{
    for (HomeLandItemType type : Kinds)
    {
        const HomeLandItemModel* item = ItemOf(type);
        const DRHomelandItem* row = item ? item->Row() : nullptr;
        engine::ui::Image* picture = pictures[Index(type)].Get();
        if (!row || !picture) continue;
        // A missing sprite leaves the old picture rather than an empty one.
        if (engine::SpritePtr s = UIAtlasSprites::Get(row->SpriteName())) picture->sprite = s;
    }
}

void HomeLandDialog::ClickUpgradeCell(HomeLandItemType type)
{
    const HomeLandItemModel* item = ItemOf(type);
    UserProxy* user = ProxyManager::Get<UserProxy>();
    HomeLandProxy* proxy = HomeLandManager::Proxy();
    if (!item || !user || !proxy) return;
    // Read before the upgrade, since the item may have another row and price afterwards; the same
    // amount is then added to the total spent.
    const int cost = Cost(*item), stars = user->Star();
    // A finished item has the price -1, which no star count from zero up falls short of, so it
    // passes on to the next test instead of being told that stars are missing.
    if (stars < cost)
    {
        m_lastUpgrade = "no stars";
        // Above level 6 the player is told of the last level, not of missing stars.
        WorldTexts::Toast(item->Level > 6 ? LastLevelToast : NoStarsToast);
    }
    else if (item->Level >= HomeLandItemModel::MaxLevel || cost < 0)
    {
        m_lastUpgrade = "full";
        WorldTexts::Toast(LastLevelToast);
    }
    else if (Experiment() && type != HomeLandItemType::House && !user->IsShowHomeland() && tutorial.ShowStep)
    {
        // The human and the car wait for the tutorial's last step.
        m_lastUpgrade = "locked";
        // Returns without CloseGuide, so the tutorial's step 4 stays open, unlike after a refusal
        // for stars or level.
        return;
    }
    else
    {
        user->AddStar(-cost);
        HomeLandManager::Instance()->UpgradeLevel(type);
        proxy->AddTotalSpendStarCount(cost);
        m_lastUpgrade = "upgraded";
        // All cells are redrawn, because the spent stars can turn any of them grey.
        RefreshBar();
        const HomeLandItemModel* human = proxy->GetHomeLandItem(HomeLandItemType::Human);
        // The human's level goes in whichever kind was upgraded, with 1 standing in for a missing
        // item.
        UIConversationStoryChoice::TryOpenUIConversationStory({}, human ? human->Level : 1,
                                                              UIConversationStoryType::Default);
        // Runs after the payment, so the star count recorded is the one left over.
        AnalyticsEvents::RecordMyHomeUpgrade(user->Level(), user->Star(), user->Diamond(),
                                             static_cast<int>(type), item->Level);
        ShowUpgradedPicture(type);
    }
    CloseGuide(HomelandGuide4);
}

void HomeLandDialog::ShowUpgradedPicture(HomeLandItemType type)
{
    WorldSound::Play(UpgradeSoundId);
    engine::ui::Image* picture = pictures[Index(type)].Get();
    // The human changes at once; only the house and the car shrink and grow.
    if (!picture || type == HomeLandItemType::Human)
    {
        RefreshBg();
        PlayParticle(type);
        return;
    }
    engine::Transform& t = picture->GetTransform();
    engine::Tweens::Kill(t);
    // The sequence lasts 0.9 seconds and may outlive the form, so its callbacks test this
    // reference.
    const engine::Ref<HomeLandDialog> self(this);
    engine::Sequence seq = engine::Tweens::Sequence();
    seq.Append(engine::DOScale(t, 0.0f, 0.3f).SetEase(engine::Ease::Linear));
    // The picture is exchanged while its scale is 0, at 0.3 seconds, so the change of sprite is
    // not seen.
    seq.AppendCallback(
        [self]
        {
            if (self) self->RefreshBg();
        });
    seq.Append(engine::DOScale(t, 1.1f, 0.3f).SetEase(engine::Ease::Linear));
    // The effect starts at 0.6 seconds, with the picture at its largest, before it settles back to
    // 1.
    seq.AppendCallback(
        [self, type]
        {
            if (self) self->PlayParticle(type);
        });
    seq.Append(engine::DOScale(t, 1.0f, 0.3f).SetEase(engine::Ease::Linear));
    seq.SetTarget(t);
}

void HomeLandDialog::PlayParticle(HomeLandItemType type)
{
    engine::GameObject* effect = particles[Index(type)].Get();
    if (!effect) return;
    effect->SetActive(true);
    const engine::Ref<engine::GameObject> ref(effect);
    engine::Transform& t = effect->GetTransform();
    t.SetLocalScale({0.6f, 0.6f, 1});
    engine::Tweens::Kill(t);
    engine::DOScale(t, 1.2f, 0.6f).SetEase(engine::Ease::OutBack).SetTarget(t);
    // The growth takes 0.6 seconds; the effect stays on for the rest of the two seconds and is
    // then hidden.
    After(2.0f,
          [ref]
          {
              if (engine::GameObject* go = ref.Get()) go->SetActive(false);
          });
}

void HomeLandDialog::ClickClaimReward(HomeLandItemType type)
{
    HomeLandRewardCell* cell = rewards[Index(type)].Get();
    // A missing cell gives a null transform and the claim goes ahead all the same. The bubble is
    // not redrawn here; it redraws when it hears EventHomelandDiamondAdd.
    if (HomeLandManager* manager = HomeLandManager::Instance())
        manager->ClaimDiamond(type, cell ? &cell->GetTransform() : nullptr);
    CloseGuide(HomelandGuide2);
}

void HomeLandDialog::ClickPlayBackBtn()
{
    UserProxy* user = ProxyManager::Get<UserProxy>();
    if (Experiment() && user && !user->IsShowHomeland())
    {
        // The first way out within the experiment marks the home land as shown, which also lifts
        // the lock on the human and the car in ClickUpgradeCell, and then shows its slot on the
        // main form.
        user->setIsShowHomeland(true);
        World* gm = WorldOf(*this);
        if (WorldMainForm* form = gm ? gm->mainform : nullptr) form->ShowSlot(HomeLandSlot::SlotName, true);
    }
    framework::SettingManager& settings = ProxyManager::Settings();
    if (!settings.GetBool(Constant::Setting::Homeland_IsPlayerHand))
    {
        settings.SetBool(Constant::Setting::Homeland_IsPlayerHand, true);
        if (engine::ui::RectTransform* hand = PlayerHand.Get()) hand->GetGameObject().SetActive(false);
    }
    CloseGuide(HomelandGuide6);
    // Copied before Close, so the steps after it do not depend on what closing does to m_data.
    const Data data = m_data;
    Close();
    // A home land the player opened by a click only closes. Otherwise the map selection follows
    // and takes CloseAction over as its StartAction, so an opening by the world's start carries on
    // with the step it was given.
    if (data.EntranceType != HomeLandDialogEntranceType::UserClick)
    {
        Pombrel::Game::Common::UIMapSelect::Data map;
        map.StartAction = data.CloseAction;
        UIComponentExtend::OpenIfBuilt(UIFormType::UIMapSelect, framework::UserData(std::move(map)));
    }
    const Levels l = CurrentLevels();
    const HomeLandManager* manager = HomeLandManager::Instance();
    AnalyticsEvents::RecordMyHomeLeave(user ? user->Level() : 0, user ? user->Star() : 0,
                                       user ? user->Diamond() : 0, l.house, l.man, l.car,
                                       manager && manager->HasDiamondReward() ? 1 : 0);
}

} // namespace Quindle
