/*
 * Gallery rows that fill the chest model by hand and show the draw, the records and the chest
 * entry at the table. Where an open view has to react, the row first stores the new figures and
 * then dispatches the notification, which takes the place of a server answer.
 */
#include "app/events/activities.h"
#include "features/activities/chest/chest_layer.h"
#include "features/activities/chest/chest_record_layer.h"
#include "gallery/gallery.h"
#include "model/chest_model.h"
#include "model/room_model.h"
#include "support/sample_results.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

LMVChestModel& chest() { return getModel<LMVChestModel>(); }

const std::vector<KKCHESTAWARD> kPrizes{{800, 500, "2026-12-01 12:30:45"},    {1010, 1, "2026-12-02 08:05:10"},
                                        {800, 123456, "2026-12-03 21:40:00"}, {1015, 2, "2026-12-04 10:00:00"},
                                        {2001, 1, "2026-12-05 16:20:30"},     {800, 2000, "2026-12-06 09:09:09"},
                                        {1016, 3, "2026-12-07 19:45:00"}};

GALLERY(chest_draw) {
  chest().setChessProgress({.target = 10, .schedule = 10, .count = 2, .cards = 6});
  appView->addTo(LAYER::kDialog, LMVChestLayer::create());
}

GALLERY(chest_draw_revealed) {
  chest().setChessProgress({.target = 10, .schedule = 0, .count = 1, .cards = 3});
  const auto layer = LMVChestLayer::create();
  appView->addTo(LAYER::kDialog, layer);
  // This is the second button, so the layer must have made at least two by now.
  player.tap(layer->cardButtons()[1]);
  dismissNetworkErrors();
  // The prize won and the two not won go into the model before the event is sent, so a listener
  // finds them there.
  chest().setChestAward({800, 2000});
  chest().setChestNoGetAwardList({{1010, 1}, {1015, 2}});
  dispatchEvent(NTF_SHOW_ACTION);
  player.waitFor<LMVGetAwardsAction>();
  snapshot("prize");
  player.tap("确 定");
  player.wait(0.5f);
  // The prize picture was taken with the usual wait; after closing it the row waits half a second
  // itself, so none is added before the last picture.
  settleSeconds = 0;
}

GALLERY(chest_records_empty) {
  chest().setChessProgress({.target = 10, .schedule = 7});
  appView->addTo(LAYER::kDialog, LMVChestRecordLayer::create());
}

GALLERY(chest_records) {
  chest().setChestAwardList(kPrizes);
  chest().setChestRecordList(kPrizes);
  appView->addTo(LAYER::kDialog, LMVChestRecordLayer::create());
  snapshot("mine");
  player.tap("奖励列表");
}

GALLERY(chest_entry) {
  chest().setChessProgress({.target = 10, .schedule = 7, .count = 0, .cards = 6});
  // The table of a listed room, which gives its base score.
  auto& rooms = getModel<LMVRoomModel>();
  rooms.setListRoomInfo({{.roomid = 1,
                          .roomtype = ROOMTYPE::kMatched,
                          .playtype = PLAYTYPE::kQuorvel,
                          .roomname = "新手场",
                          .base = 100,
                          .max_mult = 64}});
  // Must equal the roomid listed above, or the current room would have no entry to give the base
  // score.
  rooms.setCurrentRoomId(1);
  samples::sitAt(ROOMTYPE::kMatched, PLAYTYPE::kQuorvel);
  showScene(SCENE::kGame);
  dismissNetworkErrors();
  // Stores the same 7 of 10 again, so the tap works on these figures whatever showing the scene
  // did to the model.
  chest().setChessProgress({.target = 10, .schedule = 7, .count = 0, .cards = 6});
  player.tap("moreAward");
  snapshot("progress");
  // Now 10 of 10 with one chest, sent after the first picture, so the last one shows the view
  // after the update.
  chest().setChessProgress({.target = 10, .schedule = 10, .count = 1, .cards = 6});
  dispatchEvent(NTF_UPDATE_CHEST_PROGRESS);
}

}  // namespace
}  // namespace quorvel
