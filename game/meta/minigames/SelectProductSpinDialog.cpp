// The price wheel: the cells, the spin's phases and the result.
#include "game/meta/minigames/SelectProductSpinDialog.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ProxyManager.h"
#include "game/core/StringTool.h"
#include "game/datatables/DRItem.h"
#include "game/datatables/DRRewardRnd.h"
#include "game/economy/UserProxy.h"
#include "game/localization/GameText.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/ui/UIAtlasSprites.h"
#include "game/ui/widgets/FormArt.h"
#include "game/world/boosts/forms/ProductSystemRewardDialog.h"
#include "game/world/kernel/World.h"
#include "game/world/kernel/WorldMember.h"

namespace Quindle
{

namespace
{
// The slices' colours round the wheel, from the cell of x1 on.
const engine::Color SliceColors[] = {
    engine::Color::FromBytes(255, 120, 110), engine::Color::FromBytes(255, 190, 80),
    engine::Color::FromBytes(130, 210, 110), engine::Color::FromBytes(90, 190, 240),
    engine::Color::FromBytes(170, 130, 240), engine::Color::FromBytes(255, 140, 200)};
} // namespace

// Places one cell by its index alone. Index 2 with multiplier 3 and a price of 10 reads "$30" and
// is turned by -120 degrees, clockwise from the top; OnClickSpin relies on this 60 degree spacing
// to find the turn that brings a cell back up. The colour index wraps, so more cells than colours
// would repeat them.
void ChristSpinCell::Refresh(int index, int multiValue, int defaultPrice)
{
    Index = index;
    if (RoundedBox* slice = m_Slice.Get())
    {
        const engine::Color c = SliceColors[static_cast<std::size_t>(index) % std::size(SliceColors)];
        slice->color = c;
        slice->bottomColor = c;
    }
    if (engine::ui::Text* t = m_Num.Get())
        t->SetText(StringTool::Prefixed("$", std::to_string(multiValue * defaultPrice)));
    GetTransform().SetLocalEulerAngles({0, 0, static_cast<float>(index) * -60.0f});
    GetGameObject().SetName(StringTool::Prefixed("Cell_", std::to_string(index)));
}

// Gives 0 until RefreshUI has set a row.
int SpinCellTest::Id() const
{
    return spinCellData ? spinCellData->ItemId() : 0;
}

// Keeps a pointer to the row, not a copy, so the row must outlive the cell or be replaced by
// another call before Id is asked.
void SpinCellTest::RefreshUI(const DRRewardRnd& data)
{
    spinCellData = &data;
    // A picture the atlas lacks leaves the cell's own.
    if (engine::ui::Image* icon = m_icon.Get())
        if (engine::SpritePtr sprite = UIAtlasSprites::Get(data.ImageName())) icon->sprite = sprite;
    if (engine::ui::Text* name = m_prizeName.Get())
        name->SetText(data.ItemId() == MysteryPrizeItem
                          ? GameText::Get(TextId{5006})
                          : StringTool::Prefixed("x", std::to_string(data.Num())));
}

void SelectProductSpinDialog::OnInit(const framework::UserData& userData)
{
    BaseDialog::OnInit(userData);
    if (ChristSpinCell* tmpl = m_ChristSpinCell.Get())
        if (engine::ui::RectTransform* wheel = m_Parent.Get()) m_ChristSlotList.Init(*tmpl, *wheel, true);
}

void SelectProductSpinDialog::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    // Emptied first, so that opening without a Data does not reuse the product, callback or
    // automatic spin of the previous opening.
    UserData = {};
    if (const auto* data = framework::UserDataAs<Data>(userData)) UserData = *data;
    if (engine::ui::RectTransform* wheel = m_Parent.Get()) wheel->SetLocalEulerAngles({0, 0, 0});
    m_status = SpinStatus::Idle;
    m_during = 0;
    // -1 means no cell is chosen; StartSpin and SpinOver both check for it before they use the
    // index.
    responIndex = -1;
    RefreshWheel();
    World* gm = WorldOf(*this);
    const UserProxy* user = ProxyManager::Get<UserProxy>();
    AnalyticsEvents::RecordProductPriceSelectShow(UserData.PorductId, gm ? gm->SelectProductMachineId() : 1,
                                                  user ? user->Level() : 1);
    if (engine::ui::Button* b = SpinBtn.Get())
    {
        // The last spin left the button hidden, so each opening sets it anew. With AutoSpin it
        // stays hidden and OnCompleteScale starts the spin.
        b->GetGameObject().SetActive(!UserData.AutoSpin);
        if (!UserData.AutoSpin) ShowBtnAnimation();
    }
}

void SelectProductSpinDialog::OnClose(bool isShutdown, const framework::UserData& userData)
{
    AdBtnSeque.Kill();
    BaseDialog::OnClose(isShutdown, userData);
}

void SelectProductSpinDialog::OnCompleteScale()
{
    BaseDialog::OnCompleteScale();
    if (UserData.AutoSpin) OnClickSpin();
}

