/*
 * Checks where a tapped task row or a link from a web page sends the app, how upright task rows
 * are laid out, and how claimed rewards reach the model. The routing tests fill the models by hand
 * and let a listener turn the raised events into a line of words, which each case takes and
 * compares. The claim tests run against the test web service: they change the progress there,
 * query so that the client learns of it, raise the claim and compare beans, props and task state.
 * Small functions for texts, pictures and positions are called directly.
 */
#include "standin/web/features/tasks.h"

#include <fmt/format.h>

#include <limits>

#include "app/core/navigation.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "engine/backend/browser.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "features/activities/tasks/activity_bar.h"
#include "features/activities/tasks/free_bean_dialog.h"
#include "features/activities/tasks/task_controller.h"
#include "features/activities/tasks/task_dialogs.h"
#include "features/activities/tasks/task_row.h"
#include "features/social/share/share_dialogs.h"
#include "model/local_storage_model.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "model/task_model.h"
#include "model/user_model.h"
#include "standin/web/service.h"
#include "support/app_test.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

// Notes, as a line of words, where the app was sent.
class Destinations : LMVEventWrapper {
 public:
  // The words stand in the order in which the events were raised, so "menu 47 close" also says
  // that the menu was opened before the close. An event without a listener here leaves no trace:
  // an empty line means that none of these was raised, not that nothing happened.
  Destinations() {
    addEventListener(NTF_QUICK_START_GAME, [this](const std::optional<int>&) { add("quick-start"); });
    addEventListener(EVT_GET_REWARD, [this](int id) { add("claim " + std::to_string(id)); });
    addEventListener(NTF_MENU_CLICK, [this](MENU id) { add("menu " + std::to_string(static_cast<int>(id))); });
    addEventListener(NTF_CLOSE_LINGDOU, [this] { add("close"); });
    addEventListener(EVT_GET_SHOPINFO, [this](const std::optional<int>& page) {
      add(page ? "shop " + std::to_string(*page) : std::string("shop"));
    });
    addEventListener(NTF_SHOP_MOREPAYMENT, [this](const Purchase& purchase) { add("pay " + purchase.productId); });
    addEventListener(NTF_FREEBEAN_SHARE, [this] { add("share"); });
    addEventListener(EVT_OPEN_REALNAME, [this] { add("real-name"); });
    addEventListener(EVT_INVITED_INFO, [this] { add("invite"); });
    addEventListener(NTF_INVITED_INPUT, [this] { add("code"); });
    addEventListener(EVT_QUERY_OPEN_TASK, [this] { add("tasks"); });
    addEventListener(NTF_SHOW_WEBVIEW, [this](const std::string& page) { add("page " + page); });
    addEventListener(NTF_CLOSE_HALL_DIALOG, [this] { add("close-hall"); });
    // Other tips are ignored on purpose, so a new tip text does not change the expected lines.
    addEventListener(NTF_SHOW_COMMON_TIP, [this](const std::string& text) {
      if (text == "您还没有登录，请登录后再来!") add("log in first");
    });
    addEventListener(EVT_QUICK_SHOP, [this](int prop) { add("quick-shop " + std::to_string(prop)); });
    addEventListener(EVT_GET_SIGNINFO, [this](const std::optional<int>&) { add("sign"); });
  }

  // Reading also empties the line, so each case of a table starts afresh. A test that forgets to
  // take it would find its words at the head of the next case.
  std::string take() { return std::exchange(line_, {}); }

 private:
  void add(const std::string& word) { line_ += (line_.empty() ? "" : " ") + word; }

  std::string line_;
};

// Runs without a login: the two flags that say the player is logged in and online are set on the
// models directly. The listener is a member, so it exists before the constructor's body calls
// start().
class TaskRoutes : public AppTest {
 protected:
  TaskRoutes() {
    start();
    getModel<LMVLocalStorageModel>().isLoggedIn = true;
    getModel<LMVRemoteModel>().setIsOnline(true);
  }

