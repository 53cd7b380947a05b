/*
 * Feeds hand-written protocol messages to the client's game channel and checks what comes of them
 * in the models, the dispatched events and the requests sent back. The fixture logs in on
 * construction, and most tests then call sitDown, which opens a table, seats three players and
 * deals a hand. From there receive sends a message and settles, so expectations can follow
 * directly, and expectSent compares the latest request of a type byte by byte. A Heard has to
 * exist before the message whose event it is to record.
 */
#include <fmt/format.h>
#include <google/protobuf/text_format.h>

#include <random>

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "model/continue_game_model.h"
#include "model/continue_win_model.h"
#include "model/friend_model.h"
#include "model/game_model.h"
#include "model/online_model.h"
#include "model/records/chat.h"
#include "model/records/horn.h"
#include "model/records/table.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/game/game_channel.h"
#include "net/game/global_channel.h"
#include "net/game/table_updates.h"
#include "net/game_test.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "net/web/online_params.h"
#include "support/senseless_messages.h"

namespace quorvel {
namespace {

// Single messages, as the stand-in's own play never sends them. In their text, ME stands for the own user id.
class ChannelTest : public GameTest {
 protected:
  // sitDown puts these two on server seats 0 and 1 and the own player on 2. Counted on from the
  // own seat, 0 becomes place 1, (0 - 2 + 3) % 3, and 1 becomes place 2.
  static constexpr UserId kRight = 21, kLeft = 22;

  ChannelTest() { logIn(); }

  // The replacement hits every "ME" in the text, quoted strings included, so a nickname or reason
  // must not contain these two capitals. It ends because the digits put in never form the pair
  // again.
  template <class Message>
  static Message parse(std::string text) {
    for (std::size_t at; (at = text.find("ME")) != text.npos;) text.replace(at, 2, std::to_string(kMe));
    Message message;
    google::protobuf::TextFormat::Parser parser;
    // The texts name just the fields that matter to a test. Without this, a message that lacks a
    // required field would fail to parse.
    parser.AllowPartialMessage(true);
    EXPECT_TRUE(parser.ParseFromString(text, &message)) << text;
    return message;
  }

  template <class Message>
  void receive(const std::string& text) {
    server.send(parse<Message>(text));
    settle();
  }

  // Looks at the last request of this type alone, so earlier ones of the same type do no harm. A
  // failed ASSERT here leaves this helper but not the calling test.
  template <class Message>
  void expectSent(const std::string& text) {
    settle();
    const auto sent = server.requests(Message().GetTypeName());
    ASSERT_FALSE(sent.empty()) << Message().GetTypeName();
    // Comparing bytes and not fields tells a field that was sent as zero from one that was left
    // out, which a getter would report alike.
    EXPECT_EQ(sent.back().body(), parse<Message>(text).SerializePartialAsString()) << text;
  }

  void sitDown(PLAYTYPE playType = PLAYTYPE::kQuorvel, ROOMTYPE roomType = ROOMTYPE::kMatched) {
    client.openTable(playType, roomType);
    // The server keeps counting these requests but does not answer them, so the replies that a
    // test sends itself are the ones the client gets.
    for (const char* request : {"REQUserReconn", "REQUserQuit", "REQUserEscape"}) server.ignore(request);
    // User 24 has seat -1 and is there to be passed over. The own entry carries no money, so the
    // beans known from the login must survive it, while its streak of 4 is needed when a later
    // result breaks it.
    receive<NTFTableInfo>(R"(player_list {userid: 21 seat: 0 nick: "右" money64: 500} player_list {userid: 22 seat: 1}
                             player_list {userid: 23 seat: 3} player_list {userid: 24 seat: -1}
                             player_list {userid: ME seat: 2 curconwinweek: 4} timeinfo {play: 7 option: 9})");
    // The seats have to be known before the deal, because the banker is named by user id and is
    // passed on as a place at the table.
    receive<NTFGameDeal>("cards: [101, 101, 102, 103, 205, 205, 205, 210] banker: 21");
  }

