#pragma once

#include "engine/scene/node.h"

namespace quorvel {

struct KKGAMERESULT;
struct KKPLAYINFO;

// One hand of a past table. A hand that somebody won shows its cards and its scoring; any other only the players.
class LMVRecordDetailItemData : public Node {
 public:
  static Size sizeFor(const KKGAMERESULT& hand);

  explicit LMVRecordDetailItemData(const KKGAMERESULT& hand);

 private:
  void addHeader(int number);
  void addUnfinished(const KKGAMERESULT& hand);
  void addPlayers(const KKGAMERESULT& hand);
  void addMarks(const KKPLAYINFO& player, float y);
  void addCards(const KKGAMERESULT& hand);
};

}  // namespace quorvel
