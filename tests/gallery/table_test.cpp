#include "app/events/table.h"
#include "gallery/gallery.h"
#include "offline/driver/offline_game.h"
#include "support/offline_room.h"
#include "support/sample_results.h"
#include "support/table_player.h"
#include "table/mediators/table_models.h"

namespace quorvel {
namespace {

// The real table, as a player sees it late in a hand and when the hands are revealed.
class PlayedTable : public GalleryRow {
 protected:
  void playHand(PLAYTYPE playType) {
    constexpr std::size_t kLateStock = 11;
    player.setFrameLength(0.1f);
    chooseOfflineRoom(playType);
    showScene(SCENE::kGame);
    snapshot("waiting");
    const Heard results(NTF_GAME_RESULT);
    player.tap("开始游戏");
    snapshot("deal");

    TablePlayer me(player);
    const auto isLate = [] { return OfflineGame::current()->referee().getHeapCards().size() <= kLateStock; };
    me.playUntil([&] { return results.count() > 0 || (isLate() && me.isAsked()); }, TablePlayer::Style::kRandom);
    snapshot("in_play");
    me.playUntil([&] { return results.count() > 0; });
    settleSeconds = 1.8f;
  }
};

#define PLAYED_TABLE(row, playType)                           \
  class gallery_##row : public PlayedTable {                  \
    void arrange() override { playHand(PLAYTYPE::playType); } \
  };                                                          \
  GALLERY_SHOWING(row, landscape, kLandscape)                 \
  GALLERY_SHOWING(row, portrait, kPortrait)

PLAYED_TABLE(table_of_three, kQuorvel)
PLAYED_TABLE(table_of_four, kHengyangSix)

// A matched room of several levels, seated, with a card in play in the middle under the room's caption.
GALLERY(matched_table_card_in_play) {
  using namespace table;
  PKROOM beginners{.roomid = 1, .roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kQuorvel, .roomname = "新手场"};
  beginners.base = 100;
  beginners.max_mult = 64;
  rooms().setListRoomInfo({beginners, {.roomid = 2, .roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kQuorvel}});
  rooms().setCurrentRoomId(1);
  samples::sitAt(ROOMTYPE::kMatched, PLAYTYPE::kQuorvel);
  showScene(SCENE::kGame);
  dismissNetworkErrors();
  for (SEAT seat = kOwnSeat; seat < seats().getSeats(); ++seat) {
    const UserId user = samples::userAt(seat);
    users().updateUserInfo({.userId = user, .nickname = samples::kNames[seat], .faceId = seat + 1});
    seats().add(user, seat, false);
  }
  dispatchEvent(NTF_DEAL_BEGIN, Columns{});
  dispatchEvent(EVT_DEAL_END);
  dispatchEvent(NTF_SHOW_MENU, {.menu = MENU::kReady, .hide = true});
  dispatchEvent(NTF_DEAL_CARD, {.seat = 1, .cardId = 105, .drawn = true, .shown = true});
  snapshot("right");
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  dispatchEvent(NTF_DEAL_CARD, {.seat = kOwnSeat, .cardId = 207, .drawn = true, .shown = true});
}

}  // namespace
}  // namespace quorvel
