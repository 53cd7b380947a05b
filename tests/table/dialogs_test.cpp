/*
 * Opens the dialogs and panels of the table in a started app, works them by taps, typing and the
 * back key, and checks the messages sent and what the models hold afterwards. The fixture opens a
 * view on the dialog layer and lets a moment pass before the test goes on. Eating is the longest
 * path: the offer is put into the game model, the eat dialog reads it from there, and a choice
 * either completes the eat or opens compare panels one above the other. Message recorders are made
 * before the taps they are to catch.
 */
#include "app/events/rooms.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/util/codecs.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "model/attached_game_model.h"
#include "model/props_model.h"
#include "model/records/chat.h"
#include "model/share_model.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "support/app_test.h"
#include "table/mediators/table_models.h"
#include "table/views/dialogs/choice_panels.h"
#include "table/views/dialogs/quit_game_dialog.h"
#include "table/views/dialogs/ting_card_dialog.h"
#include "table/views/dialogs/ting_card_panel.h"
#include "table/views/dialogs/water_list_dialog.h"
#include "table/views/social/chat_dialog.h"
#include "table/views/social/friend_invite_panel.h"
#include "table/views/social/user_info_dialog.h"

namespace quorvel {
namespace {

using namespace table;

// A tap here misses the open view, which closes the topmost panel or dialog.
constexpr Point kBesideEverything{5, 700};

class TableDialogs : public AppTest {
 protected:
  TableDialogs() {
    start();
    appModel->setPlayType(PLAYTYPE::kQuorvel);
  }

  template <class View, class... Args>
  std::shared_ptr<View> open(Args... args) {
    const auto view = openView<View>(LAYER::kDialog, args...);
    player.wait(0.4f);
    return view;
  }

  // Offers to eat a small two with the seven and the ten.
  void offerEat(CardIds hand) {
    // The dialog is given no arguments, so the hand, the card and the choices have to be in the
    // model before it opens.
    game().setMyCardIdsNoRefresh(std::move(hand), false);
    game().setEatCardId(102);
    game().setEatCardsVec({{107, 110}});
    open<LMVEatDialog>();
  }

  // Picks the topmost panel's column that holds the card.
  void compareWith(int card) {
    // The stage number tells which list the topmost panel shows, and a column's place in that list
    // is the number in its node name. The card should be in one of the groups; otherwise the name
    // points past the last column.
    const Columns groups = game().getComNum() == 1 ? game().getFirstComCardsVec() : game().getSecondComCardsVec();
    const auto group =
        std::ranges::find_if(groups, [card](const CardIds& ids) { return std::ranges::count(ids, card); });
    player.tap("choice" + std::to_string(group - groups.begin()));
  }

