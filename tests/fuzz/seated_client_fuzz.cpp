// Sends well-formed messages that make no sense to the whole app, while it sits at an online table.

#include <algorithm>
#include <random>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "engine/base/log.h"
#include "engine/controls/button.h"
#include "model/online_model.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/game/table_updates.h"
#include "net/socket/connect_proxy.h"
#include "net/socket/frame.h"
#include "net/socket/message_ids.h"
#include "support/app_test.h"
#include "support/senseless_messages.h"

namespace quorvel {
namespace {

constexpr UserId kMe = 7;
constexpr float kFrameLength = 0.25f;

// The two rule sets with messages and dialogs of their own come up most often.
PLAYTYPE playTypeFor(unsigned choice) {
  if (choice < kPlayTypeCount) return static_cast<PLAYTYPE>(choice);
  return choice % 2 ? PLAYTYPE::kBloodFlow : PLAYTYPE::kXiangxiang;
}

// A new app for every input, so that a finding repeats.
class SeatedClient : AppTest {
 public:
  explicit SeatedClient(unsigned table)
      : playType_(playTypeFor(table % 21)), roomType_(table & 128 ? ROOMTYPE::kFriend : ROOMTYPE::kMatched) {
    setLogSink([](LogLevel, std::string_view) {});
    player.setFrameLength(kFrameLength);
    start(table & 64 ? SCREENDIR::kPortrait : SCREENDIR::kLandscape);
    getModel<LMVUserModel>().setMyUserInfo({.userId = kMe});
    getModel<LMVUserModel>().setMygameInfo({.userId = kMe});
  }

  void hear(std::string_view bytes) {
    for (const std::string& frame : senselessFrames(bytes, kMe, static_cast<int>(playType_))) {
      staySeated();
      receive(frame);
      if (isResult(frame)) lookAround(frame.size());
    }
    player.wait(kSecondsToShow);
  }

 private:
  // Results and animations follow some seconds after their message.
  static constexpr float kSecondsToShow = 6;

  void TestBody() override {}

  static bool isResult(const std::string& frame) {
    using namespace msgid;
    constexpr MessageId kResults[] = {kNTFGameResult, kNTFXLGameResult, kNTFTotalResult, kNTFClassicalTotalResult,
                                      kACKGameWater};
    bool found = false;
    FrameReader().feed(frame, [&](const tagMSGHEADER& header, std::string_view) {
      found = std::ranges::count(kResults, header.id) > 0;
    });
    return found;
  }

  // Lets a result's dialog open, and goes on to one of the pages behind it.
  void lookAround(std::size_t choice) {
    constexpr std::size_t kTopmostButtons = 6;
    player.setFrameLength(1);
    player.wait(kSecondsToShow);
    player.setFrameLength(kFrameLength);
    const auto buttons = player.findAll<Button>();
    if (!buttons.empty()) player.tapAt(centreOf(*buttons[choice % std::min(buttons.size(), kTopmostButtons)]));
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
    getModel<LMVRoomModel>().setGameSchedule({1, 4});  // Before the last hand, a room's totals show at once.
  }

  void receive(const std::string& frames) {
    LMVGameSocketProxy& socket = app->connectProxy().socketProxy();
    socket.OnReceive(frames);
    player.expect([&] { return !socket.hasBacklog(); }, "the messages to be handled");
  }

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
  SeatedClient(static_cast<unsigned char>(bytes[0])).hear(std::string_view(bytes).substr(1));
  return 0;
}
