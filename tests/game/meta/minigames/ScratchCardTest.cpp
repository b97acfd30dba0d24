// The scratch card's strokes on a small surface: the first point of a stroke stamps one brush, samples
// closer than a stamp step stamp nothing, a touch that only begins and ends stamps nothing, each finger
// stamps at its own point, Restore covers again, a frame is stamped once, and the card is done at its set
// share.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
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
    ScratchCard* card = nullptr;
    EraseProgress* progress = nullptr;

    explicit Card(ScratchQuality quality = ScratchQuality::High, engine::Vector2 size = {100, 60})
    {
        engine::ui::RectOf(*go).SetSizeDelta(size);
        auto& surface = go->AddComponent<ScratchSurface>();
        card = &go->AddComponent<ScratchCard>();
        card->Surface = &surface;
        card->RenderTextureQuality = quality;
        card->BrushSize = {10, 10};
        surface.card = card;
        progress = &go->AddComponent<EraseProgress>();
        progress->Card = card;
        card->Reset();
        card->Step(1); // the first frame clears the new mask
    }
    std::uint64_t frame = 1;
    void Step() { card->Step(++frame); }
};

} // namespace

TEST(Game_ScratchCard, AStrokeStampsItsFirstPointOnceAndThenAlongItsWay)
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
    c.Step();
    EXPECT_EQ(mask.Stamps(), 2) << "a finger resting on the card stamps again each frame";
    c.card->Step(c.frame);
    EXPECT_EQ(mask.Stamps(), 2) << "a frame is stamped once";

    // A move of 30 pixels: a stamp on each pixel of the way, not at its end yet.
    c.card->AddSample(1, {50, 30});
    c.Step();
    EXPECT_EQ(mask.Stamps(), 2 + 30);
    EXPECT_TRUE(mask.Scratched(42, 30));
    c.card->EndStroke(1);
    c.Step();
    EXPECT_EQ(mask.Stamps(), 32) << "an ended stroke stamps nothing more";
}

TEST(Game_ScratchCard, SamplesCloserThanAStampStepStampNothingAndEachFingerStampsAtItsOwnPoint)
{
    Card c(ScratchQuality::Low, {200, 120}); // a stamp every fourth pixel
    const ScratchMask& mask = c.card->Mask();
    c.card->BeginStroke(1);
    c.card->AddSample(1, {40, 40});
    c.Step();
    const int first = mask.Stamps();
    c.card->AddSample(1, {42, 40}); // two pixels on: below one step
    c.Step();
    EXPECT_EQ(mask.Stamps(), first);

    // A second finger begins far away while the first rests: each stamps where it is.
    ScratchCard& card = *c.card;
    card.EndStroke(1);
    card.BeginStroke(1);
    card.AddSample(1, {20, 20});
    card.BeginStroke(2);
    card.AddSample(2, {180, 100});
    c.Step();
    EXPECT_TRUE(mask.Scratched(180 / 4, 100 / 4));
    EXPECT_TRUE(mask.Scratched(20 / 4, 20 / 4)) << "the first finger's stamp is at its own point";
}

TEST(Game_ScratchCard, RestoreCoversAgainAndTheCardIsDoneAtItsShareOnce)
{
    Card c;
    std::vector<float> finished;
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
    EXPECT_EQ(finished.size(), 1u) << "done once";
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
