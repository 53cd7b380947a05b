#include <fmt/format.h>

#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "engine/controls/scroll_view.h"
#include "engine/text/label.h"
#include "features/activities/activity_centre/activity_dialog.h"
#include "features/activities/come_back/come_back_panel.h"
#include "features/activities/invitation/invited_controller.h"
#include "features/activities/invitation/invited_dialogs.h"
#include "model/activity_model.h"
#include "model/auto_pop_model.h"
#include "model/come_back_model.h"
#include "model/invited_model.h"
#include "model/local_storage_model.h"
#include "model/model_test.h"
#include "model/props_model.h"
#include "model/rewards.h"
#include "model/user_model.h"
#include "standin/web/features/activities.h"
#include "standin/web/reply_book.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

TEST(InviteCode, KeepsTheLeadingDigitsOfWhatWasTypedWhateverTheirLength) {
  // The codes pass the limits of 32 bits, signed and unsigned, and go up to the largest of 64. One
  // more than that yields 0, as does text without a leading digit, so 0 stands for no usable code.
  const struct {
    const char* typed;
    std::uint64_t code;
  } kCases[] = {{"0012", 12},
                {"abc", 0},
                {"", 0},
                {"12ab34", 12},
                {"2147483648", 2147483648u},
                {"9999999999", 9999999999u},
                {"18446744073709551615", 18446744073709551615u},
                {"18446744073709551616", 0}};
  for (const auto& test : kCases) EXPECT_EQ(parseInviteCode(test.typed), test.code) << test.typed;
}

TEST(InvitationBar, IsASliverOnceBegunAndFullAtItsTarget) {
  // In proportion, 1 of 100 would be 2.5 wide, but it is drawn at 27 so that a beginning can be
  // seen. 150 of 100 stops at the full 250. A target of 0 must not divide: it counts as reached
  // once anything is done, and as empty before.
  const struct {
    int done, target;
    float width;
  } kCases[] = {{0, 100, 0}, {1, 100, 27}, {50, 100, 125}, {150, 100, 250}, {5, 0, 250}, {0, 0, 0}};
  for (const auto& test : kCases) {
    EXPECT_EQ(invitationBarWidth(test.done, test.target), test.width) << test.done << "/" << test.target;
  }
}

TEST(ComeBackPieces, AGiftPackOfNoItemsHasAnEmptyRow) {
  EXPECT_EQ(giftRowWidth(0), 0);
  EXPECT_EQ(giftRowWidth(2), 293);
}

TEST(ComeBackPieces, TheListOpensOnTheRowToClaim) {
  // Days 0 and 2 both have status 2, and the later one is chosen; a list with nothing but status 1
  // gives -1.
  EXPECT_EQ(rowToClaim(std::vector<KKCOMEBACKDAYSINFO>{{.status = 2}, {.status = 1}, {.status = 2}, {.status = 0}}), 2);
  EXPECT_EQ(rowToClaim(std::vector<KKCOMEBACKDAYSINFO>{{.status = 1}}), -1);
  std::vector<KKTASKDATAINFO> tasks(3);
  // This task is complete but its reward has been taken, so the answer is the one after it, which
  // is complete and still unpaid.
  tasks[1].compelete = true;
  tasks[1].reward = true;
  tasks[2].compelete = true;
  EXPECT_EQ(rowToClaim(tasks), 2);
}

TEST(Notice, TextThatIsNoNoticeGivesNoLines) {
  // The last two are valid JSON of the wrong shape: a list where an object belongs, and a number
  // where the list of lines belongs.
  for (const char* text : {"", "not json", "[]", R"({"content": 3})"}) EXPECT_TRUE(noticeLines(text).empty()) << text;
  const std::vector<KKHORNINFO> lines =
      noticeLines(R"({"content": [{"text": "标题"}, {"text": "正文", "highlight": 2}]})");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].text, "正文");
  // The text says 2, but the line holds 1.
  EXPECT_EQ(lines[1].highlight, 1);
}

using Rewards = ModelTest;

