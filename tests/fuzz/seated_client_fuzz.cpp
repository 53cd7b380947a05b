// Sends well-formed messages that make no sense to the whole app, while it sits at an online table.

#include <random>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "engine/base/log.h"
#include "model/online_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/game/table_updates.h"
#include "net/socket/connect_proxy.h"
#include "support/app_test.h"
#include "support/senseless_messages.h"

namespace quorvel {
namespace {

constexpr UserId kMe = 7;
constexpr PLAYTYPE kPlayTypes[] = {PLAYTYPE::kQuorvel, PLAYTYPE::kBloodFlow, PLAYTYPE::kYueyang, PLAYTYPE::kXiangxiang};

// A new app for every input, so that a finding repeats.
class SeatedClient : AppTest {
 public:
  explicit SeatedClient(unsigned table)
      : playType_(kPlayTypes[table % std::size(kPlayTypes)]),
        roomType_(table & 8 ? ROOMTYPE::kFriend : ROOMTYPE::kMatched) {
    setLogSink([](LogLevel, std::string_view) {});
    player.setFrameLength(0.25f);
    start(table & 4 ? SCREENDIR::kPortrait : SCREENDIR::kLandscape);
    getModel<LMVUserModel>().setMyUserInfo({.userId = kMe});
    getModel<LMVUserModel>().setMygameInfo({.userId = kMe});
  }

  // Some messages end the table, and the rest would then go unheard.
  void staySeated() {
    auto& online = getModel<LMVOnlineModel>();
    if (currentScene() == SCENE::kGame && online.getGameChannel() && isSeated(kMe)) return;
    appModel->setPlayType(playType_);
    appModel->setRoomType(roomType_);
    getModel<LMVSeatModel>().setSeats(CardsUtil::getPlayerCount(playType_));
    showScene(SCENE::kGame);
    online.createGameChannel();
    receive(openingFrames(kMe, static_cast<int>(playType_)));
  }

  void receive(const std::string& frames) {
    LMVGameSocketProxy& socket = app->connectProxy().socketProxy();
    socket.OnReceive(frames);
    player.expect([&] { return !socket.hasBacklog(); }, "the messages to be handled");
  }

  // Results and animations follow some seconds after their message.
  void letTimePass() { player.wait(6); }

 private:
  void TestBody() override {}

  PLAYTYPE playType_;
  ROOMTYPE roomType_;
};

// Starting the app is what takes the time, so a short input is lengthened, always in the same way.
std::string lengthened(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kShortest = 3000;
  std::string bytes(data, data + size);
  std::seed_seq seed(data, data + size);
  for (std::mt19937 random(seed); bytes.size() < kShortest;) bytes.push_back(static_cast<char>(random()));
  return bytes;
}

}  // namespace
}  // namespace quorvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  const std::string bytes = lengthened(data, size);
  SeatedClient client(static_cast<unsigned char>(bytes[0]));
  for (const std::string& frame : senselessFrames(std::string_view(bytes).substr(1), kMe)) {
    client.staySeated();
    client.receive(frame);
  }
  client.letTimePass();
  return 0;
}
