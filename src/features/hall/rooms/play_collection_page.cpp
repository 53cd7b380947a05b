/*
 * Builds a page of picture buttons that lead to different ways to play. After setting the back key
 * and background, it gathers the entries that apply at the moment and spreads them evenly around
 * one middle point. A press only announces the entry's menu id; the listeners decide what follows.
 */
#include "features/hall/rooms/play_collection_page.h"

#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "model/lobby.h"
#include "widgets/node_move_anim.h"
#include "widgets/page.h"
#include "widgets/view.h"

namespace quorvel {

namespace {

struct Layout {
  const char* picture;
  Point icon, caption;
  float captionScale;
  Point middle;  // Of all entries, from the middle of the screen.
  Point direction;
  float crowdedPitch;
};

constexpr Layout kLandscape{"button/btn_collection_item.png", {150, 258}, {150, 90}, 1, {0, -34}, {1, 0}, 324};
constexpr Layout kPortrait{
    "vertical/button/btn_collection_item_vertical.png", {139, 128}, {404, 128}, 1.2f, {}, {0, -1}, 282};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr float kRoomyPitch = 460;

NodePtr createItem(std::string_view icon, std::string_view caption, MENU id) {
  const Layout at = layout();
  const NodePtr look = util::GetSpriteFromFile(at.picture);
  look->add(sprite(icon), {.at = at.icon});
  look->add(sprite(caption), {.at = at.caption, .scale = at.captionScale});
  return button(look, [id] { dispatchEvent(NTF_MENU_CLICK, id); });
}

std::vector<NodePtr> createItems() {
  std::vector<NodePtr> items;
  if (profile::isFriendEnabled()) {
    items.push_back(createItem("icon/icon_collection_friend.png", "txt/txt_collection_friend.png", MENU::kFriendRoom));
  }
  items.push_back(createItem("icon/icon_collection_offline.png", "txt/txt_collection_offline.png", MENU::kOffline));
  // Without rooms of this type in the list there would be nothing to join, so the entry is left
  // out. The page therefore has one to three entries.
  if (!lobby::rooms().getListRoomInfo(PLAYTYPE::kQuorvel, ROOMTYPE::kEarnBean).empty()) {
    items.push_back(
        createItem("icon/icon_collection_earnbean.png", "txt/txt_collection_earnbean.png", MENU::kEarnBean));
  }
  return items;
}

}  // namespace

void LMVPlayCollectionLayer::initView() {
  PlatformFunction::doReportPageEvent("进入玩法合集界面");
  onBackKey(*this, [] { dispatchEvent(EVT_SCENE_CHANGE, SCENE::kHall); });
  addPageBackground(*this);
  initMenu();
}

void LMVPlayCollectionLayer::initMenu() {
  const Layout at = layout();
  const std::vector<NodePtr> items = createItems();
  const int count = static_cast<int>(items.size());
  const Point step = at.direction * (count < 3 ? kRoomyPitch : at.crowdedPitch);
  for (int i = 0; i < count; ++i) {
    // Centres the entries whatever their number. Three in landscape stand at -324, 0 and 324 from
    // the middle, two at -230 and 230. The portrait step points down, so there the first entry is
    // the topmost.
    add(items[i], {.at = centre() + at.middle + step * (i - (count - 1) / 2.f)});
    LMVNodeMoveAnim::doAnimShakeX(*items[i], width(), 0.1f * (i + 1));
  }
}

}  // namespace quorvel
