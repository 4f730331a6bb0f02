/*
 * Tests the network and device layer: packet decoding, address parsing, the socket client, HTTP
 * requests, the advertising id and links. The socket and HTTP tests talk to a real peer that can
 * be told to answer, drop the link, hang or die, while the packet and address tests need no
 * connection. Replies reach the tests through callbacks, so they run frames until a condition
 * holds. Url() gives the peer's address and Ask() sets up its answers or reads back what it got.
 */
#include <chrono>
#include <thread>

#include "Engine/Core/Json.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Links.h"
#include "Platform/Net/Http.h"
#include "Platform/Net/SocketClient.h"
#include "Support/PeerTest.h"

using namespace Platform;
using namespace std::chrono_literals;
using Engine::kForever;
using Engine::Value;
using testing::ElementsAre;

TEST(Packet, AnythingMalformedIsInvalid) {
  // In Socket.IO text frames 4 is a message, and 42 an event whose body is an array starting with
  // the event's name. The cases cut frames short, put a number in place of the name, or use a
  // foreign namespace, a binary event, bad UTF-8 and a number too large for a double. The last two
  // are well formed and refused for nesting over 500 deep and for length, since the frame around
  // the name takes it past kLargestSize.
  const std::string cases[] = {"",
                               "9",
                               "4",
                               "0",
                               "0{}",
                               R"(0{"pingInterval":-1,"pingTimeout":1})",
                               "40",
                               "40[]",
                               "42",
                               "42[]",
                               "42[1]",
                               "42{}",
                               R"(42["a")",
                               R"(42/other,["a"])",
                               R"(451-["a"])",
                               "42[\"\xff\"]",
                               R"(42["a",1e999])",
                               "42[\"a\"," + std::string(500, '[') + std::string(501, ']'),
                               "42[\"" + std::string(Packet::kLargestSize, 'a') + "\"]"};
  for (const std::string& text : cases)
    EXPECT_TRUE(std::holds_alternative<Packet::Invalid>(Packet::Decode(text))) << text.substr(0, 40);
  // The 17 is an acknowledgement id and a lone slash the default namespace; of several arguments
  // only the first is kept.
  for (const char* text : {R"(42["a",{"n":1}])", R"(4217["a",{"n":1},2])", R"(42/,["a",{"n":1}])"}) {
    EXPECT_EQ(std::get<Packet::Event>(Packet::Decode(text)).argument["n"], Value(1)) << text;
  }
}

TEST(Url, AddressesAreTakenApartOrRefused) {
  // With no port given, wss means 443, and the brackets of an IPv6 host are taken off.
  const auto address = WebSocketAddress::Parse("wss://[::1]/game/").value();
  EXPECT_THAT((std::array{address.host, address.port, address.path}), ElementsAre("::1", "443", "/game/"));
  for (const char* url : {"", "http://a", "ws://", "ws://a:0", "ws://a:x", "ws://u@a", "ws://a/\r\nb"}) {
    EXPECT_FALSE(WebSocketAddress::Parse(url)) << url;
  }
}

class SocketClientTest : public PeerTest {
 protected:
  void Open(const std::string& url) {
    // The query is built by a callback, so attempts counts how often the client asked for one.
    // Replacing the client destroys the one before, and the events are subscribed before Open() so
    // that an early failure is not missed.
    client.emplace(url, [this] { return FormFields{{"attempt", std::to_string(++attempts)}, {"odd", "a&b=é"}}; });
    failure.clear();
    client->Failed.Subscribe(kForever, [this](const std::string& reason) { failure = reason; });
    client->Reconnecting.Subscribe(kForever, [this] { ++reconnectings; });
    client->Open();
    ASSERT_TRUE(RunUntil([&] { return client->IsOpen() || !failure.empty(); }));
  }

  std::optional<SocketClient> client;
  std::string failure;
  int attempts = 0, reconnectings = 0;
};

