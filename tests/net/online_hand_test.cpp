#include <random>

#include "app/events/rooms.h"
#include "app/events/table.h"
#include "model/friend_model.h"
#include "model/game_model.h"
#include "model/online_model.h"
#include "model/records/chat.h"
#include "model/records/table.h"
#include "model/room_model.h"
#include "model/user_model.h"
#include "net/game/game_channel.h"
#include "net/game/game_service.h"
#include "net/game/global_channel.h"
#include "net/game_test.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "net/socket/tcp_socket.h"
#include "rules/legality.h"
#include "standin/game/link.h"

namespace quorvel {
namespace {

using Awaited = standin::TableState::Awaited;

LMVGameModel& game() { return getModel<LMVGameModel>(); }

// Takes the table's place: it answers what the adapter asks, at random, knowing only what the models know.
class RandomPlayer : LMVEventWrapper {
 public:
  // The listeners only store what to do and leave the doing to act(). A newer prompt replaces an
  // older one that was not answered, and a rejoin drops the pending reply, which belonged to the
  // table before it.
  explicit RandomPlayer(unsigned seed) : random_(seed) {
    addEventListener(NTF_OPTION_PLAY, [this] { next_ = [this] { play(); }; });
    // The buttons are captured by copy because press() runs later, when the event's own list may
    // be gone.
    addEventListener(NTF_OPTION_UPDATE, [this](const auto& buttons) { next_ = [=, this] { press(buttons); }; });
    addEventListener(NTF_CLOCK_SWITCH_CARD, [this] { next_ = [] { dispatchEvent(EVT_SWITCH_CARD, 2); }; });
    addEventListener(NTF_RECCONE, [this] { next_ = nullptr; });
  }

  void act() {
    // next_ is emptied before the reply runs. A prompt that arrives during the dispatch is then
    // kept for the next call; clearing afterwards would wipe it, and assigning to next_ would
    // destroy the closure while it runs.
    if (next_) std::exchange(next_, nullptr)();
  }

 private:
  template <class List>
  auto anyOf(const List& list) {
    // The list must not be empty, as the remainder by zero is undefined. One seed gives the same
    // picks only while the same prompts come in the same order, so an extra draw here shifts every
    // later choice.
    return list.at(random_() % list.size());
  }

  void play() {
    CardIds cards = game().getMyCardIds();
    // Cards that the judge finds in the hand are taken out in all their copies first, so the
    // random pick is made among the rest.
    CardsUtil::removeAllCopies(cards, CardsUtil::judgeIsCanFindRidgeFromHandCards(game().getMyHandCards()));
    dispatchEvent(EVT_OPTION_PLAY, anyOf(cards));
  }

  void press(const std::vector<OPTION>& buttons) {
    const int card = game().getCurCardId();
    // One of the offered buttons is drawn, and a button without a case of its own is answered as a
    // pass.
    switch (anyOf(buttons)) {
      case OPTION::kHu:
        return dispatchEvent(EVT_OPTION, {.card = card, .type = Option::kHu});
      case OPTION::kPeng:
        return dispatchEvent(EVT_OPTION, {.card = card, .type = Option::kPeng, .cards = CardIds(3, card)});
      case OPTION::kEat:
        return dispatchEvent(EVT_OPTION, anyChi(card));
      default:
        return dispatchEvent(EVT_OPTION, {.card = card, .type = Option::kPass});
    }
  }

