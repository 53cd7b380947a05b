/*
 * Runs whole tables through the event bus: a test seats the players, raises the events that a
 * server or a finger would cause, lets simulated time pass, and checks the events that answer, the
 * models, or the boxes of what is on screen. Models and bus are shared by the app, so room, rules
 * and seats are set before the events of a hand. The layout tests repeat this for both screen
 * directions, compare world boxes, and clear what they raised where it would disturb the next
 * round.
 */
#include <fmt/format.h>

#include <algorithm>

#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/offline.h"
#include "app/events/ready_button.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "engine/audio/audio.h"
#include "engine/scene/stage.h"
#include "engine/text/digit_strip.h"
#include "model/friend_model.h"
#include "model/online_model.h"
#include "model/share_model.h"
#include "net/game/game_channel.h"
#include "net/game/table_updates.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "net/socket/connect_proxy.h"
#include "net/socket/frame.h"
#include "net/socket/message_ids.h"
#include "support/app_test.h"
#include "support/sample_results.h"
#include "table/mediators/table_models.h"
#include "table/views/cards/card.h"
#include "table/views/cards/deck.h"
#include "table/views/dialogs/introduce_dialogs.h"
#include "table/views/dialogs/ting_card_dialog.h"
#include "table/views/dialogs/water_list_dialog.h"
#include "table/views/table/clock.h"
#include "table/views/table/option_layer.h"
#include "widgets/prompts/error_dialogs.h"
#include "widgets/prompts/relief_dialogs.h"
#include "widgets/prompts/table_dialogs.h"

namespace quorvel {
namespace {

using namespace table;

// The id does not fit in 32 bits. Code that cut it to an int would look for user 7 and find
// nobody.
constexpr UserId kMe = 0x1'0000'0007;

std::string str(const Rect& box) {
  return fmt::format("{:.0f}-{:.0f} x {:.0f}-{:.0f}", box.left(), box.right(), box.bottom(), box.top());
}

// Starts the app for each test. The user at a seat has the id kMe plus the seat's number, counted
// from the own seat, and the tests rely on this when they name a user in an event or a model.
class Table : public AppTest {
 protected:
  Table() { start(); }

  // The players are seated, and nothing is dealt: the test raises the events of the hand.
  void enter(ROOMTYPE roomType, PLAYTYPE playType = PLAYTYPE::kQuorvel) {
    users().setMyUserInfo({.userId = kMe});
    users().setMyUserId(kMe);
    appModel->setRoomType(roomType);
    appModel->setPlayType(playType);
    // The number of seats follows from the rule set. It is set before the scene is shown and also
    // bounds the loop below, so a table of four gets its fourth player without further code.
    seats().setSeats(CardsUtil::getPlayerCount(playType));
    showScene(SCENE::kGame);
    for (SEAT seat = kOwnSeat; seat < seats().getSeats(); ++seat) {
      users().updateUserInfo({.userId = kMe + seat});
      seats().add(kMe + seat, seat, false);
    }
  }

  // The stored login and the state of the connection are kept apart, and this sets both. A test
  // calls it after enter() when it needs the table to be built offline first.
  void goOnline() {
    storage().isLoggedIn = true;
    remote().setIsOnline(true);
  }

  // A matched room whose caption names its level, its base and its cap.
  void enterBeginnersRoom(PLAYTYPE playType = PLAYTYPE::kQuorvel) {
    PKROOM beginners{.roomid = 1, .roomtype = ROOMTYPE::kMatched, .playtype = playType};
    beginners.roomname = "新手场";
    beginners.base = 100;
    beginners.max_mult = 64;
    rooms().setListRoomInfo({beginners, {.roomid = 2, .roomtype = ROOMTYPE::kMatched, .playtype = playType}});
    // The current room has to be chosen before enter() shows the scene. With the values above the
    // caption reads 新手场 底分:100 封顶:64倍, the text by which the layout tests find it.
    rooms().setCurrentRoomId(1);
    enter(ROOMTYPE::kMatched, playType);
    // No server answers here: what the room asks for by itself ends in the network's error prompt.
    player.wait(0.5f);
    for (const auto& prompt : player.findAll<LMVNetErrorDialog>()) prompt->removeFromParent();
  }

  // Four melds: the tallest are the four cards of a ti.
  void layRightSeatsMelds() {
    // These are 4 + 3 + 3 + 3 = 13 cards, a number that the test of the waiting cards counts on.
    const Melds melds{CardsType({208, 208, 208, 208}, CardType::kBigTi), CardsType({105, 105, 105}),
                      CardsType({202, 207, 210}), CardsType({110, 110, 110})};
    // The model is filled before the event is raised, so whoever hears the event and reads the
    // model finds the same melds there.
    game().setEnterCards(kMe + 1, melds);
    dispatchEvent(NTF_UPDATE_USER_ENTERCARDS, {.userId = kMe + 1, .seat = 1, .melds = melds});
  }

