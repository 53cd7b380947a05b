/*
 * Builds the fold-out panel with its entries in place but hidden, then opens and closes it by
 * changing its length a little each frame. startFolding sets foldOpen_ and starts the timer, and
 * stepFold moves the panel towards that state and stops the timer at the end. Both orientations
 * share this code and differ only in their Layout. In landscape the buttons that the panel would
 * cover are hidden before it opens and come back once it has closed.
 */
#include "app/core/app_model.h"
#include "model/local_storage_model.h"
#include "rules/play_type.h"
#include "table/views/table/game_menu.h"

namespace quorvel {
namespace {

// The panel grows along one side: leftwards in landscape, downwards in portrait.
struct Layout {
  const char* picture;
  Size size;
  Rect insets;
  Point fromTopLeft, anchor;
  // Entries are placed from the edge that moves, so they ride outwards with it, and the first in
  // the list ends farthest from the fixed edge.
  float firstEntry, pitch, roomForEntry;  // along that side
  // A closing panel stops once it is shorter than foldedBelow. That is less than firstEntry plus
  // roomForEntry (124 against 149, 156 against 166), so the entries are hidden by then.
  float foldedBelow, turn, entryScale;
  std::array<MENU, 4> entries;
};
constexpr Layout kLandscape{"bg/bg_game_setting.png",
                            {104, 97},
                            {61, 47, 1, 1},
                            {1275, -55},
                            anchor::kRight,
                            70,
                            90,
                            79,
                            124,
                            -180,
                            1,
                            {MENU::kTrusteeship, MENU::kSetting, MENU::kBack}};
constexpr Layout kPortrait{"vertical/bg/bg_game_setting_vertical.png",
                           {83, 80},
                           {0, 48, 83, 1},
                           {673, -2},
                           anchor::kTop,
                           65,
                           95,
                           101,
                           156,
                           90,
                           0.85f,
                           {MENU::kBack, MENU::kSetting, MENU::kRule, MENU::kTrusteeship}};
constexpr float kGrowthPerFrame = 30;
constexpr const char* kFoldTimer = "fold";

const char* pictureOf(MENU id) {
  switch (id) {
    case MENU::kTrusteeship:
      return "button/btn_txt_auto.png";
    case MENU::kSetting:
      return "button/btn_txt_setting.png";
    case MENU::kRule:
      return "button/btn_txt_rule.png";
    default:
      return "button/btn_txt_out.png";
  }
}

bool hasTrusteeship() {
  return appModel->getRoomType() == ROOMTYPE::kMatched || appModel->getRoomType() == ROOMTYPE::kEarnBean;
}

// Has to exceed the last entry's place plus roomForEntry, or that entry may never appear. Portrait
// with four entries: 65 + 3 * 95 + 101 = 451, under 455.
float openLength(bool portrait) { return hasTrusteeship() ? (portrait ? 455 : 400) : (portrait ? 360 : 310); }

}  // namespace

void LMVGameMenu::initShrinView() {
  const Layout& layout = portrait_ ? kPortrait : kLandscape;
  foldPanel_ = add(util::GetScale9Sprite(layout.picture, layout.size, layout.insets),
                   {.at = stage().size().at(0, 1) + layout.fromTopLeft, .anchor = layout.anchor, .visible = false});
  foldPanel_->listenToTouches(
      {.began = [this](const Touch& touch) { return foldPanel_->isVisible() && foldPanel_->contains(touch.position); },
       .swallow = true});

  float along = layout.firstEntry;
  for (const MENU id : layout.entries) {
    // A skipped entry does not advance the position, so it leaves no gap: without trusteeship, the
    // landscape setting button moves from 160 to 70.
    if (id == MENU::kNone || (id == MENU::kTrusteeship && !hasTrusteeship())) continue;
    buttons_[id] = foldPanel_->add(
        menuButton({id, pictureOf(id)}, kTouchMargin),
        {.at = portrait_ ? Point{41, along} : Point{along, 50}, .scale = layout.entryScale, .visible = false});
    along += layout.pitch;
  }
  if (Button* trusteeship = find(MENU::kTrusteeship)) trusteeship->setEnabled(false);
  Button& setting = *find(MENU::kSetting);
  settingDot_ = setting.add(util::GetSpriteFromFile("icon/icon_red_dot.png"),
                            {.at = setting.size().at(0.75, 0.8), .scale = 0.6f});
  updateRedDot();
}

void LMVGameMenu::updateRedDot() { settingDot_->setVisible(!getModel<LMVLocalStorageModel>().getSeeNewVoice()); }

void LMVGameMenu::setShrinkVisible() { startFolding(!foldOpen_, 0.2f); }

void LMVGameMenu::hide() {
  if (foldOpen_) startFolding(false, 0.3f);
}

// The fold button stays disabled until the panel is at rest.
void LMVGameMenu::startFolding(bool open, float turnSeconds) {
  // The timer doubles as the sign that the panel is moving. A call that comes meanwhile is
  // dropped, not queued.
  if (hasTimer(kFoldTimer)) return;
  foldOpen_ = open;
  Button& handle = *find(MENU::kShrink);
  handle.setEnabled(false);
  // The turn is timed in seconds and the panel in frames, so the previous turn may still be
  // running when the panel is already at rest.
  handle.stopAllActions();
  handle.run(rotateTo(turnSeconds, open ? (portrait_ ? kPortrait : kLandscape).turn : 0));
  if (open) {
    updateRedDot();
    foldPanel_->setVisible(true);
    showButtonsUnderFold(false);
  }
  every(kFoldTimer, 0, [this](float) { stepFold(); });
}

void LMVGameMenu::stepFold() {
  const Layout& layout = portrait_ ? kPortrait : kLandscape;
  float length = portrait_ ? foldPanel_->height() : foldPanel_->width();
  // Landscape without trusteeship opens from 104 in steps of 30 to 314, the first length above
  // 310; the next call stops the timer. Closing runs back to 104, the first below 124.
  if (foldOpen_ ? length > openLength(portrait_) : length < layout.foldedBelow) {
    stopTimer(kFoldTimer);
    find(MENU::kShrink)->setEnabled(true);
    foldPanel_->setVisible(foldOpen_);
    showButtonsUnderFold(!foldOpen_);
    return;
  }
  length += foldOpen_ ? kGrowthPerFrame : -kGrowthPerFrame;
  foldPanel_->setSize(portrait_ ? Size{layout.size.width, length} : Size{length, layout.size.height});
  for (const NodePtr& entry : foldPanel_->children()) {
    // With landscape's first entry at 70 and room of 79, it appears once the panel is longer than
    // 149, and goes again on the way back.
    entry->setVisible(length > (portrait_ ? entry->y() : entry->x()) + layout.roomForEntry);
  }
}

void LMVGameMenu::showButtonsUnderFold(bool show) {
  if (portrait_) return;
  // The reward panel is closed when the fold opens, but not opened again afterwards.
  if (!show) hideMoreAward();
  Node* playTime = appModel->getPlayType() == PLAYTYPE::kQidong ? nullptr : playTimeButton_.get();
  const std::array<Node*, 4> covered{moreAward_.get(), find(MENU::kTableScreenChange), playTime, discountButton_.get()};
  for (Node* item : covered) {
    if (item) item->setVisible(show);
  }
}

}  // namespace quorvel