// A claim of the largest amount, and then one more: every total that it adds to stops at its largest, as the purse
// does.
TEST_F(Rewards, EveryTotalThatAClaimAddsToStopsAtItsLargest) {
  constexpr std::int64_t kLargest = INT64_MAX;
  constexpr int kLargestCount = INT_MAX;
  logIn(kMe, 1000);
  auto& props = getModel<LMVPropsModel>();
  // Each expression pack holds two horns, so its content is twice the claimed count, which for the
  // largest amount no longer fits into 64 bits.
  props.setExpBagInfo({{.propId = kPropHorn, .count = 2}});
  // The first round brings every total to its limit and the second tries to pass it. 1 << 31 is
  // one more than an int can hold, so narrowing it before the sum would turn it negative and pull
  // the total down.
  for (const std::int64_t count : {kLargest, std::int64_t{1} << 31}) {
    creditAndCountAwards({{.propId = kPropBean, .count = count},
                          {.propId = kPropExchangeTicket, .count = count},
                          {.propId = kPropExpressionPack, .count = count}});
  }
  const auto& invited = getModel<LMVInvitedModel>();
  const struct {
    const char* total;
    std::int64_t value, largest;
  } kTotals[] = {
      {"beans rewarded for invitations", invited.getInvitedInfo().rewardedmoney, kLargest},
      {"tickets rewarded for invitations", invited.getInvitedInfo().rewardedticket, kLargestCount},
      {"the purse's beans", users().getMyDisplayedInfo().money, kLargest},
      {"the props counted singly", props.getPropNum(kPropExchangeTicket), kLargestCount},
      {"the contents of an expression pack", props.getPropNum(kPropHorn), kLargestCount},
  };
  for (const auto& total : kTotals) EXPECT_EQ(total.value, total.largest) << total.total;
}

class ActivityJumps : public AppTest {
 protected:
  ActivityJumps() { start(); }
};

TEST_F(ActivityJumps, OnlyAcceptedScreensAreReachedAndTheShopKeepsTheCentreOpen) {
  // Both listeners are in place before the loop and count over all cases. NTF_OPEN_TASK occurs
  // twice in the table, and the single call expected below shows that the entry of type 7 did not
  // get through.
  const Heard shop(EVT_GET_SHOPINFO);
  const Heard tasks(NTF_OPEN_TASK);
  const struct {
    int type;
    const char* target;
    bool closes;
  } kCases[] = {{3, "EVT_GET_SHOPINFO", false}, {3, "NTF_OPEN_TASK", true},       {3, "NTF_OPEN_ACTIVITY_PANEL", false},
                {3, "EVT_LEAVE_GAME", false},   {2, "file:///etc/passwd", false}, {7, "NTF_OPEN_TASK", false}};
  // The result says whether the activity centre is to close: it does for the tasks, but stays open
  // for the shop and for whatever is turned down.
  for (const auto& test : kCases) {
    EXPECT_EQ(followActivity({.type = test.type, .gotoTarget = test.target}), test.closes) << test.target;
  }
  EXPECT_EQ(shop.count(), 1);
  EXPECT_EQ(tasks.count(), 1);
  EXPECT_EQ(javaPart.count("openURL"), 1);
}