TEST_F(SocketClientTest, AnswersPingsWithoutFramesAndNoticesSilence) {
  peer.Ask("pings 50 500");
  Open(peer.Url());
  // No frame runs for 800 ms, longer than either figure given to the peer, so the pings must be
  // answered outside the frame loop for the link to survive.
  std::this_thread::sleep_for(800ms);
  RunFrames();
  EXPECT_TRUE(client->IsOpen());
  peer.Hang();
  ASSERT_TRUE(RunUntil([&] { return !client->IsOpen(); }));
  EXPECT_EQ(failure, "the server is silent");
}

TEST_F(SocketClientTest, AnnouncesEachRetryAndAsksForTheQueryAfresh) {
  Open(peer.Url());
  peer.Kill();
  ASSERT_TRUE(RunUntil([&] { return reconnectings == 2; }));
  EXPECT_FALSE(client->Emit("lost", 1));
  RunSeconds(1.9);
  // A retry is announced before its wait and asks for its query only when it starts. The first
  // connection made 1 and the failed retry 2; the second retry is announced but still waiting, so
  // the count stays until the wait is skipped and the query carries 3.
  EXPECT_EQ(attempts, 2);

  peer.Start(getpid());
  SkipBackOff();
  ASSERT_TRUE(RunUntil([&] { return client->IsOpen(); }));
  const Value query = peer.Ask("connections").Items().at(0)["query"];
  EXPECT_EQ(query["attempt"], Value("3"));
  EXPECT_EQ(query["odd"], Value("a&b=é"));
}

TEST_F(SocketClientTest, AServerThatClosesTheLinkIsLeftAndJoinedAgain) {
  Open(peer.Url());
  peer.Ask("drop");
  ASSERT_TRUE(RunUntil([&] { return reconnectings == 1; }));
  EXPECT_FALSE(client->IsOpen());
  EXPECT_THAT(failure, testing::HasSubstr("closed"));
  SkipBackOff();
  ASSERT_TRUE(RunUntil([&] { return client->IsOpen(); }));
  EXPECT_EQ(attempts, 2);
}

