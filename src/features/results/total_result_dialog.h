#pragma once

#include "features/results/result_layer.h"
#include "model/records/total_result.h"

namespace quorvel {

// The totals of a friends' room that is over. The only way on is out of the room, and the dialog goes with the table.
class LMVTotalResultDialog : public ResultLayer {
 public:
  LMVTotalResultDialog() = default;

  void init();

 protected:
  explicit LMVTotalResultDialog(bool portrait) : portrait_(portrait) {}

 private:
  void initContent();
  NodePtr playerColumn(const KKTOTALRESULT& totals, std::size_t index) const;

  bool portrait_ = false;
};

class LMVVerticalTotalResultDialog : public LMVTotalResultDialog {
 public:
  LMVVerticalTotalResultDialog() : LMVTotalResultDialog(true) {}
};

}  // namespace quorvel