// The notice is laid out from its last line upward, each line hanging from its top; the title's decoration stands
// clear of the lines, also where the body is lifted by a content height, as upright. The title is the first line.
TEST_F(ActivityJumps, ANoticeLineThatWrapsStandsAboveTheLineBelowIt) {
  const LMVScrollViewTxt::Settings kinds[] = {
      {.scroll = {560, 600}, .decoration = {535, 18}, .titleSpacing = 74, .bodySpacing = 54, .titleSize = 34},
      {.scroll = {560, 600},
       .decoration = {535, 18},
       .titleSpacing = 79,
       .bodySpacing = 48,
       .titleSize = 34,
       .contentHeight = 46}};
  for (const LMVScrollViewTxt::Settings& settings : kinds) {
    const auto view = std::make_shared<LMVScrollViewTxt>(settings);
    appView->addTo(LAYER::kDialog, view);
    view->loadData({{.text = "公告"},
                    {.text = "新手玩家注册即送迎新红包，连续七天登录，天天有惊喜。每日签到领好礼，先到先得。"},
                    {.text = "请文明游戏，拒绝赌博。"},
                    {.text = "祝您游戏愉快！"}});
    player.frame();
    // Names a part in the failure message: a label by its text, and anything else as the
    // decoration.
    const auto nameOf = [](const Node& part) {
      const auto* words = dynamic_cast<const Label*>(&part);
      return words ? words->text() : std::string("the decoration");
    };
    std::vector<NodePtr> parts;
    // The labels go in first and the decoration after them, so index 0 is the title and index 4
    // the decoration, which the exception in the loop relies on. The count of four also shows that
    // no label from elsewhere on the screen was caught.
    for (const auto& label : player.findAll<Label>()) parts.push_back(label);
    ASSERT_EQ(parts.size(), 4u);
    for (const auto& piece : player.findAll<NineSlice>()) parts.push_back(piece);
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        if (i == 0 && j == 4) continue;  // the title stands on its decoration
        const Rect both = parts[i]->worldBox().intersection(parts[j]->worldBox());
        // An overlap needs both a width and a height, so parts that merely touch along an edge
        // pass.
        EXPECT_FALSE(both.size.width > 0 && both.size.height > 0)
            << nameOf(*parts[i]) << " and " << nameOf(*parts[j]) << ", content height " << settings.contentHeight;
      }
    }
    // Otherwise the labels of this view would be found again, and counted, in the next round.
    view->removeFromParent();
  }
}

// A short notice starts at the top of its view, not at its foot with the room above it empty.
TEST_F(ActivityJumps, AShortNoticeStandsAtTheTopOfItsView) {
  const auto view = std::make_shared<LMVScrollViewTxt>(LMVScrollViewTxt::Settings{
      .scroll = {560, 900}, .decoration = {535, 18}, .titleSpacing = 79, .bodySpacing = 48, .titleSize = 34});
  appView->addTo(LAYER::kDialog, view);
  view->loadData({{.text = "公告"}, {.text = "请文明游戏，拒绝赌博。"}});
  player.frame();
  const NodePtr title = player.find("公告");
  const NodePtr line = player.find("请文明游戏，拒绝赌博。");
  ASSERT_TRUE(title && line);
  // Heights grow upward. The top is taken as the foot plus the 900 asked for in the settings, and
  // the title has to start within its own spacing of 79 below it.
  const float viewTop = view->worldBox().bottom() + 900;
  EXPECT_LT(viewTop - title->worldBox().top(), 79);
  EXPECT_LT(line->worldBox().top(), title->worldBox().bottom());
  view->removeFromParent();
}

