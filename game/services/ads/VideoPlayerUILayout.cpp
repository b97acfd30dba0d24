// The video advert's layout: the video over a black screen that takes every tap, the countdown at the top
// right, and the end group (its picture, the close button and the install button).
#include "game/services/ads/VideoPlayerUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/services/ServiceTextIds.h"
#include "game/services/forms/ServiceLayout.h"

namespace Quindle
{

using namespace ServiceLayout;

void VideoPlayerUI::BuildLayout(GameObject& root)
{
    root.SetName("VideoPlayerUI");
    auto& form = root.AddComponent<VideoPlayerUI>();
    // The backdrop takes the taps anywhere on the form, and hands them to the form's own handler.
    GameObject& back = B::Child(root, "Back");
    B::Fill(back);
    auto& black = back.AddComponent<engine::ui::Image>();
    black.color = Color::FromBytes(0, 0, 0);
    black.raycastTarget = true;
    root.AddComponent<engine::ui::Image>().color = Color(0, 0, 0, 0);

    // The promotional videos are portrait 9:16: the picture fills the width of the reference screen.
    GameObject& video = B::Child(root, "Video");
    B::Place(video, B::Centre, {0, 0}, {1080, 1920});
    auto& videoImage = video.AddComponent<engine::ui::RawImage>();
    videoImage.raycastTarget = false;
    form.videoImage = &videoImage;

    GameObject& end = B::Child(root, "EndPic");
    B::Place(end, B::Centre, {0, 0}, {1080, 1920});
    auto& endImage = end.AddComponent<engine::ui::RawImage>();
    endImage.raycastTarget = false;
    form.endPic = &endImage;
    end.SetActive(false);

    RoundedBox& count = B::Box(root, "CountDown", {1, 1}, {-110, -110}, {150, 110},
                               Color::FromBytes(30, 30, 40, 200), Color::FromBytes(10, 10, 20, 200), 55);
    count.raycastTarget = false;
    form.countDownGo = &count.GetGameObject();
    form.txtCountDown =
        &B::Title(count.GetGameObject(), "Text", LabelText::Mark("20"), 60, B::Centre, {0, 0}, {150, 110});

    GameObject& finish = B::Child(root, "Finish");
    B::Fill(finish);
    engine::ui::Button& close = B::CloseButton(finish, "CloseButton");
    // Inside the screen's corner: a full-screen form has no panel edge to sit on.
    B::Place(close.GetGameObject(), {1, 1}, {-100, -100},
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
