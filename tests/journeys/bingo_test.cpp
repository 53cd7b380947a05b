#include "app/events/bingo.h"
#include "app/core/menu_id.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/profile.h"
#include "engine/controls/button.h"
#include "engine/scene/stage.h"
#include "features/shop/exchange/exchange_prompts.h"
#include "features/shop/store/shop_dialog.h"
#include "journeys/online_table.h"
#include "minigames/bingo/dizir_button.h"
#include "minigames/bingo/dizir_layer.h"
#include "minigames/bingo/dizir_panels.h"
#include "minigames/bingo/dizir_pieces.h"
#include "model/dizir_model.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "standin/web/features/bingo.h"
#include "standin/web/service.h"

namespace quorvel {
namespace {

// The numbers are those in the names of the type buttons: tapping "type2" makes kSilver current.
// The tickets are counted as prop 2002 for silver and 2003 for gold.
constexpr int kSilver = 2, kGold = 3;

DizirModel& bingo() { return getModel<DizirModel>(); }
std::int64_t beans() { return getModel<LMVUserModel>().getMygameInfo().money; }

// The board and its panels as the player meets them.
class BingoPlayer {
 public:
  BingoPlayer(Player& player, standin::WebServer& web) : player_(player), web_(web) {}

  std::shared_ptr<DizirLayer> board() const { return player_.find<DizirLayer>(); }
  // Waits for the node by name, then casts it; the result is null if the node is no Button.
  std::shared_ptr<Button> button(std::string_view name) const {
    return std::dynamic_pointer_cast<Button>(player_.waitFor(name));
  }
  // Has to run before the tap on start, because the server decides the cell when the request comes
  // in.
  void nameNext(int type, int cell) {
    web_.edit([&](standin::WebService& service) { service.feature<standin::BingoReplies>()->lightNext(type, cell); });
  }
  // Counts all lights asked for since the server started, so callers compare it with an earlier
  // count.
  int lights() const { return static_cast<int>(web_.requests("/dizir/reward").size()); }

  // Waits out the cooldown, and lights the cell.
  void light(int type, int cell) {
    nameNext(type, cell);
    const auto start = button("start");
    // The button can be used only when it is enabled and no light is under way, so both are waited
    // for.
    player_.expect([&] { return start->isEnabled() && !bingo().getBenkoing(); }, "the start button");
    // The count is taken before the tap, so that exactly one new request ends the wait. The method
    // returns once the server has been asked, not when the cell has lit up; dismissReward waits
    // for the rest.
    const int before = lights();
    player_.tap(start);
    player_.expect([&] { return lights() == before + 1; }, "the light");
  }
  void dismissReward() {
    const auto reward = player_.waitFor<DizirRewardLayer>();
    // The layer can be closed only after its awards have been shown, so the tap waits for that.
    // Waiting until it has left the stage keeps the next light from finding the old layer and
    // taking it for its own.
    player_.expect([&] { return reward->isDismissable(); }, "the awards");
    player_.tapAt(stage().centre());
    player_.expect([&] { return !reward->isOnStage(); }, "the reward layer to close");
  }

 private:
  Player& player_;
  standin::WebServer& web_;
};

class BingoJourney : public OnlineTableTest {
 protected:
  // Switched on in the constructor, before a test starts the app.
  BingoJourney() { profile::overrideLevel("isBetEnabled", ProfileLevel::kAlways); }