// The red points of the activities not yet opened stand whole beside the picture, in both layouts.
TEST_F(ActivityJumps, TheRedPointsOfUnseenActivitiesAreNotCoveredOrCut) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    // The screen is turned before the dialog opens, so each round lays out a new dialog for its
    // direction.
    turnScreen(direction);
    const int id = direction == SCREENDIR::kLandscape ? 41 : 51;  // opened ones stay seen
    getModel<LMVActivityModel>().setActivityInfoVec({{.id = id, .title = "新春活动", .type = 1, .tag = 1},
                                                     {.id = id + 1, .title = "官方公告", .type = 2, .tag = 2},
                                                     {.id = id + 2, .title = "充值有礼", .type = 1}});
    const auto dialog = openView<LMVAcitivityDialog>(LAYER::kDialog);
    player.wait(0.5f);
    const auto views = player.findAll<ScrollView>();
    int points = 0;
    for (const char* title : {"新春活动", "官方公告", "充值有礼"}) {
      const NodePtr label = player.find(title);
      ASSERT_TRUE(label && label->parent()) << title;
      const NodePtr point = label->parent()->childByTag(101);
      if (!point) continue;  // opened: the landscape centre opens its first activity
      ++points;
      const Rect box = point->worldBox();
      const auto overlaps = [&](const Rect& other) {
        const Rect covered = other.intersection(box);
        return covered.size.width > 0 && covered.size.height > 0;
      };
      // The order of drawing decides here: a smaller place in this list is nearer to the viewer. A
      // point that is not shown at all gets the place past the end, and so fails against a sibling
      // that is shown.
      const std::vector<NodePtr> shown = player.shownNodes();  // topmost first
      const auto place = [&](const Node* node) {
        return std::ranges::find_if(shown, [&](const NodePtr& each) { return each.get() == node; }) - shown.begin();
      };
      for (const NodePtr& sibling : label->parent()->children()) {
        if (sibling != point && sibling != label && overlaps(sibling->worldBox())) {
          EXPECT_LT(place(point.get()), place(sibling.get())) << title << " lies under its badge, " << int(direction);
        }
      }
      for (const auto& view : views) {
        const Rect area = view->worldBox();
        bool inside = false;
        // Climbs from the point to the root to learn whether this view holds it. A view cuts its
        // own content at its edge, so a point inside must fit whole, while one outside must not
        // touch the view's area.
        for (const Node* up = point->parent(); up; up = up->parent()) inside = inside || up == view.get();
        if (inside) {
          EXPECT_EQ(area.intersection(box), box) << title << " is cut by its list, " << int(direction);
        } else {
          EXPECT_FALSE(overlaps(area)) << title << " lies under another view, " << int(direction);
        }
      }
    }
    // Opening the first activity in landscape takes its point away, which leaves two; upright all
    // three remain. Without this count the loop could pass having found no point.
    EXPECT_EQ(points, direction == SCREENDIR::kLandscape ? 2 : 3);
    dialog->removeFromParent();
    player.wait(0.5f);
  }
}

// Upright, each chosen tab of the returning player's panel stands inside its bar.
TEST_F(ActivityJumps, TheReturningPlayersUprightTabsStayInsideTheirBar) {
  turnScreen(SCREENDIR::kPortrait);
  // The panel is opened here without the requests that would fetch its data, so the model is
  // filled first.
  getModel<LMVComeBackModel>().setComeBackGiftData({.startdate = "2026-12-20", .enddate = "2027-01-03", .show = true});
  const auto panel = std::make_shared<LMVComeBackPanel>(0);
  appView->addTo(LAYER::kControllerDialog, panel);
  player.wait(0.5f);
  const auto pictured = [&](std::string_view picture) {
    std::vector<std::shared_ptr<Sprite>> found;
    for (const auto& each : player.findAll<Sprite>()) {
      if (each->picture() == picture) found.push_back(each);
    }
    return found;
  };
  const auto bars = pictured("vertical/bg/bg_comeback_title_vertical.png");
  ASSERT_EQ(bars.size(), 1u);
  const Rect bar = bars.front()->worldBox();
  for (int tab = 0; tab < 3; ++tab) {
    panel->selectBtn(tab);
    player.frame();
    for (const auto& chosen : pictured("vertical/button/btn_comeback_click_vertical.png")) {
      // The chosen look may also exist on tabs that are not chosen, where it is hidden and its
      // place does not matter.
      if (!chosen->isVisible()) continue;
      const Rect box = chosen->worldBox();
      // One unit of play on either side allows for rounding.
      EXPECT_TRUE(box.left() >= bar.left() - 1 && box.right() <= bar.right() + 1)
          << "tab " << tab << " reaches " << box.left() << " to " << box.right();
    }
  }
  panel->removeFromParent();
}

TEST_F(ActivityJumps, TheReturningPlayersPanelCountsAsShownOnlyWhileTheHallIsToOfferIt) {
  auto& storage = getModel<LMVLocalStorageModel>();
  for (const bool offered : {false, true}) {
    getModel<LMVComeBackModel>().setNeedPopVantor(offered);
    // Read anew in each round, since the count lives on in the storage model and the second round
    // starts from what the first one left.
    const int before = storage.getComeBackPopCount();
    const auto panel = std::make_shared<LMVComeBackPanel>(0);
    appView->addTo(LAYER::kControllerDialog, panel);
    player.frame();
    EXPECT_EQ(storage.getComeBackPopCount(), before + (offered ? 1 : 0)) << "offered: " << offered;
    panel->removeFromParent();
  }
}

