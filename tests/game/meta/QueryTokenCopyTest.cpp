// The settings' identifier area: the tenth tap asks the game server for the query token and copies it, taps
// of an earlier opening count, a failed request or a missing clipboard copies nothing and says which, and the
// token never reaches the log.
#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "../ui/FormTestRig.h"
#include "engine/app/Clipboard.h"
#include "engine/core/Log.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/localization/GameText.h"
#include "game/meta/QueryTokenCopy.h"
#include "game/meta/SettingDialog.h"
#include "game/services/web/WebRequestManager.h"
#include "game/ui/UIComponentExtend.h"
#include "game/ui/forms/GlobalToast.h"
#include "sdk/gameserver/LocalGameServer.h"

using namespace Quindle;

namespace
{

// A server whose every reply the test writes.
class ScriptedServer final : public sdk::gameserver::IGameServer
{
public:
    // Read when Update runs, not when Post is called, so a test may set it any time before it
    // answers.
    engine::HttpResponse reply;
    int calls = 0;
    // Only parks the callback; the path and body are ignored. The request stays in flight until
    // the test calls Update, which keeps the moment of the reply under its control.
    void Post(const std::string&, const std::string&, engine::Http::Callback onDone) override
    {
        ++calls;
        m_waiting.push_back(std::move(onDone));
    }
    void Update()
    {
        // The queue is moved out before any callback runs. A callback that posts again then adds
        // to m_waiting instead of the deque being walked, and its request waits for the next
        // Update. The clear() is there because a moved-from deque has no specified content.
        auto waiting = std::move(m_waiting);
        m_waiting.clear();
        for (auto& done : waiting)
            done(reply);
    }

private:
    std::deque<engine::Http::Callback> m_waiting;
};

// Builds a reply as the HTTP layer would report it: a status of 400 or more also carries an error
// and a text, so 500 gives "HTTP 500". Below that the error fields keep their defaults, and a
// refusal can then only be seen in the body.
engine::HttpResponse Reply(int status, const std::string& body)
{
    engine::HttpResponse r;
    r.statusCode = status;
    if (status >= 400)
    {
        r.error = engine::HttpError::Status;
        r.errorText = "HTTP " + std::to_string(status);
    }
    r.body.assign(body.begin(), body.end());
    return r;
}

// Runs the dialog in a form rig while the clipboard and the log are diverted into vectors. SetUp
// installs both diversions with a captured this, so TearDown has to take them out before the
// fixture is destroyed.
class Game_QueryTokenCopy : public ::testing::Test
{
protected:
    Quindle::test::FormTestRig rig{540, 960};
    std::vector<std::string> copied;
    std::optional<std::string> clipboardProblem; // set: the clipboard refuses with it
    std::vector<std::string> logged;
    // The handle AddHook returned; RemoveHook needs it.
    int hook = 0;

    void SetUp() override
    {
        engine::Clipboard::SetWriter(
            [this](const std::string& text, std::string* problem)
            {
                if (clipboardProblem)
                {
                    // The caller may pass no place for the reason, so the pointer is checked
                    // before it is written.
                    if (problem) *problem = *clipboardProblem;
                    return false;
                }
                copied.push_back(text);
                return true;
            });
        // The message arrives as a view, so it is copied into a string that can still be searched
        // at the end of the test.
        hook = engine::Log::AddHook([this](engine::LogLevel, std::string_view message, std::string_view)
                                    { logged.emplace_back(message); });
    }
    void TearDown() override
    {
        engine::Log::RemoveHook(hook);
        engine::Clipboard::SetWriter(nullptr);
        // The server is a local of the test body and no longer exists here; the manager's pointer
        // to it is cleared before the manager itself goes.
        WebRequestManager::SetLocalServer(nullptr);
        WebRequestManager::DestoryInstance();
    }

    // Gives the form 30 frames to open and returns null if it is not there or is of another type,
    // so callers assert on the result.
    SettingDialog* Open()
    {
        UIComponentExtend::OpenUIForm(rig.ui, UIFormType::SettingUI);
        rig.Frames(30);
        return dynamic_cast<SettingDialog*>(UIComponentExtend::GetUIForm(rig.ui, UIFormType::SettingUI));
    }
    static void Tap(SettingDialog& d, int times)
    {
        // No frame runs between the presses, so all the taps fall within one frame.
        for (int i = 0; i < times; ++i)
            d.identifierButton->Press();
    }
    // What the toast over the screen says, or nothing.
    std::optional<std::string> Toast()
    {
        auto* toast =
            dynamic_cast<GlobalToast*>(UIComponentExtend::GetUIForm(rig.ui, UIFormType::GlobalToast));
        // Having no toast is kept apart from a toast with empty text, so a comparison with an
        // expected message fails when nothing is shown.
        if (!toast || !toast->textLab) return std::nullopt;
        return toast->textLab->text;
    }
    // One frame passes before the server answers and two after it, so that the dialog can react to
    // the reply. It is a template because all it needs from either server is Update().
    template <typename Server> void Answer(Server& server)
    {
        rig.Frames(1);
        server.Update();
        rig.Frames(2);
    }
};

} // namespace

