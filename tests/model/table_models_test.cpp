/*
 * Plays through the models behind a card table: who sits where, which cards are held, laid out or
 * greyed, and which events tell the screen. The tests act as the server's messages would, seating
 * users and reporting melds and discards, then read the models back or collect the events raised.
 * The user kMe is logged in first, since seats and hands are worked out from his point of view.
 * The last tests cover friend rooms and series of games.
 */
#include "app/events/offline.h"
#include "app/events/table.h"
#include "model/continue_game_model.h"
#include "model/friend_model.h"
#include "model/game_model.h"
#include "model/model_test.h"
#include "model/online_model.h"
#include "model/seat_model.h"

namespace quorvel {
namespace {

class TableModels : public ModelTest {
 protected:
  // The two references below are taken before this body runs and stay valid because no test here
  // calls restart().
  TableModels() { logIn(); }

  void holdColumns(const Columns& columns) {
    game.setCardIds(columns);
    game.setMyCardIdsNoRefresh(game.getMyDispalyCards(), false);
    // The columns are set again so that the layout is exactly the given one, whatever filling the
    // hand has done to it. Hand and layout then hold the same cards.
    game.setCardIds(columns);
  }

  static CardIds sorted(CardIds cards) {
    std::ranges::sort(cards);
    return cards;
  }

