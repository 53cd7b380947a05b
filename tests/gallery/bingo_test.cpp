/*
 * Shows the bingo board, its boxes, rewards, help, records and entry buttons on fixed sample data.
 * Most scenes go through openBoard(), which brings an upright screen to the right table, fills the
 * shared model with three boards, picks one by type and opens the layer. Panels that belong above
 * the board are opened after it, once their own data is in the model. Where a scene shows several
 * states, it takes a snapshot and removes the panel before it opens the next.
 */
#include "app/events/bingo.h"
#include "app/core/app_main.h"
#include "app/util/window_util.h"
#include "engine/base/files.h"
#include "gallery/gallery.h"
#include "minigames/bingo/dizir_button.h"
#include "minigames/bingo/dizir_layer.h"
#include "minigames/bingo/dizir_panels.h"
#include "model/dizir_model.h"
#include "model/local_storage_model.h"
#include "model/props_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/scene_model.h"
#include "net/web/image_loader.h"
#include "standin/web/features/bingo.h"

namespace quorvel {
namespace {

// Used both for the model and for the cached picture in the help scene; the two must agree for the
// picture to be found.
constexpr const char* kHelpUrl = "http://127.0.0.1:1/dizir/help.png";

DizirModel& bingo() { return getModel<DizirModel>(); }

// The type must be from 1 to 3, as it indexes the table of factors below. lit holds cell numbers
// counted from 1, and boxes holds one status for each box, in order.
KKBENKOCONFIG sampleBoard(int type, std::vector<int> lit, std::vector<int> boxes) {
  constexpr std::pair<int, int> kPrizes[] = {{800, 200},  {900, 1},  {1010, 1}, {2002, 1}, {800, 500},
                                             {800, 300},  {2002, 2}, {900, 2},  {1010, 1}, {800, 800},
                                             {800, 1000}, {900, 3},  {2002, 3}, {1010, 2}, {800, 2000}};
  // The factor for each type, with index 0 as a filler. The first cell's 200 becomes 200, 1000 or
  // 4000 on boards 1, 2 and 3.
  const int times[] = {0, 1, 5, 20};
  KKBENKOCONFIG board{.type = type};
  for (int i = 0; i < 15; ++i) {
    board.cells.push_back(
        {.cellId = i + 1, .propId = kPrizes[i].first, .count = kPrizes[i].second * times[type], .line = i / 5 + 1});
  }
  board.info.energy = 40;
  board.info.timeLeft = type == 1 ? 3725 : 0;
  // Types 2 and 3 cost props to play, and type 1 keeps no cost. configure() hands out 120 of prop
  // 2002 and 3 of prop 2003, enough for twelve and three rounds at these prices.
  if (type == 2) board.info.costPropId = 2002, board.info.costCount = 10, board.info.multiples = {1, 2, 5};
  if (type == 3) board.info.costPropId = 2003, board.info.costCount = 1, board.info.multiples = {1, 2, 5, 10};
  for (std::size_t i = 0; i < boxes.size(); ++i) board.info.boxes.push_back({static_cast<int>(i) + 1, boxes[i]});
  board.info.litCells = std::move(lit);
  return board;
}

void configure() {
  bingo().setDizirTime("活动时间：每日0点至24点");
  bingo().setProbabilityUrl("http://127.0.0.1:1/dizir/odds");
  bingo().setHelpUrl(kHelpUrl);
  // The second board has its first two lines full and one cell of the third lit, and its boxes
  // show the statuses 2, 1 and 0 side by side.
  bingo().setDizirCfg({sampleBoard(1, {2}, {0, 0, 0}), sampleBoard(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12}, {2, 1, 0}),
                       sampleBoard(3, {3, 8, 13}, {0, 0, 0})});
  getModel<LMVPropsModel>().updatePropNumByPropId(2002, 120);
  getModel<LMVPropsModel>().updatePropNumByPropId(2003, 3);
}

// Upright, the board is shown only at a table of the four-seat rule set, which keeps the wide layout.
void atTheRightTable() {
  if (!isPortraitLayout()) return;
  appModel->setPlayType(PLAYTYPE::kQidong);
  getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
  // Comes last, after the rule set and the scene that call for the wide layout.
  util::LMVWindowUtil::initialize();
}

// Upright, that table's own board: it hides into the table's entry, as the hall's board never shows upright.
std::shared_ptr<DizirLayer> openBoard(int type, bool inGame = false) {
  // Overrides what the caller asked for, so a scene that passes nothing still gets the table's
  // board when upright.
  if (isPortraitLayout()) inGame = true;
  atTheRightTable();
  configure();
  // The type and the boards must be in the model before the layer is made.
  bingo().setDizirType(type);
  return openView<DizirLayer>(LAYER::kDialog, inGame);
}

// Only status 2 carries a chosen multiple, 5, which is the last of the three on offer.
KKBENKOBOXCONFIG sampleBox(int status) {
  return {.title = "宝箱奖励",
          .type = 2,
          .boxId = 1,
          .status = status,
          .multiple = status == 2 ? 5 : 0,
          .rewards = {{.propId = 800, .count = 5000}, {.propId = 2002, .count = 2}, {.propId = 1010, .count = 1}},
          .multiples = {{1, 0, "普通"}, {2, 10, "2倍"}, {5, 30, "5倍"}}};
}

}  // namespace

