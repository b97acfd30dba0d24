// Shorthands and the shared look of the form templates, laid out on the 1080 x 1920 reference canvas.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/TextId.h"
#include "game/ui/widgets/FormArt.h"

namespace engine::ui
{
class Image;
} // namespace engine::ui

namespace Quindle
{

class CustomProgress;

// The colours of the game's screens.
namespace FormStyle
{
inline const engine::Color Ink = engine::Color::FromBytes(92, 54, 33);
inline const engine::Color PanelTop = engine::Color::FromBytes(255, 250, 238);
inline const engine::Color PanelBottom = engine::Color::FromBytes(255, 236, 204);
inline const engine::Color PanelEdge = engine::Color::FromBytes(222, 160, 92);
inline const engine::Color HeaderTop = engine::Color::FromBytes(255, 184, 77);
inline const engine::Color HeaderBottom = engine::Color::FromBytes(255, 128, 36);
inline const engine::Color Outline = engine::Color::FromBytes(120, 50, 10, 220);
inline const engine::Color Link = engine::Color::FromBytes(30, 120, 230);
// The foot of the titles' gradient (white at the top of each letter).
inline const engine::Color TitleFoot = engine::Color::FromBytes(255, 226, 140);

struct ButtonColors
{
    engine::Color top;
    engine::Color bottom;
    engine::Color edge;
    engine::Color outline;
    const char* sprite; // the UI atlas sprite of the button
};
inline const ButtonColors Green{engine::Color::FromBytes(124, 226, 92), engine::Color::FromBytes(46, 170, 64),
                                engine::Color::FromBytes(28, 120, 44),
                                engine::Color::FromBytes(24, 96, 36, 230), "button_primary"};
inline const ButtonColors Red{engine::Color::FromBytes(255, 126, 110), engine::Color::FromBytes(226, 64, 60),
                              engine::Color::FromBytes(160, 36, 36),
                              engine::Color::FromBytes(130, 28, 28, 230), "button_danger"};
inline const ButtonColors Blue{engine::Color::FromBytes(110, 196, 255),
                               engine::Color::FromBytes(40, 128, 232), engine::Color::FromBytes(24, 84, 170),
                               engine::Color::FromBytes(20, 70, 140, 230), "button_secondary"};
} // namespace FormStyle

// What a label of a layout reads: a text of the tables by id (the label shows it in the current language when
// the form is created), nothing yet (the form's code fills it in), or a mark that reads the same in every
// language ("-1", "!"). There is no way to hand a label a sentence: words come from the text tables.
class LabelText
{
public:
    LabelText(TextId id) : m_id(id) {} // a text id reads as a label's text where one is asked for
    static LabelText None() { return LabelText(); }
    static LabelText Mark(std::string glyphs)
    {
        LabelText t;
        t.m_mark = std::move(glyphs);
        return t;
    }
    const std::optional<TextId>& Id() const { return m_id; }
    const std::string& MarkGlyphs() const { return m_mark; }

private:
    LabelText() = default;
    std::optional<TextId> m_id;
    std::string m_mark;
};

class FormBuilder
{
public:
    // Anchors used by most layouts.
    static constexpr engine::Vector2 Centre{0.5f, 0.5f};
    static constexpr engine::Vector2 Top{0.5f, 1};
    static constexpr engine::Vector2 Bottom{0.5f, 0};

    // A child with a rect transform.
    static engine::GameObject& Child(engine::GameObject& parent, const std::string& name);
    // Anchored and pivoted at `anchor` of the parent (0..1 each way), at `position` from there, of `size`.
    static engine::ui::RectTransform& Place(engine::GameObject& go, engine::Vector2 anchor,
                                            engine::Vector2 position, engine::Vector2 size);
    // Covers the parent, less the margins (left, bottom, right, top).
    static engine::ui::RectTransform& Fill(engine::GameObject& go, engine::Vector4 margins = {});