  LMVGameModel& game = getModel<LMVGameModel>();
  LMVSeatModel& seats = getModel<LMVSeatModel>();
};

TEST_F(TableModels, SeatsTurnSoThatThePlayerIsAtTheBottom) {
  struct Case {
    int mine;
    std::vector<SEAT> byRealSeat;
  };
  // The expected seat is (seat - mine + count) modulo count. With three seats and the player at 2,
  // real seat 0 gives 1, seat 1 gives 2 and his own gives 0.
  for (const auto& [mine, expected] : {Case{0, {0, 1, 2}}, {2, {1, 2, 0}}, {1, {3, 0, 1, 2}}, {3, {1, 2, 3, 0}}}) {
    const int count = static_cast<int>(expected.size());
    const auto userAt = [mine = mine](int seat) { return seat == mine ? kMe : kOther + seat; };
    seats.reset();
    seats.setSeats(count);
    for (int seat = 0; seat < count; ++seat) seats.add(userAt(seat), seat, false);
    for (int seat = 0; seat < count; ++seat) EXPECT_EQ(seats.getTopoSeat(userAt(seat)), expected[seat]) << mine;
    EXPECT_EQ(seats.getIsOwner(), mine == 0);
  }
  EXPECT_EQ(seats.getUserIdBySeat(kOwnSeat), kMe);
  EXPECT_EQ(seats.getUserIdBySeat(1), 0u);  // Seated, but without a profile.
  // Everyone but the player himself is removed.
  seats.remove();
  EXPECT_EQ(seats.getSeatUserIds(), std::vector{kMe});
  EXPECT_EQ(seats.getSeatUserGender(1), GENDER::kNone);
}

TEST_F(TableModels, ASeatIsNewOnceAndMayBeClearedByItsListener) {
  std::vector<KKSEAT> updates;
  listener.addEventListener(NTF_SEAT_UPDATE, [&](const KKSEAT& seat) {
    // The third update is the one caused by the turn: once kMe sits at real seat 2, kOther moves
    // from shown seat 1 to 2 and is reported again, not as new. Removing him inside that callback
    // tests that the model bears being changed while it notifies. The later removeUser finds
    // nobody, so there is one clear event.
    if (updates.size() == 2) seats.removeUser(kOther);
    updates.push_back(seat);
  });
  listenTo(NTF_SEAT_CLEAR);
  seats.add(kOther, 1, true);
  seats.add(kMe, 2, false);
  seats.removeUser(kOther);

  EXPECT_EQ(each(updates, &KKSEAT::userId), (std::vector{kOther, kMe, kOther}));
  EXPECT_EQ(each(updates, &KKSEAT::seat), (std::vector{1, 0, 2}));
  EXPECT_EQ(each(updates, &KKSEAT::isNew), (std::vector{true, true, false}));
  EXPECT_EQ(heard().size(), 1u);
}

TEST_F(TableModels, AJoinAtAHeldSeatTakesItFromItsHolder) {
  constexpr UserId kNewcomer = kOther + 1;
  listenTo(NTF_SEAT_CLEAR);
  seats.add(kMe, 0, false);
  seats.add(kOther, 1, false);
  // The holder loses his seat with a clear event before two users can share it. His real seat then
  // reads -1.
  seats.add(kNewcomer, 1, true);
  EXPECT_EQ(heard(), Names{"NTF_SEAT_CLEAR"});
  EXPECT_EQ(seats.getRealSeat(kOther), -1);
  EXPECT_EQ(seats.getSeatUserIds(), (std::vector{kMe, kNewcomer}));
  seats.add(kNewcomer, 2, true);
  seats.add(kOther, 1, false);
  EXPECT_TRUE(heard().empty()) << "free seats clear nobody";
  EXPECT_EQ(seats.getTopoSeat(kNewcomer), 2);
}

TEST_F(TableModels, CardsLeaveTheHandFromWhereTheScreenShowsThem) {
  holdColumns({{101, 102}, {205}, {101, 103, 101}, {209}});
  // Columns are 95 apart and centred on 640, so the first of four lies 1.5 widths to the left.
  EXPECT_EQ(game.getWeiCardPos(101), Point(640 - 1.5 * 95, 50));
  EXPECT_TRUE(game.remove({205, 101}));
  // 101 is held three times. The copy at the end of the third column leaves, not the one in the
  // first, and the column emptied by 205 closes up.
  EXPECT_EQ(game.getCardIds(), (Columns{{101, 102}, {101, 103}, {209}}));
  EXPECT_EQ(game.getMyHandCards().size(), 3u);
  EXPECT_EQ(sorted(game.getMyCardIds()), sorted(game.getMyDispalyCards()));
  // The positions are those from before the removal, when there were still four columns: 205 at
  // row 0 of the second, and 101 at row 2 of the third, 200 higher. Computed afterwards, with
  // three columns, they would not match what was on screen.
  EXPECT_EQ(each(game.getOutCardPosVec(), &KKCARDPOS::position),
            (std::vector<Point>{{640 - 47.5, 50}, {640 + 47.5, 250}}));

  // One 209 is held and two are asked for, so the result is false, yet the one found is still
  // taken out and gets its position.
  EXPECT_FALSE(game.remove({209, 209}));
  EXPECT_EQ(game.getOutCardPosVec().size(), 1u);
  device.portrait = true;
  // One column less and one row more differ by 79 and 75, the narrower portrait spacing.
  EXPECT_EQ(LMVGameModel::getOutCardPos(3, 1, 2) - LMVGameModel::getOutCardPos(3, 2, 1), Point(-79, 75));
}

TEST_F(TableModels, AMeldGrowsOutOfOneOnTheTableOnlyWhenToldTo) {
  const CardsType wei({105, 105, 105}, CardType::kSmallWei);
  const CardsType ti({105, 105, 105, 105}, CardType::kSmallTi);
  const CardsType hidden({0, 0, 0}, CardType::kBigWei);
  const CardsType run({201, 202, 203}, CardType::kBig123);
  struct Case {
    Melds before;
    Option option;
    int enterOrHand, comTag;
    Melds after;
  };
  // The meld replaces one on the table when the option is kTi and enterOrHand is 1. An open meld
  // of the same card is preferred; without one, the last hidden meld is taken, as the fourth case
  // shows. With enterOrHand 0 or with kEat it is added at the end, and kPass changes nothing.
  const Case cases[] = {
      {{wei, hidden}, Option::kTi, 1, 0, {ti, hidden}}, {{wei}, Option::kTi, 0, 0, {wei, ti}},
      {{wei}, Option::kEat, 1, 2, {wei, ti}},           {{hidden, run, hidden}, Option::kTi, 1, 0, {hidden, run, ti}},
      {{hidden}, Option::kTi, 0, 0, {hidden, ti}},      {{wei}, Option::kPass, 1, 0, {wei}},
  };
  for (const Case& c : cases) {
    game.setEnterCards(kOther, c.before);
    game.updateEnterCard(kOther, ti, c.option, c.enterOrHand, c.comTag);
    EXPECT_EQ(game.getEnterCard(kOther), c.after) << &c - cases;
  }
}

TEST_F(TableModels, AnOwnMeldTakesJustItsCardsOutOfTheHand) {
  struct Case {
    CardsType meld;
    int comTag;
    CardIds hand, left;
  };
  // The current card 105 may have come from the table, and then one copy of it must not be taken
  // from the hand. With tag 1 the first case therefore leaves 105 behind, while tag 2 takes it
  // too. Both pengs take two of their three cards. The ti takes all four, although its tag is 1.
  const Case cases[] = {
      {CardsType({104, 105, 106}, CardType::kChi, 105), 1, {104, 105, 106, 210}, {105, 210}},
      {CardsType({105, 106, 107}, CardType::kChi, 105), 2, {105, 106, 107, 210}, {210}},
      {CardsType({105, 105, 105}, CardType::kSmallPeng, 105), 0, {105, 105, 210}, {210}},
      {CardsType({105, 105, 105}, CardType::kCrookPeng, 105), 0, {105, 105, 105, 210}, {105, 210}},
      {CardsType({105, 105, 105, 105}, CardType::kSmallTi, 105), 1, {105, 105, 105, 105, 210}, {210}},
  };
  game.setCurCardId(105);
  listenTo(NTF_ME_DECK_RESET, NTF_CARD_DISABLE, NTF_UPDATE_ACTIVIE_ACCRUAL);
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    game.setMyCardIds(c.hand);
    game.updateEnterCard(kMe, c.meld, Option::kEat, 0, c.comTag);
    EXPECT_EQ(sorted(game.getMyCardIds()), c.left);
    EXPECT_EQ(sorted(game.getMyDispalyCards()), c.left);
    // Each meld raises the three events once and in this order; heard() empties the record for the
    // next case.
    EXPECT_EQ(heard(), (Names{"NTF_ME_DECK_RESET", "NTF_CARD_DISABLE", "NTF_UPDATE_ACTIVIE_ACCRUAL"}));
  }
}

TEST_F(TableModels, GreysTriplesOrBarredCardsOrEverything) {
  CardIds grey;
  listener.addEventListener(NTF_CARD_DISABLE, [&](const CardIds& cards) { grey = sorted(cards); });
  game.setMyCardIdsReconn({208, 208, 208, 105, 106, 107});
  // Three of a kind are greyed and named once.
  EXPECT_EQ(grey, CardIds{208});

  appModel->setPlayType(PLAYTYPE::kYueyang);
  game.setCurCardId(104);
  game.updateEnterCard(kMe, CardsType({104, 105, 106}, CardType::kCrookSentence, 104), Option::kEat, 0, 1);
  // 105 and 106 were laid from the hand to eat 104. 104 and 107 both fit that pair, so both are
  // barred, though 104 is not held.
  EXPECT_EQ(grey, (CardIds{104, 107}));

  game.updateAuto(true);
  game.greyHandCards();
  // In automatic play the whole remaining hand is greyed, here with each copy listed.
  EXPECT_EQ(grey, (CardIds{107, 208, 208, 208}));
}

TEST_F(TableModels, ABurstOfChangesIsRedrawnOnceAndNotAfterTheTableIsLeft) {
  seats.add(kMe, 0, true);
  seats.add(kOther, 1, true);
  std::vector<KKSEATCARDS> redraws;
  listener.addEventListener(NTF_UPDATE_USER_ABANDONCARDS, [&](const KKSEATCARDS& cards) { redraws.push_back(cards); });
  listenTo(NTF_UPDATE_USER_ENTERCARDS);
  game.updateEnterCard(kOther, CardsType({109, 109, 109}), Option::kPeng, 0, 0);
  // The changes come at 0, 0.1 and 0.2 seconds. At 0.3 nothing has been redrawn; by 0.4 there is
  // one redraw for each seat, including the empty pile of kMe.
  for (const int card : {101, 102, 103}) {
    game.updateAbandonCard(kOther, card);
    player.wait(0.1f);
  }
  EXPECT_TRUE(redraws.empty());
  player.wait(0.1f);
  EXPECT_EQ(each(redraws, &KKSEATCARDS::cards), (Columns{{}, {101, 102, 103}}));
  EXPECT_EQ(each(redraws, &KKSEATCARDS::seat), (std::vector{0, 1}));
  EXPECT_EQ(heard().size(), 1u);

  game.setGameResult({.total_mult = 6});
  game.updateAbandonCard(kOther, 104);
  // The table is left while a redraw for 104 is pending. It must not fire afterwards, since the
  // cards it would show are gone. The game's result is kept.
  getModel<LMVOnlineModel>().destoryGameChannel();
  player.wait(1);
  EXPECT_EQ(redraws.size(), 2u);
  EXPECT_TRUE(game.getAbandonCards(kOther).empty());
  EXPECT_EQ(game.getGameResult().total_mult, 6);
}

TEST_F(TableModels, TheSecondLightTiSparesADiscard) {
  std::vector<bool> spared;
  for (const auto step : {&LMVGameModel::addLightTi, &LMVGameModel::delLightTiNum}) {
    for (int times = 0; times < 3; ++times) {
      (game.*step)();
      spared.push_back(game.getEnterNotPlay());
    }
  }
  // The count goes 1, 2, 3 and back to 2, 1, 0; the flag is set from 2 upwards.
  EXPECT_EQ(spared, (std::vector{false, true, true, true, false, false}));
}

TEST_F(TableModels, FriendsVotesAndRecordsBearStrangersAndBadIndexes) {
  auto& friends = getModel<LMVFriendModel>();
  // User 3 is listed twice and the later entry counts: the earlier has the same flags as user 2
  // and would give 0. A player who has not voted and an unknown one both give -1.
  friends.setDissolveInfo({.players = {{1, false, true}, {2, true, true}, {3, true, true}, {3, true, false}}});
  for (const auto& [user, vote] : {std::pair{1, -1}, {2, 0}, {3, 1}, {4, -1}}) {
    EXPECT_EQ(friends.getDissolvePlayerInfo(user), vote) << user;
  }
  friends.setTotalRecord({{.users = {{0, "nobody"}, {kOther, "friend"}}}});
  // Users with id 0 are left out of a record, and an index outside the list gives an empty result.
  EXPECT_EQ(friends.getRecordAllUser(0), std::vector{kOther});
  EXPECT_EQ(friends.getRecordNick(0, kOther), "friend");
  EXPECT_EQ(friends.getRecordNick(-1, kOther), "");
  EXPECT_TRUE(friends.getRecordAllUser(1).empty());
}

TEST_F(TableModels, ASeriesWaitsForThreePlayersToChoose) {
  auto& series = getModel<LMVContinueGameModel>();
  // The second choice of kOther and the id 0 do not count, which leaves two players. Declining is
  // a choice as well, so the false below completes the three.
  for (const UserId user : {kMe, kOther, kOther, UserId{0}}) series.updateHasDaTuo(user, true);
  EXPECT_FALSE(series.getAllPlayerSelectDatuo());
  series.updateHasDaTuo(3, false);
  EXPECT_TRUE(series.getAllPlayerSelectDatuo());
}

}  // namespace
}  // namespace quorvel
