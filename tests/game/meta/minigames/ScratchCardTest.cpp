// The scratch card's strokes on a small surface: the first point of a stroke stamps one brush, each later one
// the way from the finger's own last stamp (a fast swipe leaves no gap, a slow one is not lost between
// samples), a touch that only begins and ends stamps nothing, two fingers never join, Restore covers again,
// the share counts only the cells the covering hides, the card is done at its set share, and the surface
// uploads only what changed.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/meta/minigames/ScratchCard.h"

using namespace Quindle;

namespace
{

struct Card
{
    engine::Engine engine;
    engine::GameObject* go = engine::ui::CreateUIObject("Card", nullptr);
    ScratchSurface* surface = nullptr;
    ScratchCard* card = nullptr;
    EraseProgress* progress = nullptr;

    // A covering picture (rows top to bottom) and its cut-off, or none: every cell counts.
    explicit Card(ScratchQuality quality = ScratchQuality::High, engine::Vector2 size = {100, 60},
                  engine::render::Image cover = {}, float cutOff = 0)
    {
        engine::ui::RectOf(*go).SetSizeDelta(size);
        surface = &go->AddComponent<ScratchSurface>();
        surface->cover = std::move(cover);
        card = &go->AddComponent<ScratchCard>();
        card->Surface = surface;
        card->RenderTextureQuality = quality;
        card->BrushSize = {10, 10};
        card->CoverCutOff = cutOff;
        surface->card = card;
        progress = &go->AddComponent<EraseProgress>();
        progress->Card = card;
        card->Reset();
        card->Step(1); // the first frame clears the new mask
    }
    std::uint64_t frame = 1;
    void Step() { card->Step(++frame); }
    // The cells of a row between two columns that are scratched.
    int ScratchedInRow(int y, int x0, int x1) const
    {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            n += card->Mask().Scratched(x, y) ? 1 : 0;
        return n;
    }
};

// A 100 x 60 picture: its top `clearRows` rows of alpha `clearAlpha`, the rest opaque.
engine::render::Image Cover(int clearRows, std::uint8_t clearAlpha)
{
    engine::render::Image picture(100, 60, {180, 180, 190, 255});
    for (int y = 0; y < clearRows; ++y)
        for (int x = 0; x < 100; ++x)
            picture.Set(x, y, {180, 180, 190, clearAlpha});
    return picture;
}

} // namespace

TEST(Game_ScratchCard, AStrokeStampsItsFirstPointOnceAndThenItsWholeWay)
{
    Card c;
    const ScratchMask& mask = c.card->Mask();
    ASSERT_EQ(mask.Width(), 100);
    ASSERT_EQ(mask.Height(), 60);

    // Only begun and ended: nothing is stamped.
    c.card->BeginStroke(1);
    c.card->EndStroke(1);
    c.Step();
    EXPECT_EQ(mask.Stamps(), 0);
    EXPECT_EQ(mask.Share(), 0.0f);

    // The first sample: one brush at the point.
    c.card->BeginStroke(1);
    c.card->AddSample(1, {20, 30});
    c.Step();
    EXPECT_EQ(mask.Stamps(), 1);
    EXPECT_TRUE(mask.Scratched(20, 30));
    EXPECT_FALSE(mask.Scratched(40, 30));
    c.card->AddSample(1, {20, 30});
    c.Step();
    EXPECT_EQ(mask.Stamps(), 1) << "a finger resting where it stamped stamps nothing more";

    // A move of 30 pixels: a stamp on each pixel of the way, its end included.
    c.card->AddSample(1, {50, 30});
    c.Step();
    EXPECT_EQ(mask.Stamps(), 1 + 30);
    EXPECT_TRUE(mask.Scratched(54, 30)) << "the brush at the end of the way";
    EXPECT_FALSE(mask.Scratched(56, 30));

    // A fast swipe, 45 pixels down and across in one frame: the whole band is rubbed, with no gap.
    c.card->AddSample(1, {95, 5});
    c.Step();
    for (int x = 50; x <= 95; ++x)
    {
        const int y = static_cast<int>(std::lround(30 - (x - 50) * 25.0 / 45.0));
        EXPECT_TRUE(mask.Scratched(x, y)) << x << "," << y;
    }
    c.card->EndStroke(1);
    const int stamps = mask.Stamps();
    c.Step();
    EXPECT_EQ(mask.Stamps(), stamps) << "an ended stroke stamps nothing more";
}