  // World boxes can be compared across layers, whatever the parents of the sprites are. The
  // picture's name has to match as a whole, and the result is empty if nothing shows it, so
  // callers check the size first.
  std::vector<Rect> boxesOf(std::string_view picture) const {
    std::vector<Rect> boxes;
    for (const auto& sprite : player.findAll<Sprite>()) {
      if (sprite->picture() == picture) boxes.push_back(sprite->worldBox());
    }
    return boxes;
  }

  // The counter is known only by its text, which has to equal the model's number of cards left. If
  // no strip shows that number, the test fails but goes on with an empty box.
  Rect stockCounter() const {
    for (const auto& digits : player.findAll<DigitStrip>()) {
      if (digits->text() == std::to_string(game().getLeftCardNum())) return digits->worldBox();
    }
    ADD_FAILURE() << "no stock counter";
    return {};
  }

  // Gives the first card found with this id. A deck holds several copies of a card, so the answer
  // is clear only while one copy is on the table.
  Point whereIs(int cardId) {
    for (const auto& card : player.findAll<LMVCard>()) {
      if (card->getCardId() == cardId) return centreOf(*card);
    }
    ADD_FAILURE() << cardId << " is not on the table";
    return {};
  }
};

// A table that is asked for again lays out every seat's melds of every kind that its rule set has, face up or down.
TEST_F(Table, ARejoinLaysOutEveryKindOfMeldOfEverySeat) {
  using enum CardType;
  const Melds common{CardsType({105, 105, 105}, kSmallPeng),    CardsType({207, 207, 207}, kBigWei),
                     CardsType({103, 103, 103}, kSmallChouWei), CardsType({204, 204, 204, 204}, kBigPao),
                     CardsType({207, 207, 207, 207}, kBigTi),   CardsType({101, 102, 103}, kSmall123),
                     CardsType({202, 207, 210}, kBig2710),      CardsType({106, 107, 108}, kSmallSentence),
                     CardsType({104, 204, 204}, kTwist)};
  const Melds crooked{CardsType({109, 109, 109, 109}, kSleek), CardsType({108, 108, 108}, kCrook),
                      CardsType({102, 107, 110}, kCrook2710)};
  const Melds oneFiveTen{CardsType({101, 105, 110}, kSmall1510), CardsType({201, 205, 210}, kBig1510)};
  // The rule sets are numbered from 0 without a gap, which is what lets the loop cast each number
  // to a PLAYTYPE.
  for (int ruleSet = 0; ruleSet < kPlayTypeCount; ++ruleSet) {
    const auto playType = static_cast<PLAYTYPE>(ruleSet);
    // One rule set gets only the crooked kinds, and one gets the 1-5-10 groups on top of the
    // common ones. The rest lay out the common kinds alone.
    Melds melds = playType == PLAYTYPE::kYueyang ? crooked : common;
    if (playType == PLAYTYPE::kHengyangSix) melds.insert(melds.end(), oneFiveTen.begin(), oneFiveTen.end());
    enter(ROOMTYPE::kMatched, playType);
    getModel<LMVOnlineModel>().createGameChannel();
    NTFReconnInfo state;
    state.set_status(5);
    state.set_remaincards(20);
    CardIds laid;
    for (SEAT seat = kOwnSeat; seat < seats().getSeats(); ++seat) {
      GamePlayerInfo& info = *state.add_player_list();
      info.set_userid(kMe + seat);
      // The hand card is not added to `laid`: it has another look than a meld's card, and the
      // count below takes only cards with the table look.
      if (seat == kOwnSeat) info.add_handcards(201);
      for (const CardsType& meld : melds) {
        CardInfo& shown = *info.add_entercards();
        shown.set_type(static_cast<int>(meld.type));
        for (const int card : meld.cards) shown.add_cards(card), laid.push_back(card);
      }
    }
    // The channel's handler is called directly, so the message needs no server and no encoding.
    // The channel has to exist by then, since it is the receiver.
    static_cast<GameServiceDelegate&>(*getModel<LMVOnlineModel>().getGameChannel()).OnNTFReconnGame(state);
    player.wait(1);
    CardIds shown;
    for (const auto& deck : player.findAll<LMVDeck>()) {
      for (const NodePtr& child : deck->children()) {
        const auto card = std::dynamic_pointer_cast<LMVCard>(child);
        if (card && card->getCardType() == CardLook::kTable && card->isVisible()) shown.push_back(card->getCardId());
      }
    }
    // Sorting makes the order in which decks and melds are visited irrelevant, while the number of
    // copies still counts: three seats with a meld of three 105 need nine of them on screen.
    std::ranges::sort(laid);
    std::ranges::sort(shown);
    EXPECT_EQ(shown, laid) << "rule set " << ruleSet;
    // The channel and the scene are dropped after each rule set, so that no meld of one round is
    // counted in the next.
    getModel<LMVOnlineModel>().destoryGameChannel();
    showScene(SCENE::kHall);
  }
}

TEST_F(Table, PassesAutomaticallyOnlyWhileTheOfferStands) {
  enter(ROOMTYPE::kOffline);
  game().setClickAutoHu(true);
  const Heard answers(EVT_OPTION);

  dispatchEvent(NTF_OPTION_UPDATE, {OPTION::kEat, OPTION::kPass});
  player.wait(1.5f);
  // The offer is withdrawn after 1.5 s, before the automatic answer is due. If its timer lived on,
  // it would run out during the next offer and pass on a peng that the player may still want.
  dispatchEvent(NTF_OPTION_CLEAR);
  player.wait(0.2f);
  dispatchEvent(NTF_OPTION_UPDATE, {OPTION::kPeng, OPTION::kPass});
  player.wait(1.5f);
  dispatchEvent(EVT_OPTION_PENG);
  // The player has answered by hand, so these 3 s must bring no second answer to the same offer.
  player.wait(3);
  dispatchEvent(NTF_OPTION_UPDATE, {OPTION::kEat, OPTION::kPass});
  // An offer left alone is answered within 2.1 s. Together with the 1.5 s that brought no answer
  // above, this brackets the delay.
  player.wait(2.1f);
  // With a hu among the options the automatic answer is hu and not pass.
  dispatchEvent(NTF_OPTION_UPDATE, {OPTION::kPeng, OPTION::kHu});
  player.wait(3);

  std::vector<Option> types;
  for (const __OPTION__& answer : answers.payloads) types.push_back(answer.type);
  EXPECT_EQ(types, (std::vector{Option::kPeng, Option::kPass, Option::kHu}));
}

TEST_F(Table, SendsAsManyCompareGroupsAsWereChosen) {
  enter(ROOMTYPE::kOffline);
  const Heard answers(EVT_OPTION);
  game().setFirstComCards({103, 104, 105});
  game().setSecondComCards({103, 203, 203});
  for (const int stage : {0, 1, 2}) {
    game().setComNum(stage);
    dispatchEvent(EVT_OPTION_EAT_COMPELETE, stage);
    // Each event adds one answer, so the stage is also the index of its answer. Stage 0 carries no
    // group, stage 1 the first, and stage 2 both, although the model holds both groups all the
    // time.
    EXPECT_EQ(answers.payloads.at(stage).compare1.empty(), stage < 1);
    EXPECT_EQ(answers.payloads.at(stage).compare2.empty(), stage < 2);
  }

  // The groups of an eat that came to nothing are no part of the next.
  game().setMyCardIdsNoRefresh({101, 102}, false);
  // The hand 101, 102 and the card 103 make a single run with nothing to compare. Its answer is
  // the fourth, at index 3, and the group 103, 104, 105 from above must not turn up in it.
  game().setCurCardId(103);
  dispatchEvent(EVT_OPTION_EAT);
  player.tap("choice0");
  EXPECT_TRUE(answers.payloads.at(3).compare1.empty());
}

TEST_F(Table, PutsADrawnWildCardIntoTheHandOnceAndNeverIntoTheNextHand) {
  enter(ROOMTYPE::kMatched, PLAYTYPE::kYongzhou);
  const auto wildCards = [] { return std::ranges::count(game().getMyCardIds(), kWildCard); };
  const KKPLAYCARDS wild{.cardId = kWildCard, .drawn = true, .shown = true, .toHand = true};
  const KKPLAYCARDS next{.seat = 1, .cardId = 105, .shown = true};
  game().setMyCardIdsReconn({101, 102, 103});

  dispatchEvent(NTF_DEAL_CARD, wild);
  player.wait(2);
  EXPECT_EQ(wildCards(), 1);
  dispatchEvent(NTF_DEAL_CARD, wild);
  // The next card is dealt while the wild card is still on its way to the hand. The wild card has
  // to arrive all the same, and once: the count goes from 1 to 2.
  dispatchEvent(NTF_DEAL_CARD, next);
  player.wait(2);
  EXPECT_EQ(wildCards(), 2);

  dispatchEvent(NTF_DEAL_CARD, wild);
  // Here the table is cleared while the wild card is on its way. The hand set afterwards belongs
  // to a new deal, so the late card must not be added to it, not even when the next card is dealt.
  dispatchEvent(NTF_CLEAR_TABLE);
  game().setMyCardIdsReconn({101, 102, 103});
  dispatchEvent(NTF_DEAL_CARD, next);
  EXPECT_EQ(wildCards(), 0);
}

TEST_F(Table, KeepsEachSeatsDiscardsOnItsSideWhenATableOfFourTurns) {
  enter(ROOMTYPE::kOffline, PLAYTYPE::kHengyangSix);
  // The card's number tells its seat: 201 lies before seat 1, 202 before seat 2 and 203 before
  // seat 3. The discards are in the model before the screen turns, so the turned table has to take
  // them from there.
  for (const SEAT seat : {1, 2, 3}) game().setAbandonCards(kMe + seat, {200 + seat});
  dispatchEvent(NTF_MENU_CLICK, MENU::kTableScreenChange);
  player.expect([] { return stage().isPortrait(); }, "the screen to turn");

  // Upright, the middle of the screen is at 360. Seat 1 belongs to the right of it, seat 2
  // opposite near the middle, and seat 3 to the left.
  EXPECT_GT(whereIs(201).x, 600);
  EXPECT_NEAR(whereIs(202).x, 360, 120);
  EXPECT_LT(whereIs(203).x, 120);
}

TEST_F(Table, DealsTheNextHandOfASeriesAfterWhatEndsInTheSameSecond) {
  enter(ROOMTYPE::kOffline, PLAYTYPE::kXiangxiang);
  const Heard deals(EVT_OFFLINE_CONTINUOUS_GAME);
  // No count of deals can be -1, so the check for 0 also proves that the timer below has run.
  int dealsBeforeClearing = -1;
  LMVTimeTick resultDialog;
  dispatchEvent(NTF_COUNT_DOWN, 1);
  // This timer starts after the countdown and is due in the same second. The deal has to wait
  // until it has fired, or what it clears would belong to the new hand.
  resultDialog.tickOnce(
      "clear", [&] { dealsBeforeClearing = deals.count(); }, 1);
  player.wait(2.5f);
  EXPECT_EQ(dealsBeforeClearing, 0);
  EXPECT_EQ(deals.count(), 1);
}

TEST_F(Table, CountsOfflineHandsAndThenAsksForAShareOnlyIfOneIsPossible) {
  profile::overrideLevel("isShareEnabled", ProfileLevel::kAlways);
  enter(ROOMTYPE::kOffline);
  const Heard starts(EVT_OFFLINE_GAME_START);
  // One hand is left for the day. The first start uses it up, and the second still goes through at
  // 0, because the player is not online and cannot share.
  getModel<LMVShareModel>().setOneDayOfflineTimes(1);
  dispatchEvent(NTF_MENU_CLICK, MENU::kReady);
  EXPECT_EQ(getModel<LMVShareModel>().getOneDayOfflineTimes(), 0);
  dispatchEvent(EVT_GAME_CONTINUE);
  EXPECT_EQ(starts.count(), 2);

  goOnline();
  // Nothing is left and the player is online now, so the share dialog comes up in place of a third
  // start.
  dispatchEvent(EVT_GAME_CONTINUE);
  EXPECT_EQ(starts.count(), 2);
  EXPECT_TRUE(player.find<LMVOfflineShareDialog>());
  EXPECT_TRUE(player.sees("开始游戏"));
}

TEST_F(Table, ShowsTheScoreListAndTheScoringPatternsAtAnOfflineBloodFlowTable) {
  enter(ROOMTYPE::kOffline, PLAYTYPE::kBloodFlow);
  dispatchEvent(NTF_SHOW_MENU, {.menu = MENU::kWaterList});
  player.tap("button/btn_water_list.png");
  // No hand has been played, so the list has no entries, and its text for that case is what shows
  // that it has opened.
  player.waitFor("暂无流水");
  EXPECT_TRUE(player.find<LMVWaterListDialog>());

  player.tap("button/btn_xueliu_fantype.png");
  EXPECT_TRUE(player.find<LMVFanTypeIntroduceDialog>());
}

TEST_F(Table, ClosesThePromptToGoOnlineWhenThereIsNoRoom) {
  enter(ROOMTYPE::kOffline);
  goOnline();
  const Heard closed(NTF_COLSE_GTOONLINEDIALOG);
  const Heard joins(EVT_COMMON_JOIN_ROOM);
  // The player is online but the list of rooms was never filled. The prompt still has to close,
  // and without a request to join.
  dispatchEvent(NTF_GOTO_ONLINEGAME);
  EXPECT_EQ(closed.count(), 1);
  EXPECT_EQ(joins.count(), 0);
}

TEST_F(Table, LeavesNothingBehindInTheMiddleOfADeal) {
  // Replaces whatever scene is open by one without a table, lets it settle, and takes four counts:
  // listeners, timers, visible nodes and looping sounds. Its first call gives the measure, and
  // each later call tears down the table that was just built.
  const auto footprint = [this] {
    // A screen without a table, to compare with.
    appModel->setRoomType(ROOMTYPE::kNone);
    showScene(SCENE::kGame);
    player.wait(0.5f);
    // No server answers here, so what an online table asks for by itself ends in the network's error prompt.
    for (const auto& prompt : player.findAll<LMVNetErrorDialog>()) prompt->removeFromParent();
    return std::tuple(bus::listenerCount(), scheduler().timerCount(), player.shownNodes().size(),
                      audio().loopingEffects());
  };
  const auto before = footprint();
  for (const ROOMTYPE roomType : {ROOMTYPE::kOffline, ROOMTYPE::kMatched, ROOMTYPE::kFriend}) {
    enter(roomType);
    game().setMyCardIds({101, 102, 103, 204, 205, 206, 207, 207, 110});
    dispatchEvent(NTF_OPTION_UPDATE, {OPTION::kPeng, OPTION::kPass});
    dispatchEvent(NTF_DEAL_CARD, {.seat = 1, .cardId = 207, .shown = true});
    dispatchEvent(NTF_GET_ALLTING);
    dispatchEvent(NTF_GAME_RESULT);
    // One frame starts the movements, timers and sounds of the events above but does not let them
    // finish, so the table is left at its busiest.
    player.frame();
    EXPECT_EQ(footprint(), before) << static_cast<int>(roomType);
  }
}

TEST_F(Table, MovesTheClockToTheLastSeatThatIsNotReady) {
  enter(ROOMTYPE::kMatched);
  dispatchEvent(NTF_CLOCK_START, {.seat = 1, .seconds = 15});
  // The position is taken from the clock itself, so the test holds wherever the layout puts seat
  // 1. The next event moves the clock away, as otherwise the later check would pass without any
  // move.
  const Point atSeatOne = player.find<LMVClock>()->position();
  dispatchEvent(NTF_CLOCK_START, {.seat = kOwnSeat, .seconds = 15, .type = KKCLOCKTYPE::kCentre});

  // Of the three seats only seat 1 is not ready, so the clock goes there. Once all three are ready
  // it has nobody to wait for and disappears.
  seats().setReadySeats({0, 2});
  dispatchEvent(NTF_CLOCK_READY);
  EXPECT_EQ(player.find<LMVClock>()->position(), atSeatOne);
  seats().setReadySeats({0, 1, 2});
  dispatchEvent(NTF_CLOCK_READY);
  EXPECT_FALSE(player.find<LMVClock>());
}

// A deal at a server's table closes what the last hand left, hides the ready button and shows the banker.
TEST_F(Table, ANewHandClosesTheLastOnesViewsAndShowsTheBanker) {
  enter(ROOMTYPE::kMatched);
  const Heard closed(NTF_CLOSE_RESULT);
  const Heard ready(NTF_SHOW_START);
  const Heard protection(NTF_SHOW_CONTINUEWIN_USING);
  const Heard banker(NTF_SHOW_BANK_FLAG);
  dispatchEvent(NTF_HAND_DEALT, {.banker = 2, .streakProtected = true});
  EXPECT_EQ(closed.count(), 1);
  // Comparing the whole list checks the number of events and their content at once: a second event
  // would fail it even with the right payload.
  EXPECT_EQ(ready.payloads, std::vector{kHideReadyButton});
  EXPECT_EQ(protection.count(), 1) << "streaks count in a matched room";
  EXPECT_EQ(banker.payloads, std::vector{2});
  EXPECT_TRUE(javaPart.reported(fmt::format("开始游戏-{}经典场", PlayTypeName[PLAYTYPE::kQuorvel])));
}

TEST_F(Table, OffersAnotherTableToAPlayerWhoGivesUpWhileTwoPlayOn) {
  enter(ROOMTYPE::kMatched, PLAYTYPE::kBloodFlow);
  const Heard offers(NTF_SHOW_MENU_CHANGE);
  const auto giveUp = [this](UserId user) {
    dispatchEvent(NTF_GIVEUP, {.userId = user, .giveUpState = kGivenUp});
    player.wait(0.6f);
  };
  giveUp(kMe);
  // The same player gives up twice, 0.6 s apart. There is no offer yet after both waits, as it
  // comes with a delay, and the two events together must lead to one offer, not two.
  giveUp(kMe);
  EXPECT_EQ(offers.count(), 0);
  // This user has no seat at the table, so the event must neither stop the offer that is due nor
  // bring one of its own.
  giveUp(kMe + 7);
  EXPECT_EQ(offers.count(), 1);

  // With seat 1 out as well, only one of the others plays on, and the own giving up brings no
  // further offer.
  giveUp(kMe + 1);
  giveUp(kMe);
  player.wait(1);
  EXPECT_EQ(offers.count(), 1);
}

TEST_F(Table, ACardInPlayLeavesTheRoomsCaptionReadable) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    enterBeginnersRoom();
    const NodePtr caption = player.find("新手场 底分:100 封顶:64倍");
    ASSERT_TRUE(caption);
    // Lying on its side, the player's own card has the answers below it and the stock above: it still covers the
    // middle of the caption there.
    for (SEAT seat = direction == SCREENDIR::kLandscape ? 1 : kOwnSeat; seat < seats().getSeats(); ++seat) {
      dispatchEvent(NTF_DEAL_CARD, {.seat = seat, .cardId = 105, .drawn = true, .shown = true});
      // The card is compared where it comes to rest, not on its way there.
      player.wait(2);
      const auto card = player.find<LMVCard>();
      ASSERT_TRUE(card);
      EXPECT_FALSE(card->worldBox().intersects(caption->worldBox()))
          << "seat " << seat << ", direction " << static_cast<int>(direction);
      // The card is cleared before the next seat's turn, so that the search for a card above finds
      // the one just dealt.
      dispatchEvent(NTF_CLEAR_DEAL_CARD);
    }
  }
}