void SelectProductSpinDialog::RefreshWheel()
{
    const auto* items = ProxyManager::Table<DRItem>();
    const DRItem* row = items ? items->GetDataRow(UserData.PorductId) : nullptr;
    // Without the item table or the product's row the wheel still shows prices, counted from
    // DefaultPrice: $10 to $60.
    const int price = row ? row->Price() : DefaultPrice;
    m_ChristSlotList.SetCount(static_cast<int>(MultiArr.size()));
    for (int i = 0; i < m_ChristSlotList.Count(); ++i)
        if (ChristSpinCell* cell = m_ChristSlotList.GetItem(i))
        {
            // All cells share the wheel's centre and differ only in their rotation, which Refresh
            // sets.
            cell->GetTransform().SetLocalPosition({0, 0, 0});
            cell->Refresh(i, MultiArr[i], price);
        }
}

void SelectProductSpinDialog::ShowBtnAnimation()
{
    ProductSystemRewardDialog::ShowBtnAnimation(SpinBtn.Get(), AdBtnSeque);
}

// Clockwise turns make z negative and fmod keeps the sign, so a full turn is added: -450 becomes
// -90 and then 270.
float SelectProductSpinDialog::WheelAngle() const
{
    const engine::ui::RectTransform* wheel = m_Parent.Get();
    if (!wheel) return 0;
    float z = std::fmod(wheel->GetLocalEulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    return z;
}

// Compares without wrapping at 360: for a reward angle of 0, 4 counts and 358 does not. That is
// enough because the wheel creeps downwards in angle and so passes from 5 to 0. One step of the
// creep must stay smaller than this window; at 90 degrees per second and a step of 0.02 s it is
// 1.8 degrees.
bool SelectProductSpinDialog::Reached(float angle, float rewardAngle)
{
    return std::fabs(angle - rewardAngle) < StopWithin;
}

// Only Idle and Fail let a spin start. The result is drawn before the wheel moves, and the
// animation merely runs to it.
void SelectProductSpinDialog::OnClickSpin()
{
    if (m_status == SpinStatus::QuickSpin || m_status == SpinStatus::SlowDown ||
        m_status == SpinStatus::WaitResponse || m_status == SpinStatus::Success)
        return;
    responIndex = engine::Random::Range(0, Cells);
    // 60 degrees per cell: index 4 gives 240, the wheel's turn that cancels the cell's own -240
    // and stands it upright under the pointer.
    m_rewardAngle = static_cast<float>(responIndex * 120 / 2);
    m_status = SpinStatus::Idle;
    DoSpin();
}

void SelectProductSpinDialog::DoSpin()
{
    AdBtnSeque.Kill();
    if (engine::ui::Button* b = SpinBtn.Get()) b->GetGameObject().SetActive(false);
    // Phase and clock are set before the routine starts, since its first pass reads them.
    m_status = SpinStatus::QuickSpin;
    m_during = 0;
    StartRoutine(StartSpin());
}

// Each pass is one fixed step: the phase sets the speed, the wheel turns by speed times step, and
// m_during counts the time in the phase. The Ref to itself is tested again after each wait,
// because the dialog may be destroyed while the routine sleeps.
engine::Routine SelectProductSpinDialog::StartSpin()
{
    const engine::Ref<SelectProductSpinDialog> self(this);
    while (self)
    {
        const float step = engine::Time::FixedDeltaTime();
        switch (m_status)
        {
        case SpinStatus::QuickSpin:
            m_rotateSpeed = m_SpinFixedSpeed.y;
            if (m_during >= QuickSeconds)
            {
                m_status = SpinStatus::SlowDown;
                m_during = 0;
            }
            break;
        case SpinStatus::SlowDown:
            m_rotateSpeed =
                m_SpinFixedSpeed.y + (m_SpinFixedSpeed.x - m_SpinFixedSpeed.y) * (m_during * 0.5f);
            if (m_during >= SlowSeconds)
            {
                m_status = SpinStatus::WaitResponse;
                m_during = 0;
            }
            break;
        // No time limit here: the creep goes on until the chosen cell arrives, at 90 degrees per
        // second at most about one turn, or 4 seconds.
        case SpinStatus::WaitResponse:
            m_rotateSpeed = m_SpinFixedSpeed.x;
            if (responIndex >= 0 && Reached(WheelAngle(), m_rewardAngle))
            {
                // Waiting inside this branch skips the rotation below, so the wheel stands still
                // from here on. The status stays Success through both pauses, which keeps the spin
                // and close clicks refused until the caller has had the result for half a second.
                m_status = SpinStatus::Success;
                co_await engine::WaitForSeconds(SuccessSeconds);
                if (!self) co_return;
                SpinOver();
                co_await engine::WaitForSeconds(SuccessSeconds);
                if (!self) co_return;
                m_status = SpinStatus::Idle;
                co_return;
            }
            break;
        default:
            break;
        }
        if (engine::ui::RectTransform* wheel = m_Parent.Get())
        {
            engine::Vector3 e = wheel->GetLocalEulerAngles();
            e.z += m_rotateSpeed * step;
            wheel->SetLocalEulerAngles(e);
        }
        m_during += step;
        co_await engine::WaitForFixedUpdate();
    }
}

void SelectProductSpinDialog::SpinOver()
{
    // Hands over the multiplier, not the price: index 4 gives 5. A caller that set no callback is
    // skipped.
    if (UserData.FinishAction && responIndex >= 0) UserData.FinishAction(MultiArr[responIndex]);
}

void SelectProductSpinDialog::OnClickClose()
{
    // Refused while a spin runs, so the player cannot close the dialog between the draw and the
    // callback.
    if (m_status == SpinStatus::Idle || m_status == SpinStatus::Fail) Close();
}

} // namespace Quindle