// A finger on the screen: nothing while the card takes no input; then its press adds no point, and resting
// and dragging rub the card under it, in surface pixels from the card's lower left corner.
TEST(Game_ScratchCard, AFingerOnTheScreenRubsTheCardUnderIt)
{
    Card c; // 100 x 60, centred on the screen's origin
    const auto finger = [&](engine::InputEvent::Kind kind, engine::Vector2 at)
    {
        engine::InputEvent e;
        e.kind = kind;
        e.position = at;
        engine::Input::Inject(e);
        c.engine.Step(1.0 / 60);
    };
    finger(engine::InputEvent::Kind::PointerDown, {-30, 0});
    finger(engine::InputEvent::Kind::PointerMove, {30, 0});
    EXPECT_EQ(c.card->Mask().Stamps(), 0) << "no input before the card takes it";
    finger(engine::InputEvent::Kind::PointerUp, {30, 0});

    c.card->SetOperation(true);
    finger(engine::InputEvent::Kind::PointerDown, {-30, 0});
    EXPECT_EQ(c.card->Mask().Stamps(), 0);
    c.engine.Step(1.0 / 60); // resting where it came down
    EXPECT_TRUE(c.card->Mask().Scratched(20, 30));
    finger(engine::InputEvent::Kind::PointerMove, {30, 0});
    EXPECT_TRUE(c.card->Mask().Scratched(50, 30));
    EXPECT_TRUE(c.card->Mask().Scratched(80, 30));
    EXPECT_TRUE(c.card->IsScratching());
    finger(engine::InputEvent::Kind::PointerUp, {30, 0});
    EXPECT_FALSE(c.card->IsScratching());
}

TEST(Game_ScratchCard, ASlowFingerIsNotLostAndEachFingerGoesOnFromItsOwnLastPoint)
{
    Card c(ScratchQuality::Low, {200, 120}); // a stamp every fourth pixel
    const ScratchMask& mask = c.card->Mask();
    ScratchCard& card = *c.card;
    card.BeginStroke(1);
    card.AddSample(1, {40, 40});
    c.Step();
    const int first = mask.Stamps();
    card.AddSample(1, {42, 40}); // two pixels on: below one step
    c.Step();
    EXPECT_EQ(mask.Stamps(), first);
    // Two pixels a frame for ten frames: the way goes on from the last stamp each time it passes a step.
    for (int i = 2; i <= 11; ++i)
    {
        card.AddSample(1, {40.0f + 2.0f * static_cast<float>(i), 40});
        c.Step();
    }
    EXPECT_EQ(mask.Stamps(), first + 5);
    EXPECT_TRUE(mask.Scratched(62 / 4, 40 / 4)) << "the brush reached the finger's point";

    // A second finger comes down far away while the first goes on: each stamps from its own last point,
    // and nothing is rubbed between the two.
    card.BeginStroke(2);
    card.AddSample(2, {180, 100});
    c.Step();
    card.AddSample(1, {62, 90});
    card.AddSample(2, {180, 60});
    c.Step();
    EXPECT_TRUE(mask.Scratched(180 / 4, 100 / 4));
    EXPECT_TRUE(mask.Scratched(180 / 4, 80 / 4)) << "the second finger's own way";
    EXPECT_TRUE(mask.Scratched(62 / 4, 70 / 4)) << "the first finger's own way";
    EXPECT_EQ(c.ScratchedInRow(90 / 4, 100 / 4, 160 / 4), 0) << "no stroke joins the two fingers";
    EXPECT_EQ(c.ScratchedInRow(100 / 4, 20 / 4, 160 / 4), 0);
}

