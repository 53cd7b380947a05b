/*
 * Builds the strip of game buttons once, in init(), and then only changes the state of single
 * buttons and badges. Script games and H5 games are gathered into one row of items in the order
 * the model asks for, and lay() places them in a scroll view sized for the screen's direction. A
 * tap becomes an event for the controller, whose reports come back by game id through the small
 * setters, which look the id up in `buttons_` and `badges_`. The list works on its own copies of
 * the games, taken when it is made.
 */
#include "minigames/script/attached_game_list.h"

#include "app/core/app_model.h"
#include "app/core/menu_id.h"
#include "app/events/app.h"
#include "app/events/minigames.h"
#include "app/platform/platform_function.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "engine/controls/scroll_view.h"
#include "minigames/script/download_progress.h"
#include "model/attached_game_model.h"
#include "model/lobby.h"
#include "net/web/image_loader.h"
#include "widgets/click.h"

namespace quorvel {
namespace {

constexpr Size kButtonSize{288, 318};
constexpr const char* kPlaceholder = "button/btn_attached_game.png";
constexpr Colour kPressedTint{166, 166, 166};

// Lying down the buttons stand in one row that scrolls sideways. Upright they stand two to a row, at their full size,
// in rows that scroll down: in one row the strip would have to shrink to 0.68 of the screen's width.
struct Layout {
  Size window;  // at most: a strip that holds less is as large as what it holds
  ScrollAxis axis;
  int perRow;  // 0: all in one row
  float rowGap;
};
constexpr Layout kLandscape{LMVAttachedGameList::kSize, ScrollAxis::kHorizontal, 0, 0};
// The width is exactly two buttons and the space between them: 2 * 288 + 80 = 656.
constexpr Layout kPortrait{{2 * kButtonSize.width + LMVAttachedGameList::kSpacing, 1000}, ScrollAxis::kVertical, 2, 60};
Layout layout() { return oriented(kLandscape, kPortrait); }

LMVAttachedGameModel& games() { return getModel<LMVAttachedGameModel>(); }

NodePtr iconLook(const std::string& url) {
  const NodePtr look = Node::create(kButtonSize);
  const NodePtr picture = look->add(Node::create(), {.at = look->centre()});
  ImageLoader::getInstance()->loadImage(picture, url, {.placeholder = kPlaceholder, .size = kButtonSize});
  return look;
}

}  // namespace

// The parameter `games` hides the function of that name, so the call to the model has to be
// qualified.
LMVAttachedGameList::LMVAttachedGameList(std::vector<KKATTACHEDGAMEINFO> games)
    : games_(std::move(games)), h5Games_(quorvel::games().getH5GameList()) {}

void LMVAttachedGameList::init() {
  const Layout at = layout();
  setSize(at.window);
  setAnchor({0.5f, 0.5f});
  setPosition(stage().size().centre());
  PlatformFunction::doReportPageEvent("进入Vexalo界面", "", "");

  std::vector<ButtonPtr> items;
  const bool h5First = games().getFirstShow() == 1;
  h5First ? addH5Games(items) : addScriptGames(items);
  // Whether the first group is empty can only be seen here, between the two calls. A group that is
  // switched off in the profile adds nothing and so counts as empty.
  const bool firstGroupEmpty = items.empty();
  h5First ? addScriptGames(items) : addH5Games(items);
  lay(items, firstGroupEmpty && !items.empty() ? kSpacing : 0);

  listenToBackKey([] {
    dispatchEvent(NTF_MENU_CLICK, MENU::kBack);
    return true;
  });
  // This comes last, because it may disable a button, which must by then be in `buttons_`.
  checkAutoClick();
}

void LMVAttachedGameList::addScriptGames(std::vector<ButtonPtr>& items) {
  if (!profile::isAttachedGameEnabled()) return;
  for (const KKATTACHEDGAMEINFO& game : games_) {
    const ButtonPtr item =
        gameButton(game.iconUrl, [this, id = game.id, active = game.active] { onMenuClick(id, active); });
    // An inactive game keeps its place on the strip but starts disabled.
    item->setEnabled(game.active);
    item->setName(game.name);
    auto badge = std::make_shared<LMVDownloadProgress>();
    item->add(badge, {.at = item->centre(), .anchor = {0.5f, 0.5f}, .tag = game.id, .visible = false});
    buttons_[game.id] = item;
    badges_[game.id] = badge;
    items.push_back(item);
  }
}

// H5 games are not entered in `buttons_` or `badges_`, so the setters by id do not reach them.
void LMVAttachedGameList::addH5Games(std::vector<ButtonPtr>& items) {
  if (!profile::isH5GameEnabled()) return;
  for (const KKH5GAMEINFO& game : h5Games_) {
    const ButtonPtr item = gameButton(game.iconUrl, [id = game.id] { onH5MenuClick(id); });
    item->setName(game.name);
    items.push_back(item);
  }
}

// The buttons stand 80 apart, row after row, a short last row centred; lying down the row starts `lead` in, 80 when the
// first group is empty. The strip scrolls only when what it holds reaches its window's length.
void LMVAttachedGameList::lay(const std::vector<ButtonPtr>& items, float lead) {
  const Layout at = layout();
  const int count = static_cast<int>(items.size());
  // At least 1, so that an empty list does not divide by zero in the count of rows below.
  const int perRow = at.perRow > 0 ? at.perRow : std::max(count, 1);
  // The rows are rounded up: 5 games at two to a row give (5 + 1) / 2 = 3.
  const int columns = std::min(count, perRow), rows = (count + perRow - 1) / perRow;
  const Size pitch{kButtonSize.width + kSpacing, kButtonSize.height + at.rowGap};
  // The last row has no gap under it: 3 rows upright take 3 * 378 - 60 = 1074, which is past the
  // window's 1000 and scrolls.
  const float rowsHeight = rows > 0 ? static_cast<float>(rows) * pitch.height - at.rowGap : 0;
  // Lying down, 3 buttons take 3 * 368 - 80 = 1024 and fit the 1060 of the window, while 4 take
  // 1392 and scroll. A lead of 80 makes 3 buttons 1104 wide, so they scroll too.
  const Size content{columns > 0 ? lead + static_cast<float>(columns) * pitch.width - kSpacing : lead,
                     at.perRow > 0 ? rowsHeight : at.window.height};
  const float top = (content.height - rowsHeight) / 2;  // the one row lying down stands in the middle

  scroll_ = ScrollView::create({std::min(content.width, at.window.width), std::min(content.height, at.window.height)},
                               at.axis);
  scroll_->setBounces(true);
  for (int i = 0; i < count; ++i) {
    // A last row that is not full stands in the middle.
    const int inRow = std::min(perRow, count - i / perRow * perRow);
    // With 5 games upright, the last row holds 1 of 2, so the inset is 368 / 2 = 184 and the
    // button's middle lies at 184 + 144 = 328, half of 656.
    const float inset = static_cast<float>(columns - inRow) * pitch.width / 2;
    // Heights count from the bottom, so each row is taken off the top: of 3 rows upright the first
    // has its middle at 915 and the last at 159.
    const Point middle{lead + inset + static_cast<float>(i % perRow) * pitch.width + kButtonSize.width / 2,
                       content.height - top - static_cast<float>(i / perRow) * pitch.height - kButtonSize.height / 2};
    scroll_->content()->add(items[i], {.at = middle});
  }
  scroll_->setContentSize(content);
  const bool sideways = at.axis == ScrollAxis::kHorizontal;
  scroll_->setTouchEnabled(sideways ? content.width >= at.window.width : content.height >= at.window.height);
  add(scroll_, {.at = centre(), .anchor = {0.5f, 0.5f}});
}

ButtonPtr LMVAttachedGameList::gameButton(const std::string& iconUrl, Click click) {
  // The pressed look is a second node of its own, since the tint must not show on the normal one.
  // The picture is a child of the look, so the tint has to cascade to reach it.
  const NodePtr pressed = iconLook(iconUrl);
  pressed->setColour(kPressedTint);
  pressed->setCascading(true);
  return Button::create({iconLook(iconUrl), pressed}, std::move(click));
}

void LMVAttachedGameList::onMenuClick(int id, bool active) {
  // The disabled button alone is not enough: a download result enables a button by id without
  // asking whether the game is active.
  if (!active) return;
  if (id == lobby::FISH_SMALLGAME_ID) PlatformFunction::doReportClickEvent("大厅-点击捕鱼");
  playClickSound();
  dispatchEvent(EVT_GET_UPDATE_CONFIG, id);
}

void LMVAttachedGameList::onH5MenuClick(const std::string& id) {
  if (id == VANTOR_ID) PlatformFunction::doReportClickEvent("大厅-点击Vantor");
  playClickSound();
  // The model may have new lists since this one was made; an H5 game that it no longer knows comes
  // back with an empty id and is not opened.
  if (!games().getAttachedH5Info(id).id.empty()) dispatchEvent(EVT_ATTACHED_H5_LAUNCH, id);
}

// An id without a button is ignored, here and in the setters below, so reports on games that this
// list does not show do no harm.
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
  // The index is read before the event with kNoGame goes out, as that event takes the request
  // back.
  const int index = games().getToOpenGameListIndex();
  dispatchEvent(EVT_GAME_TO_OPEN_FROM_LIST, LMVAttachedGameModel::kNoGame);
  if (index < 0) return;
  if (index >= LMVAttachedGameModel::kFirstH5Index) {
    // Undoes the offset: kFirstH5Index + 2 is entry 2, the third H5 game. The index may be older
    // than the list, so it is checked against the size.
    const size_t entry = index - LMVAttachedGameModel::kFirstH5Index;
    if (profile::isH5GameEnabled() && entry < h5Games_.size() && !h5Games_[entry].id.empty()) {
      dispatchEvent(EVT_ATTACHED_H5_LAUNCH, h5Games_[entry].id);
    }
  } else if (static_cast<size_t>(index) < games_.size() && games_[index].active) {
    // Disabled before the request, so that a tap cannot ask for the same game a second time.
    setMenuItemEnable(games_[index].id, false);
    dispatchEvent(EVT_GET_UPDATE_CONFIG, games_[index].id);
  }
}

}  // namespace quorvel
