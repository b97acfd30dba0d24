// The lost level's dialog.
#include "game/match3/levels/forms/LevelFailDialog.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIServices.h"
#include "game/match3/levels/LevelSessionReport.h"
#include "game/match3/levels/ThreeMatchUserProxy.h"
#include "game/match3/model/LivesPort.h"
#include "game/match3/scene/CandyGameScene.h"
#include "game/ui/PanelFit.h"
#include "game/ui/SceneTransition.h"
#include "game/ui/UIComponentExtend.h"

namespace Pombrel::Game::Common
{

// Runs the dialog of a lost level from its opening to the player's answer. Opening copies the
// level data, calls the lives port's fail check and starts an entrance in two phases: the panel
// drops, then a callback brings up the icon, text and buttons. The two press handlers share one
// answered flag, report the level's end and close the form. One goes back to the success scene;
// the other restarts the level, by way of the refill dialog when no life is left. The sprite
// lookup for gift boosters takes no part in that flow.
int FailBoosterAnimationObj::SpriteIndex(CandyBoosterType type)
{
    switch (type)
    {
    case CandyBoosterType::BoardHorizontalBomb:
        return 0;
    case CandyBoosterType::BoardVerticalBomb:
        return 2;
    case CandyBoosterType::BoardColorBomb:
        return 3;
    default:
        return 1;
    }
}

void LevelFailDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const auto* d = framework::UserDataAs<LevelFailDialogData>(userData);
    // User data of another type, or none, gives a default record with level 0, so data holds a
    // value from here on.
    data = d ? std::optional(*d) : std::optional(LevelFailDialogData{});
    numLevel = data->levelNum;
    m_answered = false;
    if (LivesPort* lives = LivesPort::Get()) lives->CheckThreeMatchGameFail();
    ShowAction();
}

void LevelFailDialog::ShowAction()
{
    const auto hide = [](engine::Object* o, engine::GameObject* go)
    {
        if (o) engine::Tweens::Kill(*o);
        if (go) go->SetActive(false);
    };
    // An unbound icon or text gives null for both arguments, and the lambda skips null.
    hide(icon.Get(), icon ? &icon->GetGameObject() : nullptr);
    hide(describe.Get(), describe ? &describe->GetGameObject() : nullptr);
    hide(playBtn.Get(), playBtn.Get());
    if (closeBtn) closeBtn->SetActive(false);
    if (!panel || !panelImage) return;
    engine::Tweens::Kill(*panel);
    engine::Tweens::Kill(*panelImage);
    // The drop replaces the dialogs' usual scale-in, whose tween went with the kill above.
    const float fitted = Quindle::PanelFit::Fit(*panel);
    panel->SetLocalScale({fitted, fitted, fitted});
    // The panel starts 400 units from its resting place at the origin, where the move below brings
    // it in 0.4 seconds.
    panel->SetLocalPosition({0, 400, 0});
    panelImage->color = engine::Color(0, 0, 0, 0);
    // The callback runs after the drop, when the dialog may be gone, so it tests this reference
    // before touching a member.
    const engine::Ref<LevelFailDialog> self(this);
    engine::Sequence s = engine::Tweens::Sequence();
    // Join runs the fade beside the move, so the callback comes 0.4 seconds in and not after 0.8.
    s.Append(engine::DOLocalMove(*panel, {0, 0, 0}, 0.4f).SetEase(engine::Ease::Linear))
        .Join(engine::DOFade(*panelImage, 0.7f, 0.4f))
        .AppendCallback(
            [self]
            {
                if (!self) return;
                if (self->icon)
                {
                    self->icon->GetGameObject().SetActive(true);
                    self->icon->SetLocalScale({0, 0, 1});
                    engine::DOScale(*self->icon, 1.0f, 0.4f)
                        .SetEase(engine::Ease::OutBack)
                        .SetTarget(*self->icon);
                }
                if (self->closeBtn) self->closeBtn->SetActive(true);
                if (self->playBtn)
                {
                    self->playBtn->SetActive(true);
                    engine::Transform& t = self->playBtn->GetTransform();
                    t.SetLocalScale({0, 0, 1});
                    // The delay lets the icon lead: the button settles 0.6 seconds after the
                    // callback, about one second after the entrance began.
                    engine::DOScale(t, 1.0f, 0.4f).SetDelay(0.2f).SetEase(engine::Ease::OutBack).SetTarget(t);
                }
                if (self->describe)
                {
                    self->describe->GetGameObject().SetActive(true);
                    // Clears the alpha alone and keeps the text's own colour, giving the fade
                    // below its starting point.
                    self->describe->color = engine::Color(self->describe->color.r, self->describe->color.g,
                                                          self->describe->color.b, 0);
                    engine::DOFade(*self->describe, 1.0f, 0.7f).SetTarget(*self->describe);
                }
            });
    // Puts the whole sequence under the panel, so the kill at the start of a later entrance also
    // stops a callback still waiting.
    s.SetTarget(*panel);
}

// Static and free of dialog state, so the refill dialog can still call it after this dialog has
// closed.
void LevelFailDialog::RestartLevel()
{
    if (Scenes::CandyGameScene* scene = Scenes::CandyGameScene::Instance(); scene && scene->isActiveScene)
        scene->OnSceneTransition(true);
}

void LevelFailDialog::OnClickCloseBtn()
{
    // The flag is shared with OnClickAgainBtn: the first press on either button wins, and the
    // level's end is not reported twice.
    if (m_answered) return;
    m_answered = true;
    Close(true);
    Quindle::SceneTransition::Instance()->PerformTransition("Scene.SuccessScene", 0.1f);
    LevelSessionReport::ReportLevelEnd(2, 0);
}

void LevelFailDialog::OnClickAgainBtn()
{
    if (m_answered) return;
    m_answered = true;
    LevelSessionReport::ReportLevelEnd(2, 0);
    Close(true);
    // Set ahead of the lives check, so it also holds when the restart comes later from the refill
    // dialog.
    Scenes::CandyGameScene::needShowNewGoalPopup = true;
    const ThreeMatchUserProxy* user =
        Quindle::ProxyManager::Get<Pombrel::Game::Common::ThreeMatchUserProxy>();
    const LivesPort* lives = LivesPort::Get();
    // The refill dialog needs a user proxy, less than one life and no free-play status. With 0
    // lives in that status the level restarts at once, as it does when there is no user proxy.
    if (user && user->LiveCount() < 1 && !(lives && lives->IsInNoConsumeStatus()))
    {
        RefillLiveDialogData refill;
        refill.source_type = 3;
        refill.playAfterWatchAd = true;
        refill.PlayAction = [] { RestartLevel(); };
        refill.CloseAction = []
        { Quindle::SceneTransition::Instance()->PerformTransition("Scene.SuccessScene", 0.1f); };
        if (framework::UIManager* ui = Quindle::UIServices::Get().ui)
            Quindle::UIComponentExtend::OpenUIForm(*ui, Quindle::UIFormType::RefillLiveDialog,
                                                   framework::UserData(std::move(refill)));
        // The restart now belongs to the refill dialog's PlayAction; going on would restart the
        // level behind that dialog.
        return;
    }
    RestartLevel();
}

} // namespace Pombrel::Game::Common