// The share is that of the cells the covering hides: its see-through rows are neither counted nor changed
// by rubbing them, a half-clear covering counts only where its alpha reaches the cut-off, and a covering
// clear everywhere has nothing to scratch (its share is 1, and the card is done at the first touch).
TEST(Game_ScratchCard, TheShareCountsOnlyTheCellsTheCoveringHides)
{
    struct Case
    {
        std::uint8_t clearAlpha;
        float cutOff;
        int counted;
        float share; // after a stroke across the middle and one across the see-through top
    };
    // A stroke along y = 30 with a 10-pixel brush rubs rows 25 to 34: 1000 cells.
    const Case cases[] = {
        {0, 0.33f, 4000, 1000.0f / 4000},   // the top third clear
        {60, 0.33f, 4000, 1000.0f / 4000},  // faint, below the cut-off
        {120, 0.33f, 6000, 2000.0f / 6000}, // above it: counted, and rubbed at the top too
        {0, 0.0f, 6000, 2000.0f / 6000},    // no cut-off: every cell counts
    };
    for (const Case& k : cases)
    {
        SCOPED_TRACE(testing::Message() << int(k.clearAlpha) << " " << k.cutOff);
        Card c(ScratchQuality::High, {100, 60}, Cover(20, k.clearAlpha), k.cutOff);
        EXPECT_EQ(c.card->Mask().CountedCells(), k.counted);
        for (const float y : {30.0f, 50.0f})
        {
            c.card->BeginStroke(0);
            c.card->AddSample(0, {-10, y});
            c.card->AddSample(0, {110, y});
            c.card->EndStroke(0);
        }
        EXPECT_FLOAT_EQ(c.card->Mask().Share(), k.share);
        c.card->FillInstantly();
        EXPECT_EQ(c.card->Mask().Share(), 1.0f);
    }

    Card clear(ScratchQuality::High, {100, 60}, Cover(60, 0), 0.33f);
    EXPECT_EQ(clear.card->Mask().CountedCells(), 0);
    EXPECT_EQ(clear.card->Mask().Share(), 1.0f);
    std::vector<float> finished;
    clear.progress->OnFinished.push_back([&](float p) { finished.push_back(p); });
    clear.card->BeginStroke(1);
    clear.card->AddSample(1, {50, 30});
    clear.progress->UpdateProgress();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(std::isnan(finished[0]));
}

TEST(Game_ScratchCard, RestoreCoversAgainAndTheCardIsDoneAtItsShareOnce)
{
    Card c;
    std::vector<float> shares, finished;
    c.progress->OnProgress.push_back([&](float p) { shares.push_back(p); });
    c.progress->OnFinished.push_back([&](float p) { finished.push_back(p); });
    c.card->SetOperation(true);
    // Rub the whole card, row by row, with one long stroke.
    c.card->BeginStroke(1);
    for (int y = 0; y <= 60; y += 4)
        for (int x = y % 8 == 0 ? 0 : 100; x >= 0 && x <= 100; x += y % 8 == 0 ? 10 : -10)
        {
            c.card->AddSample(1, {static_cast<float>(x), static_cast<float>(y)});
            c.Step();
            c.progress->UpdateProgress();
        }
    EXPECT_GE(c.progress->GetProgress(), EraseProgress::CompleteShare);
    ASSERT_EQ(finished.size(), 1u) << "done once";
    EXPECT_GE(finished[0], EraseProgress::CompleteShare);
    ASSERT_GE(shares.size(), 2u);
    EXPECT_LT(shares[shares.size() - 2], EraseProgress::CompleteShare) << "not done before the share";
    c.card->EndStroke(1);

    // Restore: the brush covers again; the measurement starts again with the new mode.
    const float rubbed = c.card->Mask().Share();
    c.card->SetMode(ScratchMode::Restore);
    c.card->BeginStroke(1);
    c.card->AddSample(1, {50, 30});
    c.Step();
    c.progress->ResetProgress();
    c.progress->UpdateProgress();
    EXPECT_FALSE(c.card->Mask().Scratched(50, 30));
    EXPECT_LT(c.progress->GetProgress(), rubbed);

    c.card->FillInstantly();
    EXPECT_EQ(c.card->Mask().Share(), 1.0f);
    c.card->ClearInstantly();
    EXPECT_EQ(c.card->Mask().Share(), 0.0f);
}