// A bright card that reaches the own hand during the deal sorts the hand when the deal ends, and the stock's counter
// is set to what the deal left: with blood flow's wild cards in the deck, they are left over too.
TEST_F(Table, TheStockAfterTheDealCountsTheDecksWildCards) {
  for (const int wildCards : {0, 2, 4}) {
    PKROOM room{.roomid = 1, .roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kBloodFlow};
    room.wangbanum = wildCards;
    rooms().setListRoomInfo({room});
    rooms().setCurrentRoomId(1);
    enter(ROOMTYPE::kMatched, PLAYTYPE::kBloodFlow);
    // The deal brings no columns of its own, so the bright card is the only card that the own hand
    // receives.
    dispatchEvent(NTF_DEAL_BEGIN, Columns{});
    dispatchEvent(NTF_BRIGHT_CARD_TO_HAND, {.seat = kOwnSeat, .cardId = 105});
    player.wait(1);
    dispatchEvent(EVT_DEAL_END);
    // The deck has 80 cards besides the wild ones. Three seats take 20 each and one card more is
    // dealt, which leaves 19 without wild cards and 23 with four.
    const int left = 80 + wildCards - 3 * 20 - 1;
    const auto counters = player.findAll<DigitStrip>();
    EXPECT_TRUE(
        std::ranges::any_of(counters, [&](const auto& digits) { return digits->text() == std::to_string(left); }))
        << wildCards << " wild cards";
  }
}