  static LMVGameModel& game() { return getModel<LMVGameModel>(); }
  static LMVUserModel& users() { return getModel<LMVUserModel>(); }
  static LMVSeatModel& seats() { return getModel<LMVSeatModel>(); }
};

TEST_F(ChannelTest, SeatsThePlayerFirstAndNobodyOutsideTheTable) {
  sitDown();
  // User 99 sits nowhere, so this must not make any seat ready.
  receive<NTFReadyInfo>("userid: 99 ready: true");
  EXPECT_EQ(seats().getSeatUserIds(), (std::vector<UserId>{kMe, kRight, kLeft}));
  EXPECT_EQ(seats().getTopoSeat(kRight), 1);
  EXPECT_EQ(seats().getTopoSeat(kLeft), 2);
  EXPECT_EQ(users().getGameInfo(kRight).money, 500);
  EXPECT_EQ(users().getMygameInfo().money, BareClient::kBeans);
  EXPECT_TRUE(seats().getReadySeats().empty());
}

// The channel tells of a deal once and writes the game model; what closes and what shows is the table's to decide,
// and no table is open here.
TEST_F(ChannelTest, ADealIsOneNoticeAndTheHandInTheGameModel) {
  // These listeners come before sitDown, as the deal they are to hear is part of it.
  const Heard dealt(NTF_HAND_DEALT);
  const Heard closed(NTF_CLOSE_RESULT);
  const Heard banker(NTF_SHOW_BANK_FLAG);
  sitDown();
  ASSERT_EQ(dealt.count(), 1);
  // The banker is given as a place relative to the own seat: user 21 is on place 1.
  EXPECT_EQ(dealt.payloads[0].banker, 1);
  EXPECT_FALSE(dealt.payloads[0].streakProtected);
  EXPECT_EQ(closed.count() + banker.count(), 0);
  EXPECT_EQ(game().getFirstUserId(), kRight);
  EXPECT_EQ(game().getMyCardIds().size(), 8U);
  EXPECT_EQ(remote().getGameStatus(), GameStatus::kPlaying);
}

// A player who joined while the app was away from the table is gone from the table that a rejoin brings.
TEST_F(ChannelTest, AJoinTakesAHeldSeatAndAFullTableReplacesTheSeating) {
  constexpr UserId kJoined = 99, kLater = 900003;
  sitDown();
  // Seat 1 is still held by user 22. The newcomer takes it over, and the earlier holder must not
  // stay seated elsewhere.
  receive<NTFUserJoin>(R"(player {userid: 99 seat: 1 nick: "新" money64: 0})");
  EXPECT_EQ(seats().getTopoSeat(kJoined), 2);
  EXPECT_FALSE(isSeated(kLeft));
  // User 99 is missing from this list and 900003 has the seat instead. A list that was merged into
  // the old seating would leave both in place.
  receive<NTFTableInfo>(R"(player_list {userid: 21 seat: 0} player_list {userid: 900003 seat: 1 money64: 13380}
                           player_list {userid: ME seat: 2})");
  EXPECT_EQ(seats().getSeatUserIds(), (std::vector<UserId>{kMe, kRight, kLater}));
  EXPECT_EQ(seats().getUserIdBySeat(2), kLater);
  EXPECT_EQ(users().getGameInfo(kLater).money, 13380);
  EXPECT_TRUE(users().getUserInfo(kJoined).nickname.empty()) << "the player who left is forgotten";
}

TEST_F(ChannelTest, RequestsCarryEveryFieldAlsoWhenItIsZero) {
  sitDown();
  const auto channel = getModel<LMVOnlineModel>().getGameChannel();
  // A negative room id must go out unchanged.
  channel->doJoinGame(-5, ROOMTYPE::kEarnBean);
  expectSent<REQJoinRoom>("roomid: -5 roomtype: 3");
  channel->doPlayTuo(false);
  expectSent<REQPlayTuo>("playtuo: false");
  channel->doNextRoundReady();
  expectSent<REQNextRoundReady>("");
  // No offer with a sequence number has come yet, so the play carries 0, and the field must still
  // be written.
  dispatchEvent(EVT_OPTION_PLAY, 210);
  expectSent<REQGamePlay>("cardid: 210 seqid: 0");
  // The event names no text and no superExps, yet both are expected in the request with their
  // empty values.
  dispatchEvent(EVT_SEND_CHAT, {.toUser = KKCHATINFO::kWholeTable, .type = kChatExpression, .id = 23, .num = 1});
  expectSent<REQChat>(R"(type: 1 toUser: -1 id: 23 chat_buffer: "" num: 1 superExps: false)");
  // The horn's content is a message of its own, carried as bytes inside the request. It holds the
  // 5 and the text of the call.
  app->globalChannel().doSendHornInfo(LMVGlobalChannel::kInvitation, "hi", 5);
  expectSent<REQUseHorn>(R"(horn_type: 0 horn_content: "\010\005\022\002hi")");
  // The first five values become fields of the request. The 0 and the list of 9 and 3 travel
  // packed inside extra.
  app->globalChannel().doCreateFriendTable({PLAYTYPE::kQidong, 8, 4, 1, -1, 0, {9, 3}});
  expectSent<REQCreateFriendTable>(
      R"(playtype: 8 games: 8 players: 4 limit_type: 1 limit_value: -1 extra: "\010\000\020\011\020\003")");
}

TEST_F(ChannelTest, AnAutomaticHuAnswersTheOfferThatItWasMadeOn) {
  sitDown();
  LMVEventWrapper table;
  // The listener answers while the notice is still being dispatched. The card and the sequence
  // number must therefore be stored before the buttons are announced, or the answer would carry
  // those of an earlier offer.
  table.addEventListener(NTF_OPTION_UPDATE, [](const std::vector<OPTION>& buttons) {
    EXPECT_EQ(buttons, (std::vector{OPTION::kHu, OPTION::kEat, OPTION::kPass}));
    dispatchEvent(EVT_OPTION, {.card = game().getCurCardId(), .type = Option::kHu});
  });
  // Of the five offered values three become buttons. 77 is unknown and must not yield one.
  receive<NTFGameAllOption>("cardid: 104 options: [4, 3, 8, 77, 10] seqid: 12");
  expectSent<REQGameOption>("type: 4 cardid: 104 seqid: 12");
}

TEST_F(ChannelTest, AsksForTheWholeTableWhenItIsInDoubt) {
  sitDown();
  // Returns how many rejoin requests came since the last call, so each expectation stands for the
  // messages just before it. The first call counts from zero and thus covers sitDown as well.
  auto newRejoins = [this, seen = 0]() mutable {
    const int before = std::exchange(seen, server.count("REQUserReconn"));
    return seen - before;
  };
  // The mark mirrors the own hand: eight cards, eight letters. Playing 210 takes away the J, so
  // the shorter mark of the next message still agrees.
  receive<NTFGameToken>(R"(token: ME bThrow: true mark: "aabcEEEJ")");
  receive<NTFGamePlay>(R"(userid: ME cardid: 210 mark: "aabcEEE")");
  // A mark that comes with another player's token says nothing about the own hand and must not be
  // compared.
  receive<NTFGameToken>(R"(token: 21 mark: "x")");
  EXPECT_EQ(newRejoins(), 0);
  // The J is back although 210 has been played, so the two sides disagree and the table is asked
  // for.
  receive<NTFGameToken>(R"(token: ME mark: "aabcEEEJ")");
  EXPECT_EQ(newRejoins(), 1);
  // Playing 102 should take away the b, but this mark lacks the c instead.
  receive<NTFGamePlay>(R"(userid: ME cardid: 102 mark: "aabEEE")");
  EXPECT_EQ(newRejoins(), 1);
  // A draw by someone who has no seat is a doubt about the table too, and so is the refused option
  // after it.
  receive<NTFGameDraw>("type: 1 userid: 99 cardid: 101");
  EXPECT_EQ(newRejoins(), 1);
  receive<ACKGameOption>("code: 1");
  EXPECT_EQ(newRejoins(), 1);
}

TEST_F(ChannelTest, IgnoresMovesThatMakeNoSense) {
  sitDown(PLAYTYPE::kChenzhou);
  const Heard played(NTF_DEAL_CARD);
  // What follows is a card that does not exist, a player without a seat, a discard of -1, a meld
  // without its cards and a meld of five. None may leave a trace in the events or the models.
  receive<NTFGamePlay>("userid: 21 cardid: 999");
  receive<NTFGamePlay>("userid: 99 cardid: 101");
  receive<NTFGameDiscard>("userid: 21 cardid: -1");
  receive<NTFGameOption>("userid: 21 type: 5 cardid: 101");
  receive<NTFGameOption>("userid: 21 type: 7 cardid: 101 ocardids: [101, 101, 101, 101, 101]");
  EXPECT_EQ(played.count(), 0);
  EXPECT_TRUE(game().getAbandonCards(kRight).empty());
  EXPECT_TRUE(game().getEnterCard(kRight).empty());
  EXPECT_TRUE(game().getWeiCardIdVec().empty());
}

TEST_F(ChannelTest, ExtremeAmountsReachTheTableInASizeThatItCanReckonWith) {
  sitDown();
  // These are the ends of the 32-bit and 64-bit ranges. The lowest 64-bit value has no positive
  // counterpart, so negating it, or adding one more loss to it, would overflow.
  receive<NTFGameResult>(R"(fanxingInfo {fanxing_cards {addtun: 2147483647}}
                            accrual: 2147483647 mt_list {add_value: -2147483648}
                            player_list {userid: 21 money_chg64: -9223372036854775808})");
  EXPECT_LT(game().getGameResult().fanxing.hits.at(0).count, 1'000'000);
  EXPECT_LT(game().getGameResult().accrual, 1'000'000);
  EXPECT_GT(game().getGameResult().mt_list.at(0).value, -1'000'000);
  // A hundredth of the range leaves room to add up many such amounts. The entries are read with
  // at(0), so an entry that was dropped instead of limited fails the test as well.
  EXPECT_GT(game().getGameResult().player_list.at(0).moneyChange, INT64_MIN / 100);
}

// Each of them without changing the table: a deal of 200 cards, a series of 40 rows, a rejoin of five players and a
// hand result of five.
TEST_F(ChannelTest, AFrameThatNoTableCouldHoldIsRefusedAndTheTableAskedForAgain) {
  sitDown();
  // Puts a space between entries but none at the end, so a caller that appends another card has to
  // bring its own.
  const auto repeated = [](std::string_view entry, int times) {
    std::string text;
    for (int time = 0; time < times; ++time) text += fmt::format("{}{}", time ? " " : "", entry);
    return text;
  };
  const auto series = [] { return getModel<LMVContinueGameModel>().getContinuousResult().rows.size(); };
  // Taken once before the loop: the frames run one after another on the same table, so a change by
  // any of them would also show in the later rounds.
  const std::size_t hand = game().getMyCardIds().size();
  const struct {
    const char* frame;
    std::function<void()> receive;
  } kFrames[] = {
      {"deal", [&] { receive<NTFGameDeal>(fmt::format("cards: [{}] banker: 21", repeated("101,", 199) + " 101")); }},
      {"series total",
       [&] {
         // 13 times 3 rows and one more make 40.
         receive<NTFClassicalTotalResult>(
             repeated("results {userid: 21 money_total64: 5} results {userid: 22} results {userid: ME}", 13) +
             "results {userid: 21}");
       }},
      {"rejoined table",
       [&] { receive<NTFReconnInfo>("status: 5 " + repeated("player_list {userid: 21 handcards: [101]}", 5)); }},
      {"hand result", [&] { receive<NTFGameResult>(repeated("player_list {userid: 21 money_chg64: 100}", 5)); }},
  };
  for (const auto& frame : kFrames) {
    const int rejoins = server.count("REQUserReconn");
    frame.receive();
    // Exactly one more request per frame: a refusal must neither pass silently nor ask twice.
    EXPECT_EQ(server.count("REQUserReconn"), rejoins + 1) << frame.frame;
    EXPECT_EQ(game().getMyCardIds().size(), hand) << frame.frame;
    EXPECT_EQ(series(), 0u) << frame.frame;
    EXPECT_TRUE(game().getGameResult().player_list.empty()) << frame.frame;
    // The series total would have set 5 beans and the hand result would have added 100, so 500
    // shows that neither was applied in part.
    EXPECT_EQ(users().getGameInfo(kRight).money, 500) << frame.frame;
  }
}

TEST_F(ChannelTest, PlaysOnAfterThousandsOfSenselessMessages) {
  // A fixed seed gives the same messages in every run, so a failure can be repeated.
  std::mt19937 random(1);
  LMVGameSocketProxy& socket = app->connectProxy().socketProxy();
  // Frames are handed straight to the socket proxy below, so the real connection is closed first
  // and must not mix in its own.
  app->connectProxy().CloseConnect();
  remote().setConnInfo({});
  for (int table = 0; table < 100; ++table) {
    // Play types run from 0 to 12 while the room type alternates. As 13 is odd, a play type that
    // comes round again gets the other kind of room.
    const int playType = table % 13;
    client.openTable(static_cast<PLAYTYPE>(playType), table % 2 ? ROOMTYPE::kFriend : ROOMTYPE::kMatched);
    std::string bytes(1500, 0);
    // generate takes its generator by value. Without std::ref it would advance a copy, and each
    // table would get the same bytes.
    std::ranges::generate(bytes, std::ref(random));
    socket.OnReceive(openingFrames(kMe, playType));
    const std::vector<std::string> frames = senselessFrames(bytes, kMe, playType);
    // What is still on the line when the player leaves arrives after the table has gone.
    const auto left = frames.begin() + static_cast<std::ptrdiff_t>(frames.size() * 3 / 4);
    // Card moves are spaced out, so frames have to run until the backlog is empty. Otherwise
    // messages would be left over for the next step.
    const auto receive = [&](auto from, auto to) {
      for (auto frame = from; frame != to; ++frame) socket.OnReceive(*frame);
      while (socket.hasBacklog()) player.frame(0.5f);
    };
    receive(frames.begin(), left);
    // Of 40 frames, for example, 30 arrive before this point and 10 after it, when the table they
    // speak of no longer exists.
    dispatchEvent(NTF_LEAVE_GAME);
    receive(left, frames.end());
  }
  // An ordinary table after all this shows that nothing of the earlier ones has stuck: the full
  // hand is dealt and the seats are right.
  client.openTable(PLAYTYPE::kQuorvel);
  socket.OnReceive(openingFrames(kMe, 7));
  settle();
  EXPECT_EQ(game().getMyCardIds().size(), 20u);
  EXPECT_EQ(seats().getTopoSeat(kRight), 1);
}

TEST_F(ChannelTest, ASecondBlockIsNotAnnouncedAndARejoinDoesNotCountTheFirstTwice) {
  sitDown(PLAYTYPE::kChenzhou);
  const Heard announced(NTF_ADD_ACTION);
  receive<NTFGameOption>("userid: 21 type: 3 cardid: 104 ocardids: [104, 104, 104, 104]");
  receive<NTFGameOption>("userid: 21 type: 5 cardid: 209 ocardids: [209, 209, 209]");
  // The rejoin lists the same two melds again. They must replace what is known, leaving one block
  // and one Wei card and not two of each.
  receive<NTFReconnInfo>(R"(status: 5 player_list {userid: 21 entercards {type: 4 cards: [104, 104, 104, 104]}
                                                              entercards {type: 11 cards: [209, 209, 209]}})");
  EXPECT_EQ(game().getBlockNum(kRight), 1);
  EXPECT_EQ(game().getWeiCardIdVec().size(), 1u);
  // The fourth 209 extends the meld of three already there, so the player still has two melds. It
  // is also the second block, which is why the number of announcements stays at two.
  receive<NTFGameOption>("userid: 21 type: 2 cardid: 209 ocardids: [209, 209, 209, 209] tag: 1");
  EXPECT_EQ(game().getEnterCard(kRight).size(), 2u);
  ASSERT_EQ(announced.count(), 2);
  EXPECT_EQ(announced.payloads[0].type, ACTIONTYPE::kPao);
  EXPECT_EQ(announced.payloads[1].type, ACTIONTYPE::kWei);
}

TEST_F(ChannelTest, CardsThatTheServerChoseToExchangeLeaveTheHandOnlyOnce) {
  sitDown(PLAYTYPE::kBloodFlow);
  LMVEventWrapper table;
  // Plays the table's part, which takes the chosen cards out of the hand when it hears the notice.
  table.addEventListener(NTF_CHANGE_THREE_THINK_OVER, [] { game().remove(game().getSwitchCards()); });
  // The hand loses 101, 102 and 103 and gains 102, 108 and 109. The new hand must be stored after
  // the notice: the removal would otherwise hit it and take away the 101 that was kept and the 102
  // just received.
  receive<NTFGameSwitchCardEnd>(R"(switchBegin: [101, 102, 103] switchEnd: [102, 108, 109]
                                   handcards: [101, 102, 108, 109, 205, 205, 205, 210])");
  EXPECT_EQ(game().getMyCardIds(), (CardIds{101, 102, 108, 109, 205, 205, 205, 210}));
}

TEST_F(ChannelTest, AButtonPressedInTrusteeshipIsPressedOnceWhenItEnds) {
  sitDown();
  const Heard peng(EVT_OPTION_PENG);
  receive<NTFUserAuto>("userid: ME auto: true");
  // Stores a button press that has to wait until the trusteeship ends.
  game().setNoAutoByOptionInfo({true, static_cast<int>(OPTION::kPeng)});
  // Another player's trusteeship must not end the own one or release the waiting press.
  receive<NTFUserAuto>("userid: 21 auto: false");
  EXPECT_TRUE(game().getAuto());
  receive<NTFUserAuto>("userid: ME auto: false");
  // The press was used up by the message before, so a repeated end must not send it again.
  receive<NTFUserAuto>("userid: ME auto: false");
  EXPECT_EQ(peng.count(), 1);
}

TEST_F(ChannelTest, EachRefusalOfAReadyHasItsOwnOutcome) {
  const struct {
    ROOMTYPE room;
    int code;
    std::vector<int> start, failed;
    // start and failed list the payloads expected of the two notices. Code 4 depends on the room:
    // an earn-bean room also shows the start button. Code 77 is unknown and just has its reason
    // shown; it stands last, so that its toast cannot be taken for that of another case.
    bool toast = false;
  } cases[] = {{ROOMTYPE::kMatched, 101, {1}, {}}, {ROOMTYPE::kMatched, 10, {0}, {10}},
               {ROOMTYPE::kMatched, 4, {}, {4}},   {ROOMTYPE::kEarnBean, 4, {0}, {4}},
               {ROOMTYPE::kMatched, 3, {}, {3}},   {ROOMTYPE::kMatched, 77, {}, {}, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.code);
    client.openTable(PLAYTYPE::kQuorvel, each.room);
    // Set up anew in each round, so that the payloads belong to one case alone.
    const Heard start(NTF_SHOW_START);
    const Heard failed(NTF_ENTER_FAILED_ROOM);
    receive<ACKUserReady>(fmt::format(R"(code: {} reason: "不行")", each.code));
    EXPECT_EQ(start.payloads, each.start);
    EXPECT_EQ(failed.payloads, each.failed);
    EXPECT_EQ(player.sees("不行"), each.toast);
  }
}

TEST_F(ChannelTest, TheRepliesThatEndATableOutliveTheirChannel) {
  const Heard left(NTF_LEAVE_GAME_END);
  sitDown();
  // The hand is still being played, so leaving is an escape. It ends in the hall even though
  // another scene was asked for.
  dispatchEvent(EVT_LEAVE_GAME, SCENE::kAttached);
  expectSent<REQUserEscape>("");
  receive<ACKUserEscape>("code: 0");

  sitDown();
  // With the hand over, leaving is a quit, and the scene that was asked for is kept.
  remote().setGameStatus(GameStatus::kOver);
  dispatchEvent(EVT_LEAVE_GAME, SCENE::kAttached);
  // This code must not put its reason on the screen. Together with the reply after it, it may give
  // one notice of leaving and no more.
  receive<ACKUserQuit>(R"(code: 151 reason: "不行")");
  EXPECT_FALSE(player.sees("不行"));
  receive<ACKUserQuit>("code: 0");

  sitDown();
  // This reply comes without any request. Its reason is shown and the way leads to the hall.
  receive<ACKUserDissolve>(R"(code: 8 reason: "房间已解散")");
  EXPECT_TRUE(player.sees("房间已解散"));
  EXPECT_EQ(left.payloads, (std::vector{SCENE::kHall, SCENE::kAttached, SCENE::kHall}));
  EXPECT_EQ(getModel<LMVOnlineModel>().getGameChannel(), nullptr);

  // There is no channel left, so a late deal must not put cards into the model.
  receive<NTFGameDeal>("cards: [101]");
  EXPECT_TRUE(game().getMyCardIds().empty());
}

TEST_F(ChannelTest, NoTableToRejoinLeadsToTheHallUnlessTheScreenWasOnlyTurned) {
  const Heard scenes(EVT_SCENE_CHANGE);
  const Heard clicks(NTF_MENU_CLICK);
  sitDown();
  remote().setGameStatus(GameStatus::kReady);
  // The flag holds for one reply. The first 251 uses it up and leads to the ready menu, and the
  // second goes the usual way to the hall.
  remote().setReconnectSceneChange(true);
  receive<ACKUserReconn>("code: 251");
  EXPECT_EQ(clicks.payloads, std::vector{MENU::kReady});
  EXPECT_EQ(scenes.count(), 0);
  receive<ACKUserReconn>("code: 251");
  EXPECT_EQ(scenes.payloads, std::vector{SCENE::kHall});
}

TEST_F(ChannelTest, AResultSettlesBeansAndStreaksAndThenAClosedTableIsCleared) {
  sitDown();
  const Heard hands(NTF_UPDATE_USER_HANDCARDS);
  const Heard turned(NTF_FANXING_ACTION);
  const Heard shown(NTF_GAME_RESULT);
  // Comes in the middle of a hand, so the status must stay. The dissolving takes effect after the
  // result, which is why the status ends as cleared and no result is shown.
  receive<NTFKicked>("dissolve: true");
  EXPECT_EQ(remote().getGameStatus(), GameStatus::kPlaying);
  receive<NTFGameResult>(R"(win: 21 playtype: 7 fanxingInfo {type: 3 all_cards: [106]}
      card_list {type: 8 cards: [103, 104, 105]} card_list {type: 21 cards: [202, 202]}
      card_list {type: 0 cards: [109, 109, 109] classify: 1}
      player_list {userid: 21} player_list {userid: 22 remain_cards: [101, 777, 102]}
      player_list {userid: ME money_total64: 5000000000 propuseresult {code: 0 prop_id: 800 use_num: 30}})");

  // 5,000,000,000 minus the 30 that were used. The amount does not fit into 32 bits, so a narrower
  // type on the way would show here.
  EXPECT_EQ(users().getMygameInfo().money, 4'999'999'970);
  EXPECT_EQ(users().getMygameInfo().losses, 1);
  // The streak of 4 comes from the table info in sitDown; this hand was won by user 21, which
  // breaks it.
  EXPECT_EQ(getModel<LMVContinueWinModel>().getContinueWinBreakNum(), 4);
  EXPECT_EQ(game().getGameResult().winStreak.useNum, 30);
  // The result names no nickname, so it has to be filled in from the table info.
  EXPECT_EQ(game().getGameResult().player_list[0].nickname, "右");
  ASSERT_EQ(hands.count(), 2);
  EXPECT_EQ(hands.payloads[0].melds[0].cards, (CardIds{202, 202}));
  // 777 is no card and is left out, while the cards around it are kept.
  EXPECT_EQ(CardsUtil::transformHandCardsToVector(hands.payloads[1].melds), (CardIds{101, 102}));
  EXPECT_EQ(game().getEnterCard(kRight).size(), 1u);
  EXPECT_EQ(turned.payloads, std::vector<CardIds>{{106}});
  EXPECT_EQ(shown.count(), 0);
  EXPECT_EQ(remote().getGameStatus(), GameStatus::kCleared);
}

TEST_F(ChannelTest, ASeriesTotalIsInSeatOrderAndKeepsTheAmountDue) {
  sitDown(PLAYTYPE::kXiangxiang);
  const Heard tip(NTF_GAME_OVER_TIP);
  // The rows come as 22, 99, own and 21. In seat order they become own, 21 and 22, and 99 drops
  // out for want of a seat.
  receive<NTFClassicalTotalResult>(R"(resultreason: 1 totalhand: 9 results {userid: 22} results {userid: 99}
                                      results {userid: ME money_should64: 7000 money_total64: 3} results {userid: 21})");
  const auto rows = getModel<LMVContinueGameModel>().getContinuousResult().rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].moneyShould, 7000);
  EXPECT_EQ(rows[2].userId, kLeft);
  // The beans follow the total of 3, while the 7000 due stays in the row.
  EXPECT_EQ(users().getMygameInfo().money, 3);
  EXPECT_EQ(tip.payloads.at(0).hand, 9);
}

