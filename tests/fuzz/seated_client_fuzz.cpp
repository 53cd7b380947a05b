// Sends well-formed messages that make no sense to the whole app, while it sits at an online table.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/core/event_wrapper.h"
#include "app/events/app.h"
#include "app/events/table.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/scheduler.h"
#include "engine/controls/button.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/storage/key_value_store.h"
#include "fuzz/chances.h"
#include "model/attached_game_model.h"
#include "model/chat_model.h"
#include "model/chest_model.h"
#include "model/come_back_model.h"
#include "model/continue_game_model.h"
#include "model/continue_win_model.h"
#include "model/earn_model.h"
#include "model/exchange_model.h"
#include "model/experience_model.h"
#include "model/friend_model.h"
#include "model/game_model.h"
#include "model/guide_real_name_model.h"
#include "model/horn_model.h"
#include "model/invited_model.h"
#include "model/local_storage_model.h"
#include "model/mail_model.h"
#include "model/online_model.h"
#include "model/props_model.h"
#include "model/red_packet_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "model/share_model.h"
#include "model/sign_model.h"
#include "model/task_model.h"
#include "model/user_model.h"
#include "model/week_card_model.h"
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
// What one input may send. A longer one finds nothing new that its start has not, and costs a frame a message.
constexpr std::size_t kMostMessages = 24;
constexpr int kMostRecordedMessages = 128;
// Some messages end the table; the rest of the input is heard at a new one, once.
constexpr int kMostSeatings = 2;
// One mutation in so many sits the input at another kind of table.
constexpr unsigned kOtherTables = 32;

// The two rule sets with messages and dialogs of their own come up most often.
PLAYTYPE playTypeFor(unsigned choice) {
  if (choice < kPlayTypeCount) return static_cast<PLAYTYPE>(choice);
  return choice % 2 ? PLAYTYPE::kBloodFlow : PLAYTYPE::kXiangxiang;
}

// The input's first byte says which table: its remainder by 21 the rule set, 64 upright, 128 a friends' room. With 32
// in it, the rest is a stream as the server sent it; otherwise the rest is turned into senseless messages.
struct Table {
  explicit Table(unsigned byte)
      : playType(playTypeFor(byte % 21)),
        roomType(byte & 128 ? ROOMTYPE::kFriend : ROOMTYPE::kMatched),
        direction(byte & 64 ? SCREENDIR::kPortrait : SCREENDIR::kLandscape),
        recorded((byte & 32) != 0) {}

  PLAYTYPE playType;
  ROOMTYPE roomType;
  SCREENDIR direction;
  bool recorded;
};

// The app starts once. Each input then sits down at a table afresh: the dialogs of the input before are closed, its
// game channel and any connection that it began end, the models that a message may fill are reset, the chances and the
// time of day are set back, and the table hears its opening frames and waits a second for the requests that it made.
// Where the input before left the app at a table of the same kind, seated or not, that table is cleared as for the next
// hand and dealt again; otherwise it is built anew. What is on the screen then, and the number of timers waiting, must
// be what a fresh app showed at such a table, or the table is built anew, and then the whole app starts again. A
// recorded stream that opens with the login answer is heard in the hall instead, cleared and checked in the same way.
class SeatedClient : AppTest {
 public:
  using AppTest::dataFolder;

  SeatedClient() {
    if (!std::getenv("QUORVEL_LOG")) setLogSink([](LogLevel, std::string_view) {});
    player.setFrameLength(kFrameLength);
    // A table that the app builds by itself, as when it joins another, is known by what it was built for.
    screens_.addEventListener(NTF_SCENE_CHANGE,
                              [this] { seatedAt_ = currentScene() == SCENE::kGame ? builtKind() : -1; });
  }

  void hear(std::string_view input) {
    if (input.empty()) return;
    const Table table(static_cast<unsigned char>(input.front()));
    input.remove_prefix(1);
    javaPart.forgetCalls();
    if (table.recorded && startsWithLogin(input)) {
      enterHall(table);
    } else {
      sitDown(table);
    }
    if (table.recorded) {
      // The app handles at most one frame a frame of its own, and card moves that come in a burst are spaced out.
      std::string stream;
      int frames = 0;
      FrameReader().feed(input, [&](const tagMSGHEADER& header, std::string_view body) {
        if (++frames <= kMostRecordedMessages) stream += encodeFrame(header.id, header.sequence, body);
      });
      player.setFrameLength(1);
      receive(stream, Player::kPatience + 2.f * static_cast<float>(std::min(frames, kMostRecordedMessages)));
    } else {
      std::vector<std::string> frames = senselessFrames(input, kMe, static_cast<int>(table.playType));
      frames.resize(std::min(frames.size(), kMostMessages));
      int seatings = 1;
      for (const std::string& frame : frames) {
        if (!stillSeated() && ++seatings > kMostSeatings) break;
        if (!stillSeated()) seatAgain(table);
        receive(frame);
        // A login answer that a seated player hears outside a reconnection is taken as a new login, which ends in the
        // hall: what follows in the input would only be heard at another table built for it.
        if (!stillSeated() && isLoginAnswer(frame)) break;
        if (isResult(frame)) lookAround(frame.size());
      }
      player.setFrameLength(1);
    }
    player.wait(kSecondsToShow);
    player.setFrameLength(kFrameLength);
  }

