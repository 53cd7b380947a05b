#include "standin/web/features/earn.h"

#include <fmt/format.h>

namespace quorvel::standin {

std::optional<std::string> EarnReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path != "/earninginfo" && path != "/earning/report") return std::nullopt;
  // Nobody's is a fresh one, which is kept nowhere.
  Allowance nobodys;
  Allowance& allowance = call.user == 0 ? nobodys : of(call.user);
  if (path == "/earninginfo") {
    return fmt::format(
        R"({{"code":0,"sysGames":{},"userGames":{},"curGames":{},"list":[{{"type":{},"spare":{},"games":{},"cnt":{}}}]}})",
        kSystemGames, allowance.userGames, allowance.curGames, kSharingWay, allowance.spare, kGamesPerShare,
        allowance.cnt);
  }
  if (call.request.value("type") != std::to_string(kSharingWay)) return R"({"code":1,"reason":"没有这种赚豆方式"})";
  if (allowance.spare <= 0) return R"({"code":1,"reason":"今日分享次数已用完"})";
  --allowance.spare;
  ++allowance.cnt;
  allowance.userGames += kGamesPerShare;
  return fmt::format(R"({{"code":0,"userGames":{}}})", allowance.userGames);
}

void EarnReplies::onHandPlayed(HandReport& report, std::map<std::int64_t, GameAccount>& /*accounts*/) {
  if (report.room.kind != GameRoom::kEarnBeans || !report.matched) return;
  if (report.moment == HandReport::Moment::kAsking) report.reply.gamesLeft = gamesLeft(report.userId);
  if (report.moment == HandReport::Moment::kOver) notePlayed(report.userId);
}

}  // namespace quorvel::standin
