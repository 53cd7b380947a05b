#include <fmt/ranges.h>

#include <limits>
#include <optional>

#include "app/events/activities.h"
#include "app/events/hall.h"
#include "app/util/profile.h"
#include "app/util/settings.h"
#include "app/util/text.h"
#include "model/attached_game_model.h"
#include "model/earn_model.h"
#include "model/friend_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "net/web/requests/request.h"
#include "net/web/results/account.h"
#include "net/web/results/activities.h"
#include "net/web/results/bingo.h"
#include "net/web/results/config.h"
#include "net/web/results/exchange.h"
#include "net/web/results/friend_rooms.h"
#include "net/web/results/hall.h"
#include "net/web/results/offers.h"
#include "net/web/results/shop.h"
#include "net/web/results/social.h"
#include "net/web/results/tasks.h"
#include "net/web/results/win_streak.h"
#include "net/web/web_manager.h"
#include "net/web/web_variables.h"
#include "net/web/web_view.h"
#include "support/journey_test.h"
#include "support/past_rooms.h"

namespace quorvel {
namespace {

// Takes whatever fmt can print: numbers, flags as true or false, and lists such as [3, 17] by way
// of fmt/ranges. For a string or an award list the overloads below win, because a function that is
// no template is preferred when both match equally well. A plain integer stays here, since the
// overload for optional amounts would need a conversion.
std::string word(const auto& value) { return fmt::format("{}", value); }
// The dash keeps an empty field visible as a word of its own. In "0 1 12 - true" the fourth word
// is the version that the second game lacks; as an empty text it would leave just two spaces in a
// row.
std::string word(const std::string& text) { return text.empty() ? "-" : text; }
std::string word(const std::optional<std::int64_t>& amount) { return amount ? word(*amount) : "none"; }
std::string word(const AwardList& awards) {
  // Entries follow each other without spaces, so a whole list stays one word: 5 of prop 800 and
  // then an empty entry give (800x5)(0x0). A list without entries becomes a dash through the
  // string overload.
  std::string text;
  for (const KKAWARDPROPINFO& award : awards) text += fmt::format("({}x{})", award.propId, award.count);
  return word(text);
}

// Each word has to be a std::string, because the braces gather them into one initializer_list for
// fmt::join. ASK passes at least the code, so the text is never empty, and await relies on that.
std::string words(const auto&... values) { return fmt::format("{}", fmt::join({word(values)...}, " ")); }

// One row of the table. Comparing everything as text lets a row name just the fields that its
// reply is about. A path may have several rows with different replies: /alms/info with code 0
// gives "0 0 2 0", where the amounts not sent are 0, while the same reply with code 2 gives "2 -1
// -1 -1", where all three amounts stay unknown.
struct Exchange {
  // A plain function pointer, so the lambda that ASK makes cannot capture anything and is given
  // the manager and the string as arguments. The callback inside it does capture, and it may run
  // after this function has returned. What it then writes to is the caller's string, which has to
  // live until the reply has come.
  void (*ask)(LMVWebManager& web, std::string& seen);
  // Split at its spaces, so a space within a value must be written in percent form: the user "a
  // b&c=d" is expected as a%20b%26c%3Dd. A call that adds no variables has just two parts, as in
  // "GET /getip". The order of the variables matters because the form is compared whole, and for a
  // GET it is checked in the same way as for a POST.
  std::string request;  // method, path and the form after the two common variables
  // Sent word for word. Many replies lack fields or give them another type, and the reader has to
  // get by with its defaults: a guest login answered with "userinfo":"x" and "roominfo":{} still
  // gives user 0 and no rooms. A missing code reads as -1 for some calls, such as the login, and
  // as 0 for others, such as /roominfo, so each row pins down which.
  std::string reply;
  // ASK puts the comma after the code only when fields follow, so a call without any gives the
  // code alone. The login row shows how strictly values are read: a coin of -5 becomes 0 while
  // money_max keeps its -1, money of 6000000000 survives whole, and issigned 2 counts as true
  // although openrealname 1 and changebase 1 do not.
  std::string result;  // the code, then the fields that ASK names
};

// Makes the call, whose callback is `done`, and describes the result `r` by its code and the given fields.
#define ASK(call, ...)                                                                         \
  [](LMVWebManager& web, std::string& seen) {                                                  \
    const auto done = [&](const auto& r) { seen = words(r.code __VA_OPT__(, ) __VA_ARGS__); }; \
    web.call;                                                                                  \
  }

// Has no code, and its second award is empty. That entry is kept and not skipped, so the rows that
// use this reply expect (800x5)(0x0).
constexpr char kAward[] = R"({"award":[{"type":800,"value":5},{}]})";
// An award under a refusing code, which the calls treat differently. Those for /limitcard drop the
// award and show a dash, while the week card and the comeback gifts still list (800x5). For these
// last two only the code 5 tells a caller that the request was refused.
constexpr char kRefusedAward[] = R"({"code":5,"award":[{"type":800,"value":5}]})";

// In a request, DEVICE, CHANNEL, VERSION and WECHAT stand for the settings.
// clang-format off
const Exchange kExchanges[] = {
  // The account
  {ASK(doCommonLogin("a b&c=d", "中", done), r.sessionKey, r.user.userId, r.user.coins, r.user.avatar, r.gameInfo.money, r.gameInfo.breaks,
       r.gameServer.port, r.isPlay, r.roomId, r.isSigned, r.openRealName, r.rooms.at(0).money_max, r.rooms.at(0).open, r.rooms.at(0).changebase),
   "POST /login/v2 user=a%20b%26c%3Dd&passwd=%E4%B8%AD&idtype=12&passtype=0&deviceid=DEVICE&platform=android&tcptype=0",
   R"({"code":0,"session_key":"s","issigned":2,"openrealname":1,"userinfo":{"id":5000000000,"coin":-5,"avatar":"17"},
       "gameinfo":{"money":6000000000,"break":3},"connsvrd":{"port":70000},"reconninfo":{"isplay":1,"roomid":7},
       "roominfo":[{"money_max":-1,"open":true,"changebase":1}]})",
   "0 s 5000000000 0 17 6000000000 3 4464 1 7 true false -1 true false"},
  {ASK(doGuestLogin(done), r.user.userId, r.realName.state, r.realName.level, r.experienceStatus, r.rooms.size()),
   "POST /guestlogin/v2 deviceid=DEVICE&ignorecreation=1&tcptype=0", R"({"userinfo":"x","roominfo":{}})", "-1 0 -1 -1 1 0"},
  {ASK(doWeChatLogin("r", "o", done), r.realName.state, r.realName.level, r.realName.adult, r.experienceStatus, r.experienceLeftTime, r.weChatVerifyToken, r.verifyToken),
   "POST /wechat/login/app/refreshtoken refreshtoken=r&openid=o&appid=WECHAT&deviceid=DEVICE",
   R"({"userinfo":{"realnameinfo":{"adult":true},"realnamelevel":4,"experienceinfo":{"status":0,"lefttime":9},"wxuserinfo":{"verifytoken":"w"},"verifytoken":"v"}})",
   "-1 0 4 true 0 9 w v"},
  {ASK(doWeChatCodeLogin("c", done)), "POST /wechat/login/app/code code=c&appid=WECHAT&deviceid=DEVICE&version=VERSION&channelid=CHANNEL", "[]", "-1"},
  {ASK(doWeChatVerifyLogin("t", done), r.reason), "POST /wechat/login/app/verifytoken verifytoken=t&deviceid=DEVICE", R"({"code":15,"reason":"过期"})", "15 过期"},
  {ASK(doVerifyTokenLogin("7", "t", done), r.reason), "POST /verifytoken/login userid=7&verifytoken=t&deviceid=DEVICE", R"({"code":"0","reason":3})", "-1 -"},
  {ASK(doChannelSdkLogin("t", "s", done)), "POST /tarvek/login deviceid=DEVICE&qzuid=t&qzsession=s&appid=app-1&tcptype=0", "7", "-1"},
  {ASK(doGetRegistCode("1", done)), "GET /register/user/verifycode mobile=1", "{}", "-1"},
  {ASK(doVerifyRegister("1", "p", "c", done), r.authCode, r.mobile), "POST /register/user/verify mobile=1&password=p&verifycode=c", R"({"authcode":"a","mobile":"m"})", "-1 a m"},
  {ASK(doRegistAccount("1", "a", "i", "n", done)), "POST /register/user/commit mobile=1&authcode=a&id=i&name=n&deviceid=DEVICE&channelid=CHANNEL", "{}", "-1"},
  {ASK(doGetUpgradeCode("1", done)), "GET /guestupgrade/verifycode mobile=1", "{}", "-1"},
  {ASK(doVerifyUpgrade("1", "p", "c", done), r.authCode), "POST /guestupgrade/verify mobile=1&password=p&verifycode=c", R"({"authcode":"a"})", "-1 a"},
  {ASK(doGuestAccountUp("1", "a", "i", "n", done)), "POST /guestupgrade/commit mobile=1&authcode=a&id=i&name=n&deviceid=DEVICE", "{}", "-1"},
  {ASK(doRegisterRealname("n", "i", done), r.idNumber, r.state, r.adult), "POST /realname/auth name=n&id=i", R"({"id":"i","status":2,"adult":true})", "-1 i 2 true"},
  {ASK(doModifyFace("f", done), r.avatarUrl), "POST /modify/avatar/internal avatar=f", R"({"avatarurl":"u"})", "-1 u"},
  {ASK(doModifyGender(1, done), r.gender), "POST /modify/gender gender=1", R"({"gender":1})", "-1 1"},
  {ASK(doModifyNick("n", done), r.sensitive), "POST /modify/nick nick=n", R"({"sensitive":"s"})", "-1 s"},
  {ASK(doSendFeedblack("c", "1", "m", done)), "POST /feedback content=c&mobile=1&model=m", "{}", "-1"},
  {ASK(doGetExperienceInfo(done), r.leftTime, r.status), "GET /experience/info deviceid=DEVICE", R"({"lefttime":9})", "-1 9 1"},
  {ASK(doReportExperienceInfo(-3, done), r.status), "POST /experience/report exptime=-3&deviceid=DEVICE", R"({"status":0})", "-1 0"},