  Destinations went;
};

// The two flags give the three states of a row: neither is open, complete alone is claimable, and
// both together are claimed.
KKTASKDATAINFO task(int targettype, bool complete, bool claimed, int id = 20) {
  KKTASKDATAINFO made;
  made.taskid = id;
  made.targettype = targettype;
  made.compelete = complete;
  made.reward = claimed;
  return made;
}

// Upright, the free-bean list holds its first row whole under its top edge.
TEST_F(TaskRoutes, TheUprightFreeBeanListShowsItsFirstRowWhole) {
  turnScreen(SCREENDIR::kPortrait);
  KKTASKDATAINFO share = task(4, false, false, 51);
  share.showtype = 3;
  share.name = "分享有礼";
  getModel<LMVTaskModel>().setTaskDataVec({share});
  openView<LMVFreeBeanDialogVertical>(LAYER::kDialog);
  player.wait(0.5f);
  const auto list = player.find<TableView>();
  ASSERT_TRUE(list);
  // The rows are as wide as the list's cells: 684 by 150.
  float highest = -1e9f;
  // The rows are recognised by their exact size, so a change of the cell size must be made here
  // too. Starting far below zero makes the check for a positive top fail when no row was found.
  // Half a unit is left for rounding.
  for (const NodePtr& node : player.findAll<Node>()) {
    if (node->size() == Size{684, 150}) highest = std::max(highest, node->worldBox().top());
  }
  ASSERT_GT(highest, 0) << "no row";
  EXPECT_LE(highest, list->worldBox().top() + 0.5f);
}

// A finished but unclaimed row of type -1, 2 or 7 is meant to be claimed, while type 9 opens the
// code input even then and an unknown type does nothing. Type 3 depends on more than the type: id
// 2 opens a menu, a product id starts a payment, neither leads to the shop, and a claimed row
// starts a game.
TEST_F(TaskRoutes, ARowLeadsByItsTargetTypeAndState) {
  enum State { kOpen, kClaimable, kClaimed };
  const struct {
    int targettype, id;
    State state;
    const char* product;
    const char* expected;
  } kCases[] = {
      {1, 20, kOpen, "", "quick-start"},
      {-1, 20, kClaimable, "", "claim 20"},
      {2, 20, kClaimed, "", ""},
      {3, 2, kOpen, "", "menu 47 close"},
      {3, 2, kClaimed, "", ""},
      {3, 20, kOpen, "", "shop"},
      {3, 20, kOpen, "com.gift", "pay com.gift"},
      {3, 20, kClaimed, "", "quick-start"},
      {4, 20, kOpen, "", "share"},
      {4, 20, kClaimed, "", "share"},
      {6, 3, kOpen, "", "real-name close"},
      {7, 20, kOpen, "", "invite close"},
      {7, 20, kClaimable, "", "claim 20"},
      {8, 100, kClaimed, "", "menu 4 close"},
      {9, 20, kClaimable, "", "code close"},
      {1000, 103, kOpen, "", "tasks close"},
      {1001, 104, kClaimed, "", "tasks close"},
      {77, 20, kClaimable, "", ""},
  };
  for (const auto& test : kCases) {
    // Anything but open counts as complete, and claimed sets the reward flag as well.
    KKTASKDATAINFO row = task(test.targettype, test.state != kOpen, test.state == kClaimed, test.id);
    row.productid = test.product;
    doTaskItemClick(row);
    EXPECT_EQ(went.take(), test.expected) << test.targettype << " in state " << test.state;
  }
  // These two are left behind in the models by rows of the table. The row of type 1001 is the last
  // to open the task list, so its tag is the one that must remain.
  EXPECT_TRUE(getModel<LMVShopModel>().getShopLocaltion().ends_with("TaskPanel"));
  EXPECT_EQ(getModel<LMVTaskModel>().getMustShowTag(), kBloodFlowTasks);
}