TEST_F(ChannelTest, ABloodFlowWinAnnouncesItsPatternsInOrderAndThenTheBeans) {
  sitDown(PLAYTYPE::kBloodFlow);
  const Heard animations(NTF_DO_ARMATURE);
  const Heard beans(NTF_PLAY_MONEY_CHANGE);
  receive<NTFGameResult>(R"(win: 21 playtype: 12 action_time: 4 curcard: 107 total_mult: 8
      mt_list {type: 3 add_value: 2} mt_list {type: 9 add_value: 9} mt_list {type: 11 add_value: 1}
      mt_list {type: 5 add_value: 4} player_list {userid: 21 money_chg64: 80} player_list {userid: 22})");
  // The types came as 3, 9, 11 and 5. 9 is not announced, and the others follow in falling order
  // of type and not of value.
  EXPECT_EQ(animations.payloads.at(0).cards, (CardIds{11, 5, 3}));
  EXPECT_EQ(game().getHuCards(kRight), CardIds{107});
  // The beans wait for the animations: nothing at 4.3 seconds, one notice by 4.7.
  player.wait(4.3f);
  EXPECT_EQ(beans.count(), 0);
  player.wait(0.4f);
  EXPECT_EQ(beans.count(), 1);
}

TEST_F(ChannelTest, OnlyAPlayersOwnReliefIsNotedAndItLeavesTheBeansAlone) {
  receive<NTFMoneyChange>(R"(userid: 21 reason: 4 chg64: 9)");
  EXPECT_FALSE(users().getBankRupt());
  // The total of 1 and the change of 2000 must both leave the known beans as they were. The
  // free-charge total of 3 comes from the packed bytes.
  receive<NTFMoneyChange>(R"(userid: ME reason: 4 chg64: 2000 total64: 1 pb_buffer: "\010\001\020\003")");
  EXPECT_TRUE(users().getBankRupt());
  EXPECT_EQ(users().getFreeCharge().total, 3);
  EXPECT_EQ(users().getMygameInfo().money, BareClient::kBeans);
}

