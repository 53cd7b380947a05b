/*
 * Plays at a card table by way of the shown nodes: it looks for the hand, buttons and dialogs and
 * answers with taps, drags and the back key. Deliberate calls such as play(), choose() and pick()
 * state through expect() what must be there. move() and fidget() take the screen as they find it,
 * and playUntil() repeats move() until a condition holds. Hand, offer and dialog are looked up
 * afresh for each question, since any gesture may replace them.
 */
#include "support/table_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/menu_id.h"
#include "engine/scene/input_router.h"
#include "table/views/cards/deck.h"
#include "table/views/dialogs/choice_panels.h"
#include "table/views/table/game_menu.h"
#include "table/views/table/option_layer.h"
#include "widgets/prompts/table_dialogs.h"

namespace quorvel {
namespace {

// In seconds, the time allowed for a turn or an offer to come round.
constexpr float kLongestTurn = 120;

CardIds sorted(CardIds cards) {
  std::ranges::sort(cards);
  return cards;
}

std::vector<NodePtr> columnsOf(const Player& player, const Node& panel) {
  std::vector<NodePtr> columns;
  for (const NodePtr& node : player.shownNodes()) {
    // The name alone could match nodes elsewhere on the screen, so the node must also lie within
    // the panel.
    if (node->name().starts_with("choice") && node->isWithin(panel)) columns.push_back(node);
  }
  return columns;
}

// Sorted, so that a column can be compared with a wanted set whatever the order of its cards.
CardIds cardsIn(const Node& column) {
  CardIds cards;
  for (const NodePtr& child : column.children()) {
    if (const auto* card = dynamic_cast<const LMVCard*>(child.get())) cards.push_back(card->getCardId());
  }
  return sorted(cards);
}

// The tag by itself is just a number that other nodes may carry, so the button must also sit two
// levels below the game menu.
bool leavesTheTable(const Node& node) {
  const Node* fold = node.parent();
  return node.tag() == static_cast<int>(MENU::kBack) && fold && dynamic_cast<const LMVGameMenu*>(fold->parent());
}

}  // namespace

// More than one deck may be shown. The first with any columns is the hand, and null means that no
// cards are held.
std::shared_ptr<LMVDeck> TablePlayer::hand() const {
  for (const auto& deck : player_.findAll<LMVDeck>()) {
    if (!deck->getColumns().empty()) return deck;
  }
  return nullptr;
}

CardIds TablePlayer::cards() const {
  CardIds ids;
  if (const auto deck = hand()) {
    for (const auto& card : deck->getCards()) ids.push_back(card->getCardId());
  }
  return sorted(ids);
}

CardIds TablePlayer::playableCards() const {
  CardIds ids;
  if (const auto deck = hand()) {
    for (const auto& card : deck->getCards()) {
      // The wild card is left out even when the deck would let it be played, so move() never
      // discards it.
      if (card->getCanPlay() && card->getCardId() != kWildCard) ids.push_back(card->getCardId());
    }
  }
  return sorted(ids);
}

bool TablePlayer::mustPlay() const {
  const auto deck = hand();
  return deck && deck->getPlayCard();
}

std::vector<OPTION> TablePlayer::offer() const {
  const auto buttons = player_.find<LMVOptionLayer>();
  return buttons ? buttons->options() : std::vector<OPTION>{};
}

bool TablePlayer::isOffered(OPTION option) const { return std::ranges::count(offer(), option) > 0; }

// The lowest copy, which is the least likely to lie under a button.
Point TablePlayer::placeOf(int cardId) const {
  const auto deck = hand();
  std::optional<Point> lowest;
  for (const auto& card : deck ? deck->getCards() : LMVDeck::Cards{}) {
    const Point place = deck->toWorld(card->getTouchRect().centre());
    // The y axis points up, so the smallest y is the lowest copy. The touch rectangle is used
    // because part of a card may be covered by others.
    if (card->getCardId() == cardId && (!lowest || place.y < lowest->y)) lowest = place;
  }
  player_.expect([&] { return lowest.has_value(); }, fmt::format("card {} in the hand", cardId), 0);
  return *lowest;
}

void TablePlayer::play(int cardId) {
  // The drag has no effect to wait for unless it is the player's turn, so that is awaited first.
  player_.expect([this] { return mustPlay(); }, "the turn to play", kLongestTurn);
  dragOverTheLine(cardId);
  // A dialog counts as success too, since the game may ask something before it lets the card go.
  // Zero seconds means that this must hold right after the drag.
  player_.expect([this] { return !mustPlay() || topDialog(); }, fmt::format("card {} to be played", cardId), 0);
}

void TablePlayer::choose(OPTION option) {
  const std::string picture = LMVOptionLayer::getOptionResBg(option);
  player_.expect([&] { return isOffered(option); }, "the offer of " + picture, kLongestTurn);
  player_.tap(buttonOf(option));
}

void TablePlayer::pick(const CardIds& cards) {
  const auto columns = columnsOf(player_, *player_.waitFor<ChoicePanel>());
  // Both sides are sorted, so {3, 1, 2} finds the column 1, 2, 3.
  const auto column = std::ranges::find_if(columns, [&](const NodePtr& one) { return cardsIn(*one) == sorted(cards); });
  // This check must come before the tap, which dereferences the column.
  player_.expect([&] { return column != columns.end(); }, fmt::format("the choice {}", fmt::join(cards, " ")), 0);
  player_.tap(*column);
}

// An offer may be withdrawn at any moment, so nothing here waits or insists.
bool TablePlayer::move(Style style) {
  if (!isAsked()) return false;
  const NodePtr dialog = topDialog();
  // A dialog is dealt with before offers and cards, as it lies on top of them. The casts give null
  // when there is no dialog, so the chain moves on to the offer.
  if (dynamic_cast<ChoicePanel*>(dialog.get())) {
    const auto columns = columnsOf(player_, *dialog);
    player_.tapAt(centreOf(*columns.at(style == Style::kRandom ? below(columns.size()) : 0)));
  } else if (dynamic_cast<LMVTipPlayWeiDialog*>(dialog.get())) {
    // This dialog is confirmed, while the other kinds are left with the back key.
    player_.tap("确  定");
  } else if (dialog) {
    player_.back();
  } else if (!offer().empty()) {
    player_.tapAt(centreOf(*buttonOf(answer(style))));
  } else {
    // With nothing playable no gesture is made, and false tells the caller so.
    const CardIds playable = playableCards();
    if (playable.empty()) return false;
    dragOverTheLine(style == Style::kRandom ? playable[below(playable.size())] : loosestOf(playable));
  }
  return true;
}

void TablePlayer::playUntil(const std::function<bool()>& done, Style style, float seconds) {
  const auto isDone = [&] {
    // The condition is asked before a move, so none is made once it holds, and again after it, so
    // the last move counts at once. The result of move() is ignored: when nothing is asked,
    // expect() simply tries again.
    if (!done()) move(style);
    return done();
  };
  player_.expect(isDone, "the play to get there", seconds);
}

void TablePlayer::fidget(const std::vector<std::string>& spared) {
  enum Gesture { kTap, kDoubleTap, kDrag, kBackKey, kGestures };
  const int gesture = below(kGestures);
  // Without a dialog the back key isn't pressed, and the gesture goes on as a plain tap.
  if (gesture == kBackKey && topDialog()) return player_.back();

  const Point from = below(2) == 0 ? anyCard() : anywhere();
  if (!pressUnlessSpared(from, spared)) return;
  // A drag takes 0.1 to 0.8 seconds: a draw of 4 gives 0.5.
  if (gesture == kDrag) player_.moveTo(below(2) == 0 ? anyCard() : anywhere(), 0.1f * static_cast<float>(1 + below(8)));
  player_.release();
  // The first tap may have put something else at this place, so the second press is checked again.
  if (gesture == kDoubleTap && pressUnlessSpared(from, spared)) player_.release();
}

// Half of the time it is a button, since few points of the screen are.
Point TablePlayer::anywhere() {
  const auto buttons = player_.findAll<Button>();
  if (!buttons.empty() && below(2) == 0) return centreOf(*buttons[below(buttons.size())]);
  // Both are fractions of the stage from 0 to 0.999, so 250 means a quarter of the way.
  const float across = static_cast<float>(below(1000)) / 1000, up = static_cast<float>(below(1000)) / 1000;
  return stage().size().at(across, up);
}

Point TablePlayer::anyCard() {
  const auto held = player_.findAll<LMVTouchCard>();
  return held.empty() ? anywhere() : centreOf(*held[below(held.size())]);
}

bool TablePlayer::pressUnlessSpared(Point position, const std::vector<std::string>& spared) {
  // Who claims a touch is known only after the press. A spared button is therefore pressed and the
  // touch cancelled before a release could trigger it.
  player_.press(position);
  const auto isSpared = [&](const NodePtr& claimant) {
    if (!dynamic_cast<Button*>(claimant.get())) return false;
    return leavesTheTable(*claimant) || std::ranges::any_of(spared, [&](const std::string& what) {
             const NodePtr node = player_.find(what);
             // The spared text names a node inside the button, such as its label, so the button is
             // recognised by what it contains.
             return node && node->isWithin(*claimant);
           });
  };
  if (std::ranges::none_of(stage().input().claimants(), isSpared)) return true;
  stage().input().cancelTouch();
  return false;
}

// The card with the fewest others in its column.
int TablePlayer::loosestOf(const CardIds& cards) const {
  Columns columns = hand()->getColumns();
  // A stable sort of a copy: among columns of equal size the one that came first still goes first.
  // Sizes 3, 1, 2 are tried as 1, 2, 3, until a column holds one of the given cards.
  std::ranges::stable_sort(columns, {}, &CardIds::size);
  for (const CardIds& column : columns) {
    if (const auto card = std::ranges::find_first_of(column, cards); card != column.end()) return *card;
  }
  // The list must not be empty. In move() it is sorted, so this is its highest card.
  return cards.back();
}

NodePtr TablePlayer::topDialog() const { return player_.find<util::LMVModalLayer>(); }

// The card is let go halfway across and 70% of the way up the stage.
void TablePlayer::dragOverTheLine(int cardId) { player_.drag(placeOf(cardId), stage().size().at(0.5f, 0.7f)); }

NodePtr TablePlayer::buttonOf(OPTION option) const {
  // The buttons carry the option's number as their tag. The option layer must be shown, which
  // callers learn from offer() first.
  return player_.find<LMVOptionLayer>()->childByTag(static_cast<int>(option));
}

OPTION TablePlayer::answer(Style style) {
  const std::vector<OPTION> options = offer();
  if (style == Style::kRandom) return options[below(options.size())];
  const auto liked =
      style == Style::kEager ? std::vector{OPTION::kHu, OPTION::kPeng, OPTION::kPass} : std::vector{OPTION::kPass};
  // The order of liked decides, not that of the offer: an eager player offered kPass and kPeng
  // takes kPeng. If nothing liked is on offer the first option is taken, so the offer must not be
  // empty.
  const auto found = std::ranges::find_first_of(liked, options);
  return found == liked.end() ? options.front() : *found;
}

}  // namespace quorvel
