/*
 * Gives dialogs framed input fields and checks for what is typed into them. createEditArea()
 * builds a field, files its box under the tag and routes the box's events through onEditEvent() to
 * three virtual hooks, which get the tag to tell the fields apart. The validators are static and
 * independent of the boxes: the caller passes the text, and the first broken rule is shown as a
 * toast.
 */
#include "widgets/edit_dialog.h"

#include "app/util/text.h"

namespace quorvel {
namespace {

// Dark enough to be read on the cream field, and still paler than what is typed.
constexpr Colour kPlaceholderColour{170, 120, 84};

struct Rule {
  bool broken;
  const char* complaint;
};

// Complains about the first rule that is broken.
bool check(std::initializer_list<Rule> rules) {
  // Every condition has been worked out before this loop starts, so a rule cannot shield a later
  // one from bad input. The order decides only which complaint is shown.
  for (const Rule& rule : rules) {
    if (!rule.broken) continue;
    toast(rule.complaint);
    return false;
  }
  return true;
}

}  // namespace

bool LMVBaseEditDialog::validateTelNum(std::string_view text) {
  return check({{text.empty(), "手机号不能为空！"}, {HasSpecialChars(text), "手机号不能包含空格或特殊字符"}});
}

bool LMVBaseEditDialog::validateVerifyCode(std::string_view text) {
  return check({{text.empty(), "验证码不能为空！"}, {HasSpecialChars(text), "验证码不能包含空格或特殊字符"}});
}

bool LMVBaseEditDialog::validateModifyEmail(std::string_view text) {
  return check({{text.empty(), "邮箱不能为空"}, {!IsValidEmail(text), "邮箱格式不正确"}});
}

bool LMVBaseEditDialog::validatePassword(std::string_view text) {
  return check({{text.empty(), "密码不能为空"},
                {text.size() < 6, "密码长度不能少于6位"},
                {text.size() > 16, "密码长度不能大于16位"},
                {HasSpecialChars(text), "密码不能包含空格或特殊字符"}});
}

bool LMVBaseEditDialog::validateUserName(std::string_view text) { return check({{text.empty(), "用户名不能为空"}}); }

bool LMVBaseEditDialog::validateStrictUserName(std::string_view text) {
  // The && is needed: text.front() is evaluated along with the other rules, and must not run on
  // empty text. "1abcde" passes the first three rules and fails the last, as it begins with a
  // digit.
  return validateUserName(text) && check({{!IsNumberAndChars(text), "用户名只能是数字字母组合"},
                                          {text.size() < 6, "用户名长度不能少于6位"},
                                          {text.size() > 18, "用户名长度不能大于18位"},
                                          {!IsInAlphabet(text.front()), "用户名必须以字母开头"}});
}

NodePtr LMVBaseEditDialog::createEditArea(const EditArea& area) {
  const bool hasIcon = !area.icon.empty();
  const float middle = area.size.height / 2;
  const NodePtr frame = Node::create(area.size);
  frame->add(util::GetScale9Sprite(area.background, area.size, {}), {.anchor = anchor::kBottomLeft});
  if (hasIcon) frame->add(sprite(area.icon), {.at = Point{27, middle}});

  // Without an icon the default margin of 26 leaves 13 on either side: in a frame 300 wide the box
  // runs from 13 to 287. With an icon margin is ignored, and the box runs from 46 to 296.
  const Size boxSize{area.size.width - (hasIcon ? 50 : area.margin), area.size.height};
  const auto box = frame->add(EditBox::create(boxSize, {.size = area.fontSize, .fill = kDialogOrange}),
                              {.at = Point{hasIcon ? 46 : 13, middle}, .anchor = anchor::kLeft, .tag = area.tag});
  box->setPlaceholder(area.placeholder, kPlaceholderColour);
  box->setMaxLength(area.maxLength);
  box->setNumeric(area.numeric);
  box->setPassword(area.password);
  box->setText(area.text);
  box->setEnabled(area.enabled);
  // Set after setText(), so the initial text does not reach the hooks. The box is captured by
  // reference, because a shared pointer in its own handler would keep it alive.
  box->setOnEvent([this, &field = *box](EditEvent event) { onEditEvent(field, event); });
  // A repeated tag leaves the first entry in place. The later box still works and reports under
  // that tag, but getEditBox() and editText() go on reading the first.
  editBoxes_.try_emplace(area.tag, box);
  return frame;
}

std::shared_ptr<EditBox> LMVBaseEditDialog::getEditBox(int tag) const {
  const auto found = editBoxes_.find(tag);
  return found == editBoxes_.end() ? nullptr : found->second;
}

std::string LMVBaseEditDialog::editText(int tag) const {
  const auto box = getEditBox(tag);
  return box ? box->text() : "";
}

void LMVBaseEditDialog::onEditEvent(const EditBox& box, EditEvent event) {
  switch (event) {
    case EditEvent::kBegan:
      return beginEditBoxInput(box.tag());
    case EditEvent::kChanged:
      return updateEditBoxInput(box.tag(), box.text());
    case EditEvent::kEnded:
      return finishEditBoxInput(box.tag(), box.text());
    case EditEvent::kReturn:
      return;  // it always follows kEnded
  }
}

}  // namespace quorvel
