/*
 * Puts a chooser of rule sets beside or above a scrolled panel of room options. A tap in the
 * chooser does not switch the panel: it raises an event, and selectBtn() is called once the
 * options have arrived. The panel owns the form being filled in, and its choice leaves the dialog
 * as an event.
 */
#include "features/results/create_room/create_room_dialog.h"

#include "app/core/app_model.h"
#include "app/events/rooms.h"
#include "engine/controls/scroll_view.h"
#include "features/results/create_room/room_options_panel.h"
#include "features/results/create_room/rule_set_choosers.h"
#include "model/friend_model.h"
#include "model/local_storage_model.h"

namespace quorvel {
namespace {

struct Layout {
  Size size;
  DialogFrame frame;
  Rect well, options;
  Point create;
};
constexpr Layout kLandscape{{1094, 635}, DialogFrame::kCommon, {244, 22, 832, 532}, {251, 140, 815, 405}, {650, 86}};
constexpr Layout kPortrait{{668, 932}, DialogFrame::kLeaf, {38, 40, 584, 795}, {38, 150, 580, 600}, {329, 105}};
Layout layout() { return oriented(kLandscape, kPortrait); }

}  // namespace

void LMVCreateRoomDialog::initSize() { style_ = {.size = layout().size, .frame = layout().frame, .title = "创建房间"}; }

void LMVCreateRoomDialog::initContent() {
  container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", layout().well.size), {.at = layout().well.centre()});
  scroll_ = container_->add(ScrollView::create(layout().options.size), {.at = layout().options.origin});
  container_->add(button(kYellowButton, "创建房间", [this] { onCreateRoom(); }),
                  {.at = layout().create, .name = "create"});

  const PLAYTYPE preselected = getModel<LMVLocalStorageModel>().getPreFriendConfig();
  isPortraitLayout() ? initLeftViewVertical() : initLeftView(preselected);
  // Comes last because it uses both `chooser_` and `scroll_`. It also gives the drop-down its
  // first selection, which its constructor does not receive.
  selectBtn(preselected);
}

void LMVCreateRoomDialog::initLeftView(PLAYTYPE preselected) {
  chooser_ = container_->add(std::make_shared<RuleSetList>(Size{220, 518}, preselected),
                             {.at = {24, dialogHeight() - 90}, .anchor = anchor::kTopLeft});
}

void LMVCreateRoomDialog::initLeftViewVertical() { chooser_ = container_->add(std::make_shared<RuleSetDropDown>()); }

void LMVCreateRoomDialog::selectBtn(PLAYTYPE playType) {
  // Choosing the current rule set again keeps the panel, and with it whatever the owner has
  // already changed. `playType_` starts as kNone, so the first real rule set gets through.
  if (playType == playType_) return;
  playType_ = playType;
  chooser_->select(playType);
  initRightView(playType);
}

void LMVCreateRoomDialog::initRightView(PLAYTYPE playType) {
  // The form takes the offer and the preset by value, so a later change in either model does not
  // reach a form that is being filled in.
  RoomForm form(playType, getModel<LMVFriendModel>().getFriendConfig(),
                getModel<LMVLocalStorageModel>().getFriendConfig(playType));
  scroll_->content()->removeAllChildren();
  options_ = scroll_->content()->add(std::make_shared<RoomOptionsPanel>(std::move(form)));
  // Panels differ in height with the options of their rule set, so the scroll range is set anew
  // for each.
  scroll_->setContentSize(options_->size());
}

void LMVCreateRoomDialog::onCreateRoom() {
  dispatchEvent(EVT_PICK_RULE_SET, playType_);
  dispatchEvent(EVT_CREATE_FRIEND_ROOM, options_->form().choice());
}

void LMVCreateRoomDialog::onClose() {
  playClickSound();
  onPressKeyBack();
}

// Closing and the back key both end here; only closing adds a click sound. The dialog stays up
// until the controller answers this event.
void LMVCreateRoomDialog::onPressKeyBack() { dispatchEvent(NTF_CREATE_FRIEND_ROOM_COMPLETE); }

}  // namespace quorvel
