#pragma once

#include "widgets/edit_dialog.h"

namespace quorvel {

class Label;
struct FormRows;

// The form for the legal name and the ID number. It serves registration, the upgrade of a guest, the allowance of a
// player who may still play for a while (with the time left), and the registration on its own.
class LMVRealnameRegisterDialog : public LMVBaseEditDialog {
 public:
  enum Box : int { kNameBox = 1, kIdBox = 2 };

  // The kind that setType will be given, known in advance so that the frame can be sized for it.
  explicit LMVRealnameRegisterDialog(int plannedKind = 0) : plannedKind_(plannedKind) {}

  // Kind is a RealNameFormKind, or 0 for the form on its own.
  void setType(int kind);
  int type() const { return type_; }

 private:
  void initSize() override;
  void initContent() override;
  void closeAttch() override;
  void updateEditBoxInput(int tag, const std::string& text) override;
  void onEnter() override;

  void placeRows(const FormRows& rows);
  void addAllowanceNotice();
  void setExpienceTime();
  void updateExperienceTime();
  void onAccountResister();
  void onExpClick();

  int plannedKind_;
  int type_ = 0;
  std::shared_ptr<Label> allowanceCaption_;
  std::shared_ptr<Label> countdown_;
};

// My real-name record: under review with the expected date, registered, or failed with its reason and a retry; the
// name and ID number always masked.
class LMVRealnameDialog : public LMVBaseDialog {
 public:
  void initInfo(int state);
  bool getOpenBuy() const { return openBuy_; }
  // The page follows a submission, for which an offer may have waited.
  void setOpenBuy(bool openBuy) { openBuy_ = openBuy; }

  // The name's first character and the ID number's ends.
  static std::string maskedName(const std::string& name);
  static std::string maskedId(const std::string& id);
  // The month and day a day after the refresh time, or nothing if it does not parse.
  static std::optional<std::pair<int, int>> expectedDate(const std::string& refreshTime);

 private:
  void initSize() override;
  void initContent() override;
  void onClose() override;
  void closeAttch() override;
  void onTouchBlank() override {}
  void onButtonClick();

  bool openBuy_ = false;
};

}  // namespace quorvel