// What the player sees: the surface shows its covering where the mask is covered and nothing where it is
// scratched, and after its first picture sends the renderer only the part a stroke changed.
TEST(Game_ScratchCard, TheSurfaceShowsTheCoveringWornAwayAndUploadsOnlyWhatChanged)
{
    engine::render::Image cover = Cover(0, 255);
    cover.Set(70, 60 - 1 - 30, {10, 200, 30, 255});   // one green pixel, to see the picture's own pixels
    Card c(ScratchQuality::Medium, {100, 60}, cover); // a mask cell for two picture pixels each way
    engine::render::NullRenderBackend backend;
    c.surface->Draw(backend, {});
    ASSERT_NE(c.surface->MainTexture(), nullptr);
    EXPECT_EQ(c.surface->MainTexture()->Width(), 100);
    EXPECT_EQ(c.surface->LastUpload(), (engine::render::RectInt{0, 0, 100, 60}));
    const engine::render::Image& shown = c.surface->Shown();
    EXPECT_EQ(shown.At(70, 29).g, 200);

    // A short stroke at (20, 30) to (30, 30) surface pixels: mask cells 10 to 15 by 15, a brush of 2.5 cells.
    c.card->BeginStroke(1);
    c.card->AddSample(1, {20, 30});
    c.card->AddSample(1, {30, 30});
    const engine::render::Texture* texture = c.surface->MainTexture();
    c.surface->Draw(backend, {});
    EXPECT_EQ(c.surface->MainTexture(), texture) << "the same texture, updated";
    const engine::render::RectInt up = c.surface->LastUpload();
    EXPECT_LT(up.width * up.height, 100 * 60 / 8);
    EXPECT_LE(up.x, 16);
    EXPECT_GE(up.x + up.width, 34);
    EXPECT_EQ(shown.At(24, 29).a, 0) << "rubbed away";
    EXPECT_EQ(shown.At(50, 29).a, 255);
    EXPECT_EQ(shown.At(70, 29).g, 200);
    // Nothing changed: nothing sent.
    c.surface->Draw(backend, {});
    EXPECT_EQ(c.surface->LastUpload(), up);
    c.card->FillInstantly();
    c.surface->Draw(backend, {});
    EXPECT_EQ(c.surface->LastUpload(), (engine::render::RectInt{0, 0, 100, 60}));
    EXPECT_EQ(shown.At(70, 29).a, 0);
}

// The guide hand fades in at its start, walks the way points and starts again; hidden, it stops. The prize
// cell's highlight comes only on the chosen cell, in real time even while the game stands still.
TEST(Game_ScratchCard, TheGuideHandWalksItsWayInALoopAndTheChosenCellLightsUp)
{
    engine::Engine engine;
    auto point = [](engine::Vector3 at)
    {
        engine::GameObject* go = engine::ui::CreateUIObject("Point", nullptr);
        go->GetTransform().SetPosition(at);
        return &go->GetTransform();
    };
    engine::Transform* start = point({0, 0, 0});
    engine::GameObject* handObject = engine::ui::CreateUIObject("Hand", nullptr);
    auto& image = handObject->AddComponent<engine::ui::Image>();
    auto& hand = handObject->AddComponent<ScratchGuideHand>();
    hand.paths = {point({100, 0, 0}), point({100, 100, 0})};
    hand.Hide(); // hiding a hand that is not shown does nothing
    EXPECT_FALSE(hand.IsShowing());

    hand.Show(*start);
    EXPECT_TRUE(hand.IsShowing());
    EXPECT_TRUE(handObject->ActiveSelf());
    EXPECT_FLOAT_EQ(image.color.a, 0);
    auto run = [&engine](double seconds)
    {
        for (double t = 0; t < seconds - 1e-9; t += 0.05)
            engine.Step(0.05);
    };
    run(0.5);
    EXPECT_NEAR(image.color.a, 1, 1e-3);
    EXPECT_NEAR(hand.GetTransform().GetPosition().x, 0, 1e-3) << "the walk starts once the hand is seen";
    run(1.5);
    EXPECT_NEAR(hand.GetTransform().GetPosition().x, 100, 1e-2) << "half way along the path's length";
    EXPECT_NEAR(hand.GetTransform().GetPosition().y, 0, 1e-2);
    run(1.5);
    EXPECT_NEAR(hand.GetTransform().GetPosition().y, 100, 1e-2);
    run(0.75); // the rest at the end, then a new round from the fade
    EXPECT_LT(image.color.a, 0.9f);
    hand.Hide();
    EXPECT_FALSE(handObject->ActiveSelf());
    EXPECT_FALSE(hand.IsShowing());

    engine::Time::SetTimeScale(0);
    for (const bool chosen : {true, false})
    {
        engine::GameObject* cellObject = engine::ui::CreateUIObject("Cell", nullptr);
        engine::GameObject* ring = engine::ui::CreateUIObject("Selected", &cellObject->GetTransform());
        auto& highlight = ring->AddComponent<engine::ui::Image>();
        highlight.color.a = 0;
        auto& cell = cellObject->AddComponent<ScratchCell>();
        cell.selected = &highlight;
        cell.SetInfo(nullptr, chosen);
        EXPECT_FALSE(ring->ActiveSelf());
        cell.FadeOut();
        run(0.15);
        EXPECT_EQ(ring->ActiveSelf(), chosen);
        EXPECT_NEAR(highlight.color.a, 1, 1e-3) << chosen;
    }
    engine::Time::SetTimeScale(1);
}

