// The advert icon's finger: hidden, shown and wagging every ten seconds, hidden again after its ten swings.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/services/ads/AdIconFingerAction.h"

using namespace Quindle;

TEST(Game_AdIconFingerAction, WagsEveryTenSecondsWhileEnabled)
{
    engine::Engine engine;
    engine::GameObject* icon = engine::GameObject::Create("AdIcon");
    engine::GameObject* finger = engine::GameObject::Create("Finger");
    finger->GetTransform().SetParent(&icon->GetTransform());
    auto& action = icon->AddComponent<AdIconFingerAction>();
    action.finger = &finger->GetTransform();
    // The icon is switched off and on once finger is set, so the action is enabled with its finger
    // already known.
    icon->SetActive(false);
    icon->SetActive(true);
    EXPECT_FALSE(finger->ActiveSelf());
    // 95 frames make 9.5 s, just short of the first wag; ten more reach 10.5 s, inside it. The
    // swings last 10 x 0.4 = 4 s, until 14 s, so 14.5 s finds the finger hidden.
    engine.RunFrames(95, 0.1);
    EXPECT_FALSE(finger->ActiveSelf());
    engine.RunFrames(10, 0.1);
    EXPECT_TRUE(finger->ActiveSelf());
    engine.RunFrames(40, 0.1);
    EXPECT_FALSE(finger->ActiveSelf()) << "ten swings of 0.4 s";
    // Now at 23.5 s; the next wag is due at 14 + 10 = 24 s.
    engine.RunFrames(90, 0.1);
    EXPECT_FALSE(finger->ActiveSelf());
    engine.RunFrames(10, 0.1);
    EXPECT_TRUE(finger->ActiveSelf()) << "the next wag, ten seconds after the last one ended";
    engine::Destroy(icon);
}
