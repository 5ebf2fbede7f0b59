/*
 * Runs the engine's HTTP requests against a web server of the test's own and checks what reaches
 * the requester. Plain requests call back with the answer, while prepared ones first run a
 * function on another thread and then hand its result over in a frame. Each request belongs to a
 * node, and its answer is dropped once that node has left. `fetch` waits for one answer and
 * returns it, whereas `ask` notes in `said` that one came.
 */
#include "engine/net/Http.h"
#include "tests/engine/BareEngine.h"
#include "tests/support/Process.h"
#include "tests/support/WebServer.h"

namespace tests {
namespace {

using enum WebServer::Delivery;
using testing::HasSubstr;

class Requests : public BareEngine {
protected:
    Requests() {
        server.answer("/hello", {"Hello"});
        server.answer("/held", {.delivery = Held});
    }

    HttpResponse fetch(const std::string& url) {
        HttpResponse response{.error = "no answer"};
        // The callback writes to a local variable, so it must have run before this method returns;
        // deliverAll sees to that. If no callback came, the error would still read "no answer".
        http().get(url, *scene, [&](const HttpResponse& answer) { response = answer; });
        http().deliverAll();
        return response;
    }

    void ask(const std::string& path, const Node& requester) {
        // The path is noted whatever the answer was, so even a path that the server does not know
        // counts as answered.
        http().get(server.url(path), requester, [this, path](const HttpResponse&) { said.push_back(path); });
    }