  int comparePanels() const { return static_cast<int>(player.findAll<LMVCompareDialog>().size()); }
};

TEST_F(TableDialogs, CrookedHuEatsWithoutComparing) {
  const Heard eaten(EVT_OPTION_EAT_COMPELETE);
  appModel->setPlayType(PLAYTYPE::kYueyang);
  // The hand keeps a 102 of its own after the eat, which would call for a compare under the play
  // type of the next tests.
  offerEat({107, 110, 101, 102, 103, 205, 209});
  player.tap("choice0");
  // The payload is the number of compares made: 0 here, 2 after two rounds.
  EXPECT_EQ(eaten.payloads, std::vector{0});
  EXPECT_EQ(game().getEatCards(), (CardIds{102, 107, 110}));
}

TEST_F(TableDialogs, AnEatGoesThroughTwoComparesAndBackOneAtATime) {
  const Heard eaten(EVT_OPTION_EAT_COMPELETE);
  // Two more 102s stay in the hand beside the one eaten, and each compare uses up one: first 101,
  // 102, 103, then 102, 103, 104.
  offerEat({107, 110, 101, 102, 103, 102, 103, 104, 205, 209});
  player.tap("choice0");
  compareWith(101);
  ASSERT_EQ(comparePanels(), 2);

  // Only the upper panel closes. The back key then closes the first one too and drops the group
  // chosen in it.
  player.tapAt(kBesideEverything);
  EXPECT_EQ(comparePanels(), 1);
  player.back();
  EXPECT_EQ(comparePanels(), 0);
  EXPECT_TRUE(game().getFirstComCards().empty());

  // The eat dialog is still open beneath the panels, so the whole choice can be made again from
  // the start.
  player.tap("choice0");
  compareWith(101);
  compareWith(104);
  EXPECT_EQ(eaten.payloads, std::vector{2});
  // Compared without regard to order, since only the cards of each group matter.
  EXPECT_TRUE(std::ranges::is_permutation(game().getFirstComCards(), CardIds{101, 102, 103}));
  EXPECT_TRUE(std::ranges::is_permutation(game().getSecondComCards(), CardIds{102, 103, 104}));
}

TEST_F(TableDialogs, AFailedSecondCompareReturnsToTheFirstStage) {
  offerEat({107, 110, 101, 102, 103, 102, 103, 104, 205, 209});
  player.tap("choice0");
  compareWith(101);
  // Replaces the second list after its panel has opened. Taking 103, 104 and 205 leaves 102 and
  // 209 in the hand, so the eat cannot be completed.
  game().setSecondComCardsVec({{103, 104, 205}});  // leaves a two that nothing is left to go with
  player.tap("choice0");
  EXPECT_TRUE(player.sees("第二次比牌失败！"));
  EXPECT_EQ(comparePanels(), 1);
  // Back at stage 1 with one panel open, the first group can be chosen anew.
  EXPECT_EQ(game().getComNum(), 1);
}

TEST_F(TableDialogs, WaitingCardsAreTotalledAndTheSwitchOutlastsARefresh) {
  const Heard autoHu(NTF_AUTO_HUPAI);
  const auto dialog = open<LMVTingCardDialog>(std::vector<KKTINGINFO>{{102, 4, 2}});
  player.tap("自动胡牌");
  dialog->updateTingInfo({{102, 100, 4}, {103, 20000, 3}});
  // 7 is the sum of the cards left, 4 and 3. From ten thousand on, the multiple is shortened, so
  // 20000 reads 2万.
  for (const char* text : {"7", "100\n起", "2万\n起"}) EXPECT_TRUE(player.sees(text)) << text;
  player.tap("自动胡牌");
  // Had the refresh put the switch back to off, the second tap would have sent true again.
  EXPECT_EQ(autoHu.payloads, (std::vector{true, false}));
}

TEST_F(TableDialogs, TheWaitingStripsTextsStandApartFromTheNextTiles) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(direction == SCREENDIR::kLandscape ? "lying down" : "upright");
    turnScreen(direction);
    const auto panel = open<LMVTingCardPanel>(std::vector<KKTINGINFO>{{101, 120, 3}, {102, 100, 2}, {103, 4, 1}});
    std::vector<Rect> multiples;
    for (const auto& label : player.findAll<Label>()) {
      if (label->text().ends_with("倍起")) multiples.push_back(label->worldBox());
    }
    ASSERT_EQ(multiples.size(), 3U);
    // Sorted from left to right, so that each text is measured against its neighbour on the
    // screen, whatever order the search returns.
    std::ranges::sort(multiples, {}, [](const Rect& box) { return box.left(); });
    for (std::size_t i = 1; i < multiples.size(); ++i) EXPECT_GE(multiples[i].left() - multiples[i - 1].right(), 15);
    // Removed before the next direction, or the search would find the texts of both panels.
    panel->removeFromParent();
  }
}

TEST_F(TableDialogs, TheRunningScoreOpensAWinAndSlidesAway) {
  const Heard detail(NTF_SHOW_WATER_DETAIL_DIALOG);
  game().setWaterList({{.moneyChange = 300, .curcard = 101}, {.moneyChange = -500, .winSeat = 1, .curcard = 207}});
  const auto list = open<LMVWaterListDialog>(false);
  // The total of both wins: 300 - 500 = -200.
  EXPECT_TRUE(player.sees("-200"));
  player.tap("【下家胡】");
  player.wait(0.1f);
  ASSERT_EQ(detail.count(), 1);
  // Card 207 belongs to the second entry, so the detail is that of the row tapped and not of the
  // first.
  EXPECT_EQ(detail.payloads[0].curcard, 207);

  list->onRemove();
  player.wait(0.4f);
  EXPECT_FALSE(list->isOnStage());
}

TEST_F(TableDialogs, LeavingOffersTheActiveMiniGamesAndWaitsForTheHand) {
  // The first game is inactive and must not be shown, yet it still counts in the list.
  auto& games = getModel<LMVAttachedGameModel>();
  games.setAttachedGameConfig({{.name = "停用"}, {.name = "捕鱼", .active = true}});
  games.setFirstShow(1);
  const Heard left(EVT_LEAVE_GAME);
  open<LMVQuitGameDialog>();
  EXPECT_FALSE(player.sees("停用"));

  remote().setGameStatus(GameStatus::kPlaying);
  // While the hand is being played this tap must not leave the table. Once the player has given
  // up, the same tap does.
  player.tap("进入游戏");
  player.back();
  EXPECT_EQ(left.count(), 0);

  remote().setSelfGiveUp(true);
  player.tap("进入游戏");
  ASSERT_EQ(left.count(), 1);
  EXPECT_EQ(left.payloads[0], SCENE::kAttached);
  // The index counts the whole configuration, the inactive game included, so the second entry is
  // 1.
  EXPECT_EQ(games.getToOpenGameListIndex(), 1);
}