  // Configuration and the hall
  {ASK(doGetMyIpInfo(done), r.ip, r.ipType), "GET /getip", R"({"ip":"1.2.3.4","iptype":2})", "-1 1.2.3.4 2"},
  {ASK(doGetMyConfig(done), r.offlineFreeGames, r.addOfflineFreeGames), "GET /myconfig", R"({"offlineFreeGames":3,"addOfflineFreeGames":4})", "-1 3 4"},
  {ASK(doGetGameConfig(done), r.giftsLimit), "GET /commonconfig/query", R"({"giftslimit":{"degrade":5}})", "-1 {0: 2, 1: 5}"},
  {ASK(doGetGameConfig(done), r.giftsLimit), "GET /commonconfig/query", "{}", "-1 {}"},
  {ASK(doGetOnlineConfig(done), r.review, r.staticConfigVersion, r.showVerticalGuide), "GET /onlineparams channelid=CHANNEL", "{}", "-1 true -1 1"},
  {ASK(doGetOnlineConfig(done), r.review, r.staticConfigUrl, r.staticConfigVersion, r.announcements.at(0).text), "GET /onlineparams channelid=CHANNEL",
   R"({"review":false,"sysconfig":{"url":"u"},"sysannounce":{"content":[{"text":"t"}]}})", "-1 false u 0 t"},
  {ASK(doGetGameInfo({7, 5000000000}, done), r.userIds), "GET /gameinfo u=%5B7%2C5000000000%5D", R"({"users":[{"userid":9},{}]})", "-1 [9, 0]"},
  {ASK(doQueryRealNamePopNum(done), r.resultPopNum, r.hallPopNum), "GET /realnamepop/info", R"({"resultPopNum":1,"hallPopNum":2})", "-1 1 2"},
  {ASK(doReportShowBuyFunc(1, 2, "p", "g", done)), "POST /report/showbuyfunc type=1&count=2&productid=p&giftsId=g", "{}", "-1"},
  {ASK(doReportPlayerOption(4, "m", done)), "POST /report/playeroption deviceid=DEVICE&evtid=4&areaid=-1&evtmsg=m", "{}", "-1"},
  {ASK(doGetRoomInfo(done), r.rooms.at(1).playtype), "POST /roominfo", R"({"roominfo":[1,{"playtype":12}]})", "0 12"},
  {ASK(doRecommendType(done), r.plays.at(0).type, r.plays.at(0).playType), "GET /hall/playshowinfo", R"({"plays":[{"type":1,"playtype":7}]})", "0 1 7"},
  {ASK(doAttachedGameConfig(done), r.firstGame, r.scriptGames.at(0).version, r.scriptGames.at(1).version, r.h5Games.at(0).showHall), "GET /smallgame/gameinfo",
   R"({"first":1,"smallgame":[{"version":12},{}],"h5":[{"showhall":true}]})", "0 1 12 - true"},
  {ASK(doAttachedGameAccess(3, done), r.accessToken), "GET /smallgame/accesstoken smallgameid=3", R"({"accesstoken":"t"})", "0 t"},