TEST_F(ChannelTest, ShowsOnlyTheHornsThatTheSwitchesAllow) {
  const Heard horns(NTF_PUSHN_ONE_NOTICE);
  LMVAppOnlineVars::getInstance()->doReloadVars(1, R"([{"name": "display_bet", "value": "1"}])");
  app->onlineParams().onCheckVarsFinish(true, {});
  // Sends four horns in each round. Those in the loop are not settled one by one; the receive
  // calls after it do that for them.
  const auto sendHorns = [this](ProfileLevel level) {
    profile::overrideLevel("isExchangeEanbled", level);
    profile::overrideLevel("isBetEnabled", level);
    for (const char* text : {"欢迎", "送话费"}) {
      SystemHorn content;
      content.add_rich_content()->set_content(text);
      // Built in code because the content is a serialized message inside the horn.
      NTFHorn horn;
      horn.set_horn_type(2);
      horn.set_horn_content(content.SerializeAsString());
      server.send(horn);
    }
    receive<NTFHorn>("horn_type: 1");
    receive<NTFHorn>(R"(horn_type: 5 horn_content: "\030\240\006\040\007")");
  };
  sendHorns(ProfileLevel::kNever);
  ASSERT_EQ(horns.count(), 1);
  EXPECT_EQ(horns.payloads[0].gotoType, -1);
  sendHorns(ProfileLevel::kAlways);
  // The count runs on over both rounds: one horn with the switches off and three more with them
  // on.
  ASSERT_EQ(horns.count(), 4);
  EXPECT_EQ(horns.payloads[3].content, "在 Tessolo 中获得游戏豆×7");
  // The overrides belong to no fixture object, so they are taken back here and do not reach later
  // tests.
  profile::clearOverrides();
}

}  // namespace
}  // namespace quorvel
