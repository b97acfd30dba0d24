// The boosts' notice: its showing, its two buttons and its form.
#include "game/world/boosts/forms/PlatformBoxNotice.h"

#include "game/services/analytics/AnalyticsEvents.h"
#include "game/world/widgets/BoostLayout.h"

namespace Quindle
{

using namespace BoostLayout;

// Runs a boost notice from showing to press, and builds the form its kinds share. Opening, Collect
// and the close are each recorded under m_reward, a bare pointer that must outlive the dialog.
// Both buttons just record and close; no boost is granted here.
void PlatformBoxNotice::OnOpen(const framework::UserData& userData)
{
    BaseDialog::OnOpen(userData);
    const auto* data = framework::UserDataAs<Data>(userData);
    // Opening without data counts as no video ticket, which also clears the flag of an earlier
    // opening.
    m_isVideoTicket = data && data->isVideoTicket;
    AnalyticsEvents::RecordPlatformBoxPopShow(m_reward);
}

void PlatformBoxNotice::OnCollect()
{
    AnalyticsEvents::RecordPlatformBoxPopClick(m_reward);
    Close();
}

void PlatformBoxNotice::OnClickClose()
{
    AnalyticsEvents::RecordPlatformBoxPopClick(m_reward);
    Close();
}

void PlatformBoxNotice::BuildNotice(GameObject& root, PlatformBoxNotice& dialog, const char* name,
                                    TextId title, const char* prize, Color colour)
{
    root.SetName(name);
    GameObject& panel = B::DialogBase(root, dialog, {860, 900}, title);
    Bind(B::CloseButton(panel, "CloseButton"), dialog, &PlatformBoxNotice::OnClickClose);
    Prize(panel, prize, {0, 110}, 300, colour);
    // Made without text and kept in `text`, as this class writes no duration itself.
    dialog.text =
        &B::Title(panel, "Text", LabelText::None(), 56, B::Centre, {0, -130}, {700, 90}, FormStyle::Outline);
    Bind(B::Button(panel, "Collect", TextId{56012}, B::Bottom, {0, 100}, {420, 130}, FormStyle::Green),
         dialog, &PlatformBoxNotice::OnCollect);
}

} // namespace Quindle