  // Friends' rooms
  {ASK(doFriendConfig(7, "v", done), r.config.players, r.config.games.at(0).isDefault, r.config.win_types.at(0).unit, r.config.win_types.at(0).limit_list,
       r.config.win_types.at(1).unit, r.config.win_types.at(1).must_options, r.config.win_types.at(1).options.at(0).id),
   "GET /friendtable_cfg playtype=7&version=v",
   R"({"cfg":{"players":[3],"games":[{"default":true}],"win_type":[{"limit":{"list":[9,-1]}},{"type":2}],
       "wintypes":[{"unit":1},{"type":2,"unit":3,"must":[5],"list":[{"id":5}]},{"type":2,"unit":9}]}})",
   "0 [3] true 4 [9, -1] 3 [5] 5"},
  {ASK(doFriendRecordTotal("v", done), r.records.at(0).tableId, r.records.at(0).index, r.records.at(1).index, r.records.at(1).tableNumber),
   "GET /game/record/summary version=v", R"({"result":[{"tableid":"a","tablecfg":"CAf/"},{"tableid":"b"}]})", "0 b 1 2 0"},
  {ASK(doFriendRecordDetail("t", "v", done), r.hands.at(0).number, r.hands.at(0).tableStatus, r.hands.at(0).fanxing.turnedCards),
   "GET /game/record/detail tableid=t&version=v", R"({"result":[{"index":3,"tablestatus":1,"result":"kAFp"}]})", "0 3 1 [105]"},

  // The shop
  {ASK(doGetPayment(done), r.beanProducts.at(0).payTypes, r.beanProducts.at(0).icon, r.coinProducts.size()), "GET /shopinfo", R"({"dou":[{"payment":[13,11],"icon":"i"}]})", "-1 [13, 11] i 0"},
  {ASK(doGetOrder(13, "p", getModel<LMVShopModel>().getShopLocaltion(), "", "", 0, done), r.orderData.size()), "GET /getorder payment=13&productid=p&location=PLACE&wx_appid=WECHAT", R"({"payment":13,"orderid":"o"})", "-1 3"},
  {ASK(doGetOrder(7, "p", getModel<LMVShopModel>().getShopLocaltion(), "g", "b", 2, done), r.orderData.at("orderid"), r.orderData.at("count")),
   "GET /getorder payment=7&productid=p&location=PLACE&giftsId=g&prebuyid=b&prebuynum=2", R"({"payment":7,"orderid":"o"})", "-1 o 0"},
  {ASK(doPurchaseDeliver(done), r.orders.at(0).price, r.orders.at(0).propCount, r.orders.at(0).preBuyCount, r.orders.at(0).gifts), "POST /purchase/deliver",
   R"({"orders":[{"price":6.5,"prop_num":6,"prebuy":{"prebuynum":2},"gifts":[{"type":1,"value":2}]}]})", "-1 6.5 6 2 (1x2)"},
  {ASK(doAppStoreDeliver("t", "r", "", done)), "POST /appstore/deliver transactionid=t&receipt=r", "{}", "-1"},
  {ASK(doGetDaojuInfo(done), r.products.at(0).productId, r.products.at(0).icon), "GET /shop/props/config type=1", R"({"content":[{"id":"p","icon":12}]})", "-1 p 12"},
  {ASK(doBuyProps("p", 2, done), r.totalCoin, r.props, r.props.at(0).seconds), "POST /shop/props/buy productid=p&buynum=2",
   R"({"totalcoin":5000000000,"props":[{"propid":1,"propnum":2,"time":3}]})", "-1 5000000000 (1x2) 3"},
  {ASK(doGetPropsInfo(done), r.props.at(0).count, r.props.at(0).secondsLeft, r.props.at(1).count, r.props.at(1).secondsLeft, r.exps.size(), r.exps.at(0).count), "GET /package",
   R"({"props":[{"type":1,"num":2,"time_left":3},{"type":2,"num":2,"time_left":3}],"exps":[{"value":[]},{"value":{"list":[{"type":1,"value":4}]}}]})", "0 2 0 0 3 1 4"},
  {ASK(doResetScore(done), r.gameInfo.nickname, r.gameInfo.money, r.gameInfo.wins), "POST /reset/score", R"({"gameinfo":{"win":1}})", "0 me 500 1"},
  {ASK(doResetGames(done), r.gameInfo.money), "POST /reset/games", "{}", "0 500"},
  {ASK(doGetCharm(2, done), r.gameInfo.money, r.gameInfo.charm), "POST /prop/usecharmcard num=2", R"({"charm":9})", "0 500 9"},

  // Offers
  {ASK(doPreferCfg(done), r.limitOffers.size(), r.limitOffers.at(0).chips, r.almsPacks.at(0).count, r.oneYuan.hasoneyuangou, r.oneYuan.limitTime,
       r.limitPurchases.at(0).canBuy, r.limitPurchases.at(0).gifts),
   "GET /shop/preferential/config",
   R"({"code":0,"hasoneyuangou":true,"prefercfg":{"limit":{"list":[1,{"chips":[4]}]},"alms":[{"count":2}],"oneyuangou":{"limittime":9}},
       "limitpurchasecfg":[{"canBuy":true,"giftaward":[{"type":1,"value":2}]}]})",
   "0 1 [4] 2 true 9 true (1x2)"},
  {ASK(doPreferCfg(done), r.oneYuan.hasoneyuangou), "GET /shop/preferential/config", R"({"code":3,"hasoneyuangou":true})", "3 false"},
  {ASK(doGetAlmsInfo(done), r.current, r.total, r.money), "GET /alms/info", R"({"code":0,"total":2})", "0 0 2 0"},
  {ASK(doGetAlmsInfo(done), r.current, r.total, r.money), "GET /alms/info", R"({"code":2,"total":2})", "2 -1 -1 -1"},
  {ASK(doGetAlms(1, done), r.money, r.moneyChange), "GET /alms/receive num=1", R"({"code":0,"moneynum":9,"moneychg":2})", "0 9 2"},
  {ASK(doGetGiftsInfo(done), r.giftId, r.awards), "GET /gifts/info", R"({"code":0,"giftid":"g","giftidaward":[{"type":1}]})", "0 g (1x0)"},
  {ASK(doGetSuperGiftInfo({2, "{}"}, done), r.packs.at(0).price), "GET /shop/giftsinfo type=2&extra=%7B%7D", R"({"code":0,"giftinfo":[{"giftsprice":6}]})", "0 6"},
  {ASK(doQueryMonthCardInfo(done), r.card.active, r.card.endTime), "GET /limitcard/query propid=1018", R"({"code":0,"active":true,"endtime":"e"})", "0 true e"},
  {ASK(doReceiveMonthCardAward(done), r.awards), "POST /limitcard/receive propid=1018", R"({"code":0,"award":[{"type":1}]})", "0 (1x0)"},
  {ASK(doQueryFreePlayCardInfo(done), r.card.award), "GET /limitcard/query propid=1019", kRefusedAward, "5 -"},
  {ASK(doReceiveFreePlayCardAward(done), r.awards), "POST /limitcard/receive propid=1019", kRefusedAward, "5 -"},
  {ASK(doGetWeekCardInfo(done), r.open, r.tiers.at(0).bought, r.tiers.at(0).originalPrice), "GET /weekcard/query", R"({"open":true,"list":[{"buy":true,"original":9}]})", "0 true true 9"},
  {ASK(doGetWeekCardAward(2, done), r.awards), "POST /weekcard/reward id=2", kRefusedAward, "5 (800x5)"},

  // The exchange centre and red packets
  {ASK(doExchangeCfg(1, done), r.goods.size(), r.goods.at(0).left), "GET /exchange/cfg type=1", R"({"list":[3,{"left":-1}]})", "0 1 -1"},
  {ASK(doReqExchange("p", 2, done), r.propCount, r.order.orderid, r.order.costtype, r.order.num), "POST /exchange/exchange/v2 productid=p&num=2",
   R"({"propnum":2,"orderid":"o","costtype":1,"num":2})", "0 2 o 0 -"},
  {ASK(doGetExchangeRecode(done), r.records.at(0).status), "GET /exchange/record", R"({"list":[3,{"status":4}]})", "0 4"},
  {ASK(doGetExchangeDetail("o", done), r.order.costtype, r.order.num), "POST /exchange/details orderId=o", R"({"costtype":1})", "0 1 0"},
  {ASK(doQueryRedPacket(done), r.info.show, r.info.totalMoney), "GET /redpacket/query", R"({"show":true})", "-1 true 0"},
  {ASK(doReceiveRedPacket(done), r.award.money, r.award.award), "POST /redpacket/receive", kAward, "-1 0 (800x5)(0x0)"},
  {ASK(doQueryRedPacketDetailinfo(done), r.details.details.at(0).day), "POST /redpacket/detailinfo", R"({"details":[{"days":3}]})", "-1 3"},
  {ASK(doExchangeRedPacket(done), r.awards), "POST /redpacket/exchange", kAward, "-1 (800x5)(0x0)"},
  // The packet's own amounts are whole cents at 64 bits; a refused one leaves the field unknown (-1) or at nothing.
  {ASK(doQueryRedPacket(done), r.info.totalMoney), "GET /redpacket/query", R"({"totalmoney":4294967297})", "-1 4294967297"},
  {ASK(doQueryRedPacket(done), r.info.totalMoney), "GET /redpacket/query", R"({"totalmoney":-7})", "-1 -1"},
  {ASK(doReceiveRedPacket(done), r.award.money, r.award.totalMoney, r.award.exchangeChips), "POST /redpacket/receive",
   R"({"money":4294967297,"totalmoney":-7,"exchangechips":1e30})", "-1 4294967297 -1 9223372036854775807"},
  {ASK(doQueryRedPacketDetailinfo(done), r.details.details.at(0).money, r.details.details.at(1).money, r.details.totalMoney,
       r.details.exchangeChips, r.details.minExchangeMoney), "POST /redpacket/detailinfo",
   R"({"details":[{"money":4294967297},{"money":-3}],"totalmoney":8589934592,"exchangechips":-1,"minexchangemoney":2.5})", "-1 4294967297 0 8589934592 0 0"},
  {ASK(doExchangeRedPacket(done), r.totalMoney), "POST /redpacket/exchange", R"({"totalmoney":4294967297})", "-1 4294967297"},

  // Tasks
  {ASK(doGetTaskVec(done), r.taskIds), "GET /task/config", R"({"tasklist":[3,17]})", "-1 [3, 17]"},
  {ASK(doQueryTaskData({}, done), r.tasks.size(), r.tasks.at(0).showtype, r.tasks.at(0).allowgame, r.tasks.at(0).total, r.tasks.at(0).audit,
       r.tasks.at(1).allowgame, r.tasks.at(1).total, r.tasks.at(1).playtype, r.tasks.at(1).showprocess),
   "GET /task/query tasklist=%5B%5D",
   R"({"tasks":[{"playtype":12,"params":{"allowgame":true,"total":5}},{"targettype":10},{"taskid":2,"showprocess":2,"params":{"allowgame":true,"total":5}}]})",
   "-1 2 100 true 0 -1 false 5 -1 false"},
  {ASK(doPostTask(3, done), r.taskId, r.completed), "POST /task/report taskid=3", R"({"compelete":true})", "-1 -1 true"},
  {ASK(doGetTaskReward(3, done), r.taskId, r.awards), "POST /task/reward taskid=3", R"({"taskid":3,"props":[{"type":1}]})", "-1 3 (1x0)"},
  {ASK(doGetTaskRewardAll({7, 8}, done), r.taskIds), "POST /task/rewardtaskall taskidlist=%5B7%2C8%5D", R"({"taskidlist":[7]})", "-1 [7]"},
  {ASK(doQueryComeBackTask(done), r.taskIds), "POST /comebacktask", R"({"tasklist":[7]})", "-1 [7]"},
  {ASK(doGetChestProgress(done), r.progress.cards), "GET /tengamesbox/query", R"({"cards":6})", "-1 6"},
  {ASK(doGetChestRecord(done), r.records.size(), r.records.at(0).type, r.records.at(0).time, r.pool.size(), r.pool.at(1).type), "POST /tengamesbox/record",
   R"({"record":[1,{"time":"t","award":[{"type":1},{"type":2}]}],"list":[[{"type":1}],{"type":3},[{"type":4}]]})", "-1 1 2 t 2 4"},
  {ASK(doGetChestAward(done), r.award.value), "POST /tengamesbox/receive", kRefusedAward, "5 5"},
  {ASK(doGetEarnInfo(done), r.earn.totalGames, r.earn.list.at(0).games), "GET /earninginfo", R"({"sysGames":3,"userGames":2,"list":[{"games":1}]})", "0 5 1"},
  {ASK(doReportEarnInfo(1, done)), "POST /earning/report type=1", "{}", "0"},

  // Activities
  {ASK(doGetActivityInfo(done), r.popupId, r.activities.size(), r.activities.at(0).id, r.hallEntries.at(0).id), "GET /activity/config",
   R"({"code":0,"hallshowinfo":[{"id":5,"level":0}],"activityinfo":[{"id":1},{"level":0,"type":4},{"level":0,"goto":"NTF_OPEN_KESTU_FISH"},
       {"level":0,"goto":"EVT_OPEN_REALNAME"},{"level":3},{"level":0}]})",
   "0 -1 1 -1 0"},
  {ASK(doGetActivityInfo(done), r.popupId), "GET /activity/config", R"({"code":3,"popupid":1})", "3 -1"},
  {ASK(doGetSignInfo(done), r.month.date, r.month.moneylist.at(0).propinfo), "GET /signinfo", R"({"moneylist":[{"propinfo":[{"propid":1,"num":2}]}]})", "-1 - (1x2)"},
  {ASK(doSign(done), r.paid.money, r.month.money, r.month.signdetail), "POST /sign", R"({"money":5000000000,"signinfo":{"money":7,"signdetail":[1,3]}})", "-1 5000000000 7 [1, 3]"},
  {ASK(doResign(done), r.paid.rewardlist), "POST /retroactive", R"({"rewardlist":[5]})", "-1 [5]"},
  {ASK(doGetQuestion(done), r.questionnaires.at(0).type, r.questionnaires.at(0).questions.at(0).content), "GET /raradire/question/config",
   R"({"cfg":[{"type":2,"question":[{"content":"c"}]}]})", "-1 2 c"},
  {ASK(doPostQuestion({2, {"A", "B"}}, done), r.money), "POST /raradire/question/submit type=2&content=A&content=B", R"({"money":9})", "-1 9"},
  {ASK(doPostQuestion({2, {"A"}}, done), r.money), "POST /raradire/question/submit type=2&content=A", R"({"money":4294967297})", "-1 4294967297"},
  {ASK(doSign(done), r.paid.money, r.month.money, r.month.tmoney, r.month.moneylist.at(0).money), "POST /sign", R"({"money":-5,"signinfo":{"money":-7,"tmoney":4294967297},"moneylist":[{"money":-1}]})", "-1 0 0 4294967297 0"},
  {ASK(doGetInvitedVerify(1, done), r.money), "POST /invite/verifycode invitecode=1", R"({"money":-9})", "0 0"},
  {ASK(doQueryComeBackGifts(done), r.gift.play), "GET /comebackgifts/query", R"({"play":true})", "-1 true"},
  {ASK(doReceiveComeBackGifts(done), r.awards), "POST /comebackgifts/receive", kRefusedAward, "5 (800x5)"},
  {ASK(doQueryComeBackSevenGift(done), r.seven.day, r.seven.content.at(0).days, r.seven.content.at(0).daysaward), "GET /comebacksevengifts/query",
   R"({"content":[{"daysaward":[{"type":1}]}]})", "-1 0 0 (1x0)"},
  {ASK(doReceiveComeBackSevenGift(done), r.awards), "POST /comebacksevengifts/receive", kAward, "-1 (800x5)(0x0)"},

  // The win streak
  {ASK(doQueryContinueWinWeekInfo(done), r.currentStreak, r.bestStreak, r.tasks.at(0).target), "GET /rank/week/conwin/info", R"({"tasklist":[{"target":3}]})", "0 1 -1 3"},
  {ASK(doQueryContinueWinWeekInfo(done), r.currentStreak, r.bestStreak), "GET /rank/week/conwin/info", R"({"conwininfo":{}})", "0 0 0"},
  {ASK(doRecoverMaxContinueWin(done), r.bestStreak), "POST /rank/week/conwin/recover", R"({"conwininfo":{"week_maxcurwin":4}})", "0 4"},
  {ASK(doUseBeanContinueWin(done), r.leftMoney), "POST /rank/week/conwin/continue", R"({"leftmoney":3000000000})", "0 3000000000"},
  {ASK(doQueryContinueWinRankInfo(done), r.ranking.at(0).userid, r.ranking.at(0).rank_number), "GET /rank/week/conwin/rankinfo", R"({"userlist":[{"userid":5000000000}]})", "0 5000000000 0"},
  {ASK(doQueryContinueWinRankRewardInfo(done), r.ranges.at(0).range), "GET /rank/week/conwin/config", R"({"conf":[{"range_left":4}]})", "0 [4, 0]"},
  {ASK(doGetContinueWinTaskReward(3, done), r.awards), "GET /rank/week/conwin/award taskid=3", R"({"awardlist":[{"type":1}]})", "0 (1x0)"},

  // Invitations, shares and mail
  {ASK(doGetInvitedInfo(done), r.info.isAvailAward, r.info.num, r.info.level), "GET /invite/info", R"({"isAvailAward":1,"haveRewarded":{"num":2,"myLevel":{"level":3}}})", "0 false 2 3"},
  {ASK(doGetInvitedActivate(done), r.info.issucess), "GET /invite/activation", R"({"issucess":true})", "0 true"},
  {ASK(doGetInvitedReward(done), r.awards), "GET /invite/reward", R"({"rewards":[{"propid":1,"propnum":2}]})", "0 (1x2)"},
  {ASK(doGetInvitedVerify(1ULL << 63, done), r.money), "POST /invite/verifycode invitecode=9223372036854775808", R"({"money":9})", "0 9"},
  {ASK(doQueryShareInfo(done), r.shares.at(0).type, r.shares.at(0).awardlist.at(0).awardid), "GET /appgame/shareinfo", R"({"list":[{"awardlist":[{"awardid":4}]}]})", "-1 0 4"},
  {ASK(doQueryShareAward(2, 0, done), r.spare), "POST /appgame/share/receive type=2&awardid=0", R"({"spare":1})", "-1 1"},
  {ASK(doGetMailList(3, done), r.version, r.mails.at(0).hasAttach, r.mails.at(0).extraJson, r.mails.at(0).detailLoaded), "GET /mail/list ver=3",
   R"({"ver":4,"list":[{"hasattach":2,"jsonstr":"j"}]})", "-1 4 true j false"},
  {ASK(doGetMailDetail("m", done), r.mail.attachments, r.mail.detailLoaded), "GET /mail/detail mailid=m", R"({"attach":[{"propid":1,"num":2}]})", "-1 (1x2) true"},
  {ASK(doGetMailAttach("m", done), r.mailId), "POST /mail/attach mailid=m", "{}", "-1 m"},

  // Bingo
  {ASK(doGetDizirConfig("", done), r.types.at(0).info.energy, r.types.at(1).info.costCount, r.types.at(1).cells.at(0).line, r.types.at(1).cells.at(0).count, r.types.at(1).cells.at(1).count, r.erroptions.at("a")), "GET /dizir/cfg ver=",
   R"({"erroptions":{"a":"1","a":"2"},"benkoinfolist":[1,{"costinfo":{"num":5},"propinfolist":[{"linenum":2,"num":4294967297},{"num":-3}]}]})", "-1 0 5 2 4294967297 0 1"},
  {ASK(doGetDizirLight(1, 2, "v", done), r.reward.type, r.reward.cellId, r.costs.size(), r.costs.at(0).total), "POST /dizir/reward type=1&multiple=2&ver=v",
   R"({"type":1,"benkoid":8,"costinfolist":[5,{"propnum":5000000000}]})", "-1 1 8 1 5000000000"},
  {ASK(doGetDizirBoxConfig(1, 2, done), r.config.rewards, r.config.multiples.at(0).energy), "GET /dizir/box/cfg type=1&boxid=2",
   R"({"rewardlist":[{"id":1,"num":2}],"multiplelist":[{"energy":3}]})", "-1 (1x2) 3"},
  {ASK(doGetDizirBoxReward(1, 2, 3, done), r.costEnergy, r.boxes.at(0).status), "POST /dizir/box/reward type=1&boxid=2&multiple=3", R"({"costenergy":4,"boxinfolist":[{"status":2}]})", "-1 4 2"},
  {ASK(doGetDizirRecord(done), r.records.at(0).award), "GET /dizir/record", R"({"record":[{"award":"x"}]})", "-1 获得x"},
};
// clang-format on

