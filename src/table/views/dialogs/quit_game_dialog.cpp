/*
 * Offers mini-games to a player who is quitting the table. One ordered list of games feeds the
 * invitation, the icon row and the button that enters the featured game. Quitting and leaving for
 * a game pass the same check of the hand's state, and a chosen game is announced by its index
 * before the departure is.
 */
#include "table/views/dialogs/quit_game_dialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/app_model.h"
#include "app/events/minigames.h"
#include "app/events/rooms.h"
#include "engine/controls/scroll_view.h"
#include "model/attached_game_model.h"
#include "model/remote_model.h"

namespace quorvel {
namespace {

constexpr float kIconPitch = 180;
constexpr float kRowHeight = 200;

const LMVAttachedGameModel& miniGames() { return getModel<LMVAttachedGameModel>(); }

void report(std::string_view clicked) { reportClick(fmt::format("小游戏引导界面-点击{}", clicked)); }

// Tells the player if the hand still holds them.
bool mayLeave() {
  // A player who has given up may go although the hand is still being played.
  const auto& remote = getModel<LMVRemoteModel>();
  const bool inPlay = remote.getGameStatus() == GameStatus::kPlaying && !remote.getSelfGiveUp();
  if (inPlay) toast("您正在游戏中，不能离开房间");
  return !inPlay;
}

void leave() {
  if (mayLeave()) dispatchEvent(EVT_LEAVE_GAME);
}

// The check comes first, so a refused attempt is neither reported nor dispatched. The quit button,
// in contrast, reports its click before the check.
void leaveForGame(int listIndex, std::string_view clicked) {
  if (!mayLeave()) return;
  report(clicked);
  dispatchEvent(EVT_GAME_TO_OPEN_FROM_LIST, listIndex);
  dispatchEvent(EVT_LEAVE_GAME, SCENE::kAttached);
}

}  // namespace

std::vector<LMVQuitGameDialog::Game> LMVQuitGameDialog::gamesOnOffer() {
  std::vector<Game> games;
  // The index counts inactive games too, as it is the position in the model's list: if the first
  // of three is inactive, the others keep 1 and 2.
  for (int index = 0; const KKATTACHEDGAMEINFO& game : miniGames().getAttachedGameList()) {
    if (game.active) games.push_back({game.name, game.iconUrl, index});
    ++index;
  }
  const auto scriptGames = std::ssize(games);
  for (int index = LMVAttachedGameModel::kFirstH5Index; const KKH5GAMEINFO& game : miniGames().getH5GameList()) {
    games.push_back({game.name, game.iconUrl, index++});
  }
  // Brings the H5 games to the front and keeps the order within both groups: script games A and B
  // with H5 game C become C, A, B. Each game carries its index along, so the new order does not
  // change what is opened.
  if (miniGames().getFirstShow() == 1) std::ranges::rotate(games, games.begin() + scriptGames);
  return games;
}

void LMVQuitGameDialog::initSize() { style_ = {.size = {oriented(738, 638), 525}, .frame = DialogFrame::kLeaf}; }

void LMVQuitGameDialog::initContent() {
  const std::vector<Game> games = gamesOnOffer();
  const int firstOfList = miniGames().getFirstShow() == 1 ? LMVAttachedGameModel::kFirstH5Index : 0;
  const Game featured = games.empty() ? Game{"", "", firstOfList} : games.front();
  if (!games.empty()) {
    const auto invitation =
        container_->add(dialogText(fmt::format("打牌累了吗？去玩玩{}吧!", featured.name), 32), {.at = midX(402)});
    // Shrinks a long line and never enlarges a short one: at a dialog width of 738 the room is
    // 658, so a text 940 wide is drawn at 0.7.
    invitation->setScale(std::min((dialogWidth() - 80) / invitation->width(), 1.f));
  }
  addIcons(games);

  const auto quit = [] {
    report("继续退出");
    leave();
  };
  // The featured game is captured by copy, because the handler runs after this method's locals are
  // gone.
  const auto enter = [featured] { leaveForGame(featured.listIndex, featured.name + "按钮"); };
  container_->add(button(kBlueButton, "继续退出", quit), {.at = midX(88, -145)});
  container_->add(button(kYellowButton, "进入游戏", enter), {.at = midX(88, 137)});
}

void LMVQuitGameDialog::addIcons(const std::vector<Game>& games) {
  const float widest = oriented(630.f, 560.f);
  const NodePtr board = container_->add(
      util::GetScale9Sprite("bg/bg_dialog_bottom.png", {widest + 10, kRowHeight + 16}), {.at = midX(256, -4)});
  const Size whole{kIconPitch * static_cast<float>(games.size()), kRowHeight};
  // Three games take 540, which fits either way up, so the view is as wide as the row and stays
  // centred on the board. Four take 720 and are seen through a view of 550.
  const Size view{whole.width > widest ? 550 : whole.width, kRowHeight};
  const auto row =
      board->add(ScrollView::create(view, ScrollAxis::kHorizontal), {.at = board->centre() - view.centre()});
  row->setContentSize(whole);
  row->setTouchEnabled(games.size() > 2);

  float x = kIconPitch / 2;
  for (const Game& game : games) {
    const auto enter = [game] { leaveForGame(game.listIndex, game.name + "图标"); };
    const auto placeholder = util::GetSpriteFromFile("icon/icon_minigame_placeholder.png");
    row->content()->add(LMVLabelButton::createButtonMenuByLoadImage(placeholder, game.iconUrl, enter),
                        {.at = {x, 120}, .name = game.name});
    row->content()->add(dialogText(util::getCutStringByLength(game.name, 26, kIconPitch - 40), 26),
                        {.at = {x, 24}, .z = -1});
    x += kIconPitch;
  }
}

// The key that opened the dialog goes on leaving.
void LMVQuitGameDialog::onPressKeyBack() { leave(); }

void LMVQuitGameDialog::closeAttch() { report("关闭弹窗"); }

}  // namespace quorvel
