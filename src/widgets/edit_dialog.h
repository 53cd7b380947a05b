#pragma once

#include <map>

#include "engine/controls/edit_box.h"
#include "widgets/base_dialog.h"

namespace quorvel {

struct EditArea {
  Size size;
  std::string text{};
  std::string_view placeholder{};
  int tag = 0;
  int maxLength = 0;  // in characters; 0 is no limit
  bool enabled = true;
  std::string_view icon{};
  bool numeric = false;
  bool password = false;
  float margin = 26;  // what the box is narrower than its frame, when there is no icon
  float fontSize = 30;
  std::string_view background = "icon/icon_dialog_write.png";
};

// A dialog with fields to type into. A touch beside it does not close it, so that nothing typed is lost.
class LMVBaseEditDialog : public LMVBaseDialog {
 public:
  // Each shows what is wrong as a toast, and is then false. Lengths count bytes.
  static bool validateTelNum(std::string_view text);
  static bool validateVerifyCode(std::string_view text);
  static bool validateModifyEmail(std::string_view text);
  static bool validatePassword(std::string_view text);
  static bool validateUserName(std::string_view text);
  static bool validateStrictUserName(std::string_view text);

  // The first box that was made with the tag, or null.
  std::shared_ptr<EditBox> getEditBox(int tag) const;

 protected:
  // A framed field, anchored at its bottom left corner, for the caller to place.
  NodePtr createEditArea(const EditArea& area);
  // Empty if there is no such box.
  std::string editText(int tag) const;

  virtual void beginEditBoxInput(int /*tag*/) {}
  virtual void updateEditBoxInput(int /*tag*/, const std::string& /*text*/) {}
  virtual void finishEditBoxInput(int /*tag*/, const std::string& /*text*/) {}

  void onTouchBlank() override {}

 private:
  void onEditEvent(const EditBox& box, EditEvent event);

  std::map<int, std::shared_ptr<EditBox>> editBoxes_;
};

}  // namespace quorvel