class WebRequestsTest : public JourneyTest {
 protected:
  // Runs the call, whose callback sets what it is given, and returns that.
  std::string await(void (*ask)(LMVWebManager&, std::string&)) {
    std::string seen;
    ask(app->webManager(), seen);
    // The callback fills the string in a later frame, so frames are stepped until it holds
    // something. The string lives in this function, and the wait must therefore end before it
    // returns.
    player.expect([&] { return !seen.empty(); }, "the web reply");
    return seen;
  }

  void startAs(UserId user) {
    start();
    // The user is put into the models by hand, without a login. The values show later which fields
    // a reply leaves alone: /reset/score answered with just "win":1 gives "0 me 500 1", with the
    // name and the money from here and the wins from the reply. The statistics test looks for the
    // streak of 4 in the same way.
    getModel<LMVUserModel>().setMyUserInfo({.userId = user});
    getModel<LMVUserModel>().setMygameInfo({.userId = user, .nickname = "me", .money = 500, .winStreak = 4});
  }

  std::string withSettings(std::string text) const {
    // These values differ between runs or builds, so the table names them by a word in capitals.
    // PLACE is encoded here because the form carries it encoded, while the others are put in as
    // they are. They are replaced one after another, so a value must not contain the name of a
    // later one.
    const std::pair<std::string, std::string> settings[] = {
        {"DEVICE", app->getDeviceId()},
        {"CHANNEL", CHANNEL_TYPE},
        {"VERSION", LOGIC_VERSION},
        {"WECHAT", WECHAT_APP_ID},
        {"PLACE", LMVWebVariables::encode(getModel<LMVShopModel>().getShopLocaltion())}};
    for (const auto& [name, value] : settings) {
      // Replaces the first occurrence only, so a row can use each name once. A name that does not
      // occur is passed over, which lets one list serve every row and the common variables too.
      if (const auto at = text.find(name); at != std::string::npos) text.replace(at, name.size(), value);
    }
    return text;
  }
};

