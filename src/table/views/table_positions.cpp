#include "table/views/table_positions.h"

#include <algorithm>
#include <initializer_list>

#include "app/core/app_model.h"
#include "app/platform/platform_function.h"
#include "app/util/window_util.h"
#include "engine/scene/stage.h"
#include "model/game_model.h"
#include "model/seat_model.h"

namespace quorvel::util {
namespace {

// Where a seat's rows begin, and which way they grow: 1 is to the right, or upwards.
struct Rows {
  Point melds;
  int meldsAcross;
  Point discards, discardsGrow;
  int discardsPerLine;
  float openHandY;  // on an upright screen
};
enum Side { kOwn, kRight, kLeft, kAcross };
// The discards of the side seats keep to one line as long as they can, since other rows lie right below them.
constexpr Rows kLandscapeRows[]{
    {{30, 306}, 1, {1250, 30}, {-1, 1}, 5, 0},
    {{1100, 537}, -1, {1250, 362}, {-1, -1}, 11, 0},
    {{180, 537}, 1, {30, 362}, {1, -1}, 11, 0},
    {{820, 690}, 1, {470, 690}, {-1, -1}, 6, 0},
};
constexpr Rows kPortraitRows[]{
    {{25, 560}, 1, {25, 655}, {1, -1}, 7, 0},
    {{695, 1072}, -1, {695, 894}, {-1, -1}, 8, 802},
    {{25, 1072}, 1, {25, 894}, {1, -1}, 8, 802},
    {{280, 1072}, 1, {280, 894}, {1, -1}, 5, 802},
};
// Neighbours overlap by the margins of their pictures.
constexpr Point kMeldPitch{41, 41}, kDiscardPitch{40, 42}, kOpenHandPitch{38, 40};
constexpr float kGapBeforeOpenHand = 20;
// Lying on its side, the revealed hand of a seat at the side starts a little below the melds' top row, clear of the
// room's caption.
constexpr float kOpenHandDrop = 44;

// The screen and the table as they are now.
struct Table {
  float W = stage().size().width;
  float H = stage().size().height;
  float notch = PlatformFunction::hasNotch() ? 40 : 0;  // moves the left edge in landscape
  bool portrait = isPortraitLayout();
  bool four = getModel<LMVSeatModel>().getSeats() == 4;

  bool has(SEAT seat) const { return seat >= 0 && seat < (four ? 4 : 3); }
  Side side(SEAT seat) const { return seat <= 1 ? static_cast<Side>(seat) : four && seat == 2 ? kAcross : kLeft; }
  const Rows& rows(SEAT seat) const { return (portrait ? kPortraitRows : kLandscapeRows)[side(seat)]; }
  Point clearOfNotch(Point start) const { return start + Point{!portrait && start.x < W / 4 ? notch : 0, 0}; }
  Point at(double across, double up) const { return {across * W, up * H}; }

