// Web requests against a loopback server: answers, error statuses, time-outs, agents and priorities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/support/NetFixture.h"

using namespace framework;
using namespace std::chrono_literals;
using Framework_WebRequest = framework::test::NetFixture;

// RunUntil takes the running total of finished requests. Each one ends before the next is added,
// so outcomes[i] belongs to request i.
TEST_F(Framework_WebRequest, JsonPostAndGetSucceedErrorStatusAndTimeOutFail)
{
    web.AddJsonPost(server.Url("/a/qd/open/system/time"), "{\"time_zone\":\"GMT+08:00\"}");
    ASSERT_TRUE(RunUntil(1));
    EXPECT_EQ(outcomes[0], "ok POST|application/json;charset=utf-8|{\"time_zone\":\"GMT+08:00\"}");

    web.AddWebRequest(server.Url("/broken"));
    ASSERT_TRUE(RunUntil(2));
    EXPECT_EQ(outcomes[1], "fail HTTP 500"); // the body is never taken for an answer

    WebRequestOptions slow;
    // Set for this request alone, to keep the wait for a server that never answers short.
    slow.timeoutSeconds = 0.3f;
    web.AddWebRequest(server.Url("/hang"), slow);
    ASSERT_TRUE(RunUntil(3));
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(outcomes[2].rfind("fail timed out: ", 0), 0u) << outcomes[2];

    web.AddWebRequest("http://127.0.0.1:1/nothing-listens");
    ASSERT_TRUE(RunUntil(4));
    // The rest of the text depends on the system's connection error, so only the prefix is
    // compared.
    EXPECT_EQ(outcomes[3].rfind("fail ", 0), 0u);
}

TEST_F(Framework_WebRequest, FailuresAreLoggedWithoutTheQuery)
{
    web.AddWebRequest("http://127.0.0.1:1/a/qd/open?token=s3cret");
    ASSERT_TRUE(RunUntil(1));
    ExpectLoggedWithoutQuery("http://127.0.0.1:1/a/qd/open", "s3cret");
}

TEST_F(Framework_WebRequest, RequestsWaitForAFreeAgentAndStartByPriority)
{
    // With a single agent the requests run one after another, which makes their starting order
    // visible.
    web.SetAgentCount(1);
    std::vector<std::string> started;
    events.Subscribe(
        WebRequestStartEventArgs::EventId(),
        EventHandler([&](const void*, const GameEventArgs& e)
                     { started.push_back(static_cast<const WebRequestStartEventArgs&>(e).webRequestUri); }));
    // The queries only make the addresses distinct in the started list.
    const std::string low = server.Url("/hello") + "?low", high = server.Url("/hello") + "?high";
    web.AddWebRequest(server.Url("/hello"));
    // Without this update the first request would still be waiting, and the one with priority 10
    // would overtake it.
    web.Update(0, 0); // starts at once: the one agent is free
    WebRequestOptions lowOptions, highOptions;
    highOptions.priority = 10;
    web.AddWebRequest(low, lowOptions);
    const int removed = web.AddWebRequest(low, lowOptions);
    web.AddWebRequest(high, highOptions);
    EXPECT_TRUE(web.RemoveWebRequest(removed));
    // One low and the high request remain; the running one is not counted as waiting.
    EXPECT_EQ(web.WaitingTaskCount(), 2);
    ASSERT_TRUE(RunUntil(3));
    EXPECT_EQ(started, (std::vector<std::string>{server.Url("/hello"), high, low}));
    EXPECT_EQ(web.WorkingAgentCount(), 0);
}