// The set-up shows the surface of its kind and hides the others, and the card measures that one; a kind
// without its object leaves the card with nothing to scratch.
TEST(Game_ScratchCard, TheSetUpPicksTheSurfaceOfItsKindAndTheCardMeasuresIt)
{
    engine::Engine engine;
    for (const ScratchRenderType kind : {ScratchRenderType::MeshSurface, ScratchRenderType::PictureSurface,
                                         ScratchRenderType::UiImageSurface})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        engine::GameObject* root = engine::ui::CreateUIObject("Card", nullptr);
        auto& card = root->AddComponent<ScratchCard>();
        card.RenderTextureQuality = ScratchQuality::Medium;
        auto& progress = root->AddComponent<EraseProgress>();
        auto& manager = root->AddComponent<ScratchCardManager>();
        engine::GameObject* surfaces[3] = {};
        const engine::Vector2 sizes[3] = {{40, 20}, {60, 30}, {80, 50}};
        for (int i = 0; i < 3; ++i)
        {
            surfaces[i] = engine::ui::CreateUIObject("Surface", &root->GetTransform());
            engine::ui::RectOf(*surfaces[i]).SetSizeDelta(sizes[i]);
            surfaces[i]->AddComponent<ScratchSurface>();
        }
        manager.MeshCard = surfaces[0];
        manager.SpriteCard = surfaces[1];
        manager.ImageCard = surfaces[2];
        manager.RenderType = kind;
        manager.Card = &card;
        manager.Progress = &progress;
        manager.Mode = ScratchMode::Restore;
        manager.EraseTextureScale = {2, 3};
        manager.SetUp();
        const int chosen = static_cast<int>(kind);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(surfaces[i]->ActiveSelf(), i == chosen) << i;
        EXPECT_EQ(card.Surface.Get(), surfaces[chosen]->GetComponent<ScratchSurface>());
        EXPECT_EQ(card.Mode(), ScratchMode::Restore);
        EXPECT_EQ(card.BrushScale.x, 2);
        EXPECT_EQ(progress.Card.Get(), &card);
        card.Reset();
        EXPECT_EQ(card.Mask().Width(), static_cast<int>(sizes[chosen].x) / 2);
        EXPECT_EQ(card.Mask().Height(), static_cast<int>(sizes[chosen].y) / 2);
    }
    engine::GameObject* root = engine::ui::CreateUIObject("Bare", nullptr);
    auto& card = root->AddComponent<ScratchCard>();
    auto& manager = root->AddComponent<ScratchCardManager>();
    manager.Card = &card;
    manager.RenderType = ScratchRenderType::MeshSurface;
    manager.SetUp();
    EXPECT_EQ(card.Surface.Get(), nullptr);
    card.Reset();
    EXPECT_EQ(card.Mask().Width(), 0);
}
