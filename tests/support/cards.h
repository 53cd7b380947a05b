#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "offline/referee/referee.h"
#include "rules/hand_layout.h"

namespace quorvel {

// Cards as they are written, "一二三 贰柒拾 王", 王 being the wild card. Spaces only help the eye.
inline CardIds cardsOf(std::string_view text) {
  constexpr std::string_view kWords = "一二三四五六七八九十壹贰叁肆伍陆柒捌玖拾王";
  constexpr std::size_t kWordBytes = 3;
  CardIds cards;
  for (std::size_t at = 0; (at = text.find_first_not_of(' ', at)) != text.npos; at += kWordBytes) {
    const std::size_t found = kWords.find(text.substr(at, kWordBytes));
    if (found == kWords.npos) throw std::invalid_argument("not a card");
    cards.push_back(found / kWordBytes < kCardKinds.size() ? kCardKinds[found / kWordBytes] : kWildCard);
  }
  return cards;
}

inline int cardOf(std::string_view word) { return cardsOf(word).at(0); }

// The same, with a column between each two spaces.
inline Columns columnsOf(std::string_view text) {
  Columns columns;
  for (std::size_t at = 0, end = 0; at < text.size(); at = end + 1) {
    end = std::min(text.find(' ', at), text.size());
    columns.push_back(cardsOf(text.substr(at, end - at)));
  }
  return columns;
}

inline Melds handOf(std::string_view text, PLAYTYPE playType = PLAYTYPE::kChangde) {
  return CardsUtil::arrangeHand(cardsOf(text), playType);
}

inline CardsType meldOf(std::string_view text, CardType type) { return CardsType(cardsOf(text), type); }

// A deck that deals these cards to the seats and then turns up `stock`, the bright card first. The cards that are not
// named go round the short hands and the stock one by one, so that equal ones seldom meet.
inline CardIds stackedDeck(PLAYTYPE playType, std::initializer_list<std::string_view> hands, std::string_view stock) {
  const std::size_t seats = CardsUtil::getPlayerCount(playType);
  const std::size_t share = CardsUtil::getDealtCardCount(playType);
  Columns piles;
  for (std::string_view hand : hands) piles.push_back(cardsOf(hand));
  piles.resize(seats);
  piles.push_back(cardsOf(stock));
  CardIds rest = Rules::deckOf(playType);
  const std::size_t stockSize = rest.size() - seats * share;
  for (const CardIds& pile : piles) {
    if (!CardsUtil::yzJudaeVec1InVec2(pile, rest)) throw std::invalid_argument("more copies of a card than there are");
    CardsUtil::delCard(rest, pile);
  }
  for (std::size_t next = 0, pile = 0; next < rest.size(); pile = (pile + 1) % piles.size()) {
    if (piles[pile].size() < (pile < seats ? share : stockSize)) piles[pile].push_back(rest[next++]);
  }
  CardIds deck;
  for (const CardIds& pile : piles) deck.insert(deck.end(), pile.begin(), pile.end());
  return deck;
}

}  // namespace quorvel
