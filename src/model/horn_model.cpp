/*
 * Keeps the latest broadcasts and the system's announcement lines, and turns a broadcast into
 * coloured runs of text, pictures and buttons. Adding drops the oldest broadcast once the list is
 * full, and getCachedHorn falls back on the built-in line while the list is empty. A reset clears
 * the broadcasts but not the announcements. getHornRichText picks the layout by hornType and uses
 * no state of the model.
 */
#include "model/horn_model.h"

#include <utility>

namespace quorvel {
namespace {

constexpr std::size_t kHornsKept = 20;

// A type without a case in getHornRichText, such as 4, yields no runs at all.
enum HornType { kRoomInvitation = 0, kPlayerHorn = 1, kSystemHorn = 2, kOtherSystemHorn = 3, kBingoPrize = 5 };
enum RunKind { kText = 0, kPicture = 1, kButton = 2 };

constexpr Colour kOrange{255, 93, 56};
constexpr Colour kYellow{249, 234, 2};
// The board's own line is the hall's gold, its yellow softened: pure yellow stood apart from every other colour.
constexpr Colour kBuiltInGold{250, 224, 112};

KKRICHTEXT run(Colour colour, std::string text, RunKind kind = kText) {
  return {
      .r = colour.r, .g = colour.g, .b = colour.b, .text = std::move(text), .kind = kind, .picture = {}, .action = {}};
}

KKRICHTEXT button(const KKHORNINFO& horn) {
  KKRICHTEXT result = run(kOrange, "", kButton);
  result.action = {.linkKind = horn.linkKind, .linkTarget = horn.linkTarget, .gotoType = horn.gotoType};
  return result;
}

std::vector<KKRICHTEXT> systemRuns(const KKHORNINFO& horn) {
  std::vector<KKRICHTEXT> runs;
  // Only the colour and text of a sent run are kept; it becomes plain text with no picture or
  // action.
  for (const KKRICHTEXT& sent : horn.runs) runs.push_back(run({sent.r, sent.g, sent.b}, sent.text));
  runs.push_back(button(horn));
  return runs;
}

}  // namespace

KKHORNINFO LMVHornModel::getBuiltInHorn() {
  KKHORNINFO horn;
  horn.hornType = kSystemHorn;
  horn.gotoType = horn.linkKind = -1;
  horn.text = "没有属于您的玩法？玩法不正宗？快快联系客服，与我们一起打造更地道Quorvel吧！";
  horn.runs = {run(kBuiltInGold, horn.text)};
  return horn;
}

void LMVHornModel::add(KKHORNINFO horn) {
  received_.push_back(std::move(horn));
  // Checked after the insertion, so the 21st broadcast pushes out the first.
  if (received_.size() > kHornsKept) received_.erase(received_.begin());
}

std::vector<KKHORNINFO> LMVHornModel::getCachedHorn() const {
  return received_.empty() ? std::vector{getBuiltInHorn()} : received_;
}

std::string LMVHornModel::getSystemHorns() const {
  std::string text;
  // ssize is signed, so an empty list starts at -1 and the loop does not run. The lines a, b, c
  // give "cb", and a single line gives an empty text.
  for (auto line = std::ssize(announcements_) - 1; line > 0; --line) text += announcements_[line];
  return text;
}

Colour LMVHornModel::getNickColor(const KKCOMMONVIPINFO& sender) {
  switch (sender.vipKind) {
    case 1:
      return {255, 80, 200};  // a little lighter than (255, 0, 180), which the dark board and ticker hardly set off
    case 2:
      return {255, 66, 0};
    default:
      return kWhite;
  }
}

std::vector<KKRICHTEXT> LMVHornModel::getHornRichText(const KKHORNINFO& horn) {
  // A broadcast without a sender gets an empty record, as front() on an empty list is undefined.
  const KKCOMMONVIPINFO sender = horn.senders.empty() ? KKCOMMONVIPINFO{} : horn.senders.front();
  const Colour nickColour = getNickColor(sender);
  switch (horn.hornType) {
    case kRoomInvitation:
      return {run(nickColour, " " + sender.nick), run(nickColour, "："), button(horn), run(kOrange, horn.content)};
    case kPlayerHorn:
      return {run(nickColour, " " + sender.nick), run(nickColour, "："), run(kWhite, horn.content)};
    case kSystemHorn:
    case kOtherSystemHorn:
      return systemRuns(horn);
    case kBingoPrize:
      return {run(kYellow, " 恭喜 "), run(kYellow, ""), run(nickColour, sender.nick), run(kYellow, "", kPicture),
              run(kYellow, horn.content)};
    default:
      return {};
  }
}

}  // namespace quorvel