 private:
  // Results and animations follow some seconds after their message.
  static constexpr float kSecondsToShow = 6;
  // Requests that no server answers are tried again, and then give up with a dialog.
  static constexpr float kSecondsForRequests = 1;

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

  static bool isLoginAnswer(const std::string& frame) {
    bool login = false;
    FrameReader().feed(
        frame, [&](const tagMSGHEADER& header, std::string_view) { login = header.id == msgid::kACKUserLogin; });
    return login;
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

  // A stream that opens with the login answer was heard in the hall, where that answer builds nothing; at a table it
  // would send the app to the hall before its second message.
  static bool startsWithLogin(std::string_view stream) {
    bool login = false;
    bool first = true;
    FrameReader().feed(stream, [&](const tagMSGHEADER& header, std::string_view) {
      login = login || (first && header.id == msgid::kACKUserLogin);
      first = false;
    });
    return login;
  }

  // The hall, as for a table of the kind, with what the input before left cleared away; or a fresh app in the hall.
  // The first table of each kind is still built, so that its looks are known for the inputs to come.
  void enterHall(const Table& table) {
    if (!freshLooks_.contains(key(table))) sitDown(table);
    const int hall = kHallKeys + key(table);
    const bool known = freshLooks_.contains(hall);
    if (known && app) {
      clearAway(table);
      showHall(table);
      if (looksFresh(hall)) return;
    }
    startAfresh(table.direction);
    getModel<LMVUserModel>().setMyUserInfo({.userId = kMe});
    getModel<LMVUserModel>().setMygameInfo({.userId = kMe});
    showHall(table);
    if (!known) freshLooks_[hall] = looks();
  }

  void showHall(const Table& table) {
    setChancesBack(*clock);
    setKind(table);
    showScene(SCENE::kHall);
    getModel<LMVOnlineModel>().createGameChannel();
    player.wait(kSecondsForRequests);
    closeDialogs();
  }

  // The table that the input before left, dealt again; a fresh table; or a fresh app, if what the last input left
  // cannot be cleared away. The first table of each kind is always in a fresh app, and shows how such a table looks.
  void sitDown(const Table& table) {
    const bool known = freshLooks_.contains(key(table));
    if (known && app && seatedAt_ == key(table)) {
      dealAgain(table);
      if (looksFresh(key(table))) return;
    }
    if (known && app) {
      clearAway(table);
      seat(table);
      if (looksFresh(key(table))) return;
    }
    startAfresh(table.direction);
    getModel<LMVUserModel>().setMyUserInfo({.userId = kMe});
    getModel<LMVUserModel>().setMygameInfo({.userId = kMe});
    seat(table);
    if (!known) freshLooks_[key(table)] = looks();
  }

  // A table of the kind stands, whether the harness or the app built it: it is cleared as for the next hand, and the
  // rest of the input is heard there. Otherwise the table is built anew.
  void seatAgain(const Table& table) {
    if (seatedAt_ == key(table)) return dealAgain(table);
    clearAway(table);
    seat(table);
  }

  void dealAgain(const Table& table) {
    clearAway(table);
    setKind(table);
    dispatchEvent(NTF_CLEAR_TABLE);
    closeChoices();
    deal(table);
  }

  // The dialogs and what the hall leaves closed, and the table's state gone.
  void clearAway(const Table& table) {
    // A turn builds the table again, and its requests give up a while later: at the table to come, they would close
    // its dialogs.
    if (table.direction != (javaPart.portrait ? SCREENDIR::kPortrait : SCREENDIR::kLandscape)) {
      turnScreen(table.direction);
      player.wait(kSecondsForRequests);
    }
    closeDialogs();
    // A message may have had the app connect: a fresh app waits for no connection.
    app->connectProxy().CloseConnect();
    for (LMVModel* model : resetModels()) model->reset();
    setTableNotesBack();
    getModel<LMVUserModel>().setMyUserInfo({.userId = kMe});
    getModel<LMVUserModel>().setMygameInfo({.userId = kMe});
  }

  // A fresh app begins as the run's first did, with nothing saved. What an input saved for good, as the card lettering,
  // would otherwise make every table unlike the first of its kind, and the app start again for every input after it.
  void startAfresh(SCREENDIR direction) {
    shutDown();
    closeKeyValueStore();
    for (const char* part : {"", "-wal", "-shm"}) files::remove(files::writableFolder() + "settings.db" + part);
    start(direction);
  }

  // The table's models, and those that hold what the server told of the player and this run: other players' profiles,
  // streaks, chats, mails, the pages a login fetches, and what the device noted without storing it (an introduction
  // shown, a login run). A message may fill any of them, and a fresh app has none of it.
  static std::vector<LMVModel*> resetModels() {
    return {&getModel<LMVOnlineModel>(),   &getModel<LMVSeatModel>(),         &getModel<LMVGameModel>(),
            &getModel<LMVRoomModel>(),     &getModel<LMVContinueGameModel>(), &getModel<LMVFriendModel>(),
            &getModel<LMVUserModel>(),     &getModel<LMVLocalStorageModel>(), &getModel<LMVContinueWinModel>(),
            &getModel<LMVChatModel>(),     &getModel<LMVChestModel>(),        &getModel<LMVHornModel>(),
            &getModel<LMVMailModel>(),     &getModel<LMVTaskModel>(),         &getModel<LMVSignModel>(),
            &getModel<LMVPropsModel>(),    &getModel<LMVRedPacketModel>(),    &getModel<LMVWeekCardModel>(),
            &getModel<LMVComeBackModel>(), &getModel<LMVExperienceModel>(),   &getModel<LMVGuideRealNameModel>(),
            &getModel<LMVEarnModel>(),     &getModel<LMVInvitedModel>(),      &getModel<LMVShareModel>(),
            &getModel<LMVExchangeModel>(), &getModel<LMVAttachedGameModel>()};
  }

  // What a hand cut short leaves up and a fresh table has not: the choices that it asked for, their clock and the
  // cards being exchanged; the players' choices to raise and the number of the hand, which stay until a series ends;
  // and the table's menu, which a tap on the table folds.
  void closeChoices() {
    for (const MENU menu : {MENU::kChangeThree, MENU::kPlayTuo, MENU::kNoTuo}) hideMenu(menu);
    dispatchEvent(NTF_CLEAR_CHANGE_THREE_ACTION);
    dispatchEvent(NTF_CLOCK_CLEAR);
    dispatchEvent(NTF_SHOW_PLAYTUO_FLAG, {.seat = kNoSeat});
    dispatchEvent(NTF_CUR_GAME_SCHEDULE, false);
    dispatchEvent(NTF_MENUSHRINDHIDE);
    foldMenu();
  }

  // The menu's panel folds a step a frame, and one that is still unfolding does so to the end first.
  void foldMenu() {
    constexpr int kMostFrames = 40;
    for (int frame = 0; frame < kMostFrames && menuUnfolded(); ++frame) {
      dispatchEvent(NTF_MENUSHRINDHIDE);
      player.wait(kFrameLength);
    }
  }

  // Whether the panel is out, in part or whole.
  static bool menuUnfolded() {
    const auto unfolded = [](const auto& self, const Node& node) -> bool {
      if (!node.isVisible()) return false;
      const auto* panel = dynamic_cast<const NineSlice*>(&node);
      if (panel && (panel->picture() == "bg/bg_game_setting.png" ||
                    panel->picture() == "vertical/bg/bg_game_setting_vertical.png")) {
        return true;
      }
      return std::ranges::any_of(node.children(), [&](const NodePtr& child) { return self(self, *child); });
    };
    return unfolded(unfolded, *appView->getLayer(LAYER::kMenu));
  }

  // The table keeps a plain layer of its own among them, for its chat and its players' pages: that stays, and what it
  // holds goes.
  static void closeDialogs() {
    for (const LAYER layer : {LAYER::kControllerDialog, LAYER::kDialog, LAYER::kResult, LAYER::kOverlay,
                              LAYER::kScreenshot, LAYER::kNightMode}) {
      std::vector<NodePtr> dialogs;
      for (const NodePtr& child : appView->getLayer(layer)->children()) {
        if (typeid(*child) == typeid(Layer)) {
          child->removeAllChildren();
        } else {
          dialogs.push_back(child);
        }
      }
      for (const NodePtr& dialog : dialogs) dialog->removeFromParent();
    }
    // What stands above the layers, as the dialog of a request that gave up, stays from table to table.
    removeAboveLayers();
  }

  static void removeAboveLayers() {
    std::vector<NodePtr> above;
    for (const NodePtr& child : stage().scene()->children()) {
      if (child->z() > kLayerCount) above.push_back(child);
    }
    for (const NodePtr& node : above) node->removeFromParent();
  }

  bool looksFresh(int kind) const {
    const auto fresh = freshLooks_.find(kind);
    return fresh != freshLooks_.end() && fresh->second == looks();
  }

  std::string looks() const { return fmt::format("{} timers: {}", player.describeScreen(), scheduler().timerCount()); }

  // The hall's looks are kept apart from the tables'.
  static constexpr int kHallKeys = 1000;

  static int key(const Table& table) { return key(table.playType, table.roomType, table.direction); }

  static int key(PLAYTYPE playType, ROOMTYPE roomType, SCREENDIR direction) {
    return static_cast<int>(playType) * 4 + (roomType == ROOMTYPE::kFriend) * 2 + (direction == SCREENDIR::kPortrait);
  }

  // The table is built for the input, which hears its messages at it. The chances are set back here and again before
  // the deal, as what came before differs between a fresh app and one that was cleared.
  void seat(const Table& table) {
    setChancesBack(*clock);
    setKind(table);
    showScene(SCENE::kGame);
    seatedAt_ = key(table);
    deal(table);
  }

  // A message may have changed the rule set or the room that the app plays in: what the table shows, as its rules
  // line, and what the next input hears follow them.
  static void setKind(const Table& table) {
    appModel->setPlayType(table.playType);
    appModel->setRoomType(table.roomType);
    getModel<LMVSeatModel>().setSeats(CardsUtil::getPlayerCount(table.playType));
  }

  int builtKind() const {
    return key(appModel->getPlayType(), appModel->getRoomType(),
               javaPart.portrait ? SCREENDIR::kPortrait : SCREENDIR::kLandscape);
  }

  // The requests that the table made give up in the second after the deal, and their dialogs close.
  void deal(const Table& table) {
    setChancesBack(*clock);
    getModel<LMVOnlineModel>().createGameChannel();
    receive(openingFrames(kMe, static_cast<int>(table.playType)));
    getModel<LMVRoomModel>().setGameSchedule({1, 4});  // Before the last hand, a room's totals show at once.
    player.wait(kSecondsForRequests);
    closeDialogs();
  }

  static bool stillSeated() {
    return currentScene() == SCENE::kGame && getModel<LMVOnlineModel>().getGameChannel() && isSeated(kMe);
  }

  // What the connection notes of the table, and the pages that it owes, as a fresh app has them.
  static void setTableNotesBack() {
    auto& remote = getModel<LMVRemoteModel>();
    remote.setGameStatus(GameStatus::kNone);
    remote.setFirstEnter(false);
    remote.setReconnectJoinTable(false);
    remote.setReconnectSceneChange(false);
    remote.setSelfGiveUp(false);
    remote.setShowBankRup(true);
    remote.setShowWinLess(false);
    remote.setDouLess(false);
    remote.setShowStoreLayer(false);
    remote.setShowTaskLayer(false);
    remote.setShowContinueWinRankLayer(false);
    remote.setShowVerticalGuide(false);
  }

  void receive(const std::string& frames, float patience = Player::kPatience) {
    LMVGameSocketProxy& socket = app->connectProxy().socketProxy();
    socket.OnReceive(frames);
    socket.dropPartialFrame();
    player.expect([&] { return !socket.hasBacklog(); }, "the messages to be handled", patience);
  }

  std::map<int, std::string> freshLooks_;
  // The kind of the table that the harness built, until the screen changes.
  int seatedAt_ = -1;
  LMVEventWrapper screens_;
};

SeatedClient* client = nullptr;

}  // namespace
}  // namespace quorvel

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  quorvel::client = new quorvel::SeatedClient;
  // The data folder goes when the run ends. The app stays, as what it would need to end may have gone before it.
  std::atexit([] { quorvel::files::remove(quorvel::client->dataFolder); });
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Most mutations leave the first byte, and so the kind of table, as it was, so that the table is dealt again and not
// built anew; one in 32 takes another kind for the same messages.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  std::minstd_rand random(seed);
  if (size == 0 || maxSize < 2) return LLVMFuzzerMutate(data, size, maxSize);
  if (random() % quorvel::kOtherTables == 0) {
    data[0] = static_cast<std::uint8_t>(random());
    return size;
  }
  return 1 + LLVMFuzzerMutate(data + 1, size - 1, maxSize - 1);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorvel::client->hear({reinterpret_cast<const char*>(data), size});
  return 0;
}
