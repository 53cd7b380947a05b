#pragma once

#include <string>
#include <vector>

#include "app/core/menu_id.h"
#include "widgets/view.h"

namespace quorvel {

struct KKMENU {
  MENU id = MENU::kNone;
  std::string picture{};
};

// The base of menu bars, whose buttons all raise NTF_MENU_CLICK. Make one with makeView().
class LMVCommonMenu : public Listening<Node> {
 public:
  static void create() = delete;  // would make a plain node
  explicit LMVCommonMenu(std::vector<KKMENU> menus = {}) : menus_(std::move(menus)) {}
  void init() { initView(); }

 protected:
  virtual void initView() = 0;
  virtual void onMenuClick(MENU id);

  // Buttons that call onMenuClick(), tagged with their id.
  ButtonPtr menuButton(const KKMENU& menu, float margin = 0);
  ButtonPtr menuButton(MENU id, NodePtr look, float margin = 0);

  std::vector<KKMENU> menus_;
};

}  // namespace quorvel
