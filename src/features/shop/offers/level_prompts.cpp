/*
 * Draws two prompts about the player's beans and the current room out of shared helpers.
 * promptStyle frames both, writeLine sets lines of mixed colours, and each prompt's button sends
 * its message and then closes the dialog. Both onClose methods run the base class first and then,
 * at a table, ask for a scene change, the upgrade prompt to kRoomLevel and the degrade prompt to
 * kLevel.
 */
#include "features/shop/offers/level_prompts.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/rooms.h"
#include "app/events/shop.h"
#include "features/shop/offers/bean_offer.h"
#include "model/room_model.h"
#include "model/shop_model.h"

namespace quorvel {
namespace {

using shop::kOfferCost;
constexpr int kButtonTag = 0;
constexpr float kTextSize = 35;
constexpr Colour kRoomColour{198, 39, 18};

// The title is empty and hidden because initContent draws a heading picture instead.
DialogStyle promptStyle(const char* name) {
  return {.size = {oriented(676.f, 640.f), 460},
          .frame = DialogFrame::kLeaf,
          .title = "",
          .name = name,
          .showTitle = false};
}

float textLeft() { return 75 + oriented(0.f, -20.f); }

std::string roomName() { return getModel<LMVRoomModel>().getCurrentRoomInfo().playname; }

// Pieces of one line, each right after the one before, their middles at height `y`.
void writeLine(Node& parent, const std::vector<NodePtr>& pieces, float y) {
  // The running x lets the words after a room name move with its width. Sideways, pieces 200 and
  // 90 wide start at 75 and 275; upright they start at 55 and 255. Nothing wraps here, so the
  // caller splits the text into lines.
  float x = textLeft();
  for (const NodePtr& piece : pieces) {
    parent.add(piece, {.at = {x, y}, .anchor = anchor::kLeft});
    x += piece->width();
  }
}

// At a table the prompt also takes the player away from it.
void leaveTheTableFor(SCENE scene) {
  // Elsewhere this does nothing, so a prompt shown outside a table leaves the scene alone.
  if (currentScene() == SCENE::kGame) dispatchEvent(EVT_SCENE_CHANGE, scene);
}

}  // namespace

// ---- Upgrade ----

void LMVUpgradeDialog::initSize() { style_ = promptStyle(kName); }

void LMVUpgradeDialog::initContent() {
  const auto text = [](std::string_view words, Colour colour = kDialogBrown) {
    return util::GetLabel(kTextSize, words, colour);
  };
  container_->add(util::GetSpriteFromFile("txt/txt_to_upgrade.png"), {.at = midX(dialogHeight() - 10)});
  writeLine(*container_, {text("哎呀呀，您的游戏豆太多了，不能")}, 288);
  writeLine(*container_, {text("待在"), text(roomName(), kRoomColour), text("啦！去更高级别的场次")}, 238);
  writeLine(*container_, {text("再战！")}, 193);
  container_->add(button(kYellowButton, "前往游戏",
                         [this] {
                           dispatchEvent(EVT_QUICK_JOIN_ROOM);
                           close();
                         }),
                  {.at = midX(90), .tag = kButtonTag});
}

void LMVUpgradeDialog::onClose() {
  LMVBaseDialog::onClose();
  leaveTheTableFor(SCENE::kRoomLevel);
}

// ---- Degrade ----

void LMVDegradeDialog::initSize() { style_ = promptStyle(kName); }

void LMVDegradeDialog::initContent() {
  const auto text = [](std::string_view words, Colour colour = kDialogBrown) {
    return util::GetZyLabel(kTextSize, words, colour);
  };
  container_->add(util::GetSpriteFromFile("txt/txt_to_degrade.png"), {.at = midX(dialogHeight() - 10)});
  writeLine(*container_, {text("哎呀呀，您的游戏豆不足在"), text(roomName(), kRoomColour)}, 350);
  writeLine(*container_, {text("继续游戏！快去买点豆子再战！")}, 300);

  const auto beans = container_->add(util::GetSpriteFromFile("icon/icon_doudou4.png"), {.at = midX(200)});
  const auto bubble =
      container_->add(util::GetSpriteFromFile("bg/bg_small_tip_dialog.png"),
                      {.at = {beans->x() + beans->width() / 2 - 20, beans->y() - 5}, .anchor = anchor::kBottomLeft});
  // The yuan price doubles as the number of 万: 6 yuan reads as 6万豆, that is 60000 beans, the same
  // as kOfferTileBeans. The two constants have to keep that ratio.
  container_->add(
      styledLabel("fonts/fnt_lmv_19.fnt", fmt::format("{}万豆", kOfferCost)),
      {.at = {bubble->x() + bubble->width() / 2 * bubble->scaleX() + 4, bubble->y() + bubble->height() / 2}});
  container_->add(button(kYellowButton, "6.00元", [this] { buy(); }), {.at = midX(90), .tag = kButtonTag});
  // buy reads the product list at the click, so the shop's answer has until then to arrive.
  dispatchEvent(NTF_GET_SHOP_INFO, std::nullopt);
}

void LMVDegradeDialog::buy() {
  const LMVShopModel& shop = getModel<LMVShopModel>();
  const std::string productId = shop::lastBeanProductOf(shop.getProductInfoVec(kShopBeans), kOfferCost);
  dispatchEvent(NTF_SHOP_MOREPAYMENT, {.productId = productId, .place = kName});
  close();
}

void LMVDegradeDialog::onClose() {
  LMVBaseDialog::onClose();
  leaveTheTableFor(SCENE::kLevel);
}

}  // namespace quorvel
