/*
 * Turns a prize's raw fields into a count node, a short time and an award id; the functions share
 * no state and can be called in any order.
 */
#include "features/activities/chest/chest_pieces.h"

#include <utility>

#include "app/util/node_factories.h"
#include "app/util/props.h"
#include "engine/text/digit_strip.h"

namespace quorvel {

NodePtr prizeCount(std::int64_t value) {
  const NodePtr count = DigitStrip::create(std::to_string(value), "num/num_orange.png", {22, 29}, '.');
  const NodePtr sign = count->add(util::GetSpriteFromFile("txt/txt_yellow_x.png"),
                                  {.at = Point{0, count->height() / 2 - 3}, .anchor = anchor::kRight});
  // The sign is a child of the digits and takes on their scale, so its own is divided by theirs:
  // above 9,999,999 it gets 0.8 / 0.7, which shows as 0.8.
  const auto [digits, times] = value > 9'999'999 ? std::pair{0.7f, 0.8f}
                               : value > 99'999  ? std::pair{0.8f, 0.9f}
                                                 : std::pair{1.f, 1.f};
  count->setScale(digits);
  sign->setScale(times / digits);
  const NodePtr holder = Node::create();
  holder->add(count, {.at = Point{sign->width() / 2, 0}, .anchor = anchor::kCentre});
  return holder;
}

std::string shortPrizeTime(const std::string& time) {
  // Below 8 characters the unsigned length size() - 8 would wrap round; 19 characters give 11 from
  // index 5.
  if (time.size() <= 7) return "";
  std::string shown = time.substr(5, time.size() - 8);
  if (const std::size_t dash = shown.find('-'); dash != std::string::npos) shown[dash] = '/';
  return shown;
}

int chestAwardIdOf(int propId) {
  constexpr std::pair<int, int> kAwardIds[] = {{kPropBean, 1},  {kPropResignCard, 2},    {kPropKiss, 3},
                                               {kPropBrick, 4}, {kPropEgg, 5},           {kPropArrow, 6},
                                               {kPropHorn, 7},  {kPropExchangeTicket, 8}};
  for (const auto& [prop, id] : kAwardIds) {
    if (prop == propId) return id;
  }
  // An unlisted prop shares id 1 with kPropBean.
  return 1;
}

}  // namespace quorvel
