#include "features/hall/page/room_menu_vertical.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/events/hall.h"
#include "app/util/json.h"
#include "app/util/rule_set_texts.h"
#include "engine/base/files.h"
#include "model/lobby.h"

namespace quorvel {

namespace {

// By rule set, for those that this panel can show.
constexpr const char* kTitles[] = {"changde",  "changsha", "chenzhou", "shaoyang", "yueyang",   "yongzhou",
                                   "hengyang", "quorvel",  "qidong",   "hengyang", "xiangxiang"};
constexpr float kMiddleX = 371, kBottomRowY = 381;

bool hasButton(PLAYTYPE playType) { return static_cast<std::size_t>(playType) < std::size(kTitles); }

PLAYTYPE ruleSetOfCity() {
  const JsonDocument settings(files::read("config/static_config.json").value_or(""));
  for (const Json city : settings.root()["config"]["city"].elements()) {
    if (city["city_id"].toString() == lobby::remote().getCityId()) return PLAYTYPE{city["playType"].toInt32()};
  }
  return PLAYTYPE::kNone;
}

NodePtr withCaption(std::string_view picture, std::string_view caption, Point at) {
  const NodePtr look = util::GetSpriteFromFile(picture);
  look->add(sprite(caption), {.at = at});
  return look;
}

NodePtr tile(std::string_view picture, std::string_view icon, std::string_view plate, std::string_view caption) {
  const NodePtr look = util::GetSpriteFromFile(picture);
  const float middle = look->width() / 2;
  look->add(sprite(icon), {.at = {middle, 98}});
  look->add(util::GetScale9Sprite(plate, {look->width() - 20, 54}, {50, 20, 20, 1}),
            {.at = {middle, 14}, .anchor = anchor::kBottom});
  look->add(sprite(caption), {.at = {middle, 40}});
  return look;
}

NodePtr collectionTile(std::string_view picture) {
  return tile(picture, "vertical/icon/icon_collection_vertical.png", "vertical/bg/bg_roommenu_vertical3.png",
              "vertical/txt/txt_collection_vertical.png");
}

}  // namespace

auto LMVRoomMenuVertical::chooseRuleSets(const std::vector<KKRECOMMEND>& recommended, PLAYTYPE ofCity) -> RuleSets {
  std::vector<PLAYTYPE> listed;
  for (const KKRECOMMEND& entry : recommended) listed.push_back(entry.playType);
  if (listed.size() < RuleSets().size() || !std::ranges::all_of(listed, hasButton)) {
    listed = {PLAYTYPE::kChangde, PLAYTYPE::kChenzhou, PLAYTYPE::kShaoyang};
  }
  const bool addsCity = hasButton(ofCity) && std::ranges::count(listed, ofCity) == 0;
  const bool seatsFour = CardsUtil::getPlayerCount(listed[1]) == 4;
  return {listed[0], seatsFour ? PLAYTYPE::kChenzhou : listed[1], addsCity ? ofCity : listed[2]};
}

void LMVRoomMenuVertical::initView() {
  ruleSets_ = chooseRuleSets(lobby::storage().getUseRecommendType(), ruleSetOfCity());
  add(menuButton(MENU::kFreeBean, withCaption("vertical/button/btn_getbean_vertical.png",
                                              "vertical/txt/txt_getbean_award_vertical.png", {44, 26})),
      {.at = {0, 610}, .anchor = anchor::kLeft});
  add(createChangdeMenuItem(), {.at = {355, 670}, .anchor = anchor::kBottom});
  add(createGameMenuItem(ruleSets_[1]), {.at = {kMiddleX, 620}, .anchor = anchor::kTop});
  add(menuButton(MENU::kMoreGames, withCaption("vertical/button/btn_roommenu_vertical_moregame.png",
                                               "vertical/txt/txt_moregame_vertical.png", {70, 86})),
      {.at = {kMiddleX + 136, 620}, .anchor = anchor::kTopLeft});
  addBottomRow();

  const auto refresh = [this] {
    initXueLiuShow();
    initPepoleNum(ruleSets_);
  };
  refresh();
  addEventListener(NTF_UPDATE_HALL_PLAYTYPE_BTN, refresh);
}

NodePtr LMVRoomMenuVertical::createChangdeMenuItem() {
  const NodePtr look = util::GetSpriteFromFile("vertical/button/btn_roommenu_vertical_1.png");
  addCount(*look, PLAYTYPE::kChangde, {.icon = {80, 224}, .count = {138, 225}, .plate = {122, 225}});
  return menuButton(menuOf(PLAYTYPE::kChangde), look);
}

NodePtr LMVRoomMenuVertical::createGameMenuItem(PLAYTYPE playType) {
  const NodePtr look = util::GetSpriteFromFile("vertical/button/btn_roommenu_vertical_2.png");
  look->add(sprite(config::getGameIcon(playType)), {.at = {264, 131}});
  look->add(sprite("vertical/bg/bg_roommenu_vertical1.png"), {.at = {10, 14}, .anchor = anchor::kBottomLeft});
  look->add(sprite(fmt::format("vertical/txt/txt_{}_vertical.png", kTitles[static_cast<int>(playType)])),
            {.at = {204, 42}});
  addCount(*look, playType, {.icon = {40, 166}, .count = {93, 167}, .plate = {82, 167}});
  return menuButton(menuOf(playType), look);
}

void LMVRoomMenuVertical::addBottomRow() {
  const NodePtr bloodFlow =
      tile("vertical/button/btn_roommenu_vertical_3.png", "vertical/icon/icon_bloodflow_vertical.png",
           "vertical/bg/bg_roommenu_vertical2.png", "vertical/txt/txt_bloodflow_vertical.png");
  bloodFlow_ = add(menuButton(menuOf(PLAYTYPE::kBloodFlow), bloodFlow),
                   {.at = {kMiddleX - 4, kBottomRowY}, .anchor = anchor::kTopRight});
  narrowCollection_ =
      add(menuButton(MENU::kPlayCollection, collectionTile("vertical/button/btn_roommenu_vertical_4.png")),
          {.at = {kMiddleX + 4, kBottomRowY}, .anchor = anchor::kTopLeft});
  wideCollection_ =
      add(menuButton(MENU::kPlayCollection, collectionTile("vertical/button/btn_roommenu_vertical_5.png")),
          {.at = {kMiddleX, kBottomRowY}, .anchor = anchor::kTop});
}

void LMVRoomMenuVertical::initXueLiuShow() {
  const bool offered = !lobby::rooms().getListRoomInfo(PLAYTYPE::kBloodFlow, ROOMTYPE::kMatched).empty();
  bloodFlow_->setVisible(offered);
  narrowCollection_->setVisible(offered);
  wideCollection_->setVisible(!offered);
}

}  // namespace quorvel
