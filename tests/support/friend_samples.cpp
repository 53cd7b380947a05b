/*
 * Supplies fixed sample data for friends' rooms: the options of a room, ten records of past games
 * and a table with its users. Records and table take ids from userAt() and names from kNames, so
 * the same seat is the same person in both.
 */
#include "support/friend_samples.h"

#include "app/core/app_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

constexpr const char* kNames[] = {"湘江牌友", "岳麓山人", "橘子洲头看烟花", "洞庭渔翁"};

// Seat 0 is the player, so the user model must already know them; the other seats use their number
// as id.
UserId userAt(int seat) { return seat == 0 ? getModel<LMVUserModel>().getMyUserId() : static_cast<UserId>(seat); }

}  // namespace

KKFRIENDCONFIG sampleRoomOptions() {
  KKFRIENDWINTYPE classic{.type = 1,
                          .desc = "全名堂",
                          .isDefault = true,
                          .default_options = {12},
                          .must_options = {11},
                          .limit_default = 200,
                          .limit_type = 1,
                          .limit_list = {100, 200, -1}};
  // Ids follow the order of the names: 自摸 gets 11, listed in must_options, and 天胡 gets 12, listed
  // in default_options. Reordering the names changes what those lists mean.
  int id = 11;
  for (const char* name : {"自摸", "天胡", "地胡", "红胡", "黑胡", "对对胡", "海底捞月"}) {
    classic.options.push_back({.id = id++, .desc = name});
  }
  const KKFRIENDWINTYPE redAndBlack{.type = 2,
                                    .desc = "红黑点",
                                    .unit = 0,
                                    .options = {{.id = 21, .desc = "点胡"}, {.id = 22, .desc = "红乌"}},
                                    .default_options = {22},
                                    .limit_default = 50,
                                    .limit_type = 2,
                                    .limit_list = {50, 100}};
  return {.players = {3},
          .win_desc = "15胡息起胡，每多3胡息加一囤，名堂番数相加",
          .games = {{.games = 4}, {.games = 8, .isDefault = true}, {.games = 16}},
          .win_types = {classic, redAndBlack}};
}

std::vector<KKRECORDDATAINFO> sampleRecords() {
  constexpr int kScores[] = {128, -128, 0};
  std::vector<KKRECORDDATAINFO> records;
  for (int index = 1; index <= 10; ++index) {
    // Odd records have three seats and even ones four, so both sizes appear.
    const int seats = index % 2 == 0 ? 4 : 3;
    KKRECORDDATAINFO record{.index = index,
                            .playName = seats == 4 ? "祁东六胡抢" : "Quorvel",
                            .outcome = static_cast<KKRECORDDATAINFO::Outcome>(index % 3),
                            .beginTime = "2024-06-02 20:15:00",
                            .tableNumber = 641200 + index,
                            .tableId = "t-" + std::to_string(index)};
    // Runs from the last seat down, so the player is the last user of each record. Scores rotate
    // with the index: in record 1 seat 0 gets kScores[3 % 3] = 128, in record 2 it gets -128. A
    // fourth seat repeats the score of seat 0.
    for (int seat = seats - 1; seat >= 0; --seat)
      record.users.push_back({userAt(seat), kNames[seat], kScores[(seat + index + 2) % 3]});
    records.push_back(record);
  }
  return records;
}

// Takes at most four seats, as kNames has four entries. The player's own info is left as it is.
void seatFriends(int seats) {
  auto& users = getModel<LMVUserModel>();
  std::vector<UserId> ids{userAt(0)};
  for (int seat = 1; seat < seats; ++seat) {
    ids.push_back(userAt(seat));
    users.updateUserInfo({.userId = ids.back(), .nickname = kNames[seat], .faceId = seat});
    users.updateGameInfo({.userId = ids.back(), .nickname = kNames[seat], .ip = "10.0.0.7"});
  }
  users.setAllUserIds(ids);
  getModel<LMVSeatModel>().setSeats(seats);
  getModel<LMVSeatModel>().setSeatUserIds(ids);
}

}  // namespace quorvel
