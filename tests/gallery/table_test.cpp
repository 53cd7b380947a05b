#include "app/events/table.h"
#include "gallery/gallery.h"
#include "offline/driver/offline_game.h"
#include "support/offline_room.h"
#include "support/table_player.h"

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

}  // namespace
}  // namespace quorvel