TEST_F(WebRequestsTest, EachSendsItsFormAndReadsItsReply) {
  // The channel login asks the Java side for this value and sends it, which is why its row expects
  // appid=app-1.
  javaPart.answer("getAppid", std::string("app-1"));
  startAs(7);
  const std::string common = withSettings("channelid=CHANNEL&version=VERSION");
  for (const Exchange& exchange : kExchanges) {
    // Names the row in each failure message, which would otherwise point at the same few lines for
    // the whole table.
    SCOPED_TRACE(exchange.request);
    // The settings go in before the split, so one with a space in it would shift the parts. For
    // "POST /modify/gender gender=1" the parts are the method, the path and the form.
    const std::vector<std::string> expected = split(withSettings(exchange.request), " ");
    // Must come before the call. Where a path occurs again further down, the later row's answer
    // replaces the earlier one.
    web.answerWith(expected.at(1), exchange.reply);

    // Some rows expect work done between reply and callback. Past tables sent as a, b come out
    // with b first, numbered from 1. Three system games and two of the user's give a total of 5.
    // Of three tasks the one with target type 10 is left out, a task with a play type keeps
    // allowgame but not its total, and one without keeps the total of 5 but not allowgame. Of two
    // erroptions that are both called "a", the first counts.
    EXPECT_EQ(await(exchange.ask), exchange.result);
    // The last request belongs to this row because await has seen its callback and the next row
    // has not asked yet.
    const standin::WebRequest sent = web.requests().back();
    EXPECT_EQ(sent.method + sent.path, expected[0] + expected[1]);
    // The two common variables come first in each form. A row with two parts expects nothing after
    // them, and one with three expects its own part after an ampersand.
    EXPECT_EQ(sent.form, expected.size() > 2 ? common + '&' + expected[2] : common);
  }
}

