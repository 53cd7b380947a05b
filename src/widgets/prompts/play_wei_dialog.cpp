/*
 * Asks the player to confirm a play after which no more cards can be taken, and raises
 * EVT_PLAY_INTO_WEI only on the confirming button. initContent() places the text and buttons;
 * setContent() then adds the player's plate with the meld, and the card in question. Both take
 * their positions from the layout for the current orientation.
 */
#include "app/core/app_model.h"
#include "app/events/app.h"
#include "app/events/table.h"
#include "rules/play_type.h"
#include "table/views/cards/card.h"
#include "widgets/head.h"
#include "widgets/prompts/table_dialogs.h"

namespace quorvel {
namespace {

// The text is broken into lines by hand, so each orientation has its own three.
struct Layout {
  const char* lines[3];
  float textX;  // the first line starts further right, after the card
  float shift;  // of the meld's plate and of the card
};
constexpr Layout kLandscape{{"已偎牌，出牌后则", "不能进张，确定要出", "牌吗？"}, 314, 0};
constexpr Layout kPortrait{{"已偎牌，出牌后", "则不能进张，确定", "要出牌吗？"}, 307, -9};

// The third card shows its face where the rule set punishes playing it.
void addWei(Node& plate, int cardId) {
  constexpr float kOverlap = 7;
  const bool showsLast = CardsUtil::checkPlayWeiNotTouch(appModel->getPlayType());
  // The cards are stacked downwards, each covering 7 of the one before: at a height of 60 their
  // centres lie at 156, 103 and 50.
  float y = 156;
  for (const bool faceUp : {false, false, showsLast}) {
    const auto card =
        plate.add(LMVCard::create(cardId, CardLook::kTable), {.at = Point{185, y}, .anchor = anchor::kCentre});
    if (!card) return;
    // A covered card is made from the same id and only has its texture replaced.
    if (!faceUp) card->setTexture("card/card_enter_black.png");
    y -= card->boundingBox().size.height - kOverlap;
  }
}

}  // namespace

void LMVTipPlayWeiDialog::initSize() { style_ = promptStyle(447); }

void LMVTipPlayWeiDialog::initContent() {
  const Layout layout = oriented(kLandscape, kPortrait);
  // In landscape this line starts at 354, clear of the card whose left edge setContent() puts at
  // 311.
  addLine(layout.lines[0], 30, {layout.textX + 40, 289});
  addLine(layout.lines[1], 30, {layout.textX, 249});
  addLine(layout.lines[2], 30, {layout.textX, 209});
  addButton(kBlueButton, "取  消", midX(90, -145), thenClose())->setScale(0.9f);
  addButton(kYellowButton, "确  定", midX(90, 145), thenClose([] { dispatchEvent(EVT_PLAY_INTO_WEI); }))
      ->setScale(0.9f);
  // The positions were picked for one orientation and are not worked out again, so the prompt
  // closes instead.
  addEventListener(NTF_OFFLINE_GAME_SCREENCHANGE, [this] { close(); });
}

// Each call adds another plate and card, so it is meant to be called once per dialog.
void LMVTipPlayWeiDialog::setContent(int cardId, std::string_view nickname, int faceId, const std::string& avatarUrl) {
  const float shift = oriented(kLandscape, kPortrait).shift;
  const NodePtr plate = container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", {224, 188}),
                                        {.at = Point{62 + shift, 159}, .anchor = anchor::kBottomLeft});
  plate->add(LMVHead::create(faceId, avatarUrl, {99, 99}), {.at = Point{28, 64}});
  plate->add(LMVNickname::create(nickname, 30, kDialogBrown), {.at = Point{112, 33}, .anchor = anchor::kCentre});
  addWei(*plate, cardId);
  container_->add(LMVCard::create(cardId, CardLook::kTable), {.at = Point{311 + shift, 289}, .anchor = anchor::kLeft});
}

}  // namespace quorvel
