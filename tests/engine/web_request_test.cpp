/*
 * Sends real requests to a server inside the test and checks how answers and failures are
 * reported. Requests make progress only while they are updated, so each test that sends one starts
 * it and then pumps all of them until none is open. Callbacks run within that loop.
 */
#include "engine/system/web_request.h"

#include "engine/base/exception.h"
#include "support/test_certificate.h"
#include "support/test_server.h"

#include <gmock/gmock.h>

#include <future>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

void FinishAll() {
    while (WebRequest::AnyOpen()) {
        WebRequest::UpdateAll();
        std::this_thread::sleep_for(1ms);
    }
}

WebResponse Fetch(const WebRequestOptions& options) {
    // The request has to live until the loop is done, since destroying it earlier would drop its
    // answer.
    const WebRequest request(options);
    FinishAll();
    return request.Response();
}

TEST(WebRequestTest, SendsHeadersAndBytesAndReadsTheAnswer) {
    Testing::TestServer server;
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
        response.set_header("X-Token", request.get_header_value("token"));
        response.set_content(request.body, "application/octet-stream");
    });
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string body("a\0b", 3);

    const WebResponse response =
        Fetch({.Method = "POST", .Url = server.Start() + "/echo", .Headers = {{"token", "42"}}, .Body = body});

    EXPECT_EQ(response.Result, WebResult::Success);
    EXPECT_EQ(response.Body, body);
    // The server sent X-Token; response headers are looked up in lower case.
    EXPECT_EQ(response.Headers.at("x-token"), "42");
    // A line break in a value would begin another header, so the constructor throws, and nothing
    // may be left open by it.
    EXPECT_THROW(WebRequest({.Headers = {{"token", "1\r\nHost: elsewhere"}}}), Exception);
    EXPECT_FALSE(WebRequest::AnyOpen());
}

TEST(WebRequestTest, TellsTheKindsOfFailureApart) {
    // Declared before the server so that it outlives it, as a handler may still be waiting on it.
    std::promise<void> release;
    Testing::TestServer server;
    server.Get("/broken", server.BreakOff);
    // The handler must be copyable to be stored, which a shared future allows and a plain one does
    // not.
    server.Get("/slow", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
    const std::string address = server.Start();

    const WebResponse missing = Fetch({.Url = address + "/missing"});
    EXPECT_EQ(missing.Result, WebResult::ProtocolError);
    EXPECT_EQ(missing.Code, 404);
    const WebResponse broken = Fetch({.Url = address + "/broken"});
    EXPECT_EQ(broken.Result, WebResult::ConnectionError);
    // The status line had arrived before the connection broke, so the code is kept although the
    // result is a failure.
    EXPECT_EQ(broken.Code, 200);
    EXPECT_EQ(Fetch({.Url = "file:///etc/passwd"}).Result, WebResult::ConnectionError);
    EXPECT_THAT(Fetch({.Url = address + "/slow", .Timeout = 50ms}).Error, HasSubstr("timeout"));
    // Lets the slow handler return; the client gave up after 50 ms, but the handler is still
    // waiting.
    release.set_value();
}

TEST(WebRequestTest, RefusesASelfSignedCertificate) {
    // The server is given bare pointers into this, so it is declared first and destroyed last.
    const Testing::TestCertificate identity;
    Testing::TestServer<httplib::SSLServer> server(identity.Certificate.get(), identity.Key.get());

    const WebResponse response = Fetch({.Url = server.Start("https")});

    EXPECT_EQ(response.Result, WebResult::ConnectionError);
    EXPECT_THAT(response.Error, HasSubstr("certificate"));
}

TEST(WebRequestTest, ACallbackMayDestroyRequestsAndTheseStaySilent) {
    Testing::TestServer server;
    const WebRequestOptions options{.Url = server.Start()};
    // A list builds each request in place and does not move it afterwards.
    std::list<WebRequest> requests;
    std::vector<long> codes;
    for (int count = 0; count < 3; ++count) {
        requests.emplace_back(options, [&](const WebResponse& response) {
            // Destroys the very request that is calling, along with the others. The response and
            // this callback must outlive it for the next line to work.
            requests.clear();
            codes.push_back(response.Code);
        });
    }
    // An aborted request is done at once and stays silent. Of the other two, the first to finish
    // clears the list, so a single 404 is recorded.
    requests.front().Abort();
    EXPECT_TRUE(requests.front().IsDone());

    FinishAll();

    EXPECT_THAT(codes, testing::ElementsAre(404));
}

} // namespace
} // namespace Engine