// The answers stay while a way to eat is chosen. Lying on its side, the panels cannot keep clear of both the answers
// and the stock's counter above them, and the answers come first; upright they clear both.
TEST_F(Table, TheChoicePanelsLeaveTheAnswersInSight) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    enterBeginnersRoom();
    // Once the cards are dealt, the stock goes up to the top of an upright screen.
    dispatchEvent(NTF_DEAL_BEGIN, Columns{});
    dispatchEvent(EVT_DEAL_END);
    // The hand holds 102 itself while another 102 is offered. Eating therefore calls for a group
    // to compare, and the tap on the first choice opens the second panel beside the first.
    game().setMyCardIds({101, 102, 103, 102, 107, 110, 103, 104, 202, 107, 110, 205, 206});
    game().setCurCardId(102);
    dispatchEvent(NTF_OPTION_UPDATE, {OPTION::kEat, OPTION::kPeng, OPTION::kPass});
    dispatchEvent(EVT_OPTION_EAT);
    player.tap("choice0");
    player.wait(1);
    const std::vector<Rect> panels = boxesOf("bg/bg_eat_outer.png");
    ASSERT_EQ(panels.size(), 2u) << "an eat panel and a compare panel";
    std::vector<Rect> answers;
    for (const auto& layer : player.findAll<LMVOptionLayer>()) {
      // What shows of each, without the margin that some have for a finger.
      for (const NodePtr& answer : layer->children()) {
        const auto* button = dynamic_cast<const Button*>(answer.get());
        answers.push_back(button && button->looks().normal ? button->looks().normal->worldBox() : answer->worldBox());
      }
    }
    ASSERT_EQ(answers.size(), 3u);
    // Only the upright screen has room to clear the counter too, so it joins the boxes to be kept
    // free in that direction alone.
    if (direction == SCREENDIR::kPortrait) answers.push_back(stockCounter());
    for (const Rect& panel : panels) {
      for (const Rect& answer : answers) {
        EXPECT_FALSE(panel.intersects(answer))
            << str(panel) << " over " << str(answer) << ", direction " << static_cast<int>(direction);
      }
    }
    dispatchEvent(NTF_OPTION_CLEAR);
    // Both the answers and the panels go before the screen turns, since the next round expects
    // exactly two panels and three answers.
    dispatchEvent(NTF_CLEAR_EAT_DIALOG);
  }
}

