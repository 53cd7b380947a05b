/*
 * Answers the activity centre, the gifts for returning players and the invitations, and serves
 * their pictures. ActivityReplies builds its list from kEntries, and the picture addresses in that
 * list lead back to file(), which accepts just those names. A returning player's record starts
 * with the first /comeback request while the offer is on, and its first day then decides the
 * dates, the state of each day and the beans paid. InvitationReplies keeps a record per user of
 * the inviter, the activation and the reward.
 */
#include "standin/web/features/activities.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "standin/web/json_out.h"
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
  // Also names the picture: 31 is served as /activity/show/31.png.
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

// What the return's gift gives: 3000 beans and two horns.
void writeComeBackGift(JsonOut& out) {
  // Says what is given and pays nothing; the receive branch of answer() adds the same 3000 and 2
  // to the purse, so both have to change together.
  out.array("award", [&] {
    out.object([&] { out("type", kBean)("value", 3000); });
    out.object([&] { out("type", 1010)("value", 2); });
  });
}

// The beans of the ladder's day.
void writeDaysBeans(JsonOut& out, std::string_view name, int day) {
  out.array(name, [&] { out.object([&] { out("type", kBean)("value", 500 * day); }); });
}

// A card with a border and a few lines, of the picture's size.
std::string cardPicture(int width, int height) {
  return twoColourPng(width, height, [=](int x, int y) {
    if (x < 8 || x >= width - 8 || y < 8 || y >= height - 8) return true;
    // From row 60 down, each 50 rows start with a bar 14 high, and the row also varies its length:
    // on a card 700 wide, the bar at 60 ends before 600, the one at 110 before 540 and the one at
    // 160 before 660. Above row 60 the remainder is zero or negative and would pass as a bar,
    // which is why y is tested too.
    const int line = (y - 60) % 50;
    return y >= 60 && y < height - 40 && line < 14 && x >= 40 && x < width - 40 - (y / 50 % 3) * 60;
  });
}

// A picture that the resource builder drew for the stand-in.
std::optional<std::string> drawnPicture(const std::string& name) {
  std::ifstream file(std::string(QUORVEL_STANDIN_PICTURES) + name, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Each entry's own picture, as the resource builder drew it; nothing for a name that no entry has.
std::optional<std::string> entryPicture(const std::string& path) {
  const std::string name = path.substr(std::string_view("/activity/show/").size());
  // The name is compared with those built from kEntries before a file is opened, so no other name
  // gets as far as the disk.
  if (std::ranges::none_of(kEntries, [&](const Entry& entry) { return name == fmt::format("{}.png", entry.id); })) {
    return std::nullopt;
  }
  return drawnPicture("activity/" + name);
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
  if (!noticeShown) return jsonText("");
  // The notice is JSON inside a JSON string, so it is encoded twice: the object first, then
  // jsonText() quotes the result.
  return jsonText(jsonObject([](JsonOut& out) {
    out.array("content", [&] {
      for (std::size_t i = 0; i < std::size(kNotice); ++i) {
        out.object([&] { out("text", kNotice[i])("highlight", i == 0 ? 1 : 0); });
      }
    });
  }));
}

std::string ActivityReplies::activities(const std::string& url) const {
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("popupid", popupId).array("activityinfo", [&] {
      for (const Entry& entry : kEntries) {
        // Type 1 is a page of this server and gets its address in front; the other targets are
        // passed on as they stand, such as EVT_GET_SHOPINFO.
        const std::string target = entry.type == 1 ? url + entry.target : std::string(entry.target);
        out.object([&] {
          out("id", entry.id)("title", entry.title)("type", entry.type)("level", 0)("goto", target)("gototag", 0);
          out("show", fmt::format("{}/activity/show/{}.png", url, entry.id))("tag", entry.tag);
        });
      }
    });
    out.array("hallshowinfo", [] {});
  });
}

int ActivityReplies::ComeBack::today() const {
  // The first day counts as day 1, hence the + 1: with firstDay 100, local day 102 gives 3. A
  // negative firstDay means that the count has not started.
  return firstDay < 0 ? 1 : static_cast<int>(localDay(nowSeconds()) - firstDay) + 1;
}

int ActivityReplies::ComeBack::stateOf(int day) const {
  // 1 is claimed, 2 open today, 3 missed and 0 still to come. Claimed is tested first, so that
  // today's gift turns from 2 to 1 once taken. On day 3 with only day 1 claimed, days 1 to 4 give
  // 1, 3, 2 and 0.
  if (claimed.contains(day)) return 1;
  const int now = today();
  return day == now ? 2 : day < now ? 3 : 0;
}

// The fortnight of the return.
std::pair<std::string, std::string> ActivityReplies::comeBackDates(const ComeBack& state) {
  // firstDay must be set by now, which answer() sees to before it calls the methods that use these
  // dates.
  return {dateOfDay(state.firstDay), dateOfDay(state.firstDay + kComeBackDays)};
}

std::string ActivityReplies::comeBackGifts(const ComeBack& state) const {
  const auto [start, end] = comeBackDates(state);
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("startdate", start)("enddate", end)("show", state.show)("received", state.received);
    out("play", state.play);
    writeComeBackGift(out);
  });
}