// The controllers that ask store the replies.
TEST_F(WebRequestsTest, TheStatisticsAndTheEarnedGamesAreStoredByWhoeverAsked) {
  startAs(7);
  getModel<LMVEarnModel>().setEarnData({.sysGames = 3, .curGames = 2});

  // The users are found by their id, 7 being the one set above. The code 3 does not keep the
  // statistics from being stored. The reply says nothing about a streak, so the 4 from startAs has
  // to survive next to the new money, coins and days.
  web.answerWith("/gameinfo", R"({"code":3,"users":[{"userid":7,"money":900,"coin":8,"runingdays":2}]})");
  dispatchEvent(EVT_UPDATE_MY_HALL_INFO);
  player.wait(1);
  const KKDISPLAYEDINFO me = getModel<LMVUserModel>().getMyDisplayedInfo();
  EXPECT_EQ(words(me.money, me.coins, me.runningDays, me.winStreak), "900 8 2 4");

  // The first reply stores 4 user games, and with the 3 system games the total becomes 7, while
  // the current 2 stay. The second has a code other than 0, so its 9 must be ignored and the same
  // three numbers are expected again. Here the code decides, unlike with the statistics above.
  for (const char* reply : {R"({"userGames":4})", R"({"code":7,"userGames":9})"}) {
    web.answerWith("/earning/report", reply);
    dispatchEvent(EVT_REPORT_EARN_INFO, {.success = true});
    player.wait(1);
    const KKEARNDATA earn = getModel<LMVEarnModel>().getEarnData();
    EXPECT_EQ(words(earn.userGames, earn.totalGames, earn.curGames), "4 7 2");
  }
}