TEST_F(Table, TheWaitingCardsStandClearOfTheRightSeatsMelds) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    enterBeginnersRoom();
    layRightSeatsMelds();
    // The cards are gathered before the dialog is opened. Cards that the dialog itself shows lie
    // within its frame and would fail the check.
    const auto meldCards = player.findAll<LMVCard>();
    ASSERT_EQ(meldCards.size(), 13u);
    const auto dialog = LMVTingCardDialog::create({{102, 4, 2}, {207, 12, 0}, {105, 120, 3, true}});
    // The dialog is put on its layer by hand, so its place is tested without a hand that really
    // waits.
    appView->getLayer(LAYER::kMenu)->add(dialog);
    const std::vector<Rect> frames = boxesOf("baseRes/bg_dialog_bg0.png");
    ASSERT_EQ(frames.size(), 1u);
    for (const auto& card : meldCards) {
      EXPECT_FALSE(card->worldBox().intersects(frames.front()))
          << str(card->worldBox()) << " under " << str(frames.front()) << ", direction " << static_cast<int>(direction);
    }
    dialog->removeFromParent();
  }
}

// The others' hands are shown when a hand ends, and the player may slide the result away to look at the table.
TEST_F(Table, AfterAHandTheTableStaysReadableBesideTheResult) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    enterBeginnersRoom();
    const NodePtr caption = player.find("新手场 底分:100 封顶:64倍");
    const NodePtr rules = player.find("bg/bg_game_des.png");  // the rule caption
    ASSERT_TRUE(caption && rules);
    layRightSeatsMelds();
    // Eight groups with 22 cards in all make the shown hands wide, which is the hard case for the
    // captions.
    const Melds hand{CardsType({101, 102, 103}), CardsType({104, 104, 204}), CardsType({106, 107, 108}),
                     CardsType({202, 207, 210}), CardsType({203, 203}),      CardsType({109, 209, 209}),
                     CardsType({105, 205}),      CardsType({201, 201, 101})};
    // The right seat's melds are on the table already. The list of nodes from before lets the loop
    // below skip them and judge only the cards of the shown hands.
    const std::vector<NodePtr> before = player.shownNodes();
    for (const SEAT seat : {1, 2})
      dispatchEvent(NTF_UPDATE_USER_HANDCARDS, {.userId = kMe + seat, .seat = seat, .melds = hand});
    player.wait(2);
    for (const auto& card : player.findAll<LMVCard>()) {
      if (std::ranges::count(before, card)) continue;
      for (const NodePtr& words : {caption, rules}) {
        EXPECT_FALSE(card->worldBox().intersects(words->worldBox()))
            << str(card->worldBox()) << " over " << str(words->worldBox()) << ", direction "
            << static_cast<int>(direction);
      }
    }
    dispatchEvent(NTF_CLEAR_TABLE);
  }
}

