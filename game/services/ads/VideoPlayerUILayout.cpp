// The video advert's layout: the clip over a black screen that takes every tap, the countdown in the clip's
// top right corner, and the end group (its picture, the close button and the install button).
#include "game/services/ads/VideoPlayerUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/forms/ServiceLayout.h"
#include "game/ui/BannerClearance.h"
#include "game/ui/widgets/FitInParent.h"

namespace Quindle
{

using namespace ServiceLayout;

namespace
{
constexpr Vector2 ClipSize{1080, 1920};
// The clip's candies settle in a row from a seventh of its height down; its corner above them is free.
constexpr float CornerInset = 40;
} // namespace

void VideoPlayerUI::BuildLayout(GameObject& root)
{
    root.SetName("VideoPlayerUI");
    auto& form = root.AddComponent<VideoPlayerUI>();
    // The backdrop takes the taps anywhere on the form, and hands them to the form's own handler.
    // It reaches over the banner's strip too: in a landscape window the banner is narrower than the screen.
    GameObject& back = B::Child(root, "Back");
    B::Fill(back);
    back.AddComponent<CoverBannerStrip>();
    auto& black = back.AddComponent<engine::ui::Image>();
    black.color = Color::FromBytes(0, 0, 0);
    black.raycastTarget = true;
    root.AddComponent<engine::ui::Image>().color = Color(0, 0, 0, 0);

    // The promotional videos are portrait 9:16: the clip fills the width of the reference screen, and is
    // drawn smaller where the screen is too short for all of it. The countdown and the end group stand on
    // the clip, so that they keep to its empty sky above the candies wherever the clip lands.
    GameObject& clip = B::Child(root, "Clip");
    B::Place(clip, B::Centre, {0, 0}, ClipSize);
    clip.AddComponent<FitInParent>().designSize = ClipSize;
    GameObject& video = B::Child(clip, "Video");
    B::Fill(video);
    auto& videoImage = video.AddComponent<engine::ui::RawImage>();
    videoImage.raycastTarget = false;
    form.videoImage = &videoImage;

    GameObject& end = B::Child(clip, "EndPic");
    B::Fill(end);
    auto& endImage = end.AddComponent<engine::ui::RawImage>();
    endImage.raycastTarget = false;
    form.endPic = &endImage;
    end.SetActive(false);

    RoundedBox& count = B::Box(clip, "CountDown", {1, 1}, {-CornerInset, -CornerInset}, {150, 110},
                               Color::FromBytes(30, 30, 40, 200), Color::FromBytes(10, 10, 20, 200), 55);
    count.raycastTarget = false;
    form.countDownGo = &count.GetGameObject();
    form.txtCountDown =
        &B::Title(count.GetGameObject(), "Text", LabelText::Mark("20"), 60, B::Centre, {0, 0}, {150, 110});

    GameObject& finish = B::Child(clip, "Finish");
    B::Fill(finish);
    engine::ui::Button& close = B::CloseButton(finish, "CloseButton");
    // Inside the clip's corner, where the countdown stood: a full-screen form has no panel edge to sit on.
    B::Place(close.GetGameObject(), {1, 1}, {-CornerInset, -CornerInset},
             engine::ui::RectOf(close.GetGameObject()).GetSizeDelta());
    Bind(close, form, &VideoPlayerUI::OnClickClose);
    form.closeButton = &close;
    engine::ui::Button& install = TextButton(root, finish, "InstallNow", ServiceTextIds::InstallNow,
                                             B::Bottom, {0, 220}, {560, 170}, FormStyle::Green);
    // Its tap is the form's tap: the promoted link opens.
    install.onClick.AddListener(
        [self = Ref<VideoPlayerUI>(&form)]
        {
            engine::ui::PointerEventData data;
            if (VideoPlayerUI* f = self.Get()) f->OnPointerClick(data);
        });
    form.InstallNow = &install.GetGameObject().GetTransform();
    form.finshGo = &finish;
    finish.SetActive(false);
}

} // namespace Quindle