TEST_F(SocketClientTest, TlsNeedsATrustedCertificateForTheRightName) {
  peer.Kill();
  peer.Start(getpid(), "localhost");
  Open(peer.Url("wss", "localhost"));
  EXPECT_THAT(failure, testing::HasSubstr("certificate verify failed"));

  setenv("SSL_CERT_FILE", peer.CertificateFile().c_str(), 1);
  Open(peer.Url("wss", "127.0.0.1"));
  EXPECT_THAT(failure, testing::HasSubstr("certificate verify failed"));
  Open(peer.Url("wss", "localhost"));
  // More than the 16 KB one TLS record can hold, so the message spans several.
  const std::string large(100'000, 'x');
  EXPECT_TRUE(client->Emit("hello", large));
  EXPECT_EQ(Received("hello")[0], Value(large));
}

TEST_F(SocketClientTest, AServerThatHangsHoldsUpNeitherFramesNorClosing) {
  Open(peer.Url());
  peer.Hang();
  alarm(10);  // a wait for the server would last until a deadline of 20 s or more
  // About 8 MB is queued for a peer that reads nothing, so the client replaced below is destroyed
  // with data unsent, and its successor while still connecting.
  for (int i = 0; i < 16; ++i) client->Emit("flood", std::string(500'000, 'x'));
  RunFrames(10);
  client.emplace(peer.Url(), [] { return FormFields(); }).Open();
  std::this_thread::sleep_for(50ms);
  RunFrames(10);
  EXPECT_FALSE(client->IsOpen());
  client.reset();
  Http::Send(kForever, {.url = peer.Url("http")}, {});  // still under way when the process ends
}

class HttpTest : public PeerTest {
 protected:
  // Makes a plain call of the callback interface. Refused and timed out requests call back as
  // well, so a failure is returned as a response; if no reply came at all, value() would throw.
  static Http::Response Fetch(Http::Request request) {
    std::optional<Http::Response> response;
    Http::Send(kForever, std::move(request), [&](const Http::Response& reply) { response = reply; });
    EXPECT_TRUE(RunUntil([&] { return response.has_value(); }));
    return response.value();
  }
};

TEST_F(HttpTest, SendsFormsAndRawBodies) {
  peer.Ask(R"(respond POST /form {"body": "thanks"})");
  std::vector<std::string> replies;
  const auto note = [&](const Http::Response& reply) { replies.push_back(reply.error + reply.body); };
  // The PUT is sent from the POST's reply, which fixes the order of both lists. An encoded slash
  // keeps "../x" a single path segment, and the 404 shows that an HTTP error arrives in the error
  // text.
  Http::PostForm(kForever, peer.Url("http") + "/form", {{"a b", "1&2"}, {"c", ""}}, [&](const Http::Response& reply) {
    note(reply);
    Http::Put(kForever, peer.Url("http") + "/" + PercentEncode("../x"), "text/plain", "raw", note);
  });
  ASSERT_TRUE(RunUntil([&] { return replies.size() == 2; }));
  EXPECT_THAT(replies, ElementsAre("thanks", "HTTP status 404"));
  EXPECT_EQ(peer.Ask("requests"), Engine::ParseJson(R"([
    {"method": "POST", "url": "/form", "type": "application/x-www-form-urlencoded", "body": "a%20b=1%262&c="},
    {"method": "PUT", "url": "/..%2Fx", "type": "text/plain", "body": "raw"}])"));
}

TEST_F(HttpTest, KeepsToItsLimitsAndProtocols) {
  const std::string base = peer.Url("http");
  peer.Ask(R"(respond GET /ten {"body": "0123456789"})");
  peer.Ask(R"(respond GET /slow {"delay": 5})");
  peer.Ask(R"(respond GET /moved {"status": 302, "headers": {"Location": "/ten"}})");
  peer.Ask(R"(respond GET /trap {"status": 302, "headers": {"Location": "file:///etc/passwd"}})");
  // The redirect is followed and ten bytes just fit a limit of 10, while a limit of 9 fails the
  // same body.
  EXPECT_EQ(Fetch({.url = base + "/moved", .sizeLimit = 10}).body, "0123456789");
  EXPECT_FALSE(Fetch({.url = base + "/ten", .sizeLimit = 9}).Succeeded());
  EXPECT_FALSE(Fetch({.url = base + "/slow", .timeLimit = 50ms}).Succeeded());
  EXPECT_EQ(Fetch({.url = base + "/trap"}).body, "");
  EXPECT_EQ(Fetch({.url = "file:///etc/passwd"}).body, "");
}

using DeviceTest = GameTest;

TEST_F(DeviceTest, KeepsOneAdvertisingIdAndOpensOnlyKnownKindsOfLink) {
  std::vector<std::string> ids;
  for (int i = 0; i < 2; ++i) Device::RequestAdvertisingId(kForever, [&](const std::string& id) { ids.push_back(id); });
  // Replies wait for the next frame even when the id is known, so callers are never called back
  // from inside the request.
  EXPECT_TRUE(ids.empty());
  RunFrames();
  EXPECT_THAT(ids, ElementsAre(testing::SizeIs(36), ids.at(0)));

  for (const char* link : {"file:///bin/sh", "--help", "fb://page/1"}) Links::Open(link);
  EXPECT_THAT(Links::Recorded(), ElementsAre("fb://page/1"));

  // A desktop with no program for a kind of link says so, and still opens the others.
  Links::SetUnhandled({"fb://", "mailto:"});
  EXPECT_FALSE(Links::Open("fb://page/2"));
  EXPECT_TRUE(Links::Open("https://example.org/page"));
  Links::SetUnhandled({});
  EXPECT_TRUE(Links::Open("fb://page/3"));
  EXPECT_THAT(Links::Recorded(), ElementsAre("fb://page/1", "https://example.org/page", "fb://page/3"));
  // Refused kinds and links without a program both end up here, in the order tried.
  EXPECT_THAT(Links::Unopened(), ElementsAre("file:///bin/sh", "--help", "fb://page/2"));
}