  // Builds a chi in two stages: first the two hand cards that go with the card, then up to two
  // compare groups. For card 3 and a choice of {1, 2}, cards becomes {3, 1, 2} and used starts as
  // {1, 2}.
  __OPTION__ anyChi(int card) {
    const Melds hand = game().getMyHandCards();
    Columns choices;
    EXPECT_TRUE(CardsUtil::judgeIsCanEat(card, choices, hand, appModel->getPlayType()));
    CardIds used = anyOf(choices);
    __OPTION__ chi{.card = card, .type = Option::kEat, .cards = {card, used[0], used[1]}};
    for (CardIds* group : {&chi.compare1, &chi.compare2}) {
      Columns groups;
      CardsUtil::judgeIsCanCompare(card, used, groups, hand, appModel->getPlayType());
      // No group to choose from ends the search and leaves the remaining compare lists empty; it
      // also keeps anyOf from an empty list.
      if (groups.empty()) break;
      *group = anyOf(groups);
      // The chosen group counts as used in the next round, so the second search takes account of
      // the first group's cards.
      used.insert(used.end(), group->begin(), group->end());
    }
    return chi;
  }

  std::mt19937 random_;
  std::function<void()> next_;
};

// The real channel and adapter play whole hands against the stand-in.
class OnlineHandTest : public GameTest {
 protected:
  // The room lookup reads the room id as a play type, which is why join() can pass a play type as
  // the room to enter. It is in place before the login, so no join can come ahead of it.
  OnlineHandTest() {
    player.setFrameLength(0.1f);
    server.changeOptions([](standin::GameOptions& options) {
      options.findRoom = [](std::int64_t id) { return standin::GameRoom{.playType = PLAYTYPE(id), .cost = 5}; };
    });
    logIn();
  }

  // Looked up anew at each call, since leaving a game takes the channel away: it is null after
  // EVT_LEAVE_GAME.
  static std::shared_ptr<LMVGameChannel> channel() { return getModel<LMVOnlineModel>().getGameChannel(); }
  standin::TableState table() const { return server.tableOf(kMe); }

  void join(PLAYTYPE playType) {
    dispatchEvent(NTF_LEAVE_GAME);
    client.openTable(playType);
    channel()->doJoinGame(static_cast<int>(playType), ROOMTYPE::kMatched);
    settle();
  }

  void createRoom(int hands) {
    app->globalChannel().doCreateFriendTable({.playType = PLAYTYPE::kQuorvel, .games = hands});
    client.openTable(PLAYTYPE::kQuorvel, ROOMTYPE::kFriend);
    player.wait(3);
  }

  // Returns only once the server has dealt. A caller that waits for inHand to turn false, as
  // playHand does, would otherwise be done before the hand began.
  void startHand() {
    dispatchEvent(EVT_ONLINE_GAME_START);
    channel()->doReady(getModel<LMVRoomModel>().getCurrentRoomId());
    player.expect([this] { return table().inHand; }, "the deal");
  }

  // Compares the app with the server whenever the server waits for the player.
  void playUntil(const std::function<bool()>& done) {
    const auto step = [&] {
      // With messages still under way the app may rightly lag behind the server, so the comparison
      // waits for an empty backlog as well as for a server that awaits a move.
      if (table().awaited != Awaited::kNothing && !app->connectProxy().socketProxy().hasBacklog()) {
        // A throw ends the test at the first difference; an EXPECT here would play on and report
        // the same difference at each later step.
        if (const auto agreed = server.agreesWithApp(); !agreed) throw std::runtime_error(agreed.message());
        me.act();
      }
      return done();
    };
    player.expect(step, "play to get there", 600);
    // The condition can hold on the server before the app has heard of it, so the last messages
    // are handled before the caller looks at the models.
    settle();
  }

  void playHand() {
    startHand();
    playUntil([this] { return !table().inHand; });
  }

  // What the server reports of each friends' room that ends, as the web side would keep it.
  void keepEndedRooms() {
    server.changeOptions([this](standin::GameOptions& options) {
      options.reportHand = [this](standin::HandReport& report) {
        // A report without a friendRoom adds nothing, so endedRooms_ grows by one for each report
        // that carries one. The copy outlives the report.
        if (report.friendRoom) endedRooms_.push_back(*report.friendRoom);
      };
    });
  }

