/*
 * Shows money changes, charm changes and expression faces that float at the seats and remove
 * themselves. A money figure is a child of this layer, named by seat so that a new one replaces
 * the old. Charm and faces go on the effects layer, where clearAction() does not reach them. Money
 * and charm rows are put together by addInRow(), which passes over null pieces, so a helper may
 * return none.
 */
#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "app/util/node_factories.h"
#include "app/util/number_text.h"
#include "app/util/props.h"
#include "engine/text/digit_strip.h"
#include "model/seat_model.h"
#include "table/views/effects/action_layer.h"
#include "table/views/social/anim_exp_node.h"
#include "table/views/table_positions.h"

// What floats at a seat: money, charm and expressions.
namespace quorvel {
namespace {

using util::GetSpriteFromFile;
using util::LMVPostionUtil;

constexpr SEAT kRightSeat = 1;
// How far the figure's plate reaches past its row on either side.
constexpr float kPlateOverhang = 14;

// Lays the pieces side by side from `x` on, and gives the x at which they end.
float addInRow(Node& row, float x, const std::vector<NodePtr>& pieces) {
  for (const NodePtr& piece : pieces) {
    // The bounding box includes the piece's scale, so scaling has to be done before the piece is
    // added. A null piece leaves no gap.
    if (piece) x += row.add(piece, {.at = {x, 0}, .anchor = anchor::kLeft})->boundingBox().size.width;
  }
  return x;
}

NodePtr scaled(NodePtr node, float scale) {
  if (node) node->setScale(scale);
  return node;
}

NodePtr moneyUnit(std::int64_t amount, std::string_view outcome) {
  // Amounts that are not shortened have no unit. The others take "yi" from 100'000'000 up and
  // "wan" below, so the amount must come in without its sign.
  if (!config::isMoneyFormat(amount)) return nullptr;
  return sprite(fmt::format("txt/txt_blood_{}_{}.png", amount >= 100'000'000 ? "yi" : "wan", outcome));
}

NodePtr moneyRow(std::int64_t change) {
  const bool won = change > 0;
  const char* outcome = won ? "win" : "lose";
  // The lowest 64-bit value has no positive counterpart; raising it to -INT64_MAX first keeps the
  // negation from overflowing. A change of -5000 gives 5000.
  const std::int64_t amount = won ? change : -std::max(change, -INT64_MAX);
  const auto number = DigitStrip::create((won ? "+" : "-") + config::getHuanSuanMoney(amount),
                                         fmt::format("num/num_scorechange_{}.png", outcome), {46, 78}, '+');
  const NodePtr row = Node::create();
  // The width has to be set here, because the plate below and the anchor in ShowMoneyChange() both
  // depend on it.
  row->setSize({addInRow(*row, 0, {scaled(sprite("icon/icon_dou.png"), 1.3f), number, moneyUnit(amount, outcome)}), 0});
  // The figure often comes down on melds, against which it could not be read.
  const Size plate{row->width() + 2 * kPlateOverhang, 80};
  // Reaches 14 past either end: a row 200 wide gets a plate 228 wide, placed at {-14, -40}. The
  // negative z puts it behind the figure.
  row->add(util::GetRoundRect(plate, plate.height / 2, {10, 40, 32, 235}),
           {.at = row->centre() - plate.centre(), .z = -1});
  return row;
}

// Ends 35 below the start after 0.8 s.
Action dropAndBounce() {
  return sequence(moveBy(0.2f, {0, -45}), moveBy(0.2f, {0, 20}), moveBy(0.2f, {0, -15}), moveBy(0.1f, {0, 15}),
                  moveBy(0.1f, {0, -10}));
}

// The value comes in positive, and the picture before it carries the sign. The icon ends at -2 and
// the row starts at 2, so the place lies between them.
void floatCharm(Point at, int value, bool gained) {
  const NodePtr charm = appView->getLayer(LAYER::kEffects)->add(Node::create(), {.at = at});
  charm->add(sprite("icon/icon_charm.png"), {.at = {-2, 0}, .anchor = anchor::kRight});
  const auto number = DigitStrip::create(std::to_string(value), "num/num_red.png", {15, 24}, '0');
  addInRow(*charm, 2, {scaled(sprite(gained ? "txt/txt_add.png" : "txt/txt_sub.png"), 1.3f), scaled(number, 1.3f)});
  charm->run(sequence(easeIn(moveBy(0.5f, {0, 25}), 5), delay(1), removeSelf()));
}

std::vector<Frame> getExpAnimate(int expId) {
  std::vector<Frame> frames;
  for (int number = 1; number <= 5; ++number) {
    // For id 3 the names run from exp_03_1.png to exp_03_5.png. Frames that are not found are
    // skipped, so the result may be shorter or empty.
    if (Frame frame = textures::sheetFrame(fmt::format("exp_{:02}_{}.png", expId, number))) frames.push_back(frame);
  }
  return frames;
}

// In portrait the heads are in the corners, so the face moves inwards.
Point getPlayExpPosition(SEAT seat) {
  // With four seats, all but the own seat use the head position, which also keeps the fourth seat
  // from indexing kInwards with its three entries.
  if (seat != kOwnSeat && getModel<LMVSeatModel>().getSeats() == 4) return LMVPostionUtil::getHeadPos(seat);
  constexpr Point kInwards[]{{50, 50}, {-50, -50}, {50, -50}};
  return LMVPostionUtil::posSeats[seat] + oriented(Point{}, kInwards[seat]);
}

}  // namespace

void LMVActionLayer::ShowMoneyChange(const KKMONEYCHANGE& change) {
  if (appModel->getRoomType() != ROOMTYPE::kMatched) return;
  const std::string name = fmt::format("moneyChange_{}", change.seat);
  // An earlier figure at this seat goes first, so that two never overlap.
  removeChildByName(name);
  const NodePtr row = add(moneyRow(change.money), {.at = LMVPostionUtil::getMoneyChangePos(change.seat),
                                                   .anchor = change.seat == kRightSeat ? anchor::kRight : anchor::kLeft,
                                                   .scale = oriented(0.8f, 0.7f),
                                                   .name = name});
  // In the upright corners the seat's place puts the figure across the screen's edge: it comes in the least that
  // keeps its plate whole, a little off the edge.
  const Rect box = row->worldBox();
  // The box is the row's and leaves out the plate, so the overhang is added, with 16 more as a
  // margin. In portrait this gives 30 * 0.7 = 21; a row whose left edge is at 5 moves 16 to the
  // right.
  const float room = (kPlateOverhang + 16) * row->scale();
  const float right = stage().size().width - room;
  if (box.left() < room) {
    row->setPosition(row->position() + Point{room - box.left(), 0});
  } else if (box.right() > right) {
    row->setPosition(row->position() - Point{box.right() - right, 0});
  }
  const Action showStatusAgain = call([] { dispatchEvent(NTF_SET_XUELIU_ALMS_STATUS_SHOW, true); });
  row->run(sequence(dropAndBounce(), delay(1), showStatusAgain, removeSelf()));
}

void LMVActionLayer::ShowCharmChange(const KKCHARMCHANGE& change) {
  const int charm = charmOfThrow(change);
  floatCharm(change.fromPos, std::abs(charm), true);
  // Both ends show the same amount. The thrower's is shown as a gain, while the receiver's sign
  // follows the prop's configured charm, with zero counted as a gain.
  floatCharm(change.toPos, std::abs(charm), config::getCharmConfigByPropId(change.propId) >= 0);
}

void LMVActionLayer::playExpAction(SEAT seat, int expId) {
  // Also guards the index into expressions_.
  if (!LMVPostionUtil::hasSeat(seat)) return;
  Held<>& face = expressions_[seat];
  // Comes before the frames are looked up, so an id without pictures still ends the face that was
  // showing.
  face.reset();
  const std::vector<Frame> frames = getExpAnimate(expId);
  if (frames.empty()) return;
  face.show(LAYER::kEffects, Sprite::create(frames.front()), {.at = getPlayExpPosition(seat), .scale = 0.8f});
  // Five frames of 0.1 s, played four times, last 2 s.
  face->run(sequence(repeat(playFrames(frames, 0.1f), 4), removeSelf()));
}

}  // namespace quorvel