TEST_F(WebRequestsTest, TheTaskQueryMarksThePartnerGamesTask) {
  // The partner games are switched on and given one game, since the outcome depends on both. In
  // the table's test, which sets up neither, a task with target type 10 is dropped from the list.
  profile::overrideLevel("isH5GameEnabled", ProfileLevel::kAlways);
  startAs(7);
  getModel<LMVAttachedGameModel>().setH5GameConfig({{.id = "game"}});

  // Both tasks are for the partner game, but the second is complete already. The list keeps both,
  // and the id remembered for the web view is that of the open one, 5.
  web.answerWith("/task/query",
                 R"({"tasks":[{"taskid":5,"targettype":10},{"taskid":6,"targettype":10,"compelete":true}]})");
  EXPECT_EQ(await(ASK(doQueryTaskData({5, 6}, done), r.tasks.size())), "-1 2");
  EXPECT_EQ(X5WebViewUtil::getInstance()->getPartnerTaskId(), 5);
}

TEST_F(WebRequestsTest, PastTablesAreDecodedFromWireMessages) {
  startAs(kMyUserId);
  await(ASK(doGuestLogin(done)));
  keepPastRooms(web, kMyUserId);

  std::vector<KKRECORDDATAINFO> tables;
  app->webManager().doFriendRecordTotal("v", [&](const auto& result) { tables = result.records; });
  // The callback copies the records into the local list, so the wait ends when that has entries.
  // An empty reply would look the same as no reply.
  player.expect([&] { return !tables.empty(); }, "the past tables");
  EXPECT_EQ(words(tables.at(0).tableNumber, tables.at(0).playName, tables.at(0).users.size()), "641207 Quorvel 3");
  EXPECT_EQ(tables.at(0).outcome, KKRECORDDATAINFO::kWon);
  EXPECT_EQ(tables.at(1).outcome, KKRECORDDATAINFO::kLost);

  // The tables and the chosen one are put into the friend model before the detail is asked for,
  // and the table's id is then taken from the model.
  getModel<LMVFriendModel>().setTotalRecord(tables);
  getModel<LMVFriendModel>().setSelectRecordId(0);
  // Looks at the second hand. Its third player lost 4 in it and stands at -8, so the total takes
  // in the hand before as well. Unlike the amounts of a reward, these changes may be negative.
  EXPECT_EQ(await(ASK(doFriendRecordDetail(getModel<LMVFriendModel>().getTotalRecord().at(0).tableId, "v", done),
                      r.hands.at(1).win, r.hands.at(1).card_list.size(), r.hands.at(1).player_list.at(2).nickname,
                      r.hands.at(1).player_list.at(2).moneyChange, r.hands.at(1).player_list.at(2).moneyTotal)),
            "0 9001 7 橘子洲头 -4 -8");
}