std::string ActivityReplies::sevenDays(const ComeBack& state) const {
  const auto [start, end] = comeBackDates(state);
  return jsonObject([&](JsonOut& out) {
    out("code", 0)("startdate", start)("enddate", end)("day", state.today()).array("award", [] {});
    out.array("content", [&] {
      for (int day = 1; day <= kSevenDays; ++day) {
        out.object([&] {
          out("days", day)("status", state.stateOf(day));
          writeDaysBeans(out, "daysaward", day);
        });
      }
    });
  });
}

std::optional<std::string> ActivityReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  if (path == "/activity/page") return std::string("<html><body>活动详情</body></html>");
  if (path == "/activity/config") return activities(call.service.url);
  const bool comeBackPath = path.starts_with("/comeback");
  if (!comeBackPath) return std::nullopt;
  if (!comeBackOffered) {
    if (path == "/comebackgifts/query") return jsonObject([](JsonOut& out) { out("code", 0)("show", false); });
    return refusal(2, "您不在回归活动中");
  }
  ComeBack& state = comeBack_[call.user];
  // The days count from the player's first /comeback request while the offer is on, whichever path
  // it asks for.
  if (state.firstDay < 0) state.firstDay = localDay(nowSeconds());
  if (path == "/comebackgifts/query") return comeBackGifts(state);
  if (path == "/comebacksevengifts/query") return sevenDays(state);
  if (path == "/comebacktask") {
    return jsonObject([](JsonOut& out) { out("code", 0).array("tasklist", [&] { out.element(71).element(72); }); });
  }
  if (path == "/comebackgifts/receive") {
    if (state.received) return refusal(1, "礼包已领取");
    state.received = true;
    call.account.beans += 3000;
    call.account.props[1010] += 2;
    return jsonObject([](JsonOut& out) { writeComeBackGift(out("code", 0)); });
  }
  if (path == "/comebacksevengifts/receive") {
    const int today = state.today();
    // The request names no day, so a missed one cannot be made up, and a second request on the
    // same day finds state 1 and is refused. Day 3 pays 1500.
    if (state.stateOf(today) != 2) return refusal(1, "今天的奖励已领取");
    state.claimed.insert(today);
    call.account.beans += 500 * today;
    return jsonObject([&](JsonOut& out) { writeDaysBeans(out("code", 0), "award", today); });
  }
  return std::nullopt;
}

std::optional<std::string> InvitationReplies::answer(WebCall& call) {
  const std::string& path = call.request.path;
  // Both pictures are answered before the record below is made, so fetching them adds nothing to
  // invitations_. Without the drawn picture a plain card stands in.
  if (path == "/invite/redbag.png") return drawnPicture("invite/redbag.png").value_or(cardPicture(700, 380));
  if (path == "/invite/levels.png") return cardPicture(696, 900);
  if (!path.starts_with("/invite/")) return std::nullopt;
  Invitation& mine = invitations_[call.user];
  if (path == "/invite/info") {
    return jsonObject([&](JsonOut& out) {
      // The reward shows as available between the activation and the claim.
      out("code", 0)("isAvailAward", mine.activated && !mine.rewardsClaimed)("isActivation", mine.activated);
      out("invitedStatu", mine.inviter == 0 ? 1 : 0)("redbagurl", call.service.url + "/invite/redbag.png");
      out("invitedneedgame", 5).object("haveRewarded", [&] {
        out("num", 2)("rewardedticket", 6)("rewardedmoney", 1600)("questionURL",
                                                                  call.service.url + "/invite/levels.png");
        out.object("myLevel", [&] {
          out("level", 1)("isMaxLevel", false)("nowIGame", 12)("nowICost", 30)("nextLevelIGame", 100);
          out("nextLevelICost", 200);
        });
      });
    });
  }
  if (path == "/invite/activation") {
    // Enough games do not activate by themselves: the flag is set when the client asks here, and
    // /invite/info merely reads it.
    if (mine.games >= kNeededGames) mine.activated = true;
    return jsonObject([&](JsonOut& out) {
      out("code", 0)("level", 1)("issucess", mine.activated)("game", mine.games)("totalcost", 0)("costreward", 2);
      out("gamereward", 1000)("needgame", kNeededGames)("needtotalcost", 6);
    });
  }
  if (path == "/invite/verifycode") {
    const std::string code = call.request.value("invitecode");
    // The code is the inviter's user id in digits. Text that is no number becomes 0 and is looked
    // up like any other id.
    const std::int64_t inviter = std::atoll(code.c_str());
    if (mine.inviter != 0) return refusal(3, "您已经填写过红包口令了");
    if (inviter == call.user || !call.service.accounts.contains(inviter)) {
      return refusal(2, "红包口令不存在");
    }
    // Tested above, so a player is paid for one code only. The beans go to the asker; the
    // inviter's purse is not changed here.
    mine.inviter = inviter;
    call.account.beans += codeBeans;
    return jsonObject([&](JsonOut& out) { out("code", 0)("money", codeBeans); });
  }
  if (path == "/invite/reward") {
    if (mine.rewardsClaimed) return refusal(1, "奖励已领取");
    mine.rewardsClaimed = true;
    // The reply below repeats the 500 and the 3 by hand, so payment and reply have to change
    // together.
    call.account.beans += 500;
    call.account.props[kTicket] += 3;
    return jsonObject([](JsonOut& out) {
      out("code", 0).array("rewards", [&] {
        out.object([&] { out("propid", kBean)("propnum", 500); });
        out.object([&] { out("propid", kTicket)("propnum", 3); });
      });
    });
  }
  return std::nullopt;
}

}  // namespace quorvel::standin
