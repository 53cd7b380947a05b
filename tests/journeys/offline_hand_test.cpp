/*
 * Plays offline hands on decks stacked in advance and compares the table on screen with the
 * referee, the rules engine that knows the true cards. A test sits down, stacks a deck, starts the
 * hand and then plays, picks melds or drags cards as a person would. The order matters: a deck
 * serves a coming deal, so it must be stacked before that deal begins. The later tests turn the
 * screen or leave at awkward moments and check that the hand goes on, or that nothing of it stays
 * behind.
 */
#include <filesystem>

#include "app/events/offline.h"
#include "engine/audio/audio.h"
#include "engine/scene/input_router.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "journeys/offline_table.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "support/cards.h"
#include "table/views/cards/deck.h"
#include "table/views/dialogs/choice_panels.h"
#include "table/views/dialogs/ting_card_dialog.h"
#include "table/views/dialogs/ting_card_panel.h"
#include "table/views/table/option_layer.h"

namespace quorvel {
namespace {

using enum PLAYTYPE;
using Style = TablePlayer::Style;

// Twenty cards: six finished melds and 六七, which 八 completes.
constexpr const char* kWaitsOnEight = "壹贰叁 贰柒拾 一二三 五五五 肆伍陆 九九玖 六七";
constexpr const char* kTurnLine = "bg/bg_dotted_line.png";

class OfflineHand : public OfflineTableTest {
 protected:
  // The computers can use none of the cards that come up. The player plays 十, pengs 玖, plays 十, eats 三 with 一二
  // and shows 三四五, plays 九 and wins on 八.
  static void stackPengEatAndHu() {
    // The player is the banker. Each hand has twenty cards, and the first of the stock, 九, becomes
    // the banker's twenty-first. The rest come up in order: 玖 for the peng, 十 which nobody takes,
    // 三 for the eat and 八 for the win. Changing one card can give a computer a move and upset the
    // whole script.
    stackDeck(0,
              {"玖玖 一二 三四五 贰柒拾 壹贰叁 陆柒捌 六七 十十", "一一 二二 四四 五五 六六 壹壹 叁 肆肆 伍伍 陆陆 捌",
               "一 四 六 七七七 八八 壹 贰贰 叁 肆肆 伍伍 陆 柒柒 捌"},
              "九 玖 十 三 八");
  }

  // The player waits once he has played 十. He is offered a peng of 九, and then draws the 八.
  static void stackWaitingHand() {
    // Again twenty cards each, with the first 十 as the banker's twenty-first. The second 十 finds
    // no taker, 九 fits the pair 九九 and 八 fits 六七.
    stackDeck(0,
              {kWaitsOnEight, "一一 二二 三三 四四 六六 壹壹 叁叁 肆肆 伍伍 陆陆",
               "一 三 四四 六 七七七 壹 贰贰 叁 肆 伍 陆 柒柒柒 捌捌"},
              "十 十 九 八");
  }

  // Works only on the deck of stackPengEatAndHu and ends with the first choice panel open, which
  // eatAndWin takes up.
  void playUpToTheEat() {
    me.play(cardOf("十"));
    me.choose(OPTION::kPeng);
    me.play(cardOf("十"));
    me.choose(OPTION::kEat);
  }

  void eatAndWin() {
    // The first pick takes the turned-up 三 with 一二. The hand holds a 三 of its own, which has to be
    // laid down as well, so a second panel asks for its meld.
    me.pick(cardsOf("一二三"));
    me.pick(cardsOf("三四五"));
    me.play(cardOf("九"));
    me.choose(OPTION::kHu);
  }

  void waitForMyTurn() {
    player.expect([this] { return me.mustPlay(); }, "the turn to play");
  }

  // Returns once the stage has its new shape, whereas tapTurnButton alone returns with the turn
  // still under way.
  void turnTheScreen() {
    const bool wasUpright = stage().isPortrait();
    tapTurnButton();
    player.expect([&] { return stage().isPortrait() != wasUpright; }, "the screen to turn");
  }

  bool isMarkedAsWaiting(std::string_view card) const {
    return std::ranges::any_of(player.shownNodes(), [&](const NodePtr& node) {
      // The mark is a sprite hung directly on the card it belongs to, so the parent tells which
      // card is marked.
      const auto* mark = dynamic_cast<const Sprite*>(node.get());
      const auto* owner = dynamic_cast<const LMVCard*>(node->parent());
      return mark && owner && mark->picture() == "icon/icon_ting.png" && owner->getCardId() == cardOf(card);
    });
  }