  // The fixed seed matters to the first test, whose closing checks need particular melds and a win
  // to turn up.
  RandomPlayer me{1};
  std::vector<standin::PlayedFriendRoom> endedRooms_;
};

// Partial parsing accepts a message that lacks required fields, while malformed bytes still fail
// the check. The type has to be named by the caller, as in parsed<NTFGameResult>(bytes).
template <class Message>
Message parsed(const std::string& bytes) {
  Message message;
  EXPECT_TRUE(message.ParsePartialFromString(bytes));
  return message;
}

TEST_F(OnlineHandTest, SeededHandsEndInStepWithoutARejoin) {
  const Heard chis(NTF_EAT_ACTION);
  const Heard melds(NTF_PLAYCARD_ACTION);
  join(PLAYTYPE::kQuorvel);
  int wins = 0;
  for (int hand = 0; hand < 20; ++hand) {
    SCOPED_TRACE(hand);
    playHand();
    ASSERT_TRUE(server.agreesWithApp());
    EXPECT_EQ(remote().getGameStatus(), GameStatus::kOver);
    wins += game().getGameResult().type != KKGAMERESULT::kNoWinner;
  }
  // A rejoin would rebuild the models and could hide a message handled wrongly, so the agreement
  // above counts only if none was asked for.
  EXPECT_EQ(server.count("REQUserReconn"), 0);
  EXPECT_FALSE(table().seats[0].trustee);

  // The seed must go on reaching these.
  EXPECT_GT(wins, 0);
  EXPECT_TRUE(std::ranges::any_of(chis.payloads, [](auto& chi) { return chi.seat == 0 && !chi.compareCards.empty(); }));
  for (const ACTIONTYPE type : {ACTIONTYPE::kPeng, ACTIONTYPE::kWei, ACTIONTYPE::kPao, ACTIONTYPE::kTi}) {
    EXPECT_TRUE(std::ranges::any_of(melds.payloads, [&](auto& meld) { return meld.seat == 0 && meld.type == type; }));
  }
}

TEST_F(OnlineHandTest, AfterEveryDroppedConnectionTheTableIsRebuiltAndTheHandFinished) {
  std::mt19937 random(2);
  int drops = 0;
  for (const PLAYTYPE playType : {PLAYTYPE::kQuorvel, PLAYTYPE::kBloodFlow, PLAYTYPE::kQuorvel, PLAYTYPE::kBloodFlow}) {
    join(playType);
    startHand();
    settle();
    while (table().inHand) {
      // What is still on the line is lost with it.
      server.delayFrames(2);
      player.wait(1.5f);
      server.delayFrames(0);
      server.dropConnections();
      // The model is emptied so that what is compared after the rejoin must have come from the
      // server's state and not from before the drop.
      game().reset();
      // Listening starts after the drop and before the next frame, so the count belongs to this
      // rejoin and not to an earlier one.
      const Heard rejoined(NTF_RECCONE);
      player.expect([&] { return rejoined.count() > 0; }, "the rejoin");
      settle();
      ++drops;
      // The hand may have ended while the app was away or catching up, and then there is nothing
      // left to play or to drop.
      if (!table().inHand) break;
      ASSERT_TRUE(server.agreesWithApp());
      // Play goes on for 0 to 11 seconds of the stepped clock before the next drop, so connections
      // break at different points of a hand.
      const double until = clock->steadySeconds() + random() % 12;
      playUntil([&] { return clock->steadySeconds() > until || !table().inHand; });
    }
    EXPECT_FALSE(table().seats[0].trustee);
    EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().money, table().seats[0].beans);
  }
  EXPECT_GT(drops, 10);
  // A move that arrives between the login and the state does not fit the old table, and is asked about once more.
  EXPECT_GE(server.count("REQUserReconn"), drops);
  // One request per drop is the least and two the most: with 12 drops the count must lie from 12
  // to 24.
  EXPECT_LE(server.count("REQUserReconn"), 2 * drops);
}

TEST_F(OnlineHandTest, WhenTheClockRunsOutTheServerPlaysOnUntilThePlayerTakesOver) {
  join(PLAYTYPE::kQuorvel);
  startHand();
  // Nothing calls me.act() in this test, so the prompts stay unanswered and the server's time
  // limit has to run out.
  player.expect([] { return game().getAuto(); }, "trusteeship", 60);
  player.wait(8);
  // The argument reads the other way round from getAuto(): 1 takes the play back from the server,
  // and 0 below gives it over again.
  dispatchEvent(EVT_AUTO, 1);
  settle();
  EXPECT_FALSE(game().getAuto());
  // The sum is zero only if both counts are, so up to here no play and no option came from the
  // app.
  EXPECT_EQ(server.count("REQGamePlay") + server.count("REQGameOption"), 0);

  dispatchEvent(EVT_AUTO, 0);
  player.expect([this] { return !table().inHand; }, "the end of the hand", 600);
  settle();
  EXPECT_TRUE(server.agreesWithApp());
  EXPECT_EQ(server.count("REQUserReconn"), 0);
}

TEST_F(OnlineHandTest, BloodFlowChangesThreeCardsAndAddsUpItsWins) {
  join(PLAYTYPE::kBloodFlow);
  startHand();
  player.expect([] { return game().getSwitchCards().size() == 3; }, "the proposed cards");
  // The expected hand is worked out by hand: the cards held, less the three proposed, plus those
  // received. The comparison ignores order, since the model may sort its cards.
  CardIds expected = game().getMyCardIds();
  for (const int card : game().getSwitchCards()) CardsUtil::yzDeletOneCardId(card, expected);
  playUntil([] { return !game().getSwitchResult().empty(); });
  for (const int card : game().getSwitchResult()) expected.push_back(card);
  EXPECT_TRUE(std::ranges::is_permutation(expected, game().getMyCardIds()));

  server.scriptWin(kMe, 0, {{.id = 1, .value = 4, .name = "红胡"}});
  server.scriptWin(kMe, 2, {});
  app->gameService().SendWater();
  settle();
  ASSERT_EQ(game().getWaterList().size(), 2u);
  EXPECT_EQ(game().getWaterList()[0].moneyChange, 80);
  EXPECT_EQ(game().getWaterList()[1].moneyChange, -10);
  EXPECT_EQ(game().getWaterList()[1].winSeat, 2);

  playUntil([this] { return !table().inHand; });
  const KKXLRESULT total = game().getXLTotalResult();
  ASSERT_EQ(total.items.size(), 3u);
  EXPECT_EQ(total.items[0].userId, static_cast<UserId>(kMe));
  // The scripted win guarantees one; random play may add more, hence no exact number.
  EXPECT_GE(total.items[0].handsWon, 1);
  // The room's cost is kept apart from the change: a change of 70 with a cost of 5 must leave the
  // purse 65 above its starting beans.
  EXPECT_EQ(total.items[0].moneyChange - total.items[0].cost, table().seats[0].beans - BareClient::kBeans);
  EXPECT_TRUE(server.agreesWithApp());
  EXPECT_EQ(server.count("REQUserReconn"), 0);
}

TEST_F(OnlineHandTest, ARoomThatCannotBePlayedIsRefusedInWordsAndATableCanBeEscaped) {
  server.changeOptions([](standin::GameOptions& options) {
    options.findRoom = [](std::int64_t id) {
      return id == static_cast<int>(PLAYTYPE::kChangsha) ? std::nullopt
                                                         : std::optional(standin::GameRoom{.playType = PLAYTYPE(id)});
    };
  });
  // The table lookup set just above replaces the fixture's, and it answers with no room for this
  // one id.
  join(PLAYTYPE::kChangsha);  // a room that the web side does not know
  EXPECT_TRUE(player.seesTextWith("房间不存在"));
  EXPECT_FALSE(getModel<LMVOnlineModel>().getGameConnected());

  const Heard chats(NTF_SHOW_CHAT);
  join(PLAYTYPE::kQuorvel);
  startHand();
  dispatchEvent(EVT_SEND_CHAT, {.toUser = 900'001, .type = kChatProp, .id = 1011, .num = 2});
  settle();
  EXPECT_EQ(chats.payloads.at(0).usenum, 2);
  dispatchEvent(EVT_LEAVE_GAME);
  settle();
  EXPECT_EQ(channel(), nullptr);
  EXPECT_TRUE(table().seats.empty());
}

// Between two hands of a series the player is still in play: a door to another room asks it to log in again, which
// brings it back, and it stays at its table.
TEST_F(OnlineHandTest, APlayerBetweenTheHandsOfASeriesIsSeatedAtNoSecondTable) {
  join(PLAYTYPE::kXiangxiang);
  playHand();
  ASSERT_EQ(table().seriesHand, 2);
  const Heard refused(NTF_ENTER_FAILED_ROOM);
  join(PLAYTYPE::kQuorvel);
  // Comparing the whole list also checks that the refusal came exactly once.
  EXPECT_EQ(refused.payloads, std::vector{6});
  EXPECT_EQ(table().number, static_cast<int>(PLAYTYPE::kXiangxiang));
  EXPECT_EQ(table().seriesHand, 2);
}

TEST_F(OnlineHandTest, AFriendsRoomPlaysItsHandsForPointsAndEndsInTotals) {
  const Heard shownAtOnce(NTF_TOTAL_RESULT);
  keepEndedRooms();
  // Taken before the room exists, as the lower bound for the start time in its record.
  const std::int64_t created = clock->wallSeconds();
  createRoom(3);
  EXPECT_EQ(getModel<LMVFriendModel>().getOwner(), static_cast<UserId>(kMe));
  EXPECT_EQ(getModel<LMVRoomModel>().getCurRoomInfo().games, 3);
  for (int hand = 1; hand < 3; ++hand) {
    playHand();
    EXPECT_TRUE(server.agreesWithApp());
    EXPECT_EQ(getModel<LMVRoomModel>().getGameSchedule().current, hand);
  }
  // The last hand stands outside the loop because it ends the room, and the checks that follow are
  // on totals and not on the next hand's schedule.
  playHand();
  const KKTOTALRESULT total = getModel<LMVFriendModel>().getTotalResult();
  ASSERT_EQ(total.users.size(), 3u);
  EXPECT_EQ(total.users[0].totalScore, getModel<LMVUserModel>().getMygameInfo().friendScore);
  EXPECT_EQ(total.users[0].totalScore + total.users[1].totalScore + total.users[2].totalScore, 0);
  EXPECT_EQ(getModel<LMVUserModel>().getMygameInfo().money, BareClient::kBeans);
  EXPECT_EQ(shownAtOnce.count(), 0);

  // The room's record has its three hands, whose changes add up to the totals.
  ASSERT_EQ(endedRooms_.size(), 1u);
  const standin::PlayedFriendRoom& room = endedRooms_.front();
  EXPECT_FALSE(room.dissolved);
  EXPECT_GE(room.began, created) << "the server's clock";
  EXPECT_LT(room.began, clock->wallSeconds());
  EXPECT_EQ(room.seats.front(), kMe);
  EXPECT_EQ(parsed<NTFFriendTableInfo>(room.table).table_no(), getModel<LMVRoomModel>().getCurRoomInfo().tableNumber);
  const auto totals = parsed<NTFTotalResult>(room.totals);
  ASSERT_EQ(totals.results_size(), 3);
  EXPECT_EQ(totals.results(0).total_score(), total.users[0].totalScore);
  ASSERT_EQ(room.hands.size(), 3u);
  std::int64_t myChanges = 0;
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_EQ(room.hands[hand].number, hand + 1);
    EXPECT_EQ(room.hands[hand].end, standin::PlayedFriendRoom::HandEnd::kPlayedOut);
    myChanges += parsed<NTFGameResult>(room.hands[hand].result).player_list(0).friend_score_chg();
  }
  // The hands' changes must add up to the total: 10, -4 and 6 would have to give 12.
  EXPECT_EQ(myChanges, total.users[0].totalScore);
}

TEST_F(OnlineHandTest, ASecondPersonTakesAComputersSeatAndIsWaitedFor) {
  createRoom(4);
  CCSocketX guest;
  ASSERT_TRUE(guest.Connect("127.0.0.1", server.port(), StopSignal()));
  REQUserLogin login;
  login.set_user_id(5);
  REQJoinFriendTable join;
  join.set_table_no(table().number);
  // Both frames go out in one send, login first, so the server has to split them and knows the
  // user before it handles the join.
  guest.Send(standin::frameOf(login) + standin::frameOf(join));
  // Only the app's player is ready now. The wait that follows gives the server time to start a
  // hand wrongly without the guest.
  channel()->doReady(0);
  player.wait(10);
  EXPECT_EQ(table().seats.at(1).userId, 5);
  EXPECT_FALSE(table().inHand);

  guest.Send(standin::frameOf(REQUserReady()));
  // The guest sends nothing more after its ready message, so the hand can finish only if the
  // server plays seat 1 for it.
  playUntil([this] { return table().handsFinished == 1; });
  EXPECT_TRUE(table().seats[1].trustee);
  EXPECT_TRUE(server.agreesWithApp());
}

TEST_F(OnlineHandTest, AGuestJoinsByNumberAndIsVotedDownBeforeTheRoomIsDissolved) {
  const Heard conflicts(NTF_IP_CONFLICT);
  const Heard totals(NTF_TOTAL_RESULT);
  server.changeOptions([](standin::GameOptions& options) {
    options.computersShareAddress = true;
    options.computersAgree = false;
  });
  app->globalChannel().doGetFriendTableInfo(111111, "");
  player.waitFor("房间不存在");
  app->globalChannel().doGetFriendTableInfo(server.kOpenRoomNumber, "");
  settle();
  EXPECT_EQ(getModel<LMVFriendModel>().getFriendRoomInfo().playName, "Quorvel");
  app->globalChannel().doJoinFriendTable(server.kOpenRoomNumber, "");
  client.openTable(PLAYTYPE::kQuorvel, ROOMTYPE::kFriend);
  player.wait(3);
  EXPECT_EQ(conflicts.payloads.at(0).size(), 2u);

  startHand();
  // Proposes to end the room, leaves time for the votes and returns the outcome. It is called
  // twice, with the computers first against and then in favour.
  const auto propose = [this] {
    dispatchEvent(EVT_DISSOLVE_GAME, {.type = 0, .agree = true});
    player.wait(5);
    return getModel<LMVFriendModel>().getDissolveInfo().type;
  };
  EXPECT_EQ(propose(), kDissolveRefused);
  EXPECT_TRUE(table().inHand);
  server.changeOptions([](standin::GameOptions& options) { options.computersAgree = true; });
  keepEndedRooms();
  EXPECT_EQ(propose(), kDissolvedByVote);
  // The listener has been there since the start, so a single event also shows that the refused
  // vote brought no totals.
  EXPECT_EQ(totals.count(), 1);

  // The hand that the vote cut short is kept as such.
  ASSERT_EQ(endedRooms_.size(), 1u);
  EXPECT_TRUE(endedRooms_.front().dissolved);
  ASSERT_EQ(endedRooms_.front().hands.size(), 1u);
  const standin::PlayedFriendRoom::Hand& cut = endedRooms_.front().hands.front();
  EXPECT_EQ(cut.number, 1);
  EXPECT_EQ(cut.end, standin::PlayedFriendRoom::HandEnd::kDissolved);
  EXPECT_EQ(parsed<NTFGameResult>(cut.result).type(), -1);
}

}  // namespace
}  // namespace quorvel
