/*
 * Builds three dialogs around dissolving a friends' room: a plain confirmation, the applicant's
 * view of a running vote, and the view of those who answer it. Both vote views read the vote from
 * LMVFriendModel and keep one label per player in states_. initContent() creates these labels
 * empty and calls updateInfo() last to fill them; later calls of updateInfo() bring them up to
 * date with the model. Answers go out as EVT_DISSOLVE_GAME events, so the views learn of them
 * through the model.
 */
#include "features/results/dissolve/dissolve_dialogs.h"

#include <fmt/core.h>

#include "app/core/app_model.h"
#include "app/events/rooms.h"
#include "model/friend_model.h"
#include "model/seat_model.h"
#include "model/user_model.h"
#include "table/views/table/clock.h"

namespace quorvel {
namespace {

constexpr int kCastVote = 1;
constexpr float kVoterPitch = 52;
// Kept clear at the right end of a voter's row.
constexpr float kRowMargin = 25;

LMVFriendModel& friends() { return getModel<LMVFriendModel>(); }
LMVUserModel& users() { return getModel<LMVUserModel>(); }

// Any vote other than kNotVoted and kAgreed is shown as a refusal.
const char* byVoteOf(UserId player, const char* waiting, const char* agreed, const char* refused) {
  const LMVFriendModel::Vote vote = friends().getDissolvePlayerInfo(player);
  if (vote == LMVFriendModel::kNotVoted) return waiting;
  return vote == LMVFriendModel::kAgreed ? agreed : refused;
}

// Shares its event with askToDissolve(), which leaves the type at its default; kCastVote is what
// marks this one as an answer.
void castVote(bool agree) { dispatchEvent(EVT_DISSOLVE_GAME, {.type = kCastVote, .agree = agree}); }

}  // namespace

void LMVDissolveRoomDialog::initSize() { setUp({oriented(676, 610), 447}); }

void LMVDissolveRoomDialog::initContent() {
  container_->add(dialogText("确定要现在解散房间吗？", 32), {.at = midX(260, -4)});
  addButton(kBlueButton, "确  认", midX(118, -152), thenClose(askToDissolve));
  addButton(kYellowButton, "取  消", midX(118, 144), thenClose());
}

void VoteDialog::addClock() {
  // The clock starts from the same time that the dialogs quote in their texts, so the two agree on
  // opening.
  const Point corner = style_.size.at(1, 1) - Point{35, 15};
  container_->add(LMVClock::create(), {.at = corner, .anchor = anchor::kCentre})
      ->start(friends().getDissolveInfo().time, {}, KKCLOCKTYPE::kCentre);
}

void LMVDissolveDialog::initSize() { setUp(oriented<Size>({780, 530}, {610, 545}), "申请解散房间"); }

void LMVDissolveDialog::initContent() {
  const std::string text = fmt::format("　　【{}】申请解散房间，请等待其他玩家选择(超过{}秒未做选择，则默认同意)",
                                       util::getCutStringByLength(users().getMyDisplayedInfo().nickname, 32, 150),
                                       friends().getDissolveInfo().time);
  const auto notice = container_->add(paragraph(text, 32, oriented(680.f, 500.f), oriented(48.f, 45.f)),
                                      {.at = {50, oriented(412, 440)}, .anchor = anchor::kTopLeft});

  std::vector<UserId> others = getModel<LMVSeatModel>().getSeatUserIds();
  // Must come before addPlayers(), which spaces the row by the count and returns one point per id
  // in the same order. With own id 7, the seats {7, 0, 9, 12} leave {9, 12}, a pair that stands at
  // x = 200 and 570 in landscape.
  std::erase_if(others, [](UserId player) { return player == 0 || player == users().getMyUserId(); });
  const PlayerRow row = oriented<PlayerRow>({200, 370, 385, 185, 111}, {175, 250, 305, 180, 111});
  // The row hangs 20 below the notice, so it moves down when a long nickname wraps the text onto
  // another line.
  const std::vector<Point> feet = addPlayers(others, row, notice->boundingBox().bottom() - 20);
  for (std::size_t index = 0; index < others.size(); ++index) {
    states_[others[index]] = container_->add(util::GetZyLabel(32, "", {200, 92, 43}),
                                             {.at = feet[index] - Point{0, 10}, .anchor = anchor::kTop});
  }
  addClock();
  updateInfo();
}

void LMVDissolveDialog::updateInfo() {
  for (const auto& [player, state] : states_) state->setText(byVoteOf(player, "等待操作", "同意", "拒绝"));
}

void LMVDissolvePassiveDialog::initSize() {
  // In landscape the height grows by one pitch per voter: three give 3 * 52 + 305 = 461. The rows
  // use up just that growth, so the note under them stays at y = 175 for any number of voters.
  const auto voters = static_cast<float>(friends().getDissolveInfo().players.size());
  setUp(oriented<Size>({675, voters * kVoterPitch + 305}, {610, 545}));
}

void LMVDissolvePassiveDialog::initContent() {
  const KKDISSOLVENTF vote = friends().getDissolveInfo();
  // Upright the height is fixed, so more than three rows start 30 higher to keep the note clear of
  // the buttons.
  float y = dialogHeight() - oriented(120.f, vote.players.size() > 3 ? 120.f : 150.f);
  for (const KKDISSOLVEPLAYER& player : vote.players) {
    addRow(player.userId, y);
    y -= kVoterPitch;
  }
  const std::string note = fmt::format("若未进行选择，{}秒后默认同意", vote.time);
  container_->add(util::GetZyLabel(oriented(30.f, 32.f), note, kDialogOrange), {.at = midX(y - 10)});
  addClock();

  const float buttonY = oriented(92.f, 120.f);
  // Neither button closes the dialog. Both must exist before updateInfo() runs, since it sets
  // their visibility.
  agree_ = addButton(kYellowButton, "同 意", midX(buttonY, -139), [] { castVote(true); });
  refuse_ = addButton(kBlueButton, "拒 绝", midX(buttonY, 131), [] { castVote(false); });
  updateInfo();
}

void LMVDissolvePassiveDialog::addRow(UserId player, float y) {
  const float size = oriented(28.f, 30.f);
  // In landscape the name gets 675 - 130 - 25 - 9 * 28 = 268. The nine sizes are two brackets, six
  // characters of state and one for the dots.
  const float left = oriented(130.f, 100.f);
  // The name may take what the row leaves beside its brackets, the longest state, "等待进行操作", and the dots of a
  // name cut short.
  const float room = dialogWidth() - left - kRowMargin - 9 * size;
  const std::string nickname = util::getCutStringByLength(users().getDisplayedInfo(player).nickname, size, room);
  const auto name = container_->add(util::GetZyLabel(size, fmt::format("【{}】", nickname), kDialogOrange),
                                    {.at = {left, y}, .anchor = anchor::kLeft});
  states_[player] =
      container_->add(dialogText("", size), {.at = {name->boundingBox().right(), y}, .anchor = anchor::kLeft});
}

void LMVDissolvePassiveDialog::updateInfo() {
  const UserId applicant = friends().getDissolveInfo().applicant;
  for (const auto& [player, state] : states_) {
    // The applicant's row names the request whatever vote the model holds for him.
    state->setText(player == applicant ? "申请解散房间" : byVoteOf(player, "等待进行操作", "同意解散", "拒绝解散"));
  }
  // The buttons go once the model holds the player's own vote, not at the tap itself.
  const bool undecided = friends().getDissolvePlayerInfo(users().getMyUserId()) == LMVFriendModel::kNotVoted;
  agree_->setVisible(undecided);
  refuse_->setVisible(undecided);
}

}  // namespace quorvel