  // Holds references to the player and the server, which are members of the base class. They are
  // built before this member and destroyed after it.
  BingoPlayer bingoPlayer{player, web};
};

TEST_F(BingoJourney, InTheHallLightsPayAfterTheShowAndLinesEarnBoxes) {
  startAndLogIn();
  // The tickets come after the login, so the board is opened only once they are there.
  player.expect([] { return getModel<LMVPropsModel>().getPropNum(2002) == standin::BingoReplies::kTicketsAtFirst; },
                "the tickets");
  player.tap("dizir");
  const auto board = player.waitFor<DizirLayer>();
  EXPECT_EQ(board->currentType(), kGold);
  player.wait(1);  // while the cells pop in, the board takes no touches
  player.tap("type2");
  player.wait(1);
  EXPECT_EQ(board->currentType(), kSilver);
  EXPECT_EQ(board->currentMultiple(), 1);

  // The first light: the beans rise by the prize only once the cell has lit up.
  const std::int64_t before = beans();
  // Two events mark a light: this one when the result is in, the next when the cell's animation
  // has ended. Both are listened for before the light so that neither is missed.
  const Heard<KKBENKOREWARD> finished(NTF_DIZIR_LIGHT_FINISH);
  const Heard<KKBENKOREWARD> shown(NTF_DIZIR_LIGHT_ANIM_END);
  bingoPlayer.light(kSilver, 1);
  EXPECT_EQ(web.requests("/dizir/reward").back().value("multiple"), "1");
  player.expect([&] { return finished.count() == 1; }, "the result");
  // Checked on every pass of the wait below and kept once true, so a balance that rises before the
  // animation ends is caught even if it looks right afterwards.
  bool earlyBeans = false;
  player.expect(
      [&] {
        earlyBeans |= shown.count() == 0 && beans() != before;
        return shown.count() == 1;
      },
      "the cell to light up");
  EXPECT_FALSE(earlyBeans);
  player.waitFor<DizirRewardLayer>();
  // The prize is an award of prop 800, and the balance must have risen by exactly its change.
  const KKPROPITEMNUM prize = finished.payloads[0].awards.at(0);
  EXPECT_EQ(prize.propId, 800);
  EXPECT_EQ(beans(), before + prize.change);

  // Within 3 s of the result the start button takes nothing.
  bingoPlayer.dismissReward();
  const auto start = bingoPlayer.button("start");
  EXPECT_FALSE(start->isEnabled());
  player.tapAt(centreOf(*start));
  player.wait(0.5f);
  EXPECT_EQ(bingoPlayer.lights(), 1);

  // Together with cells 1 and 5 these fill the first line. Each reward is dismissed before the
  // next light.
  for (int cell = 2; cell <= 4; ++cell) {
    bingoPlayer.light(kSilver, cell);
    bingoPlayer.dismissReward();
  }
  // The fifth completes the first line, and its sparkle flies to the first box.
  bingoPlayer.light(kSilver, 5);
  bingoPlayer.dismissReward();
  player.waitFor("flight");
  player.expect([] { return bingo().getDizirBoxs(kSilver).at(0).status == 1; }, "the earned box");
  player.waitFor("dizir/bh_txt_dizir_line_receive.png");
  EXPECT_EQ(bingo().getEnergy(kSilver), 50);

  // The child to tap has the same name in every box, so the box is chosen by its status: 1 is
  // earned, and it becomes 2 once received.
  for (const auto& box : player.findAll<DizirBox>()) {
    if (box->status() == 1) player.tap(box->childByName("box"));
  }
  player.waitFor<DizirBoxLayer>();
  for (const char* chip : {"普通", "2倍", "5倍"}) player.waitFor(chip);
  player.tap("5倍");
  player.waitFor("消耗30能量值");
  player.tap("dizir/bh_btn_dizir_box_receive.png");
  player.waitFor("确定使用5倍领取，消耗30能量值领取宝箱奖励吗？领取后无法再使用其他倍率领取。");
  player.tap("dizir/bh_btn_dizir_box_comfirm.png");
  player.expect([&] { return web.requests("/dizir/box/reward").size() == 1; }, "the box request");
  EXPECT_EQ(web.requests("/dizir/box/reward").back().value("multiple"), "5");
  bingoPlayer.dismissReward();
  player.waitFor("dizir/bh_icon_dizir_received.png");
  // The five lights had brought the energy to 50; the five-fold award costs 30 and leaves 20.
  EXPECT_EQ(bingo().getEnergy(kSilver), 20);
  EXPECT_EQ(bingo().getDizirBoxs(kSilver).at(0).status, 2);
  player.tap("close");

  // A light made on an old configuration fetches the new one in silence.
  web.edit([](standin::WebService& service) { service.feature<standin::BingoReplies>()->setVersion("2"); });
  const std::size_t configs = web.requests("/dizir/cfg").size();
  // The button is tapped directly and not through light(), because the wait here is for a new
  // configuration and not for a reward.
  const auto startAgain = bingoPlayer.button("start");
  player.expect([&] { return startAgain->isEnabled(); }, "the start button");
  player.tap(startAgain);
  player.expect([&] { return web.requests("/dizir/cfg").size() == configs + 1; }, "the silent refresh");
  player.expect([] { return bingo().getVersion() == "2"; }, "the new version");
  // Gives a notice about the changed rules time to appear before checking that there is none.
  player.wait(1);
  EXPECT_FALSE(player.seesTextWith("玩法已更新"));

  player.tap("dizir/bh_btn_dizir_record.png");
  player.waitFor<DizirRecordLayer>();
  player.waitFor("获得游戏豆x1000");
  // The back key closes the records alone; the board below stays and its next button can be
  // tapped.
  player.back();
  player.expect([&] { return player.find<DizirRecordLayer>() == nullptr; }, "the records to close");
  const Heard<std::string> pages(NTF_SHOW_WEBVIEW);
  player.tap("dizir/bh_btn_dizir_probability.png");
  ASSERT_EQ(pages.count(), 1);
  EXPECT_TRUE(pages.payloads[0].ends_with("/dizir/odds"));
}

// Straight from the launch to an offline table and back, nobody is logged in: the server refuses the board as it
// refuses any other request of nobody's, and no board opens.
TEST_F(BingoJourney, ABoardAskedForBeforeALoginIsRefusedAsTheServerRefusesNobody) {
  // Launching straight to an offline table skips the login, so the hall reached from there has no
  // account behind it.
  launch({.offlineTable = PLAYTYPE::kQuorvel});
  waitForScene(SCENE::kGame);
  player.tap("button/btn_shrink.png");
  player.wait(0.5f);
  player.tap("button/btn_txt_out.png");
  waitForScene(SCENE::kHall);
  player.tap("dizir");
  // The entry does send its request. Waiting for it shows that it is the refusal, and not a dead
  // button, that keeps the board closed.
  player.expect([&] { return !web.requests("/dizir/cfg").empty(); }, "the board's request");
  player.wait(3);
  EXPECT_FALSE(player.find<DizirLayer>());
}

TEST_F(BingoJourney, TheLastGoldTicketOpensTheCharmCardPackWhoseTicketsArePaidAndWhichClosesOnThePurchase) {
  startAndLogIn();
  player.expect([] { return getModel<LMVPropsModel>().getPropNum(2003) == standin::BingoReplies::kGoldTicketsAtFirst; },
                "the tickets");
  player.tap("dizir");
  const auto board = player.waitFor<DizirLayer>();
  player.wait(1);
  ASSERT_EQ(board->currentType(), kGold);
  // One light for each gold ticket, each on another cell, so the loop ends with none left and the
  // offer follows by itself.
  for (int cell = 1; cell <= standin::BingoReplies::kGoldTicketsAtFirst; ++cell) {
    bingoPlayer.light(kGold, cell);
    bingoPlayer.dismissReward();
  }

  // The pack that the catalogue names for the gold tickets.
  const auto offer = player.waitFor<LMVShopDialog>();
  player.waitFor("道具不足");
  EXPECT_TRUE(player.seesTextWith("魅力卡x5"));
  const Heard<std::string> said(NTF_BUYPROP_SUCCESS);
  player.tap("50Kestu币");
  player.expect([&] { return !offer->isOnStage(); }, "the purchase to close the buy dialog");
  EXPECT_EQ(said.payloads, std::vector<std::string>{"魅力卡 x5，购买成功！"});
  // The server's account is the measure: the 30 gold tickets of the pack start from an empty
  // stock, and the client's tickets, cards and coins must agree with it.
  const auto account = web.findAccount(kMyUserId);
  EXPECT_EQ(account->props.at(2003), 30);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(2003), 30);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(2006), account->props.at(2006));
  EXPECT_EQ(getModel<LMVUserModel>().getMyUserInfo().coins, account->coins);
  // Only the buy dialog closes on the purchase; the board under it stays open.
  EXPECT_TRUE(board->isOnStage());
}

