/*
 * Builds buttons that carry a menu id and turns a press on one into an app event, with the virtual
 * onMenuClick() between the two.
 */
#include "widgets/common_menu.h"

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/table.h"

namespace quorvel {

void LMVCommonMenu::onMenuClick(MENU id) {
  if (id == MENU::kSortCard) reportClick("游戏中-点击理牌");
  playClickSound();
  // This id raises its own event in place of NTF_MENU_CLICK.
  if (id == MENU::kCancelTrusteeship) return dispatchEvent(EVT_CANCEL_TRUSTEESHIP);
  dispatchEvent(NTF_MENU_CLICK, id);
}

ButtonPtr LMVCommonMenu::menuButton(const KKMENU& menu, float margin) {
  return menuButton(menu.id, util::GetSpriteFromFile(menu.picture), margin);
}

ButtonPtr LMVCommonMenu::menuButton(MENU id, NodePtr look, float margin) {
  // Silent because onMenuClick() plays the sound itself; an override must do so too.
  const ButtonPtr item = button(std::move(look), Click::silent([this, id] { onMenuClick(id); }), margin);
  item->setTag(static_cast<int>(id));
  return item;
}

}  // namespace quorvel
