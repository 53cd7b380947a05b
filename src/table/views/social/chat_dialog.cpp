/*
 * Runs the chat window: a panel with three tabs, one page at a time and, if typing is allowed, a
 * text row. The constructor builds the fixed parts; the first page comes only in onEnter, which
 * asks the chat model which tab to open. The draft and the tab choice go out as events, and a new
 * dialog reads both from the chat model.
 */
#include "table/views/social/chat_dialog.h"

#include "app/core/app_model.h"
#include "app/events/table.h"
#include "app/util/profile.h"
#include "engine/controls/edit_box.h"
#include "model/chat_model.h"
#include "table/views/dialogs/panel_parts.h"
#include "table/views/social/chat_pages.h"

namespace quorvel {
namespace {

constexpr float kTypingRowHeight = 70;
constexpr int kLongestMessage = 24;

template <class Page>
NodePtr makePage() {
  return std::make_shared<Page>();
}

struct Tab {
  const char* normalIcon;
  const char* selectedIcon;
  const char* report;
  // A function rather than a finished page, so that a page is built only when its tab is shown.
  NodePtr (*page)();
};
// In the order of BUTTON_TYPE.
constexpr Tab kTabs[] = {
    {"icon/icon_normal_top.png", "icon/icon_select_top.png", "聊天弹窗-点击表情", makePage<LMVChatExpListPanel>},
    {"icon/icon_normal_mid.png", "icon/icon_select_mid.png", "聊天弹窗-点击常用语", makePage<LMVChatTipistPanel>},
    {"icon/icon_normal_down.png", "icon/icon_select_down.png", "聊天弹窗-点击聊天记录",
     makePage<LMVChatRecordListPanel>},
};

const LMVChatModel& chat() { return getModel<LMVChatModel>(); }

// The page sits higher when the typing row needs the room beneath it.
Point pageCorner(bool canType) { return {24, canType ? 106 : 34}; }

NodePtr tabLook(std::string_view plate, std::string_view icon) {
  const NodePtr look = util::GetSpriteFromFile(plate);
  look->add(sprite(icon), {.at = look->centre()});
  return look;
}

}  // namespace

LMVChatDialog::LMVChatDialog() : canType_(profile::isChatAndBroadCastEnable()) {
  initBg();
  initTabs();
  if (canType_) initTyping();
  onBackKey(*this, [this] { removeFromParent(); });
  // Until this flag is set, 0.3 seconds after construction, onMenuClick ignores the tabs.
  after("open", 0.3f, [this] { isOpen_ = true; });
}

void LMVChatDialog::initBg() {
  container_ = add(paperPanel({559, 485 + (canType_ ? kTypingRowHeight : 0)}, {30, 30}),
                   {.at = oriented<Point>({width() + 5, -6}, {width() - 2, 86}), .anchor = anchor::kBottomRight});
  container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", kChatPageSize),
                  {.at = pageCorner(canType_), .anchor = anchor::kBottomLeft});
}

void LMVChatDialog::initTabs() {
  constexpr Size kTabArea{92, 144};
  Point at{496, pageCorner(canType_).y + kChatPageSize.height - 70};
  for (const BUTTON_TYPE tab : {kExpressions, kPhrases, kRecord}) {
    // Both looks lie on top of each other in one button, and changeCurShowLayer makes one of them
    // visible, so switching tabs rebuilds no button.
    const NodePtr look = Node::create(kTabArea);
    tabNormal_[tab] = look->add(tabLook("button/btn_chat_normal.png", kTabs[tab].normalIcon), {.at = look->centre()});
    tabSelected_[tab] =
        look->add(tabLook("button/btn_chat_select.png", kTabs[tab].selectedIcon), {.at = look->centre()});
    container_->add(button(look, Click::silent([this, tab] { onMenuClick(tab); })), {.at = at});
    at.y -= kTabArea.height;
  }
}

void LMVChatDialog::initTyping() {
  constexpr Colour kInk{150, 105, 70};
  const NodePtr field = container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", {348, 68}),
                                        {.at = {24, 29}, .anchor = anchor::kBottomLeft});
  const auto box = field->add(EditBox::create({324, 68}, {.size = 28, .fill = kInk}), {.at = field->centre()});
  box->setMaxLength(kLongestMessage);
  box->setPlaceholder("请输入聊天信息...", kInk);
  box->setText(chat().getEditContent());
  // Each edit event passes the text on, so keeping the draft doesn't depend on how the dialog is
  // closed. The box is captured by reference, since a shared pointer in its own handler would keep
  // it alive.
  box->setOnEvent([&box = *box](EditEvent) { dispatchEvent(EVT_KEEP_CHAT_DRAFT, box.text()); });

  const auto send = [this, box] {
    box->endEditing();
    onSendClick(box->text());
  };
  container_->add(button("button/btn_yellow_send.png", Click::silent(send)),
                  {.at = {container_->width() - 25, 24}, .anchor = anchor::kBottomRight});
}

void LMVChatDialog::onEnter() {
  // Calls changeCurShowLayer directly because onMenuClick could refuse: isOpen_ is not set yet,
  // and curTab_ already starts as kExpressions.
  changeCurShowLayer(chat().getBtnCentre() == 1 ? kPhrases : kExpressions);
  playOpening(*this, *container_);
}

// Only the phrases tab is reported as 1. Leaving from the record tab reports 0, the same as the
// expressions.
void LMVChatDialog::onExit() { dispatchEvent(EVT_KEEP_CHAT_TAB, curTab_ == kPhrases ? 1 : 0); }

void LMVChatDialog::onMenuClick(BUTTON_TYPE tab) {
  if (tab == curTab_ || !isOpen_) return;
  playClickSound();
  reportClick(kTabs[tab].report);
  changeCurShowLayer(tab);
}

void LMVChatDialog::changeCurShowLayer(BUTTON_TYPE tab) {
  curTab_ = tab;
  for (int index = 0; index < kTabCount; ++index) {
    tabSelected_[index]->setVisible(index == tab);
    tabNormal_[index]->setVisible(index != tab);
  }
  // The old page is dropped and the new one built from scratch, so a page keeps no state, such as
  // its scroll position, between visits.
  if (page_) page_->removeFromParent();
  page_ = container_->add(kTabs[tab].page(), {.at = pageCorner(canType_)});
}

void LMVChatDialog::onSendClick(const std::string& text) {
  // An empty message leaves the dialog open, so the player can go on typing.
  if (text.empty()) {
    playClickSound();
    return toast("发送内容不能为空！");
  }
  sendChat(kChatText, -1, text);
  // Clears the kept draft; otherwise initTyping would offer the sent text again.
  dispatchEvent(EVT_KEEP_CHAT_DRAFT, std::string{});
  onClose();
}

void LMVChatDialog::onTouchEnded(const Touch& touch) {
  if (isBlankTouch(touch, *container_)) onClose();
}

void LMVChatDialog::onClose() {
  playClickSound();
  removeFromParent();
}

}  // namespace quorvel
