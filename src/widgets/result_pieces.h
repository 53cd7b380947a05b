#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/sprite.h"
#include "model/records/game_result.h"
#include "widgets/view.h"

// The small things that the result dialogs are made of.
namespace quorvel {

inline constexpr Colour kResultCream{249, 230, 185};
inline constexpr Colour kResultGold{255, 199, 78};
inline constexpr Colour kResultLemon{255, 255, 107};

// The nodes side by side and centred on one line, in a node that just holds them and is anchored at its centre.
NodePtr inRow(const std::vector<NodePtr>& nodes, float gap = 0);
// Makes the node smaller if it is wider than that.
NodePtr fitted(NodePtr node, float width);
// Text that stands on the dim beside the dialog, on a faint dark pill of its own. Anchored at its centre.
NodePtr onShade(NodePtr words);
NodePtr scaled(NodePtr node, float scale);
NodePtr mirrored(std::string_view picture, bool mirror = true);
// A player's picture, anchored at its centre.
NodePtr resultHead(int faceId, const std::string& url);
// Anchored at its centre, and cut short if it is wider than that many Chinese characters.
NodePtr resultNickname(std::string_view name, float size, Colour colour, int characters);

// An amount, which in a room that plays for beans has a bean before it.
NodePtr beanLine(std::string_view amount, float size, Colour colour, float beanScale);

// "+5" and "-5". Whoever has not gained shows a minus sign, also before a 0.
std::string withSign(std::int64_t amount);

// Where the winning card lies among the melds of a hand.
struct CardPlace {
  std::size_t meld = 0, card = 0;
  bool operator==(const CardPlace&) const = default;
};
std::optional<CardPlace> findWinningCard(const std::vector<KKCARDINFO>& melds, const std::vector<int>& huCards,
                                         int card);

// How far the middle of item `index` lies from the middle of a row of `count`, in items.
constexpr float offsetInRow(std::size_t index, std::size_t count) {
  return static_cast<float>(index) - (static_cast<float>(count) - 1) / 2;
}

}  // namespace quorvel
