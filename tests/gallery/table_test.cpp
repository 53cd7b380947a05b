#include <fmt/format.h>

#include "app/events/table.h"
#include "engine/base/files.h"
#include "gallery/gallery.h"
#include "offline/driver/offline_game.h"
#include "support/offline_room.h"
#include "support/sample_results.h"
#include "support/table_player.h"
#include "table/mediators/table_models.h"
#include "table/views/dialogs/ting_card_dialog.h"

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
    // Upright, the result of three keeps the cards on its second page.
    if (!isPortraitLayout() || table::seats().getSeats() > 3) return;
    snapshot("score");
    player.tap("turn page");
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

using namespace table;

// A matched room of several levels, its players seated and the cards dealt: the room's caption stands under the stock.
class MatchedTable : public GalleryRow {
 protected:
  void seatAtMatchedTable();
  void layRightSeatsMelds();
};

#define MATCHED_TABLE(row)                    \
  class gallery_##row : public MatchedTable { \
    void arrange() override;                  \
  };                                          \
  GALLERY_SHOWING(row, landscape, kLandscape) \
  GALLERY_SHOWING(row, portrait, kPortrait)   \
  void gallery_##row::arrange()

void MatchedTable::seatAtMatchedTable() {
  PKROOM beginners{.roomid = 1, .roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kQuorvel, .roomname = "新手场"};
  beginners.base = 100;
  beginners.max_mult = 64;
  rooms().setListRoomInfo({beginners, {.roomid = 2, .roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kQuorvel}});
  rooms().setCurrentRoomId(1);
  samples::sitAt(ROOMTYPE::kMatched, PLAYTYPE::kQuorvel);
  showScene(SCENE::kGame);
  for (SEAT seat = kOwnSeat; seat < seats().getSeats(); ++seat) {
    const UserId user = samples::userAt(seat);
    users().updateUserInfo({.userId = user, .nickname = samples::kNames[seat], .faceId = samples::faceAt(seat)});
    seats().add(user, seat, false);
  }
  // In a matched room the server sends the others' beans by themselves once they sit down.
  constexpr std::int64_t kBeans[] = {0, 386000, 52300};
  for (SEAT seat = 1; seat < seats().getSeats(); ++seat) {
    dispatchEvent(NTF_UPDATE_USERS_MONEY, {.userId = samples::userAt(seat), .money = kBeans[seat], .seat = seat});
  }
  dispatchEvent(NTF_DEAL_BEGIN, Columns{});
  dispatchEvent(EVT_DEAL_END);
  dispatchEvent(NTF_SHOW_MENU, {.menu = MENU::kReady, .hide = true});
}

// The right seat has laid down four melds, one of them of four cards.
void MatchedTable::layRightSeatsMelds() {
  const UserId right = samples::userAt(1);
  const Melds melds{CardsType({208, 208, 208, 208}, CardType::kBigTi), CardsType({105, 105, 105}, CardType::kSmallWei),
                    CardsType({202, 207, 210}, CardType::kBig2710), CardsType({110, 110, 110}, CardType::kSmallPeng)};
  game().setEnterCards(right, melds);
  dispatchEvent(NTF_UPDATE_USER_ENTERCARDS, {.userId = right, .seat = 1, .melds = melds});
}

// A card in play in the middle under the room's caption.
MATCHED_TABLE(matched_table_card_in_play) {
  seatAtMatchedTable();
  dismissNetworkErrors();
  dispatchEvent(NTF_DEAL_CARD, {.seat = 1, .cardId = 105, .drawn = true, .shown = true});
  snapshot("right");
  dispatchEvent(NTF_CLEAR_DEAL_CARD);
  dispatchEvent(NTF_DEAL_CARD, {.seat = kOwnSeat, .cardId = 207, .drawn = true, .shown = true});
}

// The left seat's card may be eaten in four ways, and the first of them must be compared. The answers stay.
MATCHED_TABLE(matched_table_eat_and_compare) {
  seatAtMatchedTable();
  dismissNetworkErrors();
  game().setMyCardIds({101, 102, 103, 102, 107, 110, 103, 104, 202, 107, 110, 205, 206});
  dispatchEvent(NTF_DEAL_CARD, {.seat = 2, .cardId = 102, .shown = true});
  player.wait(1);
  game().setCurCardId(102);
  dispatchEvent(NTF_OPTION_UPDATE, {OPTION::kEat, OPTION::kPeng, OPTION::kPass});
  dispatchEvent(EVT_OPTION_EAT);
  player.tap("choice0");
}

// The waiting cards open by themselves once the hand waits, beside the right seat's melds.
MATCHED_TABLE(matched_table_waiting_cards) {
  seatAtMatchedTable();
  dismissNetworkErrors();
  layRightSeatsMelds();
  appView->getLayer(LAYER::kMenu)
      ->add(LMVTingCardDialog::create({{102, 4, 2}, {207, 12, 0}, {105, 120, 3, true}, {210, 2, 1, false, true}}));
}

// The right seat has won. The others show their hands, and the player has slid the result away to look at the table.
MATCHED_TABLE(matched_table_after_a_hand) {
  seatAtMatchedTable();
  dismissNetworkErrors();
  layRightSeatsMelds();
  const Melds revealed{CardsType({101, 102, 103}), CardsType({104, 104, 204}), CardsType({106, 107, 108}),
                       CardsType({202, 207, 210}), CardsType({203, 203}),      CardsType({109, 209, 209}),
                       CardsType({105, 205}),      CardsType({201, 201, 101})};
  for (const SEAT seat : {1, 2}) {
    dispatchEvent(NTF_UPDATE_USER_HANDCARDS, {.userId = samples::userAt(seat), .seat = seat, .melds = revealed});
  }
  game().setGameResult(samples::handWonBy(1));
  dispatchEvent(NTF_GAME_RESULT);
  player.tap(player.waitFor("view table"));
  player.waitFor("back to result");
  player.wait(1);
  // Away, the result's own buttons lie above the window by design, so this picture is taken without the row's checks.
  player.screenshot(fmt::format("{}../gallery/matched_table_after_a_hand_table_{}.png", files::executableFolder(),
                                stage().isPortrait() ? "portrait" : "landscape"));
  player.tap("back to result");
  if (!isPortraitLayout()) return;
  snapshot("score");
  player.tap("turn page");
}

// Upright, the player's turn to play after the hand was sorted: the hint shows how a card is played.
class gallery_table_slide_hint : public PlayedTable {
  void arrange() override {
    player.setFrameLength(0.1f);
    chooseOfflineRoom(PLAYTYPE::kQuorvel);
    showScene(SCENE::kGame);
    player.tap("开始游戏");
    TablePlayer me(player);
    me.playUntil([&] { return me.mustPlay(); });
    player.tap(oriented("button/btn_sortCard.png", "vertical/button/btn_sortCard_vertical.png"));
  }
};
GALLERY_SHOWING(table_slide_hint, landscape, kLandscape)
GALLERY_SHOWING(table_slide_hint, portrait, kPortrait)

}  // namespace
}  // namespace quorvel
