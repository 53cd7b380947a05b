/*
 * Checks the client's connection from the bytes up: cutting a stream into frames, closing a socket
 * that is still connecting, and then the whole client against a local test server. The last part
 * covers login, pacing, heartbeat, reconnecting and giving up. Its fixture counts connection
 * attempts in the log and listens for three events from the start, so their counts cover the whole
 * test. Time is moved by player.wait, and longer frames make the long waits cheap.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/social.h"
#include "engine/base/scheduler.h"
#include "net/game/attached_service.h"
#include "net/game/game_service.h"
#include "net/game_test.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "net/socket/async_socket.h"
#include "net/socket/frame.h"

namespace quorvel {
namespace {

using namespace std::string_literals;

// Builds a header that claims any length. The field is four bytes from offset 4, lowest byte
// first, so 65524 becomes f4 ff 00 00. No body is added to match it.
std::string header(std::uint32_t length) {
  std::string bytes = encodeFrame(1, 0, "");
  for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>(length >> (8 * i));
  return bytes;
}

std::vector<std::string> framesIn(const std::vector<std::string>& chunks) {
  std::vector<std::string> frames;
  // One reader serves all the chunks, as a frame may begin in one and end in another.
  FrameReader reader;
  for (const std::string& chunk : chunks) {
    reader.feed(chunk, [&](const tagMSGHEADER& head, std::string_view body) {
      // The body is only a view, so it is copied into text at once. Long bodies are shortened to
      // keep failure messages readable.
      frames.push_back(fmt::format("{:x}/{}/{}", head.id, head.sequence, body.size() > 9 ? "long" : body));
    });
  }
  return frames;
}

TEST(FrameReaderTest, ReadsTheSameFramesWhereverTheStreamIsCut) {
  // The first frame is spelled out byte by byte to fix the layout of id, length and sequence,
  // which encodeFrame alone could not prove. The s suffix is needed because the text contains zero
  // bytes.
  const std::string stream =
      "\x2d\x01\x01\x04\x03\0\0\0\x07\0\0\0abc"s + encodeFrame(2, 0, "") + encodeFrame(3, 9, "z");
  // The stream has 15 + 12 + 13 = 40 bytes, so the two cuts fall in 861 ways. Cuts at the ends and
  // in the same place give empty chunks, which must do no harm.
  for (std::size_t first = 0; first <= stream.size(); ++first) {
    for (std::size_t second = first; second <= stream.size(); ++second) {
      EXPECT_EQ(framesIn({stream.substr(0, first), stream.substr(first, second - first), stream.substr(second)}),
                (std::vector<std::string>{"401012d/7/abc", "2/0/", "3/9/z"}));
    }
  }
}

TEST(FrameReaderTest, DropsTheChunkOfAnImpossibleLengthAndGoesOn) {
  const std::string lost = encodeFrame(2, 0, "lost");
  // 65525 is one above the limit. The others sit where arithmetic goes wrong: 0x7ffffff4 plus the
  // 12 bytes of the header leaves the signed range, and 0xfffffff4 plus 12 wraps round to 0.
  for (const std::uint32_t length : {65525u, 0x7ffffff4u, 0x7fffffffu, 0x80000000u, 0xfffffff4u, 0xffffffffu}) {
    EXPECT_EQ(framesIn({header(length) + lost, encodeFrame(3, 0, "next")}), std::vector{"3/0/next"s}) << length;
  }
  // The longest body allowed: with its header it makes 65536 bytes.
  EXPECT_EQ(framesIn({header(65524), std::string(65524, 'x')}), std::vector{"1/0/long"s});
}

// A listener on loopback whose queue is full, so that a new connection to it waits for an answer that never comes.
class FullListener {
 public:
  FullListener() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the system choose a free one, which getsockname reads back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* untyped = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(listener_, untyped, size), 0);
    EXPECT_EQ(listen(listener_, 0), 0);
    EXPECT_EQ(getsockname(listener_, untyped, &size), 0);
    port_ = ntohs(address.sin_port);
    // These connections fill the queue, which is never emptied because nothing calls accept. They
    // do not block, so the constructor returns without waiting for them, and their results do not
    // matter.
    for (int& filler : fillers_) {
      filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      connect(filler, untyped, size);
    }
  }
  ~FullListener() {
    for (const int filler : fillers_) close(filler);
    close(listener_);
  }

  std::uint16_t port() const { return port_; }

 private:
  int listener_;
  int fillers_[3]{};
  std::uint16_t port_ = 0;
};

class SilentSocket final : public CCAsyncSocketX {
 public:
  // Closes here and not in the base class: by the time that destructor runs, the overrides below
  // are gone and a late callback would have nowhere to go.
  ~SilentSocket() override { Close(); }

  // Atomic, so that a callback on another thread can count while the test reads.
  std::atomic<int> reports = 0;

 private:
  void OnConnected(ConnectionId, bool) override { ++reports; }
  void OnReceive(std::string_view) override { ++reports; }
  void OnClose(ConnectionId) override { ++reports; }
};

TEST(AsyncSocketTest, ClosingEndsAnAttemptThatGetsNoAnswerAtOnceAndReportsNothing) {
  using namespace std::chrono_literals;
  const FullListener listener;
  SilentSocket socket;
  socket.Connect("127.0.0.1", listener.port());
  // Gives the attempt time to get under way. The state check that follows makes sure that Close
  // really meets an unfinished one.
  std::this_thread::sleep_for(50ms);
  ASSERT_EQ(socket.state(), CCAsyncSocketX::State::kConnecting);
  EXPECT_FALSE(socket.Send("x")) << "sending without a connection";

  const auto start = std::chrono::steady_clock::now();
  socket.Close();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 500ms);
  EXPECT_EQ(socket.reports, 0);
  EXPECT_EQ(socket.state(), CCAsyncSocketX::State::kIdle);
}

class ConnectionTest : public GameTest {
 protected:
  // Counts by the log line that an attempt writes, because attempts that reach no server cannot be
  // counted there.
  int attempts() const {
    const std::string text = log();
    int count = 0;
    for (auto at = text.find("ConnectProxy::Connect:"); at != text.npos;
         at = text.find("ConnectProxy::Connect:", at + 1)) {
      ++count;
    }
    return count;
  }

  std::vector<std::string> requestNames() const {
    std::vector<std::string> names;
    for (const auto& request : server.requests()) names.push_back(request.name);
    return names;
  }

  // The type serves as a label: it comes back in the payloads of changes and tells which notices
  // arrived and in what order.
  static std::string changeNotice(int type, std::uint32_t sequence = 0) {
    NTFModifyInfo notice;
    notice.set_type(type);
    return encodeFrame(msgid::kNTFModifyInfo, sequence, notice.SerializeAsString());
  }

  // Card moves, which are spaced out.
  static std::string drawNotices(int count) {
    std::string burst;
    for (int i = 0; i < count; ++i) burst += encodeFrame(msgid::kNTFGameDraw, 0, "");
    return burst;
  }

  const Heard<> finished{NTF_LOGIN_FINISH};
  const Heard<int> errors{EVT_COMMON_ERROR};
  const Heard<int> changes{NTF_MODIFY_INFO};
};

TEST_F(ConnectionTest, LogsInWithExactlyTheseBytesAndKeepsTheKeyOutOfTheLog) {
  const Heard mail(EVT_MAIL_UPDATE_COUNT);
  remote().setConnInfo({"localhost", server.port()});
  logIn();
  ASSERT_EQ(server.requests().size(), 1u);
  // The length 0x15 is 21: 7 bytes of user id, 12 of key and 2 of a last field that is sent
  // although it is zero.
  EXPECT_EQ(server.requests()[0].frame, "\x01\x00\x01\x00\x15\0\0\0\0\0\0\0"s + "\x08\x87\x80\x80\x80\x80\x20" +
                                            "\x12\x0as3cret-key" + "\x18\x00"s);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_EQ(mail.count(), 1);
  EXPECT_EQ(log().find(BareClient::kSessionKey), std::string::npos);
}

TEST_F(ConnectionTest, DeliversAStreamThatArrivesByteByByteOrMakesNoSense) {
  server.cutFrames(1);
  logIn();
  // The body promises more text than it has. The type 5 in front of the break must still be
  // delivered.
  const std::string brokenOff = encodeFrame(msgid::kNTFModifyInfo, 0, "\x08\x05\x12\x7f");
  const std::string unknownId = encodeFrame(0x04ff0001, 42, "???");
  server.sendBytes(changeNotice(3) + brokenOff + unknownId + encodeFrame(msgid::kNTFModifyInfo, 0, ""));
  player.wait(2);
  EXPECT_EQ(changes.payloads, (std::vector{3, 5, 0}));
  // The number comes from the frame with the unknown id, so it is noted even if the message is not
  // understood. The frame after it has 0, which must not overwrite it.
  EXPECT_EQ(app->gameService().GetLastReceivedMsgSeqId(), 42u);
  EXPECT_EQ(server.connectionsAccepted(), 1);
}

TEST_F(ConnectionTest, SpacesOutABurstOfCardMovesAndKeepsTheOrder) {
  logIn();
  std::string burst;
  for (int i = 0; i < 6; ++i) burst += encodeFrame(msgid::kNTFGameDiscard, 0, "");
  server.sendBytes(burst + changeNotice(1));
  // The notice is no card move itself but has to wait behind six of them. It is not there after
  // 1.4 seconds and has arrived by 1.9.
  player.wait(0.3f + 3 * 0.4f - 0.1f);
  EXPECT_EQ(changes.count(), 0);
  player.wait(0.5f);
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(ConnectionTest, HoldsAFloodBackAndLosesNothingOfIt) {
  constexpr int kNotices = 4000;
  logIn();
  server.ignore("REQHold");
  std::string flood;
  // Each notice carries its index, so the last one to arrive tells whether the end was reached.
  for (int i = 0; i < kNotices; ++i) flood += changeNotice(i);
  server.sendBytes(flood);
  server.catchUp();
  // What was read before this close is all that is delivered.
  app->connectProxy().Close();
  player.setFrameLength(0.001f);
  player.waitUntil([] { return !app->connectProxy().socketProxy().hasBacklog(); }, 5);
  EXPECT_GT(changes.count(), 0);
  // Fewer than 2000 of the 4000 had been read, which shows that the client stops reading while its
  // backlog is full.
  EXPECT_LT(changes.count(), kNotices / 2);

  logIn();
  // The listener still holds the notices of the first half, so the second flood is counted from
  // here.
  const int before = changes.count();
  server.sendBytes(flood);
  player.setFrameLength(0.0001f);
  player.expect([&] { return changes.count() == before + kNotices; }, "the whole flood", 9);
  EXPECT_EQ(changes.payloads.back(), kNotices - 1);
}

// A thousand paced card moves take minutes to show, and the answers to the heartbeat wait behind them.
TEST_F(ConnectionTest, TakesAnyFrameThatArrivesAsASignOfLife) {
  player.setFrameLength(0.1f);
  logIn();
  server.sendBytes(drawNotices(1000));
  // The heartbeat's answers are stuck in the queue all this time. If they counted when handled and
  // not when they arrive, the connection would be given up.
  player.wait(90);
  EXPECT_TRUE(remote().getIsOnline());
  EXPECT_EQ(server.connectionsAccepted(), 1);

  server.ignore("REQHold");
  player.wait(19);
  EXPECT_EQ(server.connectionsAccepted(), 1);
  // Makes 31 seconds of silence: up to 10 until the next beat and then 20 without an answer.
  player.wait(12);
  EXPECT_EQ(server.connectionsAccepted(), 2) << "nothing has arrived for twenty seconds";
}

TEST_F(ConnectionTest, DropsTheFramesOfALostConnectionThatWouldHoldUpTheNext) {
  player.setFrameLength(0.1f);
  logIn();
  server.sendBytes(drawNotices(1000) + changeNotice(1));
  server.catchUp();
  server.dropConnections();
  player.expect([this] { return server.connectionsAccepted() == 2 && remote().getIsOnline(); }, "a new connection", 40);
  // The notice was queued behind the moves of the lost connection and must vanish with them.
  // Otherwise the new connection would have to wait until they had all been shown.
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(errors.count(), 0);
  server.sendBytes(changeNotice(2));
  player.wait(1);
  EXPECT_EQ(changes.payloads, std::vector{2});
}

TEST_F(ConnectionTest, StaysOnlineThroughAHundredThousandFramesInLittleMemory) {
  constexpr std::size_t kMostBacklog = 512 * 1024;  // bytes
  player.setFrameLength(0.05f);
  logIn();
  std::string flood;
  // At 12 bytes each this is 1,200,000 bytes, more than twice the limit, so the test fails if the
  // client takes in everything at once.
  for (int i = 0; i < 100'000; ++i) flood += encodeFrame(0x04ff0001, 0, "");
  server.sendBytes(flood + changeNotice(1));
  std::size_t mostBacklog = 0;
  player.expect(
      [&] {
        // Sampled each time the condition is tried, since the peak may come anywhere in the flood.
        mostBacklog = std::max(mostBacklog, app->connectProxy().socketProxy().backlogBytes());
        return changes.count() > 0;
      },
      "the end of the flood", 100'000 * 0.05f + 60);
  EXPECT_LT(mostBacklog, kMostBacklog);
  EXPECT_TRUE(remote().getIsOnline());
  EXPECT_EQ(server.connectionsAccepted(), 1);
}

TEST_F(ConnectionTest, SendsWhatWaitedForTheConnectionFirstAndDropsWhatHadNone) {
  // Sent before any attempt was started, so it is dropped and must not turn up later. The next two
  // are sent while the connection is being made, so they are kept and go out ahead of the login.
  app->gameService().SendWater();
  app->connectProxy().DoConnect();
  app->gameService().SendGetBean(0);
  app->attachedService().sendAttachedMsg(7, "x", 1);
  player.wait(1);
  EXPECT_EQ(requestNames(), (std::vector<std::string>{"REQGetBean", "AttachedMsg", "REQUserLogin"}));
}

TEST_F(ConnectionTest, BeatsEveryTenSecondsAndReconnectsTwentyAfterTheFirstUnanswered) {
  player.setFrameLength(0.1f);
  logIn();
  player.wait(45);
  // The beats fall at 10, 20, 30 and 40 seconds.
  EXPECT_EQ(server.count("REQHold"), 4);
  EXPECT_EQ(server.requests("REQHold")[0].frame, "\0\0\x01\0\0\0\0\0\0\0\0\0"s);

  server.ignore("REQHold");
  // The next beat falls at 50, which is 5 seconds into this wait, and stays unanswered. The
  // reconnect is thus due after 25: not yet at 24, but done by 27.
  player.wait(24);
  EXPECT_EQ(server.connectionsAccepted(), 1);
  player.wait(3);
  EXPECT_EQ(server.connectionsAccepted(), 2);
  EXPECT_TRUE(remote().getIsOnline());
  // The login after a reconnect is not announced as a new one.
  EXPECT_EQ(finished.count(), 1);
}

TEST_F(ConnectionTest, GivesUpOnceAfterTenAttemptsAndCanStartAgain) {
  player.setFrameLength(0.1f);
  server.setListening(false);
  // Compared at the end, so that giving up leaves no retry timer behind.
  const std::size_t timers = scheduler().timerCount();
  app->connectProxy().DoConnect();
  player.wait(4);
  // The first three attempts follow each other quickly; the other seven are spread over a longer
  // time.
  EXPECT_EQ(attempts(), 3);
  player.wait(28);
  EXPECT_EQ(errors.count(), 0);
  player.wait(60);
  EXPECT_EQ(attempts(), 10);
  EXPECT_EQ(errors.payloads, std::vector{-11});
  EXPECT_EQ(scheduler().timerCount(), timers);

  server.setListening(true);
  logIn();
  EXPECT_EQ(finished.count(), 1);
}

// The attempts of a connection that was closed for good count for nothing: the next one tries three times at once.
TEST_F(ConnectionTest, AConnectionClosedForGoodLeavesNothingToTheNext) {
  player.setFrameLength(0.1f);
  server.setListening(false);
  app->connectProxy().DoConnect();
  player.wait(4);
  ASSERT_EQ(attempts(), 3);
  app->connectProxy().CloseConnect();
  app->connectProxy().DoConnect();
  player.wait(4);
  // Three old attempts and three new ones. Had the old count been carried over, the new connection
  // would have begun with the slow retries.
  EXPECT_EQ(attempts(), 6);

  // A login that the closed connection had made does not turn the next one's lost heartbeat into a rejoin.
  app->connectProxy().CloseConnect();
  server.setListening(true);
  logIn();
  app->connectProxy().CloseConnect();
  // Without an answer to the login the new connection never gets as far as the one before, and
  // with the heartbeat unanswered it is lost. A leftover from the earlier login would then show as
  // a rejoin.
  server.ignore("REQUserLogin");
  server.ignore("REQHold");
  app->connectProxy().DoConnect();
  player.wait(45);
  EXPECT_EQ(server.count("REQUserReconn"), 0);
  EXPECT_EQ(log().find("ConnectProxy::Reconnect"), std::string::npos);
}

TEST_F(ConnectionTest, AnAttemptThatGetsNowhereEndsAfterTenSeconds) {
  player.setFrameLength(0.1f);
  remote().setConnInfo({});
  app->connectProxy().DoConnect();
  // Changed after the attempt has begun, so it can help the next attempt but not the one under
  // way.
  remote().setConnInfo({"127.0.0.1", server.port()});
  // Still within the ten seconds of the first attempt. The next 1.5 seconds cover its end and a
  // complete login.
  player.wait(9.5f);
  EXPECT_FALSE(remote().getIsOnline());
  player.wait(1.5f);
  EXPECT_EQ(finished.count(), 1);
}

TEST_F(ConnectionTest, TriesARefusedLoginAgainEveryFiveSeconds) {
  player.setFrameLength(0.1f);
  server.changeOptions([](standin::GameOptions& options) {
    // The account has a different key, so the server refuses every login.
    options.findAccount = [](std::int64_t) { return standin::GameAccount{.sessionKey = "another"}; };
  });
  app->connectProxy().DoConnect();
  player.wait(60);
  // One at once and then one every five seconds makes 12 in a minute. None of them counts as an
  // error for the player.
  EXPECT_EQ(server.count("REQUserLogin"), 12);
  EXPECT_FALSE(remote().getIsOnline());
  EXPECT_EQ(errors.count() + finished.count(), 0);
}

TEST_F(ConnectionTest, ALostConnectionRejoinsTheTableUnlessItsHandIsOver) {
  logIn();
  client.openTable(PLAYTYPE::kQuorvel);
  // Unanswered, so that no reply changes the game status that the loop sets.
  server.ignore("REQUserReconn");
  int rejoins = 0;
  for (const auto& [status, rejoin] : {std::pair{GameStatus::kPlaying, 1},
                                       {GameStatus::kOver, 0},
                                       {GameStatus::kCleared, 0},
                                       {GameStatus::kReady, 1}}) {
    remote().setGameStatus(status);
    server.dropConnections();
    player.waitFor("系统为您重连中，请耐心等待！");
    player.wait(1);
    EXPECT_TRUE(remote().getIsOnline());
    EXPECT_FALSE(player.sees("系统为您重连中，请耐心等待！"));
    // The server's count is never reset, so the expected number grows along with it: 1, 1, 1 and
    // 2.
    EXPECT_EQ(server.count("REQUserReconn"), rejoins += rejoin);
  }
}

TEST_F(ConnectionTest, ALoginElsewhereClosesTheConnectionForGood) {
  const Heard elsewhere(NTF_USER_RELOGIN);
  logIn();
  server.send(NTFMultipleLogin());
  server.catchUp();
  server.dropConnections();  // The report of this close is queued behind the notice, and must not start a retry.
  player.setFrameLength(0.1f);
  player.wait(60);
  EXPECT_EQ(elsewhere.count(), 1);
  EXPECT_FALSE(remote().getIsOnline());
  // A minute is ample for a retry to show, so the one attempt is that of the login.
  EXPECT_EQ(attempts(), 1);
}

}  // namespace
}  // namespace quorvel
