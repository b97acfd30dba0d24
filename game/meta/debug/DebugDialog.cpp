// The developer panel: its commands, switches and direct buttons.
#include "game/meta/debug/DebugDialog.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "game/core/ProxyManager.h"
#include "game/core/UIFormType.h"
#include "game/datatables/DRItem.h"
#include "game/economy/ItemProxy.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/meta/debug/DebugHandler.h"
#include "game/meta/debug/DebugTexts.h"
#include "game/meta/minigames/LuckySpinAgainDialog.h"
#include "game/meta/minigames/SelectProductSpinDialog.h"
#include "game/meta/signin/SignInV2Manger.h"
#include "game/meta/signin/SignInV2Proxy.h"
#include "game/services/ABTestManager.h"
#include "game/services/ads/CPAdManager.h"
#include "game/services/ads/VideoAdverts.h"
#include "game/ui/MessageManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"
#include "game/world/lines/SlapHelper.h"
#include "game/world/lines/Worker.h"

namespace Quindle
{

// Runs the developer panel: status buttons that mirror a getter, commands sent on to the debug
// handler, and direct buttons that change game state or open other forms. OnOpen closes the panel
// at once unless debugging is enabled, and otherwise resets the fields and refreshes the status
// buttons. One parameter field feeds most of the number-taking actions, through FieldInt or as raw
// text, and results come back through Answer. A status button gets its data and click handler in
// Init, which adds a listener and so is meant to run once per button.
void DebugStatusButton::Init(DebugStatusData data, std::function<void(DebugStatusData&)> click)
{
    statusData = std::move(data);
    m_click = std::move(click);
    const engine::Ref<DebugStatusButton> self(this);
    if (engine::ui::Button* b = btn.Get())
        b->onClick.AddListener(
            [self]
            {
                if (DebugStatusButton* s = self.Get(); s && s->m_click) s->m_click(s->statusData);
            });
    // Comes last because Refresh calls the getter stored above to pick the text and the colour.
    Refresh();
}

void DebugStatusButton::Refresh()
{
    // A status without a getter shows as off.
    const bool on = statusData.Get && statusData.Get();
    if (engine::ui::Text* t = groupText.Get())
        t->SetText(GameText::Get(on ? statusData.OnStatusDescription : statusData.OffStatusDescription));
    SetSelected(on);
}

// Changes the flag and the colour only, not the state behind the getter; the next Refresh sets
// both from the getter again.
void DebugStatusButton::SetSelected(bool selected)
{
    isSelected = selected;
    if (engine::ui::Graphic* g = btnImage.Get())
        g->SetColor(selected ? engine::Color::FromBytes(255, 220, 60) : engine::Color::white());
}

void DebugDialog::OnOpen(const framework::UserData& userData)
{
    UGuiForm::OnOpen(userData);
    if (!DebugHandler::Instance().EnableDebug())
    {
        // Not a developer's run: nothing of the panel shows.
        Close(true);
        return;
    }
    if (engine::ui::InputField* f = paramsField.Get()) f->SetTextWithoutNotify("0");
    OnClickABTestShowButton(false);
    if (engine::ui::Text* t = DebugInterAdCountTxt.Get())
        t->SetText(
            GameText::Format(DebugTexts::InterstitialCount, ABTestManager::InterstitialAdSuccessTime()));
    if (engine::ui::Text* t = DebugSlapFaceCountTxt.Get())
        t->SetText(GameText::Format(DebugTexts::SlapCount, SlapHelper::SlapFaceCountNum()));
    if (engine::ui::Text* t = answerText.Get()) t->SetText("");
    RefreshStatusButtons();
}

int DebugDialog::FieldInt() const
{
    const engine::ui::InputField* f = paramsField.Get();
    const std::string text = f ? f->GetText() : std::string();
    int value = 0;
    // The whole text must be one number that fits an int, otherwise the result is 0: "12" gives 12
    // and "-3" gives -3, but an empty field, "12a", "+5" and a number too large give 0. Callers
    // therefore cannot tell a typed 0 from unusable text.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

void DebugDialog::Answer(const std::string& text)
{
    m_lastAnswer = text;
    if (engine::ui::Text* t = answerText.Get()) t->SetText(text);
    // An empty text clears the answer line without a toast.
    if (!text.empty() && MessageManager::HasInstance()) MessageManager::Instance().Toast(text);
}

void DebugDialog::OnSendCmd(const std::string& cmd)
{
    const engine::ui::InputField* f = paramsField.Get();
    Answer(DebugHandler::Instance().OnSendCmd(cmd, f ? f->GetText() : std::string()));
}

void DebugDialog::OnClickParamBtn(int count)
{
    engine::ui::InputField* f = paramsField.Get();
    if (!f) return;
    const std::string text = f->GetText();
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Unlike FieldInt, unusable text is left as it stands rather than counted as 0: with a count
    // of 10, "5" becomes "15" while "abc" stays "abc".
    if (ec != std::errc() || end != text.data() + text.size()) return;
    f->SetTextWithoutNotify(std::to_string(value + count));
}

void DebugDialog::Sleep()
{
    // The world is found through this dialog, so the lookup comes before Close.
    World* gm = WorldOf(*this);
    Close(true);
    if (!gm) return;
    // Any change of state is let through for the loop only, however it ends.
    struct Allow
    {
        Allow() { Worker::CanChangeTest = true; }
        // The destructor takes the permission back even if a state change throws. It sets false
        // outright and does not restore an earlier value.
        ~Allow() { Worker::CanChangeTest = false; }
    } allow;
    // The cast gives null for a building that is not a worker and for a reference whose building
    // is gone, so both are passed over.
    for (const engine::Ref<Building>& b : gm->buildings())
        if (auto* worker = dynamic_cast<Worker*>(b.Get())) worker->ChangeWorkingState(WorkerState::Sleeping);
}

void DebugDialog::OnClickABTestShowButton(bool show)
{
    if (engine::Transform* panel = abTestPanel.Get()) panel->GetGameObject().SetActive(show);
}

void DebugDialog::AddStar()
{
    if (UserProxy* user = ProxyManager::Get<UserProxy>()) user->AddStar(FieldInt());
}

void DebugDialog::OnClickSetSignDay()
{
    SignInV2Proxy* proxy = SignInV2Proxy::Get();
    if (!proxy)
    {
        Answer(GameText::Get(DebugTexts::NoSignIn));
        return;
    }
    std::vector<SignInV2Data>& days = proxy->Model().ListData;
    const int day = FieldInt();
    // Day 0, or one past the program, has no record to make today's.
    if (day < 1 || day > static_cast<int>(days.size()))
    {
        Answer(GameText::Get(DebugTexts::SignDayRefused));
        return;
    }
    // Rewrites the records as if the player had signed in up to the day before. With 3 in the
    // field, records 1 and 2 become signed, record 3 and later ones lose both marks, and the day
    // count below becomes 2. Earlier records keep their HasDouble as it was.
    for (SignInV2Data& d : days)
    {
        if (d.Id < day)
            d.HasSign = true;
        else
        {
            d.HasSign = false;
            d.HasDouble = false;
        }
    }
    proxy->SetSignInDayCount(day - 1);
    proxy->SetLastSignInTs(0);
    // Refreshes only after the records, the count and the time are all written, so the manager
    // does not work from a half-changed state.
    if (SignInV2Manger* manager = SignInV2Manger::Instance()) manager->RefreshData();
    // Clears a refusal left from an earlier try.
    Answer({});
}

void DebugDialog::RefreshStatusButtons()
{
    for (const engine::Ref<DebugStatusButton>& b : debugStatusButtons)
        if (DebugStatusButton* button = b.Get()) button->Refresh();
}

void DebugDialog::ShowAwardBox()
{
    UIComponentExtend::OpenIfBuilt(UIFormType::UIAwardBox, std::function<void()>([] {}));
}

void DebugDialog::ShowGeneralReward()
{
    // An empty field, a zero or a negative number still gives a reward of 1.
    MessageManager::GeneralRewardDialog(ItemProxy::CashId, std::max(FieldInt(), 1), true, {}, {}, true);
}

void DebugDialog::ShowVideoAdvert()
{
    if (!VideoAdverts::Open(1)) Answer(GameText::Format(DebugTexts::NotInTheGame, 10201));
}

void DebugDialog::ShowPriceSpin()
{
    const auto* items = ProxyManager::Table<DRItem>();
    // Takes the first row, in table order, whose id lies above the cash id and whose price is
    // positive. With no table or no such row the product stays 0, and the spin is opened with
    // that.
    int product = 0;
    if (items)
        for (const DRItem* row : items->GetAllDataRows())
            if (row->Id() > ItemProxy::CashId && row->Price() > 0)
            {
                product = row->Id();
                break;
            }
    OpenPriceSpin(product);
}

void DebugDialog::OpenPriceSpin(int product)
{
    SelectProductSpinDialog::Data data;
    data.PorductId = product;
    // The two dialogs form a loop: finishing the spin closes it and opens the second dialog with
    // the multiplier, whose retry calls OpenPriceSpin again for the same product. The callbacks
    // run after this method has returned, so they hold the product by value, and they do not use
    // the panel, which may be closed by then.
    data.FinishAction = [product](int multi)
    {
        UIComponentExtend::CloseIfOpen(ToInt(UIFormType::SelectProductSpinDialog));
        LuckySpinAgainDialog::Data again;
        again.ProductId = product;
        again.MultiValue = multi;
        again.RetryBlock = [product] { OpenPriceSpin(product); };
        UIComponentExtend::OpenIfBuilt(UIFormType::LuckySpinAgainDialog, again);
    };
    UIComponentExtend::OpenIfBuilt(UIFormType::SelectProductSpinDialog, data);
}

void DebugDialog::ShowScratchCard()
{
    UIComponentExtend::OpenIfBuilt(UIFormType::ScratchCardUI);
}

void DebugDialog::OnClickClose()
{
    Close(true);
}

} // namespace Quindle
