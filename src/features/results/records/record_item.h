#pragma once

#include "engine/scene/node.h"

namespace quorvel {

struct KKRECORDDATAINFO;

// One past table: how it ended for the player, when and where it was, and everybody's total.
class LMVRecordItemData : public Node {
 public:
  static Size rowSize();

  explicit LMVRecordItemData(const KKRECORDDATAINFO& record);

 private:
  void addOutcome(const KKRECORDDATAINFO& record);
  void addHeadline(const KKRECORDDATAINFO& record);
  void addPlayers(const KKRECORDDATAINFO& record);
};

}  // namespace quorvel
