#include "table/views/dialogs/ting_card_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "table/mediators/ting_analysis.h"
#include "table/views/cards/card.h"
#include "table/views/dialogs/panel_parts.h"

namespace quorvel {
namespace {

constexpr Colour kGoneGrey{140, 132, 118};
constexpr std::size_t kMostCards = 6;

struct Layout {
  float y;
  Size empty;  // the strip without tiles
  float pitch;
  Size border;
  Point firstTile;
  Size tile;
  Point card;
  float cardScale, faceDrop;
  Point multiple, count;
  Point textAnchor;
  float textRoom;  // the widest a text is drawn before it is made smaller
};
// Lying down the texts start beside the card and end short of the next tile. Upright they stand under the card,
// centred on it: begun at the tile's left edge, a long multiple ran up against the next tile's text.
constexpr Layout kLandscape{402,   {67, 116}, 148,      {40, 37}, {108, 58},     {135, 72}, {30, 36},
                            0.54f, 13,        {68, 52}, {68, 20}, anchor::kLeft, 78};
constexpr Layout kPortrait{667,   {24, 176}, 100,      {24, 25}, {60, 89},        {60, 130}, {30, 93},
                           0.75f, 7,         {30, 38}, {30, 8},  anchor::kCentre, 84};

std::string multipleText(int multiple) {
  const int cap = roomMultipleCap();
  return cap > 0 && cap < multiple ? fmt::format("{}倍", cap) : fmt::format("{}倍起", multiple);
}

// One waiting card, with its multiple and the copies that are still out.
class LMVTingCardCell : public Node {
 public:
  LMVTingCardCell(const KKTINGINFO& info, const Layout& layout) {
    setSize(layout.tile);
    setAnchor(anchor::kCentre);
    const bool gone = info.remaining <= 0;
    if (const auto card = add(LMVCard::create(info.cardId, CardLook::kHand),
                              {.at = layout.card, .anchor = anchor::kCentre, .scale = layout.cardScale})) {
      card->setFaceDisY(-layout.faceDrop);
      card->setColour(gone ? kDimmedCard : kWhite);
    }
    const auto addText = [&](const std::string& text, Point at) {
      const auto line =
          add(util::GetZyLabel(23, text, gone ? kGoneGrey : kFigureRed), {.at = at, .anchor = layout.textAnchor});
      line->setScale(std::min(layout.textRoom / line->width(), 1.f));
    };
    addText(multipleText(info.multiple), layout.multiple);
    addText(fmt::format("{}张", info.remaining), layout.count);
  }
};

}  // namespace

std::shared_ptr<LMVTingCardPanel> LMVTingCardPanel::create(const std::vector<KKTINGINFO>& cards) {
  return std::make_shared<LMVTingCardPanel>(cards);
}

LMVTingCardPanel::LMVTingCardPanel(const std::vector<KKTINGINFO>& cards) {
  const Layout layout = oriented(kLandscape, kPortrait);
  ting::TingList shown = ting::inDisplayOrder(cards);
  shown.resize(std::min(shown.size(), kMostCards));

  const Size size{layout.empty.width + layout.pitch * static_cast<float>(shown.size()), layout.empty.height};
  const NodePtr content = add(Node::create(size), {.at = {width() / 2, layout.y}, .anchor = anchor::kCentre});
  const NodePtr frame = content->add(util::GetScale9Sprite("bg/bg_ting_bg.png", {size.width + 8, size.height + 11}),
                                     {.at = size.centre() + Point{4, -5}});
  addPaper(*frame, layout.border);

  Point at = layout.firstTile;
  for (const KKTINGINFO& card : shown) {
    content->add(std::make_shared<LMVTingCardCell>(card, layout), {.at = at});
    at.x += layout.pitch;
  }
}

}  // namespace quorvel
