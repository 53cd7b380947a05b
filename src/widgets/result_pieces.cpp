/*
 * Builds the small nodes of the result dialogs and finds the card that won. The helpers return the
 * node they were given or a new one, so calls can be nested: beanLine() scales an icon and lets
 * inRow() set it beside the text. Placing goes by the bounding box, which counts a node's scale,
 * so scaling has to come first.
 */
#include "widgets/result_pieces.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "widgets/head.h"

namespace quorvel {

NodePtr inRow(const std::vector<NodePtr>& nodes, float gap) {
  float height = 0;
  for (const NodePtr& node : nodes) height = std::max(height, node->boundingBox().size.height);
  const NodePtr row = Node::create();
  float x = 0;
  for (const NodePtr& node : nodes) {
    row->add(node, {.at = {x, height / 2}, .anchor = anchor::kLeft});
    x += node->boundingBox().size.width + gap;
  }
  // Takes off the gap after the last node; the max keeps an empty list from getting a negative
  // width. Widths of 30 and 50 with a gap of 4 give 84.
  row->setSize({std::max(x - gap, 0.f), height});
  row->setAnchor(anchor::kCentre);
  return row;
}

NodePtr onShade(NodePtr words) {
  const Size size = words->boundingBox().size;
  const auto pill = util::GetScale9Sprite("bg/bg_game_des.png", {size.width + 28, std::max(size.height, 32.f)});
  pill->add(words, {.at = pill->centre()});
  return pill;
}

NodePtr fitted(NodePtr node, float width) {
  // The scaled width is tested, but the new scale is worked out from the unscaled one and replaces
  // any earlier scale: 200 wide with a limit of 150 gets 0.75.
  if (node->boundingBox().size.width > width) node->setScale(width / node->width());
  return node;
}

NodePtr scaled(NodePtr node, float scale) {
  node->setScale(scale);
  return node;
}

NodePtr mirrored(std::string_view picture, bool mirror) {
  const auto mirrorImage = util::GetSpriteFromFile(picture);
  mirrorImage->setFlippedX(mirror);
  return mirrorImage;
}

NodePtr resultHead(int faceId, const std::string& url) {
  const NodePtr head = LMVHead::create(faceId, url, {83, 83});
  head->setAnchor(anchor::kCentre);
  return head;
}

NodePtr resultNickname(std::string_view name, float size, Colour colour, int characters) {
  const auto nickname = LMVNickname::create(name, size, colour);
  nickname->update(name, characters);
  nickname->setAnchor(anchor::kCentre);
  return nickname;
}

NodePtr beanLine(std::string_view amount, float size, Colour colour, float beanScale) {
  const NodePtr text = util::GetZyLabel(size, amount, colour);
  if (appModel->getRoomType() != ROOMTYPE::kMatched) return text;
  return inRow({scaled(util::GetSpriteFromFile("icon/icon_money_small.png"), beanScale), text}, 4);
}

// Zero is a case of its own because {:+} would write it as "+0".
std::string withSign(std::int64_t amount) { return amount == 0 ? "-0" : fmt::format("{:+}", amount); }

std::optional<CardPlace> findWinningCard(const std::vector<KKCARDINFO>& melds, const std::vector<int>& huCards,
                                         int card) {
  for (std::size_t i = 0; i < melds.size(); ++i) {
    const std::vector<int>& cards = melds[i].cards;
    const auto found = std::ranges::find(cards, card);
    // The meld must hold the same cards as huCards, in any order. For card 7 and huCards {9, 7,
    // 8}, the melds {1, 2, 3} and {7, 8, 9} give meld 1, card 0. The first match wins.
    if (found != cards.end() && std::ranges::is_permutation(cards, huCards)) {
      return CardPlace{i, static_cast<std::size_t>(found - cards.begin())};
    }
  }
  return std::nullopt;
}

}  // namespace quorvel