    static RoundedBox& Box(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, engine::Color top,
                           engine::Color bottom, float radius);
    // The UI atlas sprite `sprite` (nine-sliced when it has borders) when the atlas is loaded, else a flat
    // box drawn by `flat`.
    static engine::ui::Graphic& Art(engine::GameObject& parent, const std::string& name, const char* sprite,
                                    engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                    const std::function<void(RoundedBox&)>& flat);
    // A picture that keeps its aspect and lets taps through: the UI atlas sprite `sprite`, or none yet when
    // `sprite` is null (the form's code sets it).
    static engine::ui::Image& Picture(engine::GameObject& parent, const std::string& name, const char* sprite,
                                      engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
    // A bar's "Fill": the UI atlas sprite `sprite` filled from the left, empty at first, centred at
    // `position`.
    static engine::ui::Image& BarFill(engine::GameObject& parent, const char* sprite,
                                      engine::Vector2 position, engine::Vector2 size);
    // A progress bar: its dark rounded "Frame" and the bar's fill inside it, both centred at `position` of
    // `parent`; returns the fill.
    static engine::ui::Image& ProgressBar(engine::GameObject& parent, engine::Vector2 position,
                                          engine::Vector2 size, engine::Vector2 fillSize,
                                          const char* fillSprite);
    // A long bar through the progress bar widget: the dark rounded "Frame" centred at `position` of `parent`
    // and in it a sliced "Fill" of height `fillSize.y` that widens from the frame's left up to `fillSize.x`;
    // returns the widget (on the frame), empty at first.
    static CustomProgress& LongBar(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size,
                                   engine::Vector2 fillSize, const char* fillSprite);
    // An upgrade row's bar: a "Bar" at `position` from the row's left middle, a gold progress bar of `size`
    // in it and, at its right end, the hidden "Sparkle" star shown as the bar fills (handed to `sparkle`);
    // returns the bar's widget.
    static CustomProgress& UpgradeBar(engine::GameObject& row, engine::Vector2 position, engine::Vector2 size,
                                      engine::GameObject** sparkle);
    // An upgrade row's level: an orange ribbon at `position` from the row's left middle with the outlined
    // "Level" text the form fills in; returns the text.
    static engine::ui::Text& LevelRibbon(engine::GameObject& row, engine::Vector2 position);
    static engine::ui::Text& Label(engine::GameObject& parent, const std::string& name, const LabelText& text,
                                   int fontSize, engine::Color color, engine::ui::TextAnchor alignment,
                                   engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                   bool bold = false);
    // The titles' look on a label: white at the top of each letter warming to gold at its foot, under an
    // eight-way rim in `outline`. With `keepTextColor` the gradient is laid over the label's own colour
    // (a label that turns red to warn stays red).
    static void TitleLook(engine::ui::Text& label, engine::Color outline = FormStyle::Outline,
                          bool keepTextColor = false);
    // A white outlined title.
    static engine::ui::Text& Title(engine::GameObject& parent, const std::string& name, const LabelText& text,
                                   int fontSize, engine::Vector2 anchor, engine::Vector2 position,
                                   engine::Vector2 size, engine::Color outline = FormStyle::Outline);
    // A raised, rounded button with an outlined label; `label` receives the label's text if wanted.
    static engine::ui::Button& Button(engine::GameObject& parent, const std::string& name,
                                      const LabelText& text, engine::Vector2 anchor, engine::Vector2 position,
                                      engine::Vector2 size, const FormStyle::ButtonColors& colors,
                                      engine::ui::Text** label = nullptr);
    // Makes a button answer: it shrinks a little while pressed and greys, caption and all, while it cannot be
    // pressed. Every button the builder makes has it; layouts call it for buttons of their own.
    static void AnswerPress(engine::ui::Selectable& button);
    // Keeps a caption on one line in every language: a longer text shrinks, down to half its size, rather
    // than run over its box. Button captions and dialog titles have it.
    static void FitOneLine(engine::ui::Text& caption);
    // A round red button with a cross, for the top-right corner of a panel.
    static engine::ui::Button& CloseButton(engine::GameObject& panel, const std::string& name);
    // The dark mask that covers the screen behind a dialog.
    static RoundedBox& DimMask(engine::GameObject& root);
    // A dialog panel in the middle of the screen, with an orange header carrying the title.
    static engine::GameObject& DialogPanel(engine::GameObject& root, engine::Vector2 size,
                                           const LabelText& title);
    // The mask and the titled panel of a dialog, handed to the dialog's `maskBg` and `panel`; returns the
    // panel.
    template <typename Dialog>
    static engine::GameObject& DialogBase(engine::GameObject& root, Dialog& dialog, engine::Vector2 size,
                                          const LabelText& title)
    {
        dialog.maskBg = &DimMask(root);
        engine::GameObject& panel = DialogPanel(root, size, title);
        dialog.panel = &panel.GetTransform();
        return panel;
    }

    // A full-screen gradient from `top` to `bottom`, behind everything else of the form.
    static engine::GameObject& Background(engine::GameObject& root, engine::Color top, engine::Color bottom);
    // A soft round light on a background.
    static void Bubble(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position,
                       float size, float alpha);
    // A glossy sweet: a round body with a darker rim and a highlight.
    static void Sweet(engine::GameObject& parent, engine::Vector2 position, float size, engine::Color body,
                      engine::Color rim);
};

// The names every form layout uses; a layout file says `using namespace FormLayout;`.
namespace FormLayout
{
using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::ui::TextAnchor;
using B = FormBuilder;

// Runs `method` of the form while it lives.
template <typename Form> void Bind(engine::ui::Button& button, Form& form, void (Form::*method)())
{
    const Ref<Form> self(&form);
    button.onClick.AddListener(
        [self, method]
        {
            if (Form* f = self.Get()) (f->*method)();
        });
}
} // namespace FormLayout

} // namespace Quindle
