/*
 * Supplies what both record lists share: the local player's id, by which ownFirst turns the order
 * of players, and the lines and panels of their rows.
 */
#include "features/results/records/record_pieces.h"

#include "app/core/app_model.h"
#include "model/user_model.h"

namespace quorvel::records {

UserId ownUserId() { return getModel<LMVUserModel>().getMyUserId(); }

NodePtr divider(float length) {
  const auto line = util::GetSpriteFromFile("bg/bg_sharedivider.png");
  // Only the length is stretched; the picture keeps its own width.
  line->setSize({line->width(), length});
  return line;
}

NodePtr addWell(Node& row, Rect area) {
  return row.add(util::GetScale9Sprite("bg/bg_record_bottom2.png", area.size, {24, 24, 2, 2}), {.at = area.centre()});
}

}  // namespace quorvel::records
