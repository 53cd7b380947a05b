/*
 * Works out where heads, cards, melds and effects go on the table, for three or four seats on an
 * upright or a wide screen. Each call builds a fresh Table from the current stage, layout and seat
 * count, then picks a point by seat. Head positions are the exception: initialize stores them for
 * both seat counts, and most other positions start from them. It therefore has to run before the
 * other methods, and again when the size or layout of the screen changes.
 */
#include "app/util/table_positions.h"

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

constexpr int kDiscardsPerRow = 5;
// On an upright screen the fourth player sits between the other two, and so do its rows.
constexpr int kUprightAcrossInset = 270;

// The screen and the table as they are now.
struct Table {
  float W = stage().size().width;
  float H = stage().size().height;
  float notch = PlatformFunction::hasNotch() ? 40 : 0;  // moves the left edge in landscape
  bool portrait = isPortraitLayout();
  bool four = getModel<LMVSeatModel>().getSeats() == 4;

  bool has(SEAT seat) const { return seat >= 0 && seat < (four ? 4 : 3); }
  // Seat 2 is across only at a table of four; with three players it is the left seat.
  bool isAcross(SEAT seat) const { return four && seat == 2; }
  // Takes fractions of the screen: at(0.5, 0) is the middle of the bottom edge.
  Point at(double across, double up) const { return {across * W, up * H}; }

  // The seat indexes the array directly, so callers test has(seat) first.
  Point head(SEAT seat) const {
    const auto index = static_cast<size_t>(seat);
    return four ? LMVPostionUtil::posSeatsFour[index] : LMVPostionUtil::posSeats[index];
  }
};

constexpr SEAT kRightSeat = 1;

// The points are listed in seat order; a seat beyond the list, or a negative one, gets the
// fallback.
Point bySeat(SEAT seat, std::initializer_list<Point> points, Point fallback = {}) {
  return seat >= 0 && seat < std::ssize(points) ? points.begin()[seat] : fallback;
}

// `ownPitch` is the distance between the rows of the player's own melds in landscape.
Point meldPos(const Table& t, SEAT seat, int column, int row, float ownPitch = 42) {
  if (!t.has(seat)) return {};
  if (t.portrait) {
    // Column 2 of a side seat lies 25 + 90 = 115 from its edge. The right seat measures that from
    // the right, so its melds grow leftwards.
    const float inset = (t.isAcross(seat) ? kUprightAcrossInset : 25) + 45 * column;
    return {seat == kRightSeat ? t.W - inset : inset, (seat == kOwnSeat ? 568 : 1072) - 45 * row};
  }
  const Point head = t.head(seat);
  const float step = 42 * column;
  // Row 1 with the default pitch lies 140 above the player's head position, and higher rows move
  // down.
  if (seat == kOwnSeat) return {28 + step + t.notch, head.y + 182 - ownPitch * row};
  // Here row 1 is level with the head, hence the row - 1.
  const float y = head.y - 42 * (row - 1);
  if (t.isAcross(seat)) return {head.x + 300 + step, y};
  const float inset = 178 + step;
  // The notch shifts only what is measured from the left edge.
  return {seat == kRightSeat ? t.W - inset : inset + t.notch, y};
}

int columnOfTriple(const Melds& melds, int card) {
  const auto meld = std::ranges::find_if(melds, [card](const CardsType& each) {
    // Matches by type and first card; the first such meld wins, and column 1 is the answer when
    // there is none.
    const bool extensible = CardsUtil::isPeng(each.type) || CardsUtil::isAnyWei(each.type);
    return extensible && !each.cards.empty() && each.cards.front() == card;
  });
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
    // Built from posSeats, which must be set first. The left head moves from index 2 to index 3 to
    // make room for the seat across.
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
  if (t.four) return bySeat(seat, {t.at(0.5, 0.6), t.at(0.72, 0.65), t.at(0.6, 0.85), t.at(0.28, 0.65)}, fallback);
  if (!t.portrait) return bySeat(seat, {t.at(0.5, 0.65), t.at(0.65, 0.65), t.at(0.35, 0.65)}, fallback);
  // Only x depends on the screen here; the heights are fixed.
  const Point middle = t.at(0.5, 0);
  return bySeat(seat, {middle + Point{0, 728}, middle + Point{62, 934}, middle + Point{-62, 934}}, fallback);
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
  // Works from the three-player heads. The offset points towards the middle from the left, so its
  // x is negated for the right seat; seat 3 gets the origin.
  return bySeat(seat, {own, posSeats[1] + Point{-inward.x, inward.y}, posSeats[2] + inward});
}

Point LMVPostionUtil::getMoneyChangePos(SEAT seat) {
  const Table t;
  if (!t.has(seat)) return {};
  const Point offset =
      t.portrait ? bySeat(seat, {{-50, 125}, {45, -65}, {-50, -65}, {-50, -65}}) : Point{seat == kRightSeat ? -50 : 50, 35};
  return t.head(seat) + offset;
}

Point LMVPostionUtil::getAbandonPos(SEAT seat, UserId user) {
  const Table t;
  if (!t.has(seat)) return {};
  // Gives the place of the newest discard, so the card must already be in the model. With 8
  // discards the index is 7, which is column 2 of row 1.
  const int index = static_cast<int>(getModel<LMVGameModel>().getAbandonCards(user).size()) - 1;
  const int column = index % kDiscardsPerRow;
  const int row = index / kDiscardsPerRow;
  if (t.portrait) {
    const float inset = (t.isAcross(seat) ? kUprightAcrossInset : 25) + 45 * column;
    // The seat across counts its columns from the right edge too, starting 270 in.
    return {seat == kRightSeat || t.isAcross(seat) ? t.W - inset : inset, (seat == kOwnSeat ? 655 : 908) - 45 * row};
  }
  const Point step{42 * column, 40 * row};
  const float inset = 28 + step.x;
  if (seat == kOwnSeat) return {t.W - inset, 26 + step.y};
  // Subtracting the step sends later cards to the left and later rows down, away from the head.
  if (t.isAcross(seat)) return t.head(seat) + Point{-80, 26} - step;
  return {seat == kRightSeat ? t.W - inset : inset + t.notch, t.head(seat).y - 126 - step.y};
}

Point LMVPostionUtil::getEnterPos(SEAT seat, UserId user, int row) {
  // The empty braces build a Table, and the newest meld sets the column, so the model must hold it
  // before this is called.
  return meldPos({}, seat, static_cast<int>(getModel<LMVGameModel>().getEnterCard(user).size()) - 1, row);
}

Point LMVPostionUtil::getEnterAppointPos(SEAT seat, int card, UserId user, int row) {
  const Table t;
  const Melds melds = getModel<LMVGameModel>().getEnterCard(user);
  const int column = columnOfTriple(melds, card);
  const bool mirrored = seat == kRightSeat || t.isAcross(seat);
  // The last argument matters only for the player's own seat in landscape: with three players the
  // rows are 45 apart instead of 42, which puts row 2 lower by 6.
  return meldPos(t, seat, mirrored ? static_cast<int>(melds.size()) - column : column, row, t.four ? 42 : 45);
}

}  // namespace quorvel::util