// The returning player's chain, from the hall's queue of pop-ups or from the player, failing at each step.
class ComeBackChain : public JourneyTest, public testing::WithParamInterface<bool> {
 protected:
  ComeBackChain() {
    // Set before the login, so that the account is already offered the gifts when the app first
    // asks.
    web.edit([](standin::WebService& service) { service.feature<standin::ActivityReplies>()->comeBackOffered = true; });
    startAndLogIn();
    player.wait(2);
  }

  // Runs the chain as its step of the queue, or as the player's.
  void run(const std::string& refused) {
    if (!refused.empty()) web.answerWith(refused, R"({"code":5,"reason":"稍后再试"})");
    auto& queue = getModel<LMVAutoPopModel>();
    // Each run starts the queue over, as the run before may have moved it on, and skips two
    // pop-ups so that the returning player's is the current one.
    queue.resetPopInfo();
    queue.skipOneAutoPop();
    queue.skipOneAutoPop();
    // Without an argument the event counts as the queue's own step, and a false marks it as the
    // player's wish. The difference shows when the chain fails: the queue has to be moved on to
    // its next pop-up, while the player's request simply ends.
    GetParam() ? dispatchEvent(EVT_QUERY_COMEBACK_GIFTS) : dispatchEvent(EVT_QUERY_COMEBACK_GIFTS, false);
    player.wait(2);
  }
};

TEST_P(ComeBackChain, OpensThePanelOrHandsOverToTheNextPopUp) {
  const bool queued = GetParam();
  // A refused first request ends the queue's attempt, yet the panel still opens for a player who
  // asked for it. A refused second request does no harm in either mode. Without either of the two
  // task lists there is no panel, and only the queue goes on to the next pop-up, which is
  // recognised by NTF_AUTOSHOW_REALNAME.
  const struct {
    const char* refused;
    bool opens, movesOn;
  } kCases[] = {
      {"", true, false},
      {"/comebackgifts/query", !queued, queued},
      {"/comebacksevengifts/query", true, false},
      {"/comebacktask", false, queued},
      {"/task/query", false, queued},
  };
  for (const auto& test : kCases) {
    const Heard opened(NTF_SHOW_COMEBACK_PANEL);
    const Heard next(NTF_AUTOSHOW_REALNAME);
    // Requests pile up over the cases, so each one compares with the number before it and expects
    // exactly one more, also where an earlier step was refused.
    const std::size_t asked = web.requests("/comebacktask").size();
    run(test.refused);
    EXPECT_EQ(opened.count(), test.opens ? 1 : 0) << test.refused;
    EXPECT_EQ(next.count(), test.movesOn ? 1 : 0) << test.refused;
    EXPECT_EQ(web.requests("/comebacktask").size(), asked + 1) << "the first three always follow one another";
    // Takes the refusal back, as it would otherwise still hold for the next case and two steps
    // would fail at once.
    if (!std::string(test.refused).empty()) web.serveAsUsual(test.refused);
    dispatchEvent(NTF_CLOSE_COMEBACK_PANEL);
  }
}

// Runs the whole table twice, false for the player and true for the queue.
INSTANTIATE_TEST_SUITE_P(FromQueueOrPlayer, ComeBackChain, testing::Bool());