  // In the order in which the referee keeps them, which the crook test relies on.
  static std::vector<CardType> myMelds() {
    std::vector<CardType> types;
    for (const CardsType& meld : referee().getPlayerEnterCardsInfo(kOwnSeat)) types.push_back(meld.type);
    return types;
  }
};

TEST_F(OfflineHand, IsPlayedStraightFromTheLaunchWithoutAServer) {
  launch({.offlineTable = kQuorvel});
  waitForScene(SCENE::kGame);
  const Heard plays(EVT_OPTION_PLAY);
  startHand();
  playOut();
  EXPECT_GT(plays.count(), 0);
}

TEST_F(OfflineHand, GoesThroughPengEatAndHuToTheResultAndTheNextHand) {
  sitDown(kQuorvel);
  stackPengEatAndHu();
  startHand();
  playUpToTheEat();
  // The back key takes one panel away at a time, and the offer stands.
  me.pick(cardsOf("一二三"));
  // The first press closes the panel opened by the pick, the second the one before it. The eat
  // then has to be chosen afresh.
  player.back();
  player.back();
  me.choose(OPTION::kEat);
  eatAndWin();
  waitForResultDialog();
  EXPECT_EQ(result().winSeat, kOwnSeat);
  // 玖玖玖 and 一二三 count 3 each, 贰柒拾 and 壹贰叁 6 each; the other melds count nothing.
  EXPECT_EQ(result().accrual, 3 + 3 + 6 + 6);
  // The peng and the two melds of the eat. What was never laid down stays in the hand and is not
  // counted here.
  EXPECT_EQ(myMelds().size(), 3u);
  EXPECT_TRUE(player.sees("txt/txt_result_win.png"));

  // Stacked before the button is tapped, because the tap leads straight to the next deal.
  stackWaitingHand();
  player.tap("继续游戏");
  waitForMyTurn();
  expectHandIsReferees();
  expectRowsAreReferees();
  EXPECT_FALSE(player.sees("继续游戏"));
}

TEST_F(OfflineHand, MarksTheCardsThatLeaveItWaitingAndWinsByItself) {
  sitDown(kQuorvel);
  stackWaitingHand();
  startHand();
  player.expect([this] { return isMarkedAsWaiting("十"); }, "the mark on 十");
  // Without 六, the 七 is free to stand with 十.
  EXPECT_TRUE(isMarkedAsWaiting("六")) << "七十 waits for 二";
  EXPECT_FALSE(isMarkedAsWaiting("一"));

  player.press(me.placeOf(cardOf("十")));
  player.waitFor<LMVTingCardPanel>();
  // Holding the card opens the panel; letting go of it out on the table plays it.
  player.moveTo(stage().size().at(0.5f, 0.7f));
  player.release();
  player.waitFor<LMVTingCardDialog>();
  EXPECT_FALSE(player.find<LMVTingCardPanel>() || isMarkedAsWaiting("六"));
  player.tap("自动胡牌");

  const Heard passes(EVT_OPTION_PASS);
  waitForResultDialog();
  // The one pass is the peng of 九, turned down without the player so that the hand goes on to 八.
  EXPECT_EQ(passes.count(), 1);
  EXPECT_EQ(result().winSeat, kOwnSeat);
  EXPECT_EQ(result().curcard, cardOf("八"));
  EXPECT_FALSE(player.seesTextWith("自动胡牌"));
}

// The turned-up cards are not known before the win, so the button leaves them out.
TEST_F(OfflineHand, TheHuButtonOffersWhatTheWinPays) {
  for (const PLAYTYPE playType : {kYongzhou, kQuorvel, kBloodFlow}) {
    SCOPED_TRACE(PlayTypeName[playType]);
    sitDown(playType);
    stackWaitingHand();
    startHand();
    me.play(cardOf("十"));
    // The passive style turns down the peng of 九 on the way.
    me.playUntil([this] { return me.isOffered(OPTION::kHu); }, Style::kPassive);
    ASSERT_EQ(getModel<LMVGameModel>().getCurCardId(), cardOf("八"));
    // Kept in a variable because the iterator found below points into it.
    const auto labels = player.findAll<Label>();
    const auto worth = std::ranges::find_if(labels, [&](const auto& label) {
      return label->text().ends_with("倍") && label->isWithin(*player.find<LMVOptionLayer>());
    });
    ASSERT_NE(worth, labels.end()) << player.describeScreen();
    // stoi stops at the first character that is no digit, so the 倍 does no harm.
    const int offered = std::stoi((*worth)->text());
    me.choose(OPTION::kHu);
    player.expect([this] { return handIsOver(); }, "the end of the hand");
    const KKGAMERESULT paid = result();
    ASSERT_EQ(paid.winSeat, kOwnSeat);
    int turnedUp = 0;
    // Only the pattern named 翻醒 is added up, as it comes from the cards turned up after the win.
    for (const KKREASONWINTYPE& pattern : paid.mt_list) turnedUp += pattern.name == "翻醒" ? pattern.value : 0;
    // With a total_tun of 5, 1 of it from 翻醒, and a total_fan of 2, the button should have offered
    // (5 - 1) * 2 = 8.
    EXPECT_EQ(offered, (paid.total_tun - turnedUp) * paid.total_fan);
    waitForResultDialog();
    for (int press = 0; press < 5 && currentScene() == SCENE::kGame; ++press) player.back();
    waitForScene(SCENE::kHall);
  }
}

TEST_F(OfflineHand, ASeriesGoesOnByItselfUntilSomebodyHasAHundredHuXi) {
  // Refers to the function, not to a model, so each series() fetches the model as it is then.
  const auto& series = getModel<LMVContinueGameModel>;
  sitDown(kXiangxiang);
  stackWaitingHand();
  // The second deck waits behind the first and serves the second hand. There seat 2 holds the hand
  // waiting on 八, and the player holds a single 八 to feed it.
  stackDeck(0, {"一一 四四 六六 十十 壹壹 叁叁 捌捌 拾拾 八 伍 柒 玖", "", kWaitsOnEight}, "陆");
  startHand();
  player.tap("打 坨");
  me.play(cardOf("十"));
  // Passes the peng of 九; a peng would break the wait for 八.
  me.choose(OPTION::kPass);
  me.choose(OPTION::kHu);
  waitForResultDialog();
  const int firstHand = result().player_list.at(kOwnSeat).accrualTotal;
  EXPECT_GT(firstHand, 0);

  // No button is pressed between the hands: the series deals again by itself.
  waitForMyTurn();
  EXPECT_TRUE(player.sees("第2局"));
  EXPECT_FALSE(player.sees("继续游戏"));
  expectHandIsReferees();
  expectRowsAreReferees();
  me.play(cardOf("八"));
  waitForResultDialog();
  EXPECT_EQ(result().winSeat, 2);

  player.tap("查看战绩");
  player.waitFor("累计胡息:");
  const auto rows = series().getContinuousResult().rows;
  ASSERT_EQ(rows.size(), 3u);
  // The second hand takes 118 off the player's total, so a first hand of 20 would leave -98.
  EXPECT_EQ(rows[0].totalAccrual, firstHand - 118);
  EXPECT_EQ(rows[0].moneyChange + rows[1].moneyChange + rows[2].moneyChange, 0);

  player.tap("继续游戏");
  player.tap("不打坨");
  player.waitFor("第1局");
}

TEST_F(OfflineHand, CrookedHuLaysDownASleekAndACrook) {
  sitDown(kYueyang);
  // Nineteen cards each at this table, and the banker's twentieth is the 三.
  stackDeck(0,
            {"五五五五 玖玖玖 一二三 贰柒拾 肆伍陆 壹壹 八", "一一 二二 三三 四四 六六 叁叁 肆肆 伍伍 陆 柒 捌",
             "一 四四 六六 七七七 壹 贰贰 叁 肆 伍 陆陆 柒 捌捌"},
            "三 十 十 壹");
  startHand();
  me.choose(OPTION::kSleek);
  me.pick(cardsOf("五五五五"));
  // The player chooses only the sleek. The crook follows by itself, so the test waits for two
  // melds and the turn to play.
  player.expect([this] { return myMelds().size() == 2 && me.mustPlay(); }, "the crook");
  EXPECT_EQ(myMelds(), (std::vector{CardType::kSleek, CardType::kCrook}));
  player.wait(1);
  expectRowsAreReferees();
  playOut();
}

TEST_F(OfflineHand, AsksBeforeACardIsPlayedIntoAnothersWei) {
  sitDown(kChenzhou);
  // Seat 1 holds 八八 and the stock brings a third, which makes its wei. The player's 八 is the
  // fourth, and playing it is what raises the question.
  stackDeck(0,
            {"玖玖 一二 三四五 贰柒拾 壹贰叁 陆柒捌 拾八 十十", "一一 二二 四四 五五 八八 壹壹 叁 肆肆 伍伍 陆陆 捌",
             "一 四 六六 七七七 三 壹 贰贰 叁 肆肆 伍伍 陆 柒柒 捌"},
            "九 八 玖 玖");
  startHand();
  me.play(cardOf("十"));
  me.playUntil([this] { return me.mustPlay(); }, Style::kEager, Player::kPatience);
  me.play(cardOf("八"));
  player.tap("取  消");
  // Cancelling must put the card back: both the referee and the screen still have it in the hand.
  expectHandIsReferees();
  me.play(cardOf("八"));
  player.tap("确  定");
  EXPECT_EQ(referee().getCurCard(), cardOf("八"));
  expectHandIsReferees();
  player.waitFor("txt/txt_play_wei.png");
  playOut();
}

TEST_F(OfflineHand, GoesOnWheneverTheScreenTurns) {
  sitDown(kQuorvel);
  stackPengEatAndHu();
  startHand();
  player.wait(0.5f);
  turnTheScreen();  // in the deal
  // A sound that loops during the deal must not outlive the table it was started from.
  EXPECT_EQ(audio().loopingEffects(), std::vector<std::string>{});
  waitForMyTurn();
  expectHandIsReferees();

  tapTurnButton();  // under a card that is being dragged
  player.press(me.placeOf(cardOf("十")));
  // The drag lasts a second and the turn 0.4, so the screen changes while the card is held. The
  // card must end up back in the hand, unplayed.
  player.moveTo(stage().centre(), 1);
  player.release();
  player.frame();
  expectHandIsReferees();
  EXPECT_FALSE(player.sees(kTurnLine));

  me.play(cardOf("十"));
  player.expect([this] { return me.isOffered(OPTION::kPeng); }, "the peng");
  tapTurnButton();  // while the peng flies
  me.choose(OPTION::kPeng);
  player.wait(1);
  expectHandIsReferees();
  expectRowsAreReferees();

  tapTurnButton();  // twice in a hurry
  tapTurnButton();
  player.wait(1);
  expectHandIsReferees();

  me.play(cardOf("十"));
  player.expect([this] { return me.isOffered(OPTION::kEat); }, "the eat");
  tapTurnButton();  // under the open panel
  me.choose(OPTION::kEat);
  player.wait(1);
  EXPECT_FALSE(player.find<ChoicePanel>());
  // The turn took the panel away but not the offer, so the eat is chosen a second time.
  me.choose(OPTION::kEat);
  eatAndWin();

  player.expect([this] { return handIsOver(); }, "the end of the hand");
  player.wait(1.8f);
  tapTurnButton();  // just before the result opens
  player.wait(2.5f);
  expectRowsAreReferees();
  waitForResultDialog();
  player.tap("继续游戏");
  playOut();
}

// What an empty screen has running.
struct Traces {
  std::size_t nodes, listeners, timers, threads, loopingSounds;