GALLERY(bingo_free_board) { openBoard(1); }
// Over the hall, whose footer lies under the strip of currency panels.
GALLERY_LANDSCAPE(bingo_from_the_hall) {
  // The hall gets a second to settle before the board covers it.
  showScene(SCENE::kHall);
  player.wait(1);
  openBoard(1);
}
// Upright, the hall turns the board away with a toast.
GALLERY_PORTRAIT(bingo_from_the_upright_hall) {
  getModel<LMVRemoteModel>().setIsOnline(true);
  getModel<LMVLocalStorageModel>().isLoggedIn = true;
  // The hall's doors count the players of their rule sets' rooms.
  getModel<LMVRoomModel>().setListRoomInfo(
      {{.roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kChangde, .onlinenum = 3123},
       {.roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kChenzhou, .onlinenum = 1286}});
  showScene(SCENE::kHall);
  player.wait(1);
  // openBoard() would move an upright screen to the table, so this scene fills the model itself
  // and asks for the board by event, leaving the answer to the hall.
  configure();
  dispatchEvent(NTF_SHOW_DIZIR_LAYER);
  player.wait(0.5f);
}
GALLERY(bingo_silver_board) { openBoard(2); }
GALLERY(bingo_gold_board_at_a_table) { openBoard(3, true); }

GALLERY(bingo_auto) {
  openBoard(2);
  player.wait(1);
  // Set before the tap, so that the button is pressed while a round counts as running.
  bingo().setBenkoing(true);
  player.tap("auto");
}

GALLERY(bingo_box_chooser) {
  openBoard(2);
  // Each chooser is removed after its snapshot, or the next would lie on top of it. Status 2 comes
  // after the loop, as its chooser stays open.
  for (const int status : {0, 1}) {
    bingo().setDizirBoxCfg(sampleBox(status));
    const auto chooser = openView<DizirBoxLayer>(LAYER::kDialog);
    snapshot(fmt::format("status{}", status));
    chooser->removeFromParent();
  }
  bingo().setDizirBoxCfg(sampleBox(2));
  openView<DizirBoxLayer>(LAYER::kDialog);
}

GALLERY(bingo_box_confirm) {
  openBoard(2);
  // The multiple of 5 and the energy of 30 match the last choice in sampleBox().
  openView<DizirBoxConfirmDialog>(LAYER::kDialog, KKBENKOBOXREWARD{.type = 2, .boxId = 1, .multiple = 5, .energy = 30});
}

GALLERY(bingo_reward) {
  openBoard(2);
  // A single prize first, then three together, as the two are laid out from lists of different
  // length.
  const auto one = openView<DizirRewardLayer>(LAYER::kDialog, KKBENKOREWARD{.awards = {{800, 12345, 0}}}, false);
  snapshot("one");
  one->removeFromParent();
  openView<DizirRewardLayer>(LAYER::kDialog, KKBENKOREWARD{.awards = {{800, 5000, 0}, {2002, 2, 0}, {1010, 1, 0}}},
                             false);
}

GALLERY(bingo_help) {
  // The picture is cached before the dialog opens, so that it loads without a server. The folder
  // has to be made first.
  const std::string cached = ImageLoader::cachePath(kHelpUrl);
  files::makeFolders(cached.substr(0, cached.rfind('/')));
  files::write(cached, standin::BingoReplies::helpPicture());
  openBoard(2);
  openView<DizirHelpDialog>(LAYER::kDialog);
  player.wait(1);
  player.tapAt(stage().centre());
}

GALLERY(bingo_records) {
  openBoard(2);
  // Opened before any records are set, which is what makes it empty.
  const auto empty = openView<DizirRecordLayer>(LAYER::kDialog);
  snapshot("empty");
  empty->removeFromParent();
  std::vector<KKBENKORECORD> records;
  // The minutes count down from 21:50 to 21:43, so the newest record is first.
  for (int i = 0; i < 8; ++i)
    records.push_back({fmt::format("2026-12-28 21:{:02}:00", 50 - i), "50银票", "获得游戏豆x1000"});
  bingo().setDizirRecords(records);
  openView<DizirRecordLayer>(LAYER::kDialog);
}

GALLERY(bingo_entries) {
  atTheRightTable();
  Node* page = appView->getLayer(LAYER::kPage);
  // The hall's entry, and apart from it the table's, beside which a lit cell's tip rises.
  page->add(makeView<DizirButton>(), {.at = stage().centre() - Point{200, 160}});
  // Changed between the two buttons, so that the second is made with the game scene current.
  getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
  page->add(makeView<DizirButton>(), {.at = stage().centre() + Point{200, 0}});
  // The same point as the second button's, set before the tip is made, so that the tip rises
  // beside it.
  bingo().setButtonPos(stage().centre() + Point{200, 0});
  addAboveLayers(std::make_shared<DizirPop>("游戏豆×1.2万"));
}

}  // namespace quorvel