// However many columns the hand has, 理牌 leaves the top of a tall last column in sight.
TEST_F(Table, TheSortButtonStandsClearOfTheHand) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    enter(ROOMTYPE::kOffline);
    dispatchEvent(NTF_SHOW_MENU, {MENU::kSortCard});
    // Each direction has its own picture of the button, and the search goes by the picture's name.
    const NodePtr sort = player.find(oriented("button/btn_sortCard.png", "vertical/button/btn_sortCard_vertical.png"));
    ASSERT_TRUE(sort);
    // The hand grows around its middle or from an edge, and each width puts its last column
    // elsewhere. With width 5 there are four columns of three cards and one of four, the tallest,
    // at the end.
    for (int width = 5; width <= 11; ++width) {
      Columns columns(width, {101, 102, 103});
      columns.back() = {104, 104, 104, 204};
      dispatchEvent(NTF_ME_DECK_RESET, columns);
      player.wait(0.5f);
      for (const auto& card : player.findAll<LMVCard>()) {
        EXPECT_FALSE(card->worldBox().intersects(sort->worldBox()))
            << str(card->worldBox()) << " under " << str(sort->worldBox()) << ", " << width << " columns, direction "
            << static_cast<int>(direction);
      }
    }
    dispatchEvent(NTF_CLEAR_TABLE);
  }
}

