#include "standin/web/features/activities.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "standin/web/picture.h"
#include "standin/web/reply_book.h"
#include "standin/web/service.h"

namespace quorvel::standin {

namespace {

constexpr int kBean = 800;
constexpr int kTicket = 2001;
constexpr int kSevenDays = 7;
constexpr int kComeBackDays = 14;

// The activity centre's list: an in-app page, a page in the browser, and two that lead into the game.
struct Entry {
  int id;
  const char* title;
  int type;
  const char* target;  // of an in-app page, a path of this server
  int tag;
};
constexpr Entry kEntries[] = {{31, "新春活动", 1, "/activity/page", 1},
                              {32, "官方公告", 2, "https://example.org/notice", 2},
                              {33, "充值有礼", 3, "EVT_GET_SHOPINFO", 0},
                              {34, "每日任务", 3, "NTF_OPEN_TASK", 0}};

// A card with a border and a few lines, of the picture's size.
std::string cardPicture(int width, int height) {
  return twoColourPng(width, height, [=](int x, int y) {
    if (x < 8 || x >= width - 8 || y < 8 || y >= height - 8) return true;
    const int line = (y - 60) % 50;
    return y >= 60 && y < height - 40 && line < 14 && x >= 40 && x < width - 40 - (y / 50 % 3) * 60;
  });
}

// Each entry's own picture, as the resource builder drew it; nothing for a name that no entry has.
std::optional<std::string> entryPicture(const std::string& path) {
  const std::string name = path.substr(std::string_view("/activity/show/").size());
  if (std::ranges::none_of(kEntries, [&](const Entry& entry) { return name == fmt::format("{}.png", entry.id); })) {
    return std::nullopt;
  }
  std::ifstream file(std::string(QUORVEL_STANDIN_PICTURES) + "activity/" + name, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The lobby notice: its first line is the title.
constexpr std::string_view kNotice[] = {
    "官方公告",
    "亲爱的牌友：欢迎来到Quorvel！新手玩家注册即送迎新红包，连续七天登录，天天有惊喜。",
    "每日签到、完成任务和活跃宝箱都可以领取游戏豆，别忘了每天来看看。",
    "首充6元即可获得6万游戏豆和超值礼包，一元购限时一小时，先到先得。",
    "请文明游戏，理性消费。如有疑问，请在设置中联系客服。",
};

}  // namespace

std::optional<WebFile> ActivityReplies::file(const WebRequest& request) const {
  if (!request.path.starts_with("/activity/show/")) return std::nullopt;
  std::optional<std::string> picture = entryPicture(request.path);
  if (!picture) return std::nullopt;
  return WebFile{.body = std::move(*picture), .type = "image/png"};
}

std::optional<std::string> ActivityReplies::value(const std::string& name, std::int64_t /*user*/,
                                                  const GameAccount& /*account*/) const {
  if (name != "notice") return std::nullopt;
  if (!noticeShown) return std::string(R"("")");
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < std::size(kNotice); ++i) {
    lines.push_back(fmt::format(R"({{"text":{},"highlight":{}}})", jsonText(kNotice[i]), i == 0 ? 1 : 0));
  }
  return jsonText(fmt::format(R"({{"content":[{}]}})", fmt::join(lines, ",")));
}

std::string ActivityReplies::activities(const std::string& url) const {
  std::vector<std::string> list;
  for (const Entry& entry : kEntries) {
    const std::string target = entry.type == 1 ? url + entry.target : std::string(entry.target);
    list.push_back(fmt::format(
        R"({{"id":{},"title":"{}","type":{},"level":0,"goto":"{}","gototag":0,"show":"{}/activity/show/{}.png","tag":{}}})",
        entry.id, entry.title, entry.type, target, url, entry.id, entry.tag));
  }
  return fmt::format(R"({{"code":0,"popupid":{},"activityinfo":[{}],"hallshowinfo":[]}})", popupId,
                     fmt::join(list, ","));
}

int ActivityReplies::ComeBack::today() const {
  return firstDay < 0 ? 1 : static_cast<int>(localDay(nowSeconds()) - firstDay) + 1;
}

int ActivityReplies::ComeBack::stateOf(int day) const {
  if (claimed.contains(day)) return 1;
  const int now = today();
  return day == now ? 2 : day < now ? 3 : 0;
}

// The fortnight of the return.
std::pair<std::string, std::string> ActivityReplies::comeBackDates(const ComeBack& state) {
  return {dateOfDay(state.firstDay), dateOfDay(state.firstDay + kComeBackDays)};
}

std::string ActivityReplies::comeBackGifts(const ComeBack& state) const {
  const auto [start, end] = comeBackDates(state);
  return fmt::format(
      R"({{"code":0,"startdate":"{}","enddate":"{}","show":{},"received":{},"play":{},"award":[{{"type":{},"value":3000}},{{"type":1010,"value":2}}]}})",
      start, end, state.show, state.received, state.play, kBean);
}

std::string ActivityReplies::sevenDays(const ComeBack& state) const {
  std::vector<std::string> days;
  for (int day = 1; day <= kSevenDays; ++day) {
    days.push_back(fmt::format(R"({{"days":{},"status":{},"daysaward":[{{"type":{},"value":{}}}]}})", day,
                               state.stateOf(day), kBean, 500 * day));
  }
  const auto [start, end] = comeBackDates(state);
  return fmt::format(R"({{"code":0,"startdate":"{}","enddate":"{}","day":{},"award":[],"content":[{}]}})", start, end,
                     state.today(), fmt::join(days, ","));
}

std::optional<std::string> ActivityReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path == "/activity/page") return std::string("<html><body>活动详情</body></html>");
  if (path == "/activity/config") return activities(call.service.url);
  const bool comeBackPath = path.starts_with("/comeback");
  if (!comeBackPath) return std::nullopt;
  if (!comeBackOffered) {
    if (path == "/comebackgifts/query") return std::string(R"({"code":0,"show":false})");
    return std::string(R"({"code":2,"reason":"您不在回归活动中"})");
  }
  ComeBack& state = comeBack_[call.user];
  if (state.firstDay < 0) state.firstDay = localDay(nowSeconds());
  if (path == "/comebackgifts/query") return comeBackGifts(state);
  if (path == "/comebacksevengifts/query") return sevenDays(state);
  if (path == "/comebacktask") return std::string(R"({"code":0,"tasklist":[71,72]})");
  if (path == "/comebackgifts/receive") {
    if (state.received) return std::string(R"({"code":1,"reason":"礼包已领取"})");
    state.received = true;
    call.account.beans += 3000;
    call.account.props[1010] += 2;
    return fmt::format(R"({{"code":0,"award":[{{"type":{},"value":3000}},{{"type":1010,"value":2}}]}})", kBean);
  }
  if (path == "/comebacksevengifts/receive") {
    const int today = state.today();
    if (state.stateOf(today) != 2) return std::string(R"({"code":1,"reason":"今天的奖励已领取"})");
    state.claimed.insert(today);
    call.account.beans += 500 * today;
    return fmt::format(R"({{"code":0,"award":[{{"type":{},"value":{}}}]}})", kBean, 500 * today);
  }
  return std::nullopt;
}

