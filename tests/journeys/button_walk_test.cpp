#include <cctype>
#include <map>

#include "app/core/unheard_events.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/rooms.h"
#include "app/util/modal_layer.h"
#include "app/util/window_util.h"
#include "engine/base/log.h"
#include "engine/controls/button.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "journeys/online_table.h"
#include "model/local_storage_model.h"
#include "standin/web/features/red_packet.h"
#include "standin/web/service.h"
#include "support/offline_room.h"

namespace quorvel {
namespace {

constexpr const char* kNotBuiltToast = "该功能暂未开放，敬请期待";
constexpr float kAfterTap = 2;
constexpr float kPatience = 5;

// Turning the screen is walked by running the whole walk both ways.
const std::string_view kTurnButtons[]{"button/btn_hall_screen_change.png", "vertical/button/btn_screen_change.png",
                                      "vertical/button/btn_screen_change_vertical.png"};

// News may go unheard; a request may not. Some requests are named as news: those that open, show or fetch something.
bool asksForSomething(std::string_view event, SCENE scene) {
  // The streak ranking's reply opens the ranking screen from the hall; at a table the same reply only refreshes the
  // streak challenge dialog, and the screen stays shut.
  if (event == "NTF_OPEN_CONTINUEWIN_RANK" && scene == SCENE::kGame) return false;
  return event.starts_with("EVT_") || event.starts_with("NTF_OPEN_") || event.starts_with("NTF_SHOW_") ||
         event.starts_with("NTF_GET_");
}

bool isNumber(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Counts (of players, of mails) change from one start to the next, and do not tell buttons apart.
std::string nameOf(const Node& node) {
  if (const auto* words = dynamic_cast<const Label*>(&node)) return isNumber(words->text()) ? "" : words->text();
  if (const auto* picture = dynamic_cast<const Sprite*>(&node)) return picture->picture();
  return node.name();
}

// What tells a button from the others: its name and what shows on it.
std::string signatureOf(const Node& node) {
  std::string signature(nameOf(node));
  for (const NodePtr& child : node.children()) {
    const std::string inner = signatureOf(*child);
    if (!inner.empty()) signature += (signature.empty() ? "" : "|") + inner;
  }
  return signature;
}

bool isOnScreen(const Node& node) { return Rect({}, stage().size()).contains(centreOf(node)); }

// A button on the screen that no dialog covers: its own picture, with the buttons of the same picture counted before
// it. What shows on it may change from one start to the next (the last rule set played moves up).
struct Control {
  std::string picture;
  int among = 0;
  std::string signature;
  bool operator==(const Control& other) const { return picture == other.picture && among == other.among; }
};

// Taps every button of a place, each from a fresh start of the app, and fails on a sign that something is missing: the
// toast that says so, a web path that the stand-in does not know, or a request that nobody hears.
class ButtonWalk : public OnlineTableTest, public testing::WithParamInterface<SCREENDIR> {
 protected:
  ButtonWalk() { web.setNewAccount({.nick = "阿宝", .beans = 45'678}); }

  std::vector<std::pair<Control, NodePtr>> controls() const {
    std::vector<NodePtr> nodes = player.shownNodes();
    const auto isModal = [](const NodePtr& node) { return dynamic_cast<util::LMVModalLayer*>(node.get()) != nullptr; };
    if (const auto modal = std::ranges::find_if(nodes, isModal); modal != nodes.end())
      nodes.erase(modal + 1, nodes.end());
    std::vector<std::pair<Control, NodePtr>> found;
    std::map<std::string, int> seen;
    for (const NodePtr& node : nodes) {
      const auto* button = dynamic_cast<const Button*>(node.get());
      if (!button || !button->takesTouches() || !isOnScreen(*node)) continue;
      std::string signature = signatureOf(*node);
      std::string picture = signature.substr(0, signature.find('|'));
      const int among = seen[picture]++;
      found.push_back({{std::move(picture), among, std::move(signature)}, node});
    }
    return found;
  }

  static std::string shrinkButton() {
    return oriented("button/btn_shrink.png", "vertical/button/btn_shrink_vertical.png");
  }

  // A hand left in play would call the player back to its table.
  void startAfresh() {
    if (table().inHand) game.scriptHandEnd(kMyUserId);
    shutDown();
    startAndLogIn(GetParam());
    player.wait(2);
  }

  using Way = std::function<void()>;

  // Walks the buttons that `reach` shows, beyond those that `under` shows if there is such a way.
  void walk(std::string_view place, const Way& reach, const Way& under = {}) {
    std::vector<Control> known;
    if (under) {
      startAfresh();
      under();
      player.wait(1);
      for (const auto& [control, node] : controls()) known.push_back(control);
    }
    startAfresh();
    reach();
    player.wait(1);
    std::vector<Control> shown, toTap;
    for (const auto& [control, node] : controls()) {
      if (std::ranges::find(known, control) == known.end()) shown.push_back(control);
    }
    EXPECT_FALSE(shown.empty()) << place << " shows no buttons of its own";
    for (const Control& control : shown) {
      if (std::ranges::count(kTurnButtons, control.picture) == 0) toTap.push_back(control);
    }
    std::string listed;
    for (const Control& control : toTap) listed += "\n  " + control.signature;
    std::printf("The walk taps %zu buttons in %s\n", toTap.size(), std::string(place).c_str());
    logInfo("The walk taps in {}:{}", place, listed);
    for (const Control& control : toTap) {
      startAfresh();
      reach();
      player.wait(1);
      tapAndCheck(place, control);
    }
  }

  NodePtr find(const Control& control) const {
    for (const auto& [shown, node] : controls()) {
      if (shown == control) return node;
    }
    return nullptr;
  }

  void tapAndCheck(std::string_view place, const Control& control) {
    // Some buttons take touches only at times: the table's trusteeship while a hand is under way.
    if (!player.waitUntil([&] { return find(control) != nullptr; }, kPatience)) {
      std::printf("The walk finds no %s in %s after a fresh start\n", control.signature.c_str(),
                  std::string(place).c_str());
      return;
    }
    const NodePtr node = find(control);
    const Heard<std::string> toasts(NTF_SHOW_COMMON_TIP);
    const std::size_t unknown = web.unknownPaths().size();
    bus::forgetUnheardEvents();
    player.tapAt(centreOf(*node));
    player.wait(kAfterTap);
    const std::string what = fmt::format("{} {} ({})", place, control.signature, control.among);
    EXPECT_EQ(std::ranges::count(toasts.payloads, kNotBuiltToast), 0) << what << " is not built";
    const std::vector<std::string> paths = web.unknownPaths();
    for (std::size_t i = unknown; i < paths.size(); ++i) ADD_FAILURE() << what << " asks for " << paths[i];
    for (const std::string& event : bus::unheardEvents()) {
      if (asksForSomething(event, currentScene()))
        ADD_FAILURE() << what << " raises " << event << ", which nobody serves";
    }
  }
};

TEST_P(ButtonWalk, Hall) {
  walk("hall", [] {});
}

// The red packet of the day has been opened, so it does not pop up again, and the hall shows its button.
TEST_P(ButtonWalk, HallInAPlayersFirstWeek) {
  web.edit([](standin::WebService& service) {
    auto& packets = *service.feature<standin::RedPacketReplies>();
    packets.offered = true;
    packets.offerOf(kMyUserId).status[0] = 0;
  });
  walk("hall in the first week", [] {});
}

TEST_P(ButtonWalk, MoreAndWelfarePanels) {
  const Way hall = [] {};
  walk(
      "more", [this] { player.tap(oriented("icon/icon_more.png", "vertical/icon/icon_more_vertical.png")); }, hall);
  walk(
      "welfare", [this] { player.tap("icon/icon_hall_welfare.png"); }, hall);
}

TEST_P(ButtonWalk, OfflineTablesAndTheirMenus) {
  for (const PLAYTYPE playType : {PLAYTYPE::kQuorvel, PLAYTYPE::kBloodFlow}) {
    const auto sitDown = [this, playType] {
      chooseOfflineRoom(playType);
      showScene(SCENE::kGame);
      player.waitFor("开始游戏");
    };
    walk(fmt::format("offline table {}", static_cast<int>(playType)), sitDown);
    walk(
        fmt::format("offline table {} menu", static_cast<int>(playType)),
        [this, sitDown] {
          sitDown();
          player.tap(shrinkButton());
        },
        sitDown);
  }
}

TEST_P(ButtonWalk, MatchedTableAndItsMenu) {
  setHandsWon(1);
  const auto sitDown = [this] {
    getModel<LMVLocalStorageModel>().setXueLiuIntroduceShowed();
    dispatchEvent(NTF_QUICK_START_GAME, static_cast<int>(PLAYTYPE::kQuorvel));
    waitForDeal();
  };
  walk("matched table", sitDown);
  walk(
      "matched table menu",
      [this, sitDown] {
        sitDown();
        player.tap(shrinkButton());
      },
      sitDown);
}

INSTANTIATE_TEST_SUITE_P(BothWays, ButtonWalk, testing::Values(SCREENDIR::kLandscape, SCREENDIR::kPortrait),
                         [](const auto& info) { return info.param == SCREENDIR::kPortrait ? "Upright" : "Flat"; });

}  // namespace
}  // namespace quorvel