TEST_F(BingoJourney, AtATableAutoLightsGoOnUnderTheHiddenBoardUntilTheTicketsRunOut) {
  sitDown(PLAYTYPE::kQuorvel);
  player.expect([] { return getModel<LMVPropsModel>().getPropNum(2002) == standin::BingoReplies::kTicketsAtFirst; },
                "the tickets");
  player.tap("moreAward");
  player.tap("dizir");
  const auto board = player.waitFor<DizirLayer>();
  // At a table the board offers hiding in place of closing.
  EXPECT_TRUE(player.sees("hide"));
  EXPECT_FALSE(player.sees("close"));
  player.wait(1);
  player.tap("type2");
  player.wait(1);
  player.tap("multiple5");
  EXPECT_EQ(board->currentMultiple(), 5);
  player.wait(1);

  // Both are listened for before the automatic lights begin, so the number of tips can be compared
  // with the number of lights.
  const Heard<std::string> tips(NTF_DIZIR_HIDDEN_POP);
  const Heard<QuickExchange> exchanges(NTF_GET_QUICK_ECHANGE_INFO);
  player.tap("auto");
  EXPECT_TRUE(bingo().getAutoDizir());
  player.tap("start");
  // The back key hides the board while the lights go on; it neither closes the board nor ends
  // them.
  player.back();
  player.expect([&] { return !board->isVisible(); }, "the board to hide");
  EXPECT_TRUE(bingo().getHidden());

  // Each light shows its prize beside the entry; none waits for a tap.
  bool rewardShown = false;
  // Looks for a reward layer on every pass while the lights run, and stops when the exchange for
  // more tickets is asked for.
  player.expect(
      [&] {
        rewardShown |= player.find<DizirRewardLayer>() != nullptr;
        return exchanges.count() > 0;
      },
      "the tickets to run short");
  EXPECT_FALSE(rewardShown);
  player.waitFor("道具不足");
  EXPECT_EQ(exchanges.payloads[0].nPropId, 2002);
  EXPECT_FALSE(bingo().getAutoDizir());
  EXPECT_LT(getModel<LMVPropsModel>().getPropNum(2002), 50);
  // Taken after the automatic lights have been switched off. There is one tip for each light, and
  // the same number after a further wait proves that no light follows.
  const int lights = static_cast<int>(web.requests("/dizir/reward").size());
  EXPECT_GE(lights, 2);
  EXPECT_EQ(tips.count(), lights);
  // A little longer than a tip stays up, so the last one must have gone.
  player.wait(DizirPop::kShownSeconds + 0.1f);
  EXPECT_EQ(player.find<DizirPop>(), nullptr);
  EXPECT_EQ(static_cast<int>(web.requests("/dizir/reward").size()), lights);

  // The silver tickets are offered in exchange for beans; the player declines.
  const auto offer = player.waitFor<LMVTipExchangeDefineDialog>();
  EXPECT_EQ(player.findAll<LMVTipExchangeDefineDialog>().size(), 1);
  EXPECT_TRUE(player.sees("50000游戏豆=银票"));
  player.tap("close");
  player.expect([&] { return !offer->isOnStage(); }, "the offer to close");

  // The entry grows the hidden board back without asking the server again.
  const std::size_t configs = web.requests("/dizir/cfg").size();
  player.tap("moreAward");
  player.tap("dizir");
  // The board grows back over some time, so the next back key waits until it stands still.
  player.expect([&] { return board->isVisible() && !board->isMoving(); }, "the board to come back");
  EXPECT_EQ(web.requests("/dizir/cfg").size(), configs);
  EXPECT_FALSE(bingo().getHidden());

  player.back();
  player.expect([&] { return !board->isVisible(); }, "the board to hide");
  // With the board hidden, the back key belongs to the table again: it arrives as the menu's back
  // entry and the board stays hidden.
  const Heard<MENU> menus(NTF_MENU_CLICK);
  player.back();
  ASSERT_EQ(menus.count(), 1);
  EXPECT_EQ(menus.payloads[0], MENU::kBack);
  EXPECT_TRUE(bingo().getHidden());
}

TEST_F(BingoJourney, UprightAtATableTheEntryOnlySaysThatTheBoardNeedsTheWideScreen) {
  sitDown(PLAYTYPE::kQuorvel, SCREENDIR::kPortrait);
  player.tap("moreAward");
  player.tap("dizir");
  player.waitFor("抱歉，竖版不支持Tessolo，请切换成横版后使用！");
  // The entry still asks the server for the configuration once; upright, the answer leads to the
  // message and not to a board.
  EXPECT_EQ(web.requests("/dizir/cfg").size(), 1);
  EXPECT_EQ(player.find<DizirLayer>(), nullptr);
}

}  // namespace
}  // namespace quorvel
