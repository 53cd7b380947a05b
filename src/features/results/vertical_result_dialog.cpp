#include "features/results/vertical_result_dialog.h"

#include <fmt/format.h>

#include "app/core/app_model.h"
#include "features/results/result_pieces.h"
#include "features/results/score_sheet.h"
#include "features/results/winning_hand.h"
#include "widgets/head.h"

namespace quorvel {
namespace {

constexpr float kMiddle = 360, kTextWidth = 180;

struct Column {
  float x;
  const char* word;
};
constexpr Column kColumns[] = {{kMiddle, "本家"}, {565, "下家"}, {155, "上家"}};

struct Inks {
  Colour seat, name, gain;
};
constexpr Inks kMineOnRed{{164, 46, 0}, {134, 71, 17}, {165, 66, 21}};
constexpr Inks kMineOnBlue{kWhite, {224, 243, 255}, {193, 222, 255}};
constexpr Inks kOthersOnRed{kWhite, kResultLemon, {249, 233, 162}};
constexpr Inks kOthersOnBlue{{252, 234, 163}, {210, 223, 252}, {249, 233, 162}};

}  // namespace

LMVVerticalResultDialog::LMVVerticalResultDialog()
    : LMVResultDialog({.design = {720, 1280},
                       .rowY = 206,
                       .drawRowY = 269,
                       .shareSpread = 134,
                       .keepStreakSpread = 142,
                       .close = {665, 1228},
                       .viewTable = {670, 208},
                       .attachedGames = {120, 77},
                       .partnerGame = {140, 90},
                       .drawPartnerGame = {140, 90},
                       .wayBack = {470, 45},
                       .drawPicture = {kMiddle, 740},
                       .drawNoteY = 562,
                       .streak = {.button = {634, 64}, .bubble = {83, 88}, .costLine = {384, 272}, .costSize = 24},
                       .riseInPicture = 0}) {}

void LMVVerticalResultDialog::initData() {
  LMVResultDialog::initData();
  heavyLoss_ = false;  // The gift is offered in landscape only.
}

void LMVVerticalResultDialog::initBg() {
  const std::string half = fmt::format("vertical/bg/bg_result_back_{}_vertical.png", looksWon() ? "win" : "lose");
  const std::string cloud = fmt::format("bg/bg_{}_cloud.png", hue());
  container_->add(sprite(half), {.at = {kMiddle, 1064}, .anchor = anchor::kTopRight});
  container_->add(mirrored(half), {.at = {kMiddle, 1064}, .anchor = anchor::kTopLeft});
  container_->add(sprite(cloud), {.at = {200, 1128}, .anchor = anchor::kTopRight, .scale = 0.72f});
  container_->add(mirrored(cloud), {.at = {520, 1128}, .anchor = anchor::kTopLeft, .scale = 0.72f});
  container_->add(sprite(fmt::format("bg/bg_long_{}.png", hue())), {.at = {kMiddle, 1072}, .scale = 0.85f});
  container_->add(title(), {.at = {kMiddle, 1072}, .scale = 0.85f});
  container_->add(secondTitle(), {.at = {kMiddle, 1004}, .scale = 0.85f});
  addRoomCaption({.at = {664, 315}, .anchor = anchor::kRight, .scale = 0.8f}, {57, 315}, PLAYTYPE::kChangde);
  addStreakNote({kMiddle, 1004});
}

void LMVVerticalResultDialog::addHand() {
  constexpr std::size_t kTwoRows = 26;
  const bool crowded = result_.remain_cards.size() > kTwoRows;
  const Size size{614, crowded ? 344 : 308};
  const Placement top{.at = {kMiddle, 644}, .anchor = anchor::kTop};
  container_->add(panel(size), top);
  container_->add(button(Node::create(size), [this] { turnPage(); }), top);
  arrow_ = container_->add(button("vertical/button/btn_result_change_vertical.png", [this] { turnPage(); }),
                           {.at = {634, 490}, .name = "turn page"});
  arrow_->setScaleX(-1);
  arrow_->run(forever(sequence(moveBy(0.5f, {8, 0}), moveBy(0.5f, {-8, 0}))));

  cardsPage_ = container_->add(Node::create(), {.visible = false});
  cardsPage_->add(meldColumns(result_), {.at = {kMiddle, 618}, .scale = 0.86f});
  cardsPage_->add(remainingCards(result_.remain_cards, 13), {.at = {112, crowded ? 359 : 377}, .scale = 0.82f});

  const auto sheet = std::make_shared<ScoreSheet>(result_, hue(), ScoreSheet::Form::kWide);
  scorePage_ = container_->add(sheet, {.at = {kMiddle, 610}, .z = 1});
  tip_ = sheet->tip();
}

void LMVVerticalResultDialog::turnPage() {
  setShown({tip_}, false);
  scorePage_->setVisible(!scorePage_->isVisible());
  cardsPage_->setVisible(!cardsPage_->isVisible());
  arrow_->setScaleX(-arrow_->scaleX());
}

void LMVVerticalResultDialog::addPlayer(const KKPLAYINFO& player) {
  if (player.seat >= std::ssize(kColumns)) return;
  const bool mine = player.seat == kOwnSeat;
  const auto [x, seatWord] = kColumns[player.seat];
  const Inks inks = mine ? (looksWon() ? kMineOnRed : kMineOnBlue) : (looksWon() ? kOthersOnRed : kOthersOnBlue);
  const auto addLine = [this, x = x](const NodePtr& line, float y) {
    container_->add(fitted(line, kTextWidth), {.at = {x, y}});
  };

  const std::string back = fmt::format("vertical/bg/bg_result_{}_round_{}_vertical.png", mine ? "my" : "other", hue());
  container_->add(mirrored(back, player.seat == 1), {.at = {x, 935}, .anchor = anchor::kTop});
  addLine(headOf(player), 930);
  addMarks(player, {x + 64, 905}, 1);
  addLine(util::GetZyLabel(28, seatWord, inks.seat), 848);
  addLine(resultNickname(player.nickname, 28, inks.name, LMVNickname::kUsualLength), 794);
  if (isSeries()) {
    addLine(util::GetZyLabel(28, gainOf(player), inks.gain), 738);
    addLine(util::GetZyLabel(28, fmt::format("(累计:{})", player.accrualTotal), inks.gain), 693);
    return;
  }
  addLine(beanLine(gainOf(player), 34, inks.gain, 0.8f), 738);
  container_->add(bankruptMark(player), {.at = {x, 688}});
}

}  // namespace quorvel