std::optional<std::string> InvitationReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path == "/invite/redbag.png") return cardPicture(700, 380);
  if (path == "/invite/levels.png") return cardPicture(696, 900);
  if (!path.starts_with("/invite/")) return std::nullopt;
  Invitation& mine = invitations_[call.user];
  if (path == "/invite/info") {
    return fmt::format(
        R"({{"code":0,"isAvailAward":{},"isActivation":{},"invitedStatu":{},"redbagurl":"{}/invite/redbag.png","invitedneedgame":5,"haveRewarded":{{"num":2,"rewardedticket":6,"rewardedmoney":1600,"questionURL":"{}/invite/levels.png","myLevel":{{"level":1,"isMaxLevel":false,"nowIGame":12,"nowICost":30,"nextLevelIGame":100,"nextLevelICost":200}}}}}})",
        mine.activated && !mine.rewardsClaimed, mine.activated, mine.inviter == 0 ? 1 : 0, call.service.url,
        call.service.url);
  }
  if (path == "/invite/activation") {
    if (mine.games >= kNeededGames) mine.activated = true;
    return fmt::format(
        R"({{"code":0,"level":1,"issucess":{},"game":{},"totalcost":0,"costreward":2,"gamereward":1000,"needgame":{},"needtotalcost":6}})",
        mine.activated, mine.games, kNeededGames);
  }
  if (path == "/invite/verifycode") {
    const std::string code = call.request.value("invitecode");
    const std::int64_t inviter = std::atoll(code.c_str());
    if (mine.inviter != 0) return std::string(R"({"code":3,"reason":"您已经填写过红包口令了"})");
    if (inviter == call.user || !call.service.accounts.contains(inviter)) {
      return std::string(R"({"code":2,"reason":"红包口令不存在"})");
    }
    mine.inviter = inviter;
    call.account.beans += codeBeans;
    return fmt::format(R"({{"code":0,"money":{}}})", codeBeans);
  }
  if (path == "/invite/reward") {
    if (mine.rewardsClaimed) return std::string(R"({"code":1,"reason":"奖励已领取"})");
    mine.rewardsClaimed = true;
    call.account.beans += 500;
    call.account.props[kTicket] += 3;
    return fmt::format(R"({{"code":0,"rewards":[{{"propid":{},"propnum":500}},{{"propid":{},"propnum":3}}]}})", kBean,
                       kTicket);
  }
  return std::nullopt;
}

}  // namespace quorvel::standin