// The row's own play type must be stored as the last one played, since a quick start carries no
// rule set in what the listener hears.
TEST_F(TaskRoutes, APlayTaskStartsItsOwnRuleSet) {
  KKTASKDATAINFO row = task(1, false, false);
  row.playtype = 12;
  doTaskItemClick(row);
  EXPECT_EQ(getModel<LMVLocalStorageModel>().getLastPlayType(), PLAYTYPE{12});
}

// While online each link first closes the hall's dialogs, even if it then leads nowhere. Types 3,
// 4 and 25 carry the name of an event in their text, and a name outside the accepted ones, such as
// EVT_LEAVE_GAME, is dropped. An accepted name does not help an unknown type: 99 with
// EVT_GET_SIGNINFO ends after the closing.
TEST_F(TaskRoutes, AWebLinkLeadsByItsTypeAndOnlyToAcceptedScreens) {
  const struct {
    int type, level;
    const char* extra;
    const char* expected;
  } kCases[] = {
      {0, 3, "", "close-hall shop 3"},
      {1, 0, "", "close-hall menu 8"},
      {2, 4, "", "close-hall menu 4"},
      {3, 0, "EVT_GET_SIGNINFO", "close-hall sign"},
      {25, 0, "EVT_QUERY_OPEN_TASK", "close-hall tasks"},
      {3, 0, "EVT_LEAVE_GAME", "close-hall"},
      {4, 0, "NTF_NOT_A_SCREEN", "close-hall"},
      {24, 1, "快来玩", "close-hall quick-shop 1010"},
      {30, 0, "https://example.org/", "close-hall page https://example.org/"},
      {30, 5, "https://example.org/", "close-hall"},
      {31, 0, "", "close-hall quick-start"},
      {99, 0, "EVT_GET_SIGNINFO", "close-hall"},
  };
  for (const auto& test : kCases) {
    doWebviewTouched({.type = test.type, .fstlevel = test.level, .data = test.extra});
    EXPECT_EQ(went.take(), test.expected) << test.type << " " << test.extra;
  }
  // Names are compared with their case, so a lower-case spelling of an event is refused.
  EXPECT_TRUE(isAcceptedNavigation("NTF_OPEN_ACTIVITY_PANEL"));
  EXPECT_FALSE(isAcceptedNavigation("ntf_menu_click"));
}