TEST_F(Table, TheWayBackToTheResultCoversNoButtonOfTheTable) {
  for (const auto& [direction, playType] :
       {std::pair(SCREENDIR::kLandscape, PLAYTYPE::kQuorvel), std::pair(SCREENDIR::kPortrait, PLAYTYPE::kQuorvel),
        std::pair(SCREENDIR::kLandscape, PLAYTYPE::kHengyangSix),
        std::pair(SCREENDIR::kPortrait, PLAYTYPE::kHengyangSix),
        std::pair(SCREENDIR::kLandscape, PLAYTYPE::kBloodFlow)}) {
    turnScreen(direction);
    enterBeginnersRoom(playType);
    // Blood flow ends in the result of a whole match, which has its own model entry and its own
    // event. The other rule sets show the result of one hand.
    if (playType == PLAYTYPE::kBloodFlow) {
      game().setXLTotalResult(samples::bloodFlowMatch(-600));
      dispatchEvent(NTF_XUELIU_RESULT);
    } else {
      game().setGameResult(samples::handWonBy(1));
      dispatchEvent(NTF_GAME_RESULT);
    }
    // This slides the result away, and only then does the button that leads back exist.
    player.tap(player.waitFor("view table"));
    const NodePtr back = player.waitFor("back to result");
    player.wait(1);
    for (const auto& button : player.findAll<Button>()) {
      // The button is not compared with itself, and one that takes no touches loses nothing by
      // being covered.
      if (button == back || !button->takesTouches()) continue;
      EXPECT_FALSE(button->worldBox().intersects(back->worldBox()))
          << str(button->worldBox()) << " under " << str(back->worldBox()) << ", direction "
          << static_cast<int>(direction) << ", rule set " << static_cast<int>(playType);
    }
    // The result is brought back and closed, so that the next round starts from a table without
    // it.
    player.tap(back);
    player.tap("close");
  }
}

