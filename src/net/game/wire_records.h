#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/records/game_result.h"
#include "net/proto/wire_fwd.h"
#include "rules/option.h"

namespace google::protobuf {
template <class Element>
class RepeatedField;
}

// Reads the server's values into the app's records. This is the edge: what cannot be a card, a meld type or a rule set
// gets no further.
namespace quorvel {

using WireInts = google::protobuf::RepeatedField<int>;

// A card, or the 0 that stands for one that lies face down.
bool isCardOrBack(int card);
// The cards and backs among the ids, up to a whole deck of them.
CardIds cardsOf(const WireInts& ids);
// The same without backs.
CardIds handOf(const WireInts& ids);
// Seconds, cards, hu-xi or props: kept to a size that the table can add up and count down.
int countOf(int number);
// The same for beans, which may be owed.
std::int64_t beansOf(std::int64_t amount);
std::vector<Option> optionsOf(const WireInts& codes);
std::optional<PLAYTYPE> playTypeOf(int number);

CardsType meldOf(const CardInfo& meld);
CardIds eatChoiceOf(const CardInfo& choice);
KKREASONWINTYPE patternOf(const MTInfo& pattern);
KKCONTINUEWINRESULTINFO streakOutcomeOf(const PropUseResult& use);

// Whether a table could hold what the frame holds: no list of cards longer than a deck, no more players than the
// largest table seats. A frame that fails is refused whole, and the table asked for again.
bool fitsATable(const NTFGameDeal& message);
bool fitsATable(const NTFGameSwitchCard& message);
bool fitsATable(const NTFGameSwitchCardEnd& message);
bool fitsATable(const NTFGameAllOption& message);
bool fitsATable(const NTFGameResult& message);
bool fitsATable(const ACKGameWater& message);
bool fitsATable(const NTFXLGameResult& message);
bool fitsATable(const NTFReconnInfo& message);
bool fitsATable(const NTFClassicalTotalResult& message);
bool fitsATable(const NTFTotalResult& message);

// A whole hand result, with the seats, names and faces that the models know now. It changes nothing.
KKGAMERESULT onDealResult(const NTFGameResult& message);
// One hand as a line of that player's running score.
KKWATERITTEM waterOf(const KKGAMERESULT& result, UserId player);

// Every element of a repeated field, read by `read`.
template <class List, class Reader>
auto readAll(const List& list, Reader read) {
  std::vector<decltype(read(*list.begin()))> records;
  for (const auto& element : list) records.push_back(read(element));
  return records;
}

// A message that travels in a bytes field, as far as it can be read.
template <class Message>
Message parseEmbedded(const std::string& bytes) {
  Message message;
  message.ParsePartialFromString(bytes);
  return message;
}

}  // namespace quorvel
