/*
 * Tells an account its games in the earn-bean rooms and adds more for a share, while onHandPlayed
 * checks and counts hands against the same Allowance.
 */
#include "standin/web/features/earn.h"

#include "standin/web/json_out.h"
#include "standin/web/reply_book.h"

namespace quorvel::standin {

std::optional<std::string> EarnReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path != "/earninginfo" && path != "/earning/report") return std::nullopt;
  // Nobody's is a fresh one, which is kept nowhere.
  Allowance nobodys;
  Allowance& allowance = call.user == 0 ? nobodys : of(call.user);
  if (path == "/earninginfo") {
    return jsonObject([&](JsonOut& out) {
      out("code", 0)("sysGames", kSystemGames)("userGames", allowance.userGames)("curGames", allowance.curGames);
      out.array("list", [&] {
        out.object(
            [&] { out("type", kSharingWay)("spare", allowance.spare)("games", kGamesPerShare)("cnt", allowance.cnt); });
      });
    });
  }
  if (call.request.value("type") != std::to_string(kSharingWay)) return refusal(1, "没有这种赚豆方式");
  if (allowance.spare <= 0) return refusal(1, "今日分享次数已用完");
  // Two shares of 3 games raise the limit from 3 to 9; spare is then 0, and a third share is
  // refused.
  --allowance.spare;
  ++allowance.cnt;
  allowance.userGames += kGamesPerShare;
  return jsonObject([&](JsonOut& out) { out("code", 0)("userGames", allowance.userGames); });
}

void EarnReplies::onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& /*accounts*/) {
  // Other rooms and unmatched tables neither ask for a game nor use one up. Asking does not count
  // as playing: the number rises only when the hand is over.
  if (report.room.kind != GameRoom::kEarnBeans || !report.matched) return;
  if (report.moment == HandReport::Moment::kAsking) report.reply.gamesLeft = gamesLeft(report.userId);
  if (report.moment == HandReport::Moment::kOver) notePlayed(report.userId);
}

}  // namespace quorvel::standin