// Beans, coins and props arrive in one way: 64 bits, never below nothing, and too much is the largest.
TEST(Amounts, AreWholeAndNotNegativeAndStopAtTheLargest) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  // 2147483648 and 4294967297 do not fit into 32 bits; cut down to that, the second would turn
  // into 1. Values beyond 64 bits stop at the largest one. 12.0 is whole and counts, while 1.5
  // does not. Negative numbers and other types give no amount instead of 0, so that each reader
  // picks its own default: in the table a negative money is 0 for a sign but -1 for the total of a
  // red packet.
  const std::pair<const char*, std::optional<std::int64_t>> kCases[] = {
      {"0", 0},
      {"2147483648", 2'147'483'648},
      {"4294967297", 4'294'967'297},
      {"9223372036854775807", kLargest},
      {"18446744073709551615", kLargest},
      {"1e30", kLargest},
      {"12.0", 12},
      {"-1", std::nullopt},
      {"-9223372036854775808", std::nullopt},
      {"1.5", std::nullopt},
      {R"("7")", std::nullopt},
      {"null", std::nullopt},
      {"true", std::nullopt},
  };
  for (const auto& [text, amount] : kCases) {
    // The doubled braces print as single ones, so the text 1e30 becomes {"value":1e30}. It goes in
    // as it stands, which is why the quoted 7 arrives as a JSON string and not as a number.
    const JsonDocument document(fmt::format(R"({{"value":{}}})", text));
    EXPECT_EQ(readAmount(document.root()["value"]), amount) << text;
  }
  // Each of these results lies outside 64 bits, where plain signed arithmetic would be undefined
  // in C++. The sum stops at the bound it would cross, at the lower end as well, so these
  // functions take negative numbers although readAmount gives none.
  EXPECT_EQ(addAmounts(10'000, kLargest), kLargest);
  EXPECT_EQ(addAmounts(-5, std::numeric_limits<std::int64_t>::min()), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(multiplyAmounts(kLargest / 2, 3), kLargest);
}

TEST(Amounts, ARewardThatCannotBeCreditedIsLeftOutOfItsList) {
  const JsonDocument reply(R"([{"type":800,"value":2147483648},{"type":1010,"value":-1},{"type":1010},)"
                           R"({"type":1010,"value":4294967297},{"type":801,"value":"5"}])");
  // Five entries go in and three come out, in their old order. The value -1 and the quoted "5"
  // give no amount, so their entries are dropped whole and not kept with a 0. The entry that has
  // no value at all stays and counts 0, so a missing value and an unusable one are different
  // cases.
  EXPECT_EQ(readAwards(reply.root()), (AwardList{{800, 2'147'483'648}, {1010, 0}, {1010, 4'294'967'297}}));
}

}  // namespace
}  // namespace quorvel