TEST_F(Game_QueryTokenCopy, TheTenthTapCopiesTheTokenAndTapsOfAnEarlierOpeningCount)
{
    sdk::gameserver::LocalGameServer server;
    WebRequestManager::SetLocalServer(&server);
    SettingDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->identifierButton);
    // The area is there to be tapped and shows nothing.
    EXPECT_TRUE(d->identifierButton->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(d->identifierButton->targetGraphic->color.a, 0.0f);

    // One tap short of the ten, so the count is left at nine when the dialog closes.
    Tap(*d, 9);
    Answer(server);
    EXPECT_EQ(server.Answered(), 0) << "nine taps ask nothing";
    EXPECT_FALSE(Toast());

    d->Close();
    rig.Frames(60);
    // The pointer is fetched again after the reopening, since the earlier one belongs to the
    // closed form.
    d = Open();
    ASSERT_NE(d, nullptr);
    // Nine taps from the first opening and this one make ten, so a count that started over with
    // each opening would send nothing here.
    Tap(*d, 1);
    Answer(server);
    EXPECT_EQ(server.Answered(), 1);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0], server.QueryToken());
    EXPECT_EQ(copied[0].size(), 32u);
    EXPECT_EQ(Toast(), GameText::Get(QueryTokenCopy::Copied));

    // Twenty more taps ask twice.
    Tap(*d, 20);
    Answer(server);
    // One answer from before plus two for taps 11 to 20 and 21 to 30. Both requests are made
    // before either is answered, and each still ends in its own copy.
    EXPECT_EQ(server.Answered(), 3);
    EXPECT_EQ(copied.size(), 3u);
    for (const std::string& line : logged)
        EXPECT_EQ(line.find(server.QueryToken()), std::string::npos) << "the token is in the log: " << line;
}

TEST_F(Game_QueryTokenCopy, AFailedRequestOrAMissingClipboardCopiesNothingAndSaysWhich)
{
    struct Case
    {
        const char* what;
        engine::HttpResponse reply;
        std::optional<std::string> clipboardProblem;
        TextId toast;
    };
    engine::HttpResponse unreachable;
    unreachable.error = engine::HttpError::Transport;
    unreachable.errorText = "could not connect";
    // The first seven cases fail in the request or in reading its reply, and share one message.
    // The last has a good token but a clipboard that refuses it, which must give the other
    // message.
    const Case cases[] = {
        {"no server", unreachable, {}, QueryTokenCopy::RequestFailed},
        {"server error", Reply(500, "oops"), {}, QueryTokenCopy::RequestFailed},
        {"refused",
         Reply(200, R"({"data": null, "error_code": 401, "msg": "who?"})"),
         {},
         QueryTokenCopy::RequestFailed},
        {"no data", Reply(200, R"({"data": null, "error_code": 0})"), {}, QueryTokenCopy::RequestFailed},
        {"empty token",
         Reply(200, R"({"data": {"token": ""}, "error_code": 0})"),
         {},
         QueryTokenCopy::RequestFailed},
        {"token of the wrong type",
         Reply(200, R"({"data": {"token": 7}, "error_code": 0})"),
         {},
         QueryTokenCopy::RequestFailed},
        {"not JSON", Reply(200, "<html>"), {}, QueryTokenCopy::RequestFailed},
        {"no clipboard", Reply(200, R"({"data": {"token": "t0k3n"}, "error_code": 0})"),
         "no clipboard: the run has no window", QueryTokenCopy::NoClipboard},
    };
    ScriptedServer server;
    WebRequestManager::SetLocalServer(&server);
    SettingDialog* d = Open();
    ASSERT_NE(d, nullptr);
    int calls = 0;
    for (const Case& c : cases)
    {
        server.reply = c.reply;
        clipboardProblem = c.clipboardProblem;
        Tap(*d, QueryTokenCopy::TapsToCopy);
        Answer(server);
        // The server's count is never reset, so it must rise by exactly one per case: a failure
        // neither blocks the next ten taps nor causes a retry.
        EXPECT_EQ(server.calls, ++calls) << c.what;
        // The vector is not cleared between cases, so a copy made in any of them also fails those
        // that follow.
        EXPECT_TRUE(copied.empty()) << c.what;
        EXPECT_EQ(Toast(), GameText::Get(c.toast)) << c.what;
        // Without this wait the next case could read the old toast, and as seven cases in a row
        // expect the same text, a missing message would go unnoticed.
        rig.Frames(120); // the toast goes
    }
    // Only the last case delivers this token, so this covers the path where the copy fails and its
    // reason might be logged.
    for (const std::string& line : logged)
        EXPECT_EQ(line.find("t0k3n"), std::string::npos) << "the token is in the log: " << line;
}