// A picture share opens the layer that fetches it; a link share goes straight to the platform.
TEST_F(TaskRoutes, AShareLinkOpensThePictureLayerOrSharesTheLink) {
  // Looks through the scene's direct children afresh at each call, so the same lambda gives the
  // count before and after a link.
  const auto layers = [] {
    std::vector<std::shared_ptr<LMVShareLinkLayer>> found;
    for (const NodePtr& child : stage().scene()->children()) {
      if (auto layer = std::dynamic_pointer_cast<LMVShareLinkLayer>(child)) found.push_back(layer);
    }
    return found;
  };
  // Type 0 is the picture share: one layer opens, and the platform is not called yet.
  doWebviewTouched({.type = 28, .data = R"({"type":0,"imageType":1,"image":"http://127.0.0.1:9/none.png"})"});
  ASSERT_EQ(layers().size(), 1u);
  EXPECT_EQ(javaPart.count("share"), 0);

  doWebviewTouched(
      {.type = 28, .data = R"({"type":1,"title":"来玩","content":"一起打牌","link":"https://example.org/"})"});
  ASSERT_EQ(javaPart.count("share"), 1);
  const JavaCall call = javaPart.callsOf("share").front();
  EXPECT_EQ(call.text(1), "https://example.org/");
  // An unknown type, text that is no JSON, and JSON that is no object must each be dropped without
  // a layer or a call, so both counts stay at 1.
  for (const char* extra : {R"({"type":2})", "not json", R"([0])"}) doWebviewTouched({.type = 28, .data = extra});
  EXPECT_EQ(layers().size(), 1u);
  EXPECT_EQ(javaPart.count("share"), 1);
}

// At level 1 the link goes to the platform's openURL word for word. The choice of schemes is made
// in openInBrowser, which answers false for a file link, so whoever changes one of the two must
// keep the other in mind.
TEST_F(TaskRoutes, ABrowserLinkGoesToTheBrowserWhichOpensOnlyTheWebsSchemes) {
  doWebviewTouched({.type = 30, .fstlevel = 1, .data = "file:///etc/passwd"});
  const auto opened = javaPart.callsOf("openURL");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened.front().text(0), "file:///etc/passwd");
  EXPECT_FALSE(openInBrowser("file:///etc/passwd"));
}

// The tip is the whole line: without a connection not even the hall's dialogs are closed.
TEST_F(TaskRoutes, AWebLinkWhileLoggedOutOnlyTellsThePlayer) {
  getModel<LMVRemoteModel>().setIsOnline(false);
  doWebviewTouched({.type = 31});
  EXPECT_EQ(went.take(), "log in first");
}

// Upright in the hall, a long description breaks after its comma and ends clear of the row's button.
TEST_F(TaskRoutes, AnUprightRowsDescriptionBreaksAfterItsCommaClearOfTheButton) {
  turnScreen(SCREENDIR::kPortrait);
  const struct {
    bool complete;
    std::string text, lines;
  } cases[] = {
      {false, "完成对局即可领取奖励，快去试试吧", "完成对局即可领取奖励，\n快去试试吧"},
      {true, "任务已完成，快去领取奖励吧", "任务已完成，\n快去领取奖励吧"},
      {false, "连胜三局", "连胜三局"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text);
    KKTASKDATAINFO made = task(1, each.complete, false);
    (each.complete ? made.content_compelete : made.content) = each.text;
    // The row is built alone, without a layer. The boxes of its direct children are then in the
    // same coordinates and can be compared with each other.
    const LMVTaskItemCell row(made, {674, 150}, false);
    const Label* description = nullptr;
    const Node* button = nullptr;
    for (const NodePtr& child : row.children()) {
      // The expected text contains the break, so a row that breaks elsewhere or not at all gives
      // no match and the assertion after the loop fails. The third text has no comma and must stay
      // on one line.
      if (const auto* text = dynamic_cast<const Label*>(child.get()); text && text->text() == each.lines) {
        description = text;
      }
      if (dynamic_cast<const Button*>(child.get())) button = child.get();
    }
    ASSERT_TRUE(description) << "no description reading as expected";
    ASSERT_TRUE(button);
    EXPECT_LE(description->boundingBox().right(), button->boundingBox().left() - 10);
  }
}

// Upright, a row's activity points stand under its button, at the table as in the hall.
TEST_F(TaskRoutes, AnUprightRowsActivityPointsStandUnderItsButton) {
  turnScreen(SCREENDIR::kPortrait);
  // The row has one size at the table and another in the hall, and the flag must go with the size.
  for (const bool atTable : {false, true}) {
    SCOPED_TRACE(atTable);
    KKTASKDATAINFO made = task(1, true, false);
    made.activepoint = 20;
    const LMVTaskItemCell row(made, atTable ? Size{574, 128} : Size{674, 150}, atTable);
    const Node* points = nullptr;
    const Node* button = nullptr;
    for (const NodePtr& child : row.children()) {
      if (const auto* text = dynamic_cast<const Label*>(child.get()); text && text->text() == "活跃度+20") {
        points = text;
      }
      if (dynamic_cast<const Button*>(child.get())) button = child.get();
    }
    ASSERT_TRUE(points && button);
    // The points line may lie at most 1 off the button's centre, and its top may reach at most 4
    // above the button's lower edge. Y grows upwards.
    EXPECT_NEAR(points->boundingBox().centre().x, button->boundingBox().centre().x, 1);
    EXPECT_LE(points->boundingBox().top(), button->boundingBox().bottom() + 4);
  }
}

// Upright the points line stands under the button's place, so a claimed row's stamp there must leave it readable.
TEST_F(TaskRoutes, AnUprightClaimedRowsStampLeavesItsActivityPointsClear) {
  turnScreen(SCREENDIR::kPortrait);
  for (const bool atTable : {false, true}) {
    SCOPED_TRACE(atTable);
    KKTASKDATAINFO made = task(1, true, true);
    made.activepoint = 20;
    // A claimed row is searched for its stamp instead of a button; the stamp is told from the
    // row's other sprites by its picture.
    const LMVTaskItemCell row(made, atTable ? Size{574, 128} : Size{674, 150}, atTable);
    const Node* points = nullptr;
    const Node* stamp = nullptr;
    for (const NodePtr& child : row.children()) {
      if (const auto* text = dynamic_cast<const Label*>(child.get()); text && text->text() == "活跃度+20") {
        points = text;
      }
      if (const auto* picture = dynamic_cast<const Sprite*>(child.get());
          picture && picture->picture() == "icon/icon_task_received.png") {
        stamp = picture;
      }
    }
    ASSERT_TRUE(points && stamp);
    EXPECT_GE(stamp->boundingBox().bottom(), points->boundingBox().top());
  }
}

// The progress is cut to the target for display: 7 of 5 reads 5/5. The second argument chooses the
// narrow form without spaces around the slash.
TEST(TaskPieces, ProgressNeverReadsBeyondItsTarget) {
  KKTASKDATAINFO row;
  row.target = 5;
  row.schedule = 7;
  EXPECT_EQ(progressText(row, false), "（5 / 5）");
  EXPECT_EQ(progressText(row, true), "（5/5）");
  row.schedule = 2;
  EXPECT_EQ(progressText(row, true), "（2/5）");
}

// Each bound is tried from both sides: 200 and 201, 4999 and 5000. The middle picture covers what
// lies between.
TEST(TaskPieces, TheBeanPileGrowsAt201And5000) {
  const struct {
    int beans;
    std::string_view picture;
  } kCases[] = {{0, "icon/icon_doudou2.png"},
                {200, "icon/icon_doudou2.png"},
                {201, "icon/icon_doudou4.png"},
                {4999, "icon/icon_doudou4.png"},
                {5000, "icon/icon_doudou6.png"}};
  for (const auto& test : kCases) EXPECT_EQ(beanPile(test.beans).picture, test.picture) << test.beans;
}

// A place on the bar is points divided by the highest threshold, times the length: 30 / 100 * 600
// = 180. The fill is cut at the full length, so 250 points give 600 and not 1500. A highest
// threshold of 0 must give 0 instead of a division by zero.
TEST(TaskPieces, TheActivityBarPlacesBoxesByThresholdAndFillsUpToItsEnd) {
  constexpr float kLength = 600;
  EXPECT_FLOAT_EQ(boxPosition(30, 100, kLength), 180);
  EXPECT_FLOAT_EQ(boxPosition(100, 100, kLength), 600);
  EXPECT_FLOAT_EQ(fillLength(75, 100, kLength), 450);
  EXPECT_FLOAT_EQ(fillLength(0, 100, kLength), 0) << "hidden at 0 points";
  EXPECT_FLOAT_EQ(fillLength(250, 100, kLength), kLength) << "never beyond its end";
  EXPECT_FLOAT_EQ(boxPosition(0, 0, kLength), 0) << "only boxes of 0 points";
  EXPECT_FLOAT_EQ(fillLength(5, 0, kLength), 0);
}

// Names with a folder in them, an empty name and a plain name without a picture all end at the
// same default icon, so a row has something to draw whatever the reply holds.
TEST(TaskPieces, AServersIconNameStaysInTheIconFolder) {
  for (const char* name : {"../../etc/passwd", "a/b.png", "", "..png", "no_such_icon.png"}) {
    EXPECT_EQ(taskIconPath(name), "icon/icon_prop_no.png") << name;
  }
}

// Two bean entries are not added up: 300 and 500 give 500, the later one. An empty list must give
// 0 instead of reading a last element that is not there.
TEST(TaskPieces, TheLastPropOfAnEmptyRewardCountsNothing) {
  KKTASKDATAINFO row;
  EXPECT_EQ(lastPropCount(row), 0);
  EXPECT_EQ(taskBeans(row), 0);
  row.props = {{kPropBean, 300}, {1006, 2}, {kPropBean, 500}};
  EXPECT_EQ(lastPropCount(row), 500);
  EXPECT_EQ(taskBeans(row), 500);
}

// The character after the break takes three bytes in UTF-8 and must go as a whole, or the rest
// would be broken text. A break at the very end has no character after it, and just the break
// goes. Later breaks stay.
TEST(TaskPieces, TheUprightRowLosesItsFirstBreakAndTheCharacterAfterIt) {
  EXPECT_EQ(withoutFirstBreak("每日\n签到\n领取"), "每日到\n领取");
  EXPECT_EQ(withoutFirstBreak("一行"), "一行");
  EXPECT_EQ(withoutFirstBreak("末尾\n"), "末尾");
}

// The settings for a new account must stand before the login, which makes the account. The two
// seconds afterwards let the login's own requests finish before a test counts requests or beans.
class TaskClaims : public JourneyTest {
 protected:
  TaskClaims() {
    web.setNewAccount({.beans = 1'000});
    startAndLogIn();
    player.wait(2);
  }

  // Raises a silent query for all kinds of tasks and gives the reply a second to arrive; without
  // the wait the model would still hold the old state.
  void query() {
    dispatchEvent(EVT_QUERY_TASKINFO, {.tasktype = kAllTasks, .isopen = false, .issilent = true});
    player.wait(1);
  }

  // Changes the progress on the service alone. The client goes on with what it knows until query()
  // is called.
  void edit(const std::function<void(standin::TaskReplies::Progress&)>& change) {
    web.edit(
        [&](standin::WebService& service) { change(service.feature<standin::TaskReplies>()->progressOf(kMyUserId)); });
  }

  std::int64_t beans() const { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
  LMVTaskModel& tasks() const { return getModel<LMVTaskModel>(); }
};

// The login may have asked for the state already, so the count is taken first and compared as a
// difference. The list itself must have been asked for once over the whole journey, login
// included.
TEST_F(TaskClaims, TheListIsAskedForOnceAndThenOnlyTheStateOfItsTasks) {
  const std::size_t asked = web.requests("/task/query").size();
  query();
  query();
  EXPECT_EQ(web.requests("/task/config").size(), 1u);
  EXPECT_EQ(web.requests("/task/query").size(), asked + 2);
  EXPECT_FALSE(tasks().getTaskDataVecByType(kDailyTasks).empty());
}

// Three played hands complete task 12, which pays 800 beans and a card and adds 30 activity
// points. Those points in turn complete task 41, the first box. A second claim must leave the
// beans alone.
TEST_F(TaskClaims, EachClaimCreditsItsBeansAndPropsOnce) {
  edit([](auto& progress) { progress.hands = 3; });
  query();
  const std::int64_t before = beans();
  dispatchEvent(EVT_GET_REWARD, 12);
  player.wait(1);
  EXPECT_EQ(beans(), before + 800);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropResignCard), 1);
  EXPECT_TRUE(tasks().getTaskData(12).reward);
  EXPECT_EQ(tasks().getDailyActiveNum(), 30);
  EXPECT_TRUE(tasks().getTaskData(41).compelete) << "30 points open the first box";

  dispatchEvent(EVT_GET_REWARD, 12);
  player.wait(1);
  EXPECT_EQ(beans(), before + 800) << "refused the second time";
}

// What the server pays is credited at 64 bits: never wrapped, never lowered, and stopping at the largest amount.
TEST_F(TaskClaims, AClaimOfAnyAmountIsCreditedWhole) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  constexpr int kMostHorns = std::numeric_limits<int>::max();  // a count stops at the largest too
  const struct {
    const char* amount;
    std::int64_t beans;  // after the claim, from 1000
    int horns;
  } kCases[] = {
      {"2147483648", 2'147'484'648, kMostHorns},
      {"4294967297", 4'294'968'297, kMostHorns},
      {"9223372036854775807", kLargest, kMostHorns},
      {"-5", 1'000, 2},
  };
  // Beans and horns are reset in each pass, so the expected values can be read off: 1000 +
  // 2147483648 = 2147484648. The horns go from 1 to 2 by the first entry and then take the amount:
  // a large one stops at the largest int, and -5 leaves the 2 as it was.
  for (const auto& test : kCases) {
    SCOPED_TRACE(test.amount);
    getModel<LMVUserModel>().updateMyMoney(1'000);
    getModel<LMVPropsModel>().updatePropNumByPropId(kPropHorn, 1);
    // The doubled braces are literal ones for the format call, and the index 0 puts the same
    // amount in twice, once as beans and once as horns.
    web.answerWith("/task/reward", fmt::format(R"({{"code":0,"taskid":3,"props":[{{"type":800,"value":{0}}},)"
                                               R"({{"type":1010,"value":1}},{{"type":1010,"value":{0}}}]}})",
                                               test.amount));
    dispatchEvent(EVT_GET_REWARD, 3);
    player.wait(1);
    EXPECT_EQ(beans(), test.beans);
    EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kPropHorn), test.horns);
    // Each claim leaves its award pop-up open, so it is cleared before the next pass.
    for (const auto& popUp : player.findAll<LMVGetAwardsAction>()) popUp->removeFromParent();
  }
}

TEST_F(TaskClaims, ReceiveAllSendsTheListAndCreditsWhatTheReplyNames) {
  edit([](auto& progress) { progress.hands = 3; });
  query();
  const std::int64_t before = beans();
  // The ids are taken from the model, so the query before is needed. Tasks 11 and 12 are complete
  // after three hands; 12 pays 800 beans, which leaves 300 for 11.
  dispatchEvent(EVT_TASK_RECEIVE_ALL, tasks().getCanRewardTaskIdVecByType(kDailyTasks));
  player.wait(1);
  ASSERT_EQ(web.requests("/task/rewardtaskall").size(), 1u);
  EXPECT_EQ(web.requests("/task/rewardtaskall").front().value("taskidlist"), "[11,12]");
  EXPECT_EQ(beans(), before + 1100);
  EXPECT_TRUE(tasks().getCanRewardTaskIdVecByType(kDailyTasks).empty());

  dispatchEvent(EVT_TASK_RECEIVE_ALL, std::vector<int>{});
  player.wait(1);
  EXPECT_EQ(web.requests("/task/rewardtaskall").size(), 2u) << "sent with an empty list too";
}

// No claim is raised by the test: at the table the report of a successful share must lead to the
// reward request by itself, and to exactly one.
TEST_F(TaskClaims, AReportedTaskIsClaimedAtOnceAtTheTable) {
  query();
  showScene(SCENE::kGame);
  const std::int64_t before = beans();
  dispatchEvent(EVT_POST_TASKINFOR, {.success = true, .taskid = kBankruptShareTask});  // as every share reports
  player.wait(1);
  EXPECT_EQ(web.requests("/task/reward").size(), 1u);
  EXPECT_EQ(beans(), before + 1500);
}

}  // namespace
}  // namespace quorvel
