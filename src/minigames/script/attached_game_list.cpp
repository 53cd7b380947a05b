#include "minigames/script/attached_game_list.h"

#include "app/core/app_model.h"
#include "app/core/menu_id.h"
#include "app/events/app.h"
#include "app/events/minigames.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "engine/controls/scroll_view.h"
#include "features/hall/lobby.h"
#include "minigames/script/download_progress.h"
#include "model/attached_game_model.h"
#include "net/web/image_loader.h"
#include "widgets/click.h"

namespace quorvel {
namespace {

constexpr Size kButtonSize{288, 318};
constexpr const char* kPlaceholder = "button/btn_attached_game.png";
constexpr Colour kPressedTint{166, 166, 166};

LMVAttachedGameModel& games() { return getModel<LMVAttachedGameModel>(); }

NodePtr iconLook(const std::string& url) {
  const NodePtr look = Node::create(kButtonSize);
  const NodePtr picture = look->add(Node::create(), {.at = look->centre()});
  ImageLoader::getInstance()->loadImage(picture, url, {.placeholder = kPlaceholder, .size = kButtonSize});
  return look;
}

}  // namespace

LMVAttachedGameList::LMVAttachedGameList(std::vector<KKATTACHEDGAMEINFO> games)
    : games_(std::move(games)), h5Games_(quorvel::games().getH5GameList()) {}

void LMVAttachedGameList::init() {
  setSize(kSize);
  setAnchor({0.5f, 0.5f});
  // An upright screen is narrower than the strip.
  setScale(std::min(1.0f, stage().size().width / kSize.width));
  setPosition(stage().size().centre());
  PlatformFunction::doReportPageEvent("进入Vexalo界面", "", "");

  scroll_ = ScrollView::create(kSize, ScrollAxis::kHorizontal);
  scroll_->setBounces(true);
  float x = 0;
  const bool h5First = games().getFirstShow() == 1;
  h5First ? addH5Games(x, true) : addScriptGames(x, true);
  h5First ? addScriptGames(x, false) : addH5Games(x, false);
  scroll_->setSize({std::min(x, kSize.width), kSize.height});
  scroll_->setContentSize({x, kSize.height});
  scroll_->setTouchEnabled(x >= kSize.width);
  add(scroll_, {.at = centre(), .anchor = {0.5f, 0.5f}});

  listenToBackKey([] {
    dispatchEvent(NTF_MENU_CLICK, MENU::kBack);
    return true;
  });
  checkAutoClick();
}

// The first button of the first group stands at 0, and every other one 80 after the end of the one before it, also
// when the first group is empty.
void LMVAttachedGameList::addScriptGames(float& x, bool firstGroup) {
  if (!profile::isAttachedGameEnabled()) return;
  for (const KKATTACHEDGAMEINFO& game : games_) {
    if (!firstGroup || &game != &games_.front()) x += kSpacing;
    const ButtonPtr item =
        gameButton(game.iconUrl, [this, id = game.id, active = game.active] { onMenuClick(id, active); });
    item->setEnabled(game.active);
    item->setName(game.name);
    scroll_->content()->add(item, {.at = {x + item->width() / 2, kSize.height / 2}});
    auto badge = std::make_shared<LMVDownloadProgress>();
    // Upright the strip is shrunk to the screen's width; the badge keeps its words large enough to be read.
    item->add(
        badge,
        {.at = item->centre(), .anchor = {0.5f, 0.5f}, .scale = oriented(1.f, 1.2f), .tag = game.id, .visible = false});
    buttons_[game.id] = item;
    badges_[game.id] = badge;
    x += item->width();
  }
}

void LMVAttachedGameList::addH5Games(float& x, bool firstGroup) {
  if (!profile::isH5GameEnabled()) return;
  for (const KKH5GAMEINFO& game : h5Games_) {
    if (!firstGroup || &game != &h5Games_.front()) x += kSpacing;
    const ButtonPtr item = gameButton(game.iconUrl, [id = game.id] { onH5MenuClick(id); });
    item->setName(game.name);
    scroll_->content()->add(item, {.at = {x + item->width() / 2, kSize.height / 2}});
    x += item->width();
  }
}

ButtonPtr LMVAttachedGameList::gameButton(const std::string& iconUrl, Click click) {
  const NodePtr pressed = iconLook(iconUrl);
  pressed->setColour(kPressedTint);
  pressed->setCascading(true);
  return Button::create({iconLook(iconUrl), pressed}, std::move(click));
}

void LMVAttachedGameList::onMenuClick(int id, bool active) {
  if (!active) return;
  if (id == lobby::FISH_SMALLGAME_ID) PlatformFunction::doReportClickEvent("大厅-点击捕鱼");
  playClickSound();
  dispatchEvent(EVT_GET_UPDATE_CONFIG, id);
}

void LMVAttachedGameList::onH5MenuClick(const std::string& id) {
  if (id == VANTOR_ID) PlatformFunction::doReportClickEvent("大厅-点击Vantor");
  playClickSound();
  if (!games().getAttachedH5Info(id).id.empty()) dispatchEvent(EVT_ATTACHED_H5_LAUNCH, id);
}

void LMVAttachedGameList::setMenuItemEnable(int id, bool on) {
  if (const auto item = buttons_.find(id); item != buttons_.end()) item->second->setEnabled(on);
}

void LMVAttachedGameList::setProcessVisible(int id, bool visible) {
  if (const auto badge = badges_.find(id); badge != badges_.end()) badge->second->setVisible(visible);
}

void LMVAttachedGameList::updatePercent(int id, int percent, const std::string& text) {
  if (const auto badge = badges_.find(id); badge != badges_.end()) badge->second->setPercent(percent, text);
}

void LMVAttachedGameList::updateWaiting(int id, const std::string& text) {
  if (const auto badge = badges_.find(id); badge != badges_.end()) badge->second->setWaiting(text);
}

void LMVAttachedGameList::checkAutoClick() {
  const int index = games().getToOpenGameListIndex();
  games().setToOpenGameListIndex(LMVAttachedGameModel::kNoGame);
  if (index < 0) return;
  if (index >= LMVAttachedGameModel::kFirstH5Index) {
    const size_t entry = index - LMVAttachedGameModel::kFirstH5Index;
    if (profile::isH5GameEnabled() && entry < h5Games_.size() && !h5Games_[entry].id.empty()) {
      dispatchEvent(EVT_ATTACHED_H5_LAUNCH, h5Games_[entry].id);
    }
  } else if (static_cast<size_t>(index) < games_.size() && games_[index].active) {
    setMenuItemEnable(games_[index].id, false);
    dispatchEvent(EVT_GET_UPDATE_CONFIG, games_[index].id);
  }
}

}  // namespace quorvel
