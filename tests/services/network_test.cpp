/*
 * Checks the MessagePack codec alone on fixed bytes, then HTTP requests against a local test
 * server. A request is awaited first and then asked for its outcome: success, code, error and
 * answer. The first handler echoes the body, so a record must survive both encoding and decoding
 * to come back equal.
 */
#include "services/context/launch_settings.h"
#include "services/network/message_pack_http_request.h"
#include "services/services_fixture.h"
#include "support/test_server.h"

namespace AppSystems {
namespace {

using namespace std::string_literals;
using NetworkTest = Testing::ServicesTest;
using Exchange = MessagePackHttpRequest<LaunchSettings, LaunchSettings>;

TEST(MessagePackCodecTest, SpeaksTheWireFormat) {
    // The expected literal is split because a hex escape takes in every hex digit that follows,
    // and would swallow the letter "a".
    EXPECT_EQ(MessagePackCodec::Encode(R"({"a": [1, true]})"), "\x81\xa1"
                                                               "a\x92\x01\xc3");
    // Two blocks of two bytes, each stored as LZ4 literals.
    EXPECT_EQ(MessagePackCodec::Decode("\x93\xd5\x62\x02\x02\xc4\x03\x20\x93\x01\xc4\x03\x20\x02\x03"), "[1,2,3]");

    const std::string json = '"' + std::string(1000, 'x') + '"';
    const std::string packed = MessagePackCodec::Encode(json);
    // A thousand equal characters fit into under 50 bytes only if the text was compressed.
    EXPECT_LT(packed.size(), 50);
    EXPECT_EQ(MessagePackCodec::Decode(packed), json);
}

TEST(MessagePackCodecTest, RefusesHostileMessages) {
    // The s suffix keeps the zero bytes, at which a plain C string would end. The million equal
    // bytes each open another nested array, so a decoder that recursed without a limit would
    // exhaust the stack.
    for (const std::string& bytes : {""s, "\xdd\xff\xff\xff\xff"s, std::string(1'000'000, '\x91'),
                                     "\x92\xc7\x05\x62\xce\x7f\xff\xff\xff\xc4\x01\x00"s, // two gigabytes
                                     "\x92\xd4\x62\xff\xc4\x01\x00"s,                     // a negative size
                                     "\xa1\xa4"s,                                         // not UTF-8
                                     "\x92\xd4\x62\x09\xc4\x02\x10\x01"s}) {              // a short block
        EXPECT_THROW(MessagePackCodec::Decode(bytes), Engine::Exception);
    }
}

TEST_F(NetworkTest, ARecordGoesThereAndBackAndAFailureKeepsTheLastAnswer) {
    // Atomic because the handler reads it on a server thread, and declared before the server so
    // that it outlives it.
    std::atomic status = 200;
    Testing::TestServer server;
    server.Post("/", [&status](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.get_header_value("Content-Type"), "application/x-msgpack");
        response.status = status;
        response.body = status == 200 ? request.body : "";
    });
    Exchange exchange(server.Start());

    Await(exchange.Execute({.TestId = "first"}));
    ASSERT_TRUE(exchange.Success());
    status = 204;
    Await(exchange.Execute({.TestId = "second"}));

    EXPECT_FALSE(exchange.Success());
    // Code 204 counts as a failure here, and the answer is still the one to the first request.
    EXPECT_EQ(exchange.Response()->TestId, "first");
    EXPECT_EQ(_log.Count("with code 204"), 1);
}

TEST_F(NetworkTest, ATransferThatBreaksAfterStatus200IsNoSuccess) {
    Testing::TestServer server;
    server.Post("/", server.BreakOff);
    HttpRequest request(server.Start(), "text/plain");

    Await(request.Execute());

    // The status arrives before the connection breaks, so the code alone cannot prove success. The
    // part of the body that did arrive is not handed out.
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_FALSE(request.Success());
    EXPECT_NE(request.ResponseError(), "");
    EXPECT_EQ(request.ResponseText(), "");
}

} // namespace
} // namespace AppSystems