TEST_F(TableDialogs, ChatKeepsThePhraseTabAndAnUnsentText) {
  profile::overrideLevel("isChatAndBroadCastEnable", ProfileLevel::kAlways);
  const Heard sent(EVT_SEND_CHAT);
  open<LMVChatDialog>();
  player.tap("expression16");
  player.tap("icon/icon_normal_mid.png");
  player.tap("请输入聊天信息...");
  player.type("手气真好");
  // Closes the dialog with the text typed but not sent.
  player.tapAt(kBesideEverything);
  ASSERT_FALSE(player.find<LMVChatDialog>());

  open<LMVChatDialog>();
  // The phrase is tapped without choosing its tab first, which works only if the tab was
  // remembered.
  player.tap("牌桌小霸王登场啦");
  player.tap("button/btn_yellow_send.png");
  ASSERT_EQ(sent.count(), 3);
  // The id sent is not the number in the node name: expression16 sends 36. The plus sign turns the
  // enumerator into a plain number for the comparison.
  EXPECT_EQ(std::pair(sent.payloads[0].type, sent.payloads[0].id), std::pair(+kChatExpression, 36));
  EXPECT_EQ(std::pair(sent.payloads[1].type, sent.payloads[1].id), std::pair(+kChatPhrase, 1));
  EXPECT_EQ(sent.payloads[2].content, "手气真好");

  open<LMVChatDialog>();
  // The hint is back in the field, so a text that has been sent is not kept as a draft.
  EXPECT_TRUE(player.sees("请输入聊天信息..."));
}

TEST_F(TableDialogs, APropIsThrownOnlyIfThereAreEnough) {
  // Ten at once needs ten props, and a super throw needs twenty for each one thrown, so both
  // together need 200. Each pair of rows stands just below and exactly at such a limit; 0 thrown
  // means refused.
  const struct {
    bool ten, super;
    int owned, thrown;
  } cases[] = {{false, false, 0, 0}, {false, false, 1, 1}, {true, false, 9, 0},  {true, false, 10, 10},
               {false, true, 19, 0}, {false, true, 20, 1}, {true, true, 199, 0}, {true, true, 200, 10}};
  profile::overrideLevel("isShareEnabled", ProfileLevel::kAlways);
  for (const auto& [ten, super, owned, thrown] : cases) {
    SCOPED_TRACE(owned);
    // Made anew for each case, so the counts start from zero.
    const Heard sent(EVT_SEND_CHAT);
    const Heard share(NTF_SHOW_SHARE_EXP_DIALOG);
    storage().setIsTenSend(ten);
    storage().setIsSuperExp(super);
    getModel<LMVPropsModel>().setPropInfos({{kPropBrick, owned, kCountedProp}});
    const auto dialog = open<LMVUserInfoDialog>(KKDISPLAYEDINFO{.userId = 7}, 1);
    player.tap(config::getPropIcon(kPropBrick));

    EXPECT_FALSE(dialog->isOnStage());
    ASSERT_EQ(sent.count(), thrown ? 1 : 0);
    if (thrown) {
      const KKCHATINFO& chat = sent.payloads[0];
      EXPECT_EQ(std::tuple(chat.toUser, chat.num, chat.superExps), std::tuple(UserId{7}, thrown, super));
    } else {
      EXPECT_EQ(share.payloads, std::vector{2});
      // A refused throw is kept in the share model with its target.
      EXPECT_EQ(getModel<LMVShareModel>().getExpChatInfo().toUser, UserId{7});
    }
  }
}

TEST_F(TableDialogs, TheInvitationLinkLeadsToTheRoom) {
  rooms().setCurRoomInfo({{.tableNumber = 123456}});
  InnerLinkData link;
  PrivyShareConfig room;
  // The link holds one message inside another: the decoded text is the outer one, and its extra
  // field is the serialized room that is parsed next.
  ASSERT_TRUE(link.ParseFromString(CBase64::UrlDecode(LMVFriendInvitePanel::getInnerLinkString())));
  ASSERT_TRUE(room.ParseFromString(link.extra()));
  EXPECT_EQ(link.type(), 29);
  EXPECT_EQ(room.roomid(), 123456);
}

}  // namespace
}  // namespace quorvel
