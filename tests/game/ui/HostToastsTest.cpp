// The system's messages over the game: one toast at a time, a flood bounded, long or broken texts mended.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/Utf8.h"
#include "game/ui/FormTestRig.h"
#include "game/ui/HostToasts.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/GlobalToast.h"

using namespace Quindle;

namespace
{
// One frame runs before a test so that the rig's forms are up. The toasts live in a singleton, so
// TearDown destroys it; otherwise waiting texts and the dropped count would carry over into the
// next test.
class Game_HostToasts : public ::testing::Test
{
protected:
    void SetUp() override { rig.Frame(); }
    void TearDown() override { HostToasts::DestoryInstance(); }
    // The text of the toast standing now ("" when none does), and how many stand.
    std::string Shown()
    {
        auto* toast =
            dynamic_cast<GlobalToast*>(UIComponentExtend::GetUIForm(rig.ui, UIFormType::GlobalToast));
        // The cast gives null when no toast stands, and a toast may lack its label; both cases
        // read as an empty text.
        return toast && toast->textLab ? toast->textLab->text : std::string();
    }
    int Standing() { return static_cast<int>(rig.ui.GetUIForms(*UIAssets::AssetNameOf(10004)).size()); }
    test::FormTestRig rig;
};
} // namespace

TEST_F(Game_HostToasts, OneAtATimeNeverOverAnotherToastAndAFloodIsBounded)
{
    HostToasts& toasts = *HostToasts::Instance();
    toasts.Tell("No Internet");
    toasts.Tell("No Internet"); // the same again adds nothing
    // With "No Internet" these make 21 different texts before a frame has run: 3 stay queued and
    // 18 are dropped. The repeated text counts neither as waiting nor as dropped.
    for (int i = 0; i < 20; ++i)
        toasts.Tell("page message " + std::to_string(i));
    EXPECT_EQ(toasts.Waiting(), HostToasts::MaxWaiting);
    EXPECT_EQ(toasts.Dropped(), 18u);

    rig.Frame();
    EXPECT_EQ(Shown(), "No Internet");
    rig.Frames(60);
    EXPECT_EQ(Standing(), 1) << "the next one waits while a toast stands";
    std::vector<std::string> seen{"No Internet"};
    // The loop looks for a fourth text although three are expected, so a toast that slipped past
    // the bound would show up in the comparison.
    for (int i = 0; i < 400 && seen.size() < 4; ++i)
    {
        rig.Frame();
        EXPECT_LE(Standing(), 1);
        // Frames without a toast give an empty text and are skipped; a text is noted when it
        // differs from the last one.
        if (const std::string text = Shown(); !text.empty() && text != seen.back()) seen.push_back(text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"No Internet", "page message 0", "page message 1"}));
    EXPECT_EQ(toasts.Waiting(), 0u);
}

TEST_F(Game_HostToasts, ALongOrBrokenMessageIsCutAndMended)
{
    const std::string thai = "\xE0\xB8\x81"; // one Thai letter, three bytes
    std::string longThai;
    // 200 letters make 600 bytes, so a limit counted in bytes would give another length than one
    // counted in characters.
    for (int i = 0; i < 200; ++i)
        longThai += thai;
    const struct
    {
        std::string message;
        std::string shown;
    } cases[] = {
        {"Could not connect:\nrefused", "Could not connect:\nrefused"},
        {"tab\there\r", "tabhere"},
        {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
        {std::string(159, 'x') + "y", std::string(159, 'x') + "y"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HostToasts::Shown(c.message), c.shown) << c.message;
    const std::string cut = HostToasts::Shown(longThai);
    EXPECT_EQ(engine::text::CountUtf8(cut), HostToasts::MaxCharacters);
    EXPECT_FALSE(engine::text::FirstInvalidUtf8(cut)) << "cut between two letters";
    // These three bytes are the ellipsis, which counts towards the character limit.
    EXPECT_EQ(cut.substr(cut.size() - 3), "\xE2\x80\xA6");
    EXPECT_TRUE(HostToasts::Shown("\x01\x02").empty());
    HostToasts::Instance()->Tell("\x01");
    EXPECT_EQ(HostToasts::Instance()->Waiting(), 0u) << "nothing left to show is not queued";
}