TEST_F(Table, OffersReliefOrACheaperRoomToAPlayerShortOfBeans) {
  profile::overrideLevel("isShareEnabled", ProfileLevel::kNever);
  enter(ROOMTYPE::kMatched);
  const auto room = [](int id, int least) {
    return PKROOM{
        .roomid = id, .roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kQuorvel, .money_min = least, .level = id};
  };
  rooms().setListRoomInfo({room(1, 1000), room(2, 9000)});
  rooms().setCurrentRoomId(2);
  const Heard movesDown(EVT_QUICK_JOIN_ROOM);
  const Heard readyButtons(NTF_SHOW_START);

  // With 500 beans neither room is open, as the cheaper one asks for 1000, and no relief has been
  // set up. What is left is a single event for the ready button.
  users().setMygameInfo({.userId = kMe, .money = 500});
  dispatchEvent(NTF_GAME_BANKRUPMONEY);
  EXPECT_EQ(readyButtons.count(), 1);

  users().setFreeCharge({.current = 1, .total = 2, .money = 3000});
  // Relief is to be had now, one of two times, and it goes before a move to another room.
  remote().setShowBankRup(true);
  dispatchEvent(NTF_GAME_BANKRUPMONEY);
  EXPECT_TRUE(player.find<LMVCharityDialog>());
  EXPECT_EQ(movesDown.count(), 0);

  remote().setShowBankRup(false);
  // 3500 beans are too few for the room at 9000 and enough for the one at 1000, so without relief
  // the player is sent to the cheaper room.
  users().setMygameInfo({.userId = kMe, .money = 3500});
  dispatchEvent(NTF_GAME_BANKRUPMONEY);
  EXPECT_EQ(movesDown.count(), 1);
}

TEST_F(Table, LetsAGuestLeaveAFriendsRoomOnlyBeforeTheFirstHand) {
  getModel<LMVFriendModel>().setOwner(kMe + 1);
  enter(ROOMTYPE::kFriend);
  goOnline();
  const Heard votes(EVT_DISSOLVE_GAME);
  const Heard leaves(EVT_LEAVE_GAME);
  remote().setGameStatus(GameStatus::kReady);

  // The owner is at seat 1, so the player is a guest. From the first hand on, going back asks for
  // a vote to dissolve the game. At hand 0 it leaves at once and starts no further vote.
  rooms().setGameSchedule({.current = 1, .total = 8});
  dispatchEvent(NTF_MENU_CLICK, MENU::kBack);
  EXPECT_EQ(std::pair(votes.count(), leaves.count()), std::pair(1, 0));
  rooms().setGameSchedule({.current = 0, .total = 8});
  dispatchEvent(NTF_MENU_CLICK, MENU::kBack);
  EXPECT_EQ(std::pair(votes.count(), leaves.count()), std::pair(1, 1));
}

// The app comes back during the exchange of three cards and finds the hand over, as when it ended while the app was
// away: the table is cleared for the next one, and the exchange's button and clock go with it.
TEST_F(Table, ARejoinThatFindsTheHandOverClosesTheExchange) {
  enterBeginnersRoom(PLAYTYPE::kBloodFlow);
  // The channel has to be there before the exchange is asked for and before the rejoin's answer
  // arrives.
  getModel<LMVOnlineModel>().createGameChannel();
  askForSwitch(15);
  player.wait(1);
  // Without this the checks for absence at the end would pass even if the exchange had never
  // opened.
  ASSERT_TRUE(player.sees("换三张"));

  ACKUserReconn rejoined;
  rejoined.set_code(0);
  rejoined.set_reason("");
  rejoined.set_playtype(static_cast<int>(PLAYTYPE::kBloodFlow));
  rejoined.set_game_state(1);
  // The answer goes in as an encoded frame at the socket, so unpacking it and finding its handler
  // by message id are tested along with what the table does.
  app->connectProxy().socketProxy().OnReceive(encodeFrame(msgid::kACKUserReconn, 0, rejoined.SerializeAsString()));
  player.wait(1);
  EXPECT_FALSE(player.sees("换三张"));
  EXPECT_FALSE(player.sees("icon/icon_clock.png"));
  EXPECT_TRUE(player.sees("准 备"));
}

}  // namespace
}  // namespace quorvel
