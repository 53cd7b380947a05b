#include "support/stepped_game_server.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <ctime>
#include <thread>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "engine/base/clock.h"
#include "model/continue_game_model.h"
#include "model/game_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "net/socket/connect_proxy.h"

namespace quorvel {
namespace {

// This is the processor time of the calling thread, so sleeping and the work of other threads
// don't count.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Returns at once when there is no app.
void waitForSocket() {
  while (app && app->connectProxy().socketProxy().isBusy()) std::this_thread::yield();
}

// Works on its own copy, so the caller's list keeps its order.
template <class List>
List sorted(List list) {
  std::ranges::sort(list);
  return list;
}

// Both the cards in a meld and the melds themselves are sorted, so two sides that hold the same
// melds in another order still agree.
std::string describe(const Melds& melds) {
  std::vector<std::string> texts;
  for (const CardsType& meld : melds) texts.push_back(fmt::format("{}{}", CardTypeName(meld.type), sorted(meld.cards)));
  return fmt::format("{}", fmt::join(sorted(texts), " "));
}

using Fields = std::vector<std::pair<std::string_view, std::string>>;

// Hand and discards are printed in the order they have. seatInApp() sorts the app's hand, so the
// server's must be in ascending order to match.
Fields describe(const standin::TableState::Seat& seat) {
  return {{"user", fmt::format("{}", seat.userId)},  {"hand", fmt::format("{}", seat.hand)},
          {"melds", describe(seat.melds)},           {"discards", fmt::format("{}", seat.discards)},
          {"beans", fmt::format("{}", seat.beans)},  {"score", fmt::format("{}", seat.score)},
          {"raised", fmt::format("{}", seat.raised)}};
}

std::string join(const Fields& fields) {
  std::vector<std::string> texts;
  for (const auto& [name, value] : fields) texts.push_back(fmt::format("{} {}", name, value));
  return fmt::format("{}", fmt::join(texts, ", "));
}

// "beans, score" for the fields that differ.
std::string differences(const Fields& truth, const Fields& belief) {
  std::vector<std::string_view> names;
  // Fields are paired by position, so both lists must come from the same describe().
  for (std::size_t field = 0; field < truth.size(); ++field) {
    if (truth[field] != belief[field]) names.push_back(truth[field].first);
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

standin::TableState::Seat seatInApp(SEAT seat) {
  const UserId user = getModel<LMVSeatModel>().getUserIdBySeat(seat);
  const auto& game = getModel<LMVGameModel>();
  const KKGAMEINFO record = getModel<LMVUserModel>().getGameInfo(user);
  const bool showsScore = appModel->getRoomType() == ROOMTYPE::kFriend;  // elsewhere the last room's lingers unseen
  const bool series = appModel->getPlayType() == PLAYTYPE::kXiangxiang;
  const bool inSeries = !showsScore && series;
  // The app knows only its own hand, so other seats get an empty one. The score comes from the
  // friend record in a friend room, from the series elsewhere in a kXiangxiang game, and is 0
  // otherwise. The raise depends on the play type alone, whatever the room.
  return {.userId = static_cast<std::int64_t>(user),
          .hand = seat == kOwnSeat ? sorted(game.getMyCardIds()) : CardIds{},
          .melds = game.getEnterCard(user),
          .discards = game.getAbandonCards(user),
          .beans = record.money,
          .score = showsScore ? record.friendScore
                   : inSeries ? getModel<LMVContinueGameModel>().getPlayAccrual(user)
                              : 0,
          .raised = series && getModel<LMVContinueGameModel>().getHasDaTuo(user)};
}

}  // namespace

// Starting from the clock's present time keeps the first catchUp() from passing on the time before
// the server was made.
SteppedGameServer::SteppedGameServer(const Clock& clock, standin::GameOptions options)
    : GameServer(std::move(options)), clock_(clock), seconds_(clock.steadySeconds()) {}

void SteppedGameServer::catchUp() {
  waitForSocket();
  const double now = clock_.steadySeconds();
  const double began = threadSeconds();
  // The exchange stores the new time and yields the old: from 10.0 to 10.5 the server advances by
  // 0.5, and a second call at 10.5 advances it by 0.
  advance(now - std::exchange(seconds_, now));
  // Both waits lie outside the measured stretch, so spinning for the socket isn't charged to the
  // server.
  serverSeconds_ += threadSeconds() - began;
  waitForSocket();
}

testing::AssertionResult SteppedGameServer::agreesWithApp() const {
  standin::TableState table = tableOf(static_cast<std::int64_t>(getModel<LMVUserModel>().getMyUserId()));
  // Without this check the loop would have nothing to compare, and a missing table would pass as
  // agreement.
  if (table.seats.empty()) return testing::AssertionFailure() << "the player sits at no table";
  for (SEAT seat = 0; seat < std::ssize(table.seats); ++seat) {
    // Table is a local copy, so clearing the hands that the app can't see leaves the server's game
    // as it was.
    if (seat != kOwnSeat) table.seats[seat].hand.clear();
    const Fields truth = describe(table.seats[seat]);
    const Fields belief = describe(seatInApp(seat));
    if (belief != truth) {
      return testing::AssertionFailure() << "in the " << differences(truth, belief) << " of seat " << seat
                                         << "\nserver: " << join(truth) << "\napp:    " << join(belief);
    }
  }
  const int handShown = getModel<LMVContinueGameModel>().getCurGameNum();
  // A seriesHand of 0 or less skips this comparison.
  if (table.seriesHand > 0 && handShown != table.seriesHand) {
    return testing::AssertionFailure() << "in the hand of the series: server " << table.seriesHand << ", app "
                                       << handShown;
  }
  return testing::AssertionSuccess();
}

}  // namespace quorvel
