#pragma once

#include "app/events/payloads.h"
#include "widgets/base_dialog.h"

namespace quorvel {

// The hall's message with up to two buttons. The request's tag says what the last button does: it is the id of the prop
// to be used, or one of the two below.
class LMVTipDialog : public LMVBaseDialog {
 public:
  static constexpr const char* kName = "tipdialog";
  static constexpr int kCancel = 0;
  static constexpr int kOpenCoinShop = 10;

  explicit LMVTipDialog(TipRequest request) : request_(std::move(request)) {}

 private:
  void initSize() override;
  void initContent() override;
  void addMessage();
  void addRecordQuestion();
  void addScoreQuestion();
  void addCharmQuestion();
  void addQuestion(std::string_view text);
  void addButtons();
  void onClidcked(int tag);

  TipRequest request_;
};

}  // namespace quorvel