  static Traces now() {
    // Linux lists one entry in this directory for each thread of the process.
    const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    return {InputRouter::topmostFirst().size(), bus::listenerCount(), scheduler().timerCount(),
            static_cast<std::size_t>(threads), audio().loopingEffects().size()};
  }
  auto all() const { return std::tuple(nodes, listeners, timers, threads, loopingSounds); }
};

TEST_F(OfflineHand, LeavesNothingBehindWheneverThePlayerLeaves) {
  // Several presses may be needed, since one can close a panel or dialog first. The five seconds
  // let whatever is running out finish before anything is counted.
  const auto leave = [this] {
    for (int press = 0; press < 5 && currentScene() == SCENE::kGame; ++press) player.back();
    waitForScene(SCENE::kHall);
    player.wait(5);
  };
  const std::pair<const char*, std::function<void()>> moments[]{
      {"in the deal", [&] { player.wait(1); }},
      {"holding a card",
       [&] {
         waitForMyTurn();
         player.press(me.placeOf(cardOf("十")));
       }},
      {"while a meld flies",
       [&] {
         me.play(cardOf("十"));
         me.choose(OPTION::kPeng);
         player.wait(0.45f);
       }},
      {"while the screen turns", [&] { tapTurnButton(); }},
      {"choosing an eat", [&] { playUpToTheEat(); }},
      {"while the win is celebrated",
       [&] {
         playUpToTheEat();
         eatAndWin();
         player.wait(2);
       }},
      {"at the result",
       [&] {
         playUpToTheEat();
         eatAndWin();
         waitForResultDialog();
       }},
  };

  // One visit goes uncounted, so that things set up once and then kept are already in the first
  // measurement.
  sitDown(kQuorvel);
  leave();
  for (const auto& [moment, reach] : moments) {
    SCOPED_TRACE(moment);
    const Traces before = Traces::now();
    const bool wasUpright = stage().isPortrait();
    sitDown(kQuorvel);
    stackPengEatAndHu();
    startHand();
    reach();
    // Weak pointers, so that the test itself keeps no node alive.
    std::vector<std::weak_ptr<Node>> seen;
    for (const NodePtr& node : InputRouter::topmostFirst()) seen.push_back(node);
    leave();
    // The hall may come back in the other orientation with a different number of nodes, so the
    // counts are compared only when it matches.
    if (stage().isPortrait() == wasUpright) {
      EXPECT_EQ(Traces::now().all(), before.all());
    }
    // A node may be gone or may still be on the stage; one that lives on off the stage is held by
    // somebody.
    const auto isHeldOffStage = [](const auto& node) { return !node.expired() && !node.lock()->isOnStage(); };
    EXPECT_EQ(std::ranges::count_if(seen, isHeldOffStage), 0);
  }
}

}  // namespace
}  // namespace quorvel