class Claims : public JourneyTest {
 protected:
  Claims() {
    web.edit([](standin::WebService& service) { service.feature<standin::ActivityReplies>()->comeBackOffered = true; });
    startAndLogIn();
    player.wait(2);
  }
  // Reads the purse as it is displayed, so a claim counts once the player could see it.
  std::int64_t beans() const { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
};

// The panel's column holds its three tabs and no empty fourth; the return is dated from the first returning login.
TEST_F(Claims, ThePanelShowsThreeTabsAndTheDatesOfTheReturn) {
  dispatchEvent(EVT_QUERY_COMEBACK_GIFTS, false);
  player.waitFor<LMVComeBackPanel>();
  player.wait(1);
  const auto tabs = std::ranges::count_if(player.shownNodes(), [](const NodePtr& node) {
    const auto* picture = dynamic_cast<const Sprite*>(node.get());
    return picture && picture->picture() == "button/btn_comeback_normal.png";
  });
  EXPECT_EQ(tabs, 3);
  const std::int64_t today = clock->wallSeconds();
  // The period runs from today to 14 days later, at 86,400 seconds a day, both written as local
  // dates.
  EXPECT_TRUE(player.sees(fmt::format("{}至{}", standin::localDate(today), standin::localDate(today + 14 * 86'400))));
  EXPECT_EQ(getModel<LMVComeBackModel>().getComeBackSevenData().day, 1);
}

TEST_F(Claims, EachClaimCreditsWhatItsReplyNames) {
  // Brings in the gifts and the seven days first; the check of content[0] at the end needs that
  // list to be filled.
  dispatchEvent(EVT_QUERY_COMEBACK_GIFTS, false);
  player.wait(2);
  const struct {
    std::function<void()> claim;
    std::int64_t beans;
    int horns, tickets;
  } kCases[] = {
      {[] { dispatchEvent(EVT_RECEIVE_COMEBACK_GIFTS); }, 3000, 2, 0},
      {[] { dispatchEvent(EVT_RECEIVE_COMEBACK_SEVEN); }, 500, 0, 0},  // the first day's
      {[] { dispatchEvent(EVT_INVITED_REWARD); }, 500, 0, 3},
  };
  auto& props = getModel<LMVPropsModel>();
  for (const auto& test : kCases) {
    // Taken before each claim, so a case checks its own gain and not the sum of those before it.
    // The zeros matter too: a claim must not add horns or tickets that its reply does not name.
    const std::int64_t before = beans();
    const int horns = props.getPropNum(kPropHorn), tickets = props.getPropNum(kPropExchangeTicket);
    test.claim();
    player.wait(1);
    EXPECT_EQ(beans(), before + test.beans);
    EXPECT_EQ(props.getPropNum(kPropHorn), horns + test.horns);
    EXPECT_EQ(props.getPropNum(kPropExchangeTicket), tickets + test.tickets);
  }
  EXPECT_TRUE(getModel<LMVComeBackModel>().getComeBackGiftData().received);
  EXPECT_EQ(getModel<LMVComeBackModel>().getComeBackSevenData().content[0].status, 1);
  // The total over all three claims, although only the last of them is the invitation's own
  // reward.
  EXPECT_EQ(getModel<LMVInvitedModel>().getInvitedInfo().rewardedmoney, 3000 + 500 + 500)
      << "returning gifts count too";
}

TEST_F(Claims, ACodeIsSentAsItWasTypedAndPaysOnce) {
  const std::int64_t before = beans();
  // Larger than 32 bits can hold, so a code that was narrowed on its way would reach the service
  // as another number.
  dispatchEvent(EVT_INVITED_VERIFY, std::uint64_t{9876543210});
  player.wait(1);
  ASSERT_EQ(web.requests("/invite/verifycode").size(), 1u);
  EXPECT_EQ(web.requests("/invite/verifycode").front().value("invitecode"), "9876543210");
  EXPECT_EQ(beans(), before) << "nobody has that id";

  // Creates the account that the next code names; the first code failed because no such account
  // existed.
  web.edit([](standin::WebService& service) { service.accounts.try_emplace(100'777); });
  dispatchEvent(EVT_INVITED_VERIFY, std::uint64_t{100'777});
  player.wait(1);
  // Measured from before the first attempt, so the refused code must have added nothing and the
  // accepted one its beans a single time.
  EXPECT_EQ(beans(), before + standin::InvitationReplies::kCodeBeans);
}

}  // namespace
}  // namespace quorvel
