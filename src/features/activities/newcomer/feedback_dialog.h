#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/records/activities.h"
#include "widgets/edit_dialog.h"

namespace quorvel {

// "有 奖 反 馈": the server's answers to tick and a free text, sent for a reward. It stays open until the hall shows
// the reward.
class LMVRaradireFeedBackDialog : public LMVBaseEditDialog {
 public:
  static constexpr const char* kName = "LMVRaradireFeedBackDialog";

 private:
  struct Item {
    std::string content;
    NodePtr tick;
  };

  void initSize() override;
  void initContent() override;
  void closeAttch() override;
  void beginEditBoxInput(int tag) override;
  void updateEditBoxInput(int tag, const std::string& text) override;
  void finishEditBoxInput(int tag, const std::string& text) override;
  NodePtr makeItem(const KKQUESTIONINFO& question, float boxScale);
  void onConfirm();

  int type_ = 0;
  std::vector<Item> items_;
  std::string typed_;
};

}  // namespace quorvel