  Point head(SEAT seat) const {
    const auto index = static_cast<size_t>(seat);
    return four ? LMVPostionUtil::posSeatsFour[index] : LMVPostionUtil::posSeats[index];
  }
};

constexpr SEAT kRightSeat = 1;

Point bySeat(SEAT seat, std::initializer_list<Point> points, Point fallback = {}) {
  return seat >= 0 && seat < std::ssize(points) ? points.begin()[seat] : fallback;
}

// By now the model may have made a four of it.
int columnOfTriple(const Melds& melds, int card) {
  const auto meld =
      std::ranges::find_if(melds, [card](const CardsType& each) { return std::ranges::count(each.cards, card) >= 3; });
  return meld == melds.end() ? 1 : static_cast<int>(meld - melds.begin());
}

}  // namespace

void LMVPostionUtil::initialize() {
  const Table t;
  const float sideY = t.H - 209;
  const Point own{83 + t.notch, 115};
  const Point right{t.W - 88, sideY};
  const Point left{88 + t.notch, sideY};
  if (t.portrait) {
    posSeats = {Point{52, 55}, t.at(1, 1) + Point{-52, -134}, t.at(0, 1) + Point{52, -134}};
    posSeatsFour = {posSeats[0], posSeats[1], Point{294, posSeats[1].y}, posSeats[2]};
  } else {
    posSeats = {own, right, left};
    posSeatsFour = {own, right, Point{560, t.H - 55}, left};
  }
}

bool LMVPostionUtil::hasSeat(SEAT seat) { return Table{}.has(seat); }

Point LMVPostionUtil::getHeadPos(SEAT seat) { return hasSeat(seat) ? Table{}.head(seat) : Point{}; }

Point LMVPostionUtil::getPlayPos(SEAT seat) {
  const Table t;
  const Point fallback = t.at(0, 0.65);
  if (t.four && t.portrait) return bySeat(seat, {{360, 728}, {470, 900}, {360, 960}, {250, 900}}, fallback);
  if (t.four) return bySeat(seat, {t.at(0.5, 0.585), t.at(0.72, 0.65), t.at(0.6, 0.85), t.at(0.28, 0.65)}, fallback);
  // The others' cards keep clear of the room's caption under the stock.
  if (!t.portrait) return bySeat(seat, {t.at(0.5, 0.7), t.at(0.66, 0.7), t.at(0.34, 0.7)}, fallback);
  // Upright, the stock goes up with the deal, and the player's card takes its place above the room's captions.
  const Point middle = t.at(0.5, 0);
  return bySeat(seat, {middle + Point{0, 850}, middle + Point{62, 934}, middle + Point{-62, 934}}, fallback);
}

Point LMVPostionUtil::getActionPos(SEAT seat) {
  const Table t;
  const Point centre = t.at(0.5, t.portrait ? 0.5 : 0.56);
  if (t.four && t.portrait) return bySeat(seat, {centre, t.at(0.75, 0.75), t.at(0.5, 0.78), t.at(0.25, 0.75)}, centre);
  if (t.four) return bySeat(seat, {centre, t.at(0.81, 0.73), t.at(0.6, 0.85), t.at(0.19, 0.73)}, centre);
  if (t.portrait) return bySeat(seat, {centre, t.at(0.67, 0.75), t.at(0.33, 0.75)}, centre);
  return bySeat(seat, {centre, t.at(0.81, 0.73), t.at(0.19, 0.73)}, centre);
}

Point LMVPostionUtil::getChangeThreeCardPos(SEAT seat) {
  const Table t;
  const Point own = t.at(0.5, 0) + Point{0, t.portrait ? 680 : 446};
  const Point inward = t.portrait ? Point{102, -147} : Point{208, -25};
  return bySeat(seat, {own, posSeats[1] + Point{-inward.x, inward.y}, posSeats[2] + inward});
}

Point LMVPostionUtil::getMoneyChangePos(SEAT seat) {
  const Table t;
  if (!t.has(seat)) return {};
  const Point offset = t.portrait ? bySeat(seat, {{-50, 125}, {45, -65}, {-50, -65}, {-50, -65}})
                                  : Point{seat == kRightSeat ? -50 : 50, 35};
  return t.head(seat) + offset;
}

Point LMVPostionUtil::getMeldPos(SEAT seat, int column, int row) {
  const Table t;
  if (!t.has(seat)) return {};
  const Rows& rows = t.rows(seat);
  return t.clearOfNotch(rows.melds) + Point{rows.meldsAcross * column * kMeldPitch.x, -row * kMeldPitch.y};
}

Point LMVPostionUtil::getDiscardPos(SEAT seat, int index) {
  const Table t;
  if (!t.has(seat)) return {};
  const Rows& rows = t.rows(seat);
  const float scale = getDiscardScale(seat);
  const bool threeAbreast = t.four && t.portrait && seat != kOwnSeat;
  const int perLine = static_cast<int>((threeAbreast ? kPortraitRows[kAcross] : rows).discardsPerLine / scale + 0.5f);
  const int column = index % perLine, line = index / perLine;
  const Point step{rows.discardsGrow.x * kDiscardPitch.x * column, rows.discardsGrow.y * kDiscardPitch.y * line};
  return t.clearOfNotch(rows.discards) + step * scale;
}

// In blood flow the cards that a seat has won with follow its discards, and all are smaller to make room.
float LMVPostionUtil::getDiscardScale(SEAT seat) {
  if (appModel->getPlayType() != PLAYTYPE::kBloodFlow) return 1;
  return seat == kOwnSeat ? oriented(0.78f, 0.85f) : oriented(0.8f, 1.f);
}

Point LMVPostionUtil::getOpenHandPos(SEAT seat, int melds, int column, int row, float scale) {
  const Table t;
  if (!t.has(seat)) return {};
  const Rows& rows = t.rows(seat);
  const float drop = t.side(seat) == kAcross ? 0 : kOpenHandDrop;
  const Point start = t.portrait ? Point{rows.melds.x, rows.openHandY}
                                 : getMeldPos(seat, melds, 0) + Point{rows.meldsAcross * kGapBeforeOpenHand, -drop};
  return start + Point{rows.meldsAcross * column * kOpenHandPitch.x, -row * kOpenHandPitch.y} * scale;
}

float LMVPostionUtil::getOpenHandScale(int columns, int rows) {
  const Table t;
  const float room = !t.portrait ? 10 : t.four ? 5.5f : 7.5f;
  const float across = room / std::max(room, static_cast<float>(columns));
  if (!t.portrait || rows < 1) return across;
  // Upright the rows hang from the top row down to the table's rule caption, whose bar ends at 723.5: a hand of up to
  // three rows is made small enough to end above it.
  constexpr float kCaptionTop = 706 + 35 / 2.f + 2, kHalfCard = (kOpenHandPitch.y + 8) / 2, kSmallest = 0.7f;
  const float down = (kPortraitRows[kRight].openHandY - kCaptionTop) / ((rows - 1) * kOpenHandPitch.y + kHalfCard);
  return std::min(across, std::max(down, kSmallest));
}

Point LMVPostionUtil::getAbandonPos(SEAT seat, UserId user) {
  return getDiscardPos(seat, static_cast<int>(getModel<LMVGameModel>().getAbandonCards(user).size()) - 1);
}

Point LMVPostionUtil::getEnterPos(SEAT seat, UserId user, int row) {
  return getMeldPos(seat, static_cast<int>(getModel<LMVGameModel>().getEnterCard(user).size()) - 1, row);
}

Point LMVPostionUtil::getEnterAppointPos(SEAT seat, int card, UserId user, int row) {
  return getMeldPos(seat, columnOfTriple(getModel<LMVGameModel>().getEnterCard(user), card), row);
}

}  // namespace quorvel::util
