// The floor dialogs' layouts: a star or a broken heart, a line, and the one button.
#include "game/world/forms/SuccessDialog.h"

#include "game/ui/forms/LevelFormLayout.h"

namespace Pombrel::Game::Common
{

using namespace LevelFormLayout;

namespace
{
// Builds both floor dialogs through one template, so they differ only in text ids, sprite name and
// press method. Each BuildLayout names the root, adds its dialog component and hands both to
// Build, which lays out the panel and binds the button.
template <typename Dialog>
void Build(GameObject& root, Dialog& dialog, Quindle::TextId title, const char* sprite, Quindle::TextId text,
           Quindle::TextId button, void (Dialog::*press)())
{
    GameObject& panel = B::DialogBase(root, dialog, {860, 820}, title);
    B::Art(panel, "Picture", sprite, {0.5f, 1}, {0, -260}, {260, 260},
           [](Quindle::RoundedBox& b) { b.color = b.bottomColor = Color::FromBytes(255, 200, 60); })
        .raycastTarget = false;
    B::Label(panel, "Text", text, 46, Quindle::FormStyle::Ink, TextAnchor::MiddleCenter, B::Centre, {0, -90},
             {760, 140});
    // The press method must belong to the same Dialog type as the component, take no arguments and
    // return nothing; the template rejects a mismatch when compiled.
    Bind(B::Button(panel, "Button", button, B::Bottom, {0, 90}, {440, 150}, Quindle::FormStyle::Green),
         dialog, press);
}
} // namespace

void SuccessDialog::BuildLayout(GameObject& root)
{
    root.SetName("SuccessDialog");
    // Added before Build, which needs the component for the panel and the button's binding.
    auto& dialog = root.AddComponent<SuccessDialog>();
    Build(root, dialog, Quindle::TextId{59030}, "star", Quindle::TextId{59031}, Quindle::TextId{59021},
          &SuccessDialog::OnClickNext);
}

void FailDialog::BuildLayout(GameObject& root)
{
    root.SetName("FailDialog");
    auto& dialog = root.AddComponent<FailDialog>();
    Build(root, dialog, Quindle::TextId{59032}, "heart", Quindle::TextId{59033}, Quindle::TextId{59034},
          &FailDialog::OnClickRetry);
}

} // namespace Pombrel::Game::Common