    WebServer server;
};

TEST_F(Requests, OnlyAWholeAnswerWithAStatusOf2xxSucceeds) {
    // The length is given because the text starts with a zero byte, at which a plain literal would
    // end. A body cut at that byte or with its line ending changed would differ.
    const std::string bytes("\0\xff\r\n", 4);
    // The code alone does not decide: a body that is cut off fails with its 200. A redirect to
    // "/bytes" reports the code of its target, and "/test" redirecting to itself ends as a failure
    // with 302.
    const std::tuple<WebServer::Answer, bool, long> cases[] = {
        {{bytes, 200}, true, 200},           {{bytes, 203}, true, 203},           {{bytes, 300}, false, 300},
        {{bytes, 404}, false, 404},          {{bytes, 500}, false, 500},          {{bytes, 200, CutOff}, false, 200},
        {{.redirect = "/bytes"}, true, 200}, {{.redirect = "/test"}, false, 302},
    };
    server.answer("/bytes", {bytes});
    for (const auto& [answer, succeeds, code] : cases) {
        server.answer("/test", answer);
        const HttpResponse response = fetch(server.url("/test"));
        EXPECT_EQ(response.code, code);
        EXPECT_EQ(response.succeeded, succeeds) << code;
        EXPECT_TRUE(succeeds ? response.body == bytes : !response.error.empty()) << code;
    }
    EXPECT_FALSE(fetch(WebServer::refusingUrl).succeeded);
}

TEST_F(Requests, SpeakOnlyHttpAlsoWhenRedirected) {
    for (const std::string& url : {"file://" + (package / "box.png").string(), std::string("ftp://127.0.0.1:1/")}) {
        // A foreign scheme is refused with one message when asked for directly and with another
        // when a redirect leads to it, so both ways are tried.
        EXPECT_THAT(fetch(url).error, HasSubstr("Not an http"));
        server.answer("/test", {.redirect = url});
        EXPECT_THAT(fetch(server.url("/test")).error, HasSubstr("Unsupported protocol"));
    }
}

TEST_F(Requests, RefuseASelfSignedCertificate) {
    const WebServer impostor(WebServer::Security::SelfSigned);
    EXPECT_THAT(fetch(impostor.url("/README.md")).error, HasSubstr("peer certificate"));
    // The connection ends before a request is sent, so the server must not have seen one.
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(Requests, HaveLimitsOfSizeAndTime) {
    server.answer("/endless", {.delivery = Endless});
    EXPECT_THAT(fetch(server.url("/endless")).error, HasSubstr("size"));
    // "Hello" has five bytes: a limit of 5 lets it through and 4 does not, so the limit itself is
    // still allowed.
    http().limits.bodyBytes = 5;
    EXPECT_EQ(fetch(server.url("/hello")).body, "Hello");
    http().limits.bodyBytes = 4;
    EXPECT_FALSE(fetch(server.url("/hello")).succeeded);

    http().limits.time = 0.05_s;
    EXPECT_THAT(fetch(server.url("/held")).error, HasSubstr("Timeout"));
}

TEST_F(Requests, OneThatIsNeverAnsweredHoldsUpNoFrameNoOtherAndNotTheEnd) {
    // Whatever waited for it would outlast the test's own time limit.
    http().limits.time = 3600_s;
    ask("/held", *scene);
    ask("/hello", *scene);
    EXPECT_TRUE(eventually([this] {
        frames(1);
        // Waiting for "/held" to reach the server makes sure that it really is pending when the
        // engine ends.
        return !said.empty() && !server.requests("/held").empty();
    }));
    engine.reset();
    EXPECT_THAT(said, ElementsAre("/hello"));
}

TEST_F(Requests, AnAnswerIsDroppedWhenItsRequesterHasLeft) {
    Node& removed = scene->add<Node>();
    // The requester is a child of the node that is removed, so leaving along with a parent counts
    // too.
    ask("/removed", removed.add<Node>());
    removed.removeFromParent();
    // The handler replaces the scene and asks again for the new one. "/frozen" still belongs to
    // the old scene and is dropped, while deliverAll also waits for the request made in here.
    http().get(server.url("/hello"), *scene, [this](const HttpResponse&) { ask("/new", newScene(1_s)); });
    ask("/frozen", *scene);
    http().deliverAll();
    EXPECT_THAT(said, ElementsAre("/new"));
}

TEST_F(Requests, APreparedAnswerIsWorkedOnAsideAndHandedOverInALaterFrame) {
    std::thread::id preparedOn;
    http().getPrepared(server.url("/hello"), *scene, [&](const HttpResponse& answer, const std::stop_token&) {
        preparedOn = std::this_thread::get_id();
        return say(answer.body);
    });
    Node& leaving = scene->add<Node>();
    http().getPrepared(server.url("/hello"), leaving,
                       [this](const HttpResponse&, const std::stop_token&) { return say("to one that left"); });
    http().getPrepared(server.url("/missing"), *scene,
                       [](const HttpResponse&, const std::stop_token&) { return Callback(); });
    http().deliverAll();
    leaving.removeFromParent();
    // The answers have come, but the result of a preparation is handed over in a frame and none
    // has been played yet.
    EXPECT_THAT(said, IsEmpty());
    EXPECT_TRUE(eventually([this] {
        frames(1);
        return !said.empty();
    }));
    engine->catchUp();
    EXPECT_THAT(said, ElementsAre("Hello"));
    EXPECT_NE(preparedOn, std::this_thread::get_id());
}

TEST_F(Requests, APreparationIsAskedToStopOnceItsRequesterHasLeftOrTheEngineEnds) {
    std::atomic<int> started = 0;
    std::atomic<int> stopped = 0;
    const auto untilStopped = [&](const HttpResponse&, const std::stop_token& stop) {
        ++started;
        std::atomic<bool> isStopped = false;
        // If the stop was requested before this line, the callback runs at once, so the wait below
        // cannot miss it. It is declared after `isStopped` and so destroyed first, and its
        // destructor waits for a callback still running on another thread; in the other order that
        // callback could touch a flag that is gone.
        const std::stop_callback wake(stop, [&] {
            isStopped = true;
            isStopped.notify_one();
        });
        isStopped.wait(false);
        ++stopped;
        return say("after stopping");
    };
    const auto startFor = [&](const Node& requester) {
        const int before = started;
        http().getPrepared(server.url("/hello"), requester, untilStopped);
        http().deliverAll();
        // Without this wait the requester could leave before its preparation began, and there
        // would be nothing to stop.
        ASSERT_TRUE(eventually([&] { return started > before; }));
    };
    Node& leaving = scene->add<Node>();
    startFor(leaving);
    leaving.removeFromParent();
    EXPECT_TRUE(eventually([&] {
        frames(1);
        return stopped == 1;
    }));
    // One that leaves as the frame plays frees its decoding slot before the frame is drawn.
    Node& leavingInAFrame = scene->add<Node>();
    startFor(leavingInAFrame);
    leavingInAFrame.run(call([&] { leavingInAFrame.removeFromParent(); }));
    frames(1);
    EXPECT_TRUE(eventually([&] { return stopped == 2; }));
    startFor(*scene);
    engine.reset();
    // Read without waiting: the engine's end has to wait for the preparation that it stops.
    EXPECT_EQ(stopped, 3);
    EXPECT_THAT(said, IsEmpty());
}

} // namespace
} // namespace tests
