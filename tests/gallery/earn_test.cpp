/*
 * Gallery rows that each open a single earn dialog. Figures that a row needs go into the models
 * before its dialog is opened; the last row also shows the game scene and seats the player, so
 * that its dialog stands over a real table.
 */
#include "features/activities/earn/earn_dialogs.h"
#include "gallery/gallery.h"
#include "model/earn_model.h"
#include "model/local_storage_model.h"
#include "model/room_model.h"
#include "model/seat_model.h"
#include "model/share_model.h"
#include "model/user_model.h"
#include "support/sample_results.h"

namespace quorvel {
namespace {

// Total, system and current games are all 3, so the count has reached its total, while the one
// listed entry still has 2 spare.
void usedUp() {
  getModel<LMVEarnModel>().setEarnData(
      {.totalGames = 3, .sysGames = 3, .curGames = 3, .list = {{.type = 1, .spare = 2, .games = 3}}});
}

GALLERY(earn_introduce) { openView<LMVEarnIntroduceDialog>(LAYER::kDialog); }

GALLERY(earn_guide) { openView<LMVEarnGuideDialog>(LAYER::kDialog); }

GALLERY(earn_or_share_guide) {
  getModel<LMVShareModel>().setShareInfo({{.type = kShareEarnBeans, .cnt = -1, .spare = 2, .award = {{800, 2000}}}});
  openView<LMVEarnOrShareGuideDialog>(LAYER::kDialog);
}

GALLERY(earn_share) {
  usedUp();
  openView<LMVEarnShareDialog>(LAYER::kControllerDialog);
}

GALLERY(earn_max) {
  usedUp();
  openView<LMVEarnMaxDialog>(LAYER::kControllerDialog);
}

GALLERY(earn_upgrade) { openView<LMVEarnUpgradeDialog>(LAYER::kControllerDialog); }

GALLERY(earn_upgrade_at_the_table) {
  getModel<LMVRoomModel>().setListRoomInfo(
      {{.roomid = 1, .roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kQuorvel, .roomname = "新手场", .quick = 1},
       {.roomid = 3,
        .roomtype = ROOMTYPE::kEarnBean,
        .playtype = PLAYTYPE::kQuorvel,
        .roomname = "赚豆场",
        .money_max = 3000}});
  getModel<LMVUserModel>().setMyUserId(7);
  // The 5,600 beans lie above the earn room's money_max of 3,000 set above. User id 7 has to stay
  // the same in each call of this row, down to the seat.
  getModel<LMVUserModel>().setMygameInfo({.userId = 7, .money = 5'600});
  getModel<LMVLocalStorageModel>().setEnterEarnGameCount(10);  // past the introductions
  samples::sitAt(ROOMTYPE::kEarnBean, PLAYTYPE::kQuorvel);
  showScene(SCENE::kGame);
  // Clears the prompts that came with the scene before the row's own dialog goes up.
  dismissNetworkErrors();
  // The player sits at the table with the beans the dialog speaks of.
  getModel<LMVUserModel>().updateUserInfo({.userId = 7, .nickname = samples::kNames[0], .faceId = samples::faceAt(0)});
  getModel<LMVSeatModel>().add(7, kOwnSeat, false);
  openView<LMVEarnUpgradeDialog>(LAYER::kControllerDialog);
}

}  // namespace
}  // namespace quorvel
