/*
 * Drives the feature models through their setters and getters and checks what they then report or
 * announce. A test takes a reference from getModel, feeds it plain records, and reads the result
 * back, often through each() to pick out one field. Events are recorded by listenTo() and drained
 * by heard(), so an event shows up in one heard() call and not in the next. State that must
 * outlive the app is checked across restart(), which destroys the models, so references taken
 * before it have to be fetched again. Delays are passed with clock->advance() or player.wait().
 */
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/social.h"
#include "app/util/props.h"
#include "engine/base/files.h"
#include "model/activity_model.h"
#include "model/attached_game_model.h"
#include "model/auto_pop_model.h"
#include "model/come_back_model.h"
#include "model/continue_win_model.h"
#include "model/dizir_model.h"
#include "model/earn_model.h"
#include "model/exchange_model.h"
#include "model/horn_model.h"
#include "model/mail_model.h"
#include "model/model_test.h"
#include "model/raradire_model.h"
#include "model/scene_model.h"
#include "model/share_model.h"
#include "model/shop_model.h"
#include "model/sign_model.h"
#include "model/task_model.h"
#include "model/week_card_model.h"

namespace quorvel {
namespace {

using FeatureModels = ModelTest;
using Ints = std::vector<int>;

TEST_F(FeatureModels, PopUpsComeOneAtATimeAndWaitForTheGuide) {
  auto& queue = getModel<LMVAutoPopModel>();
  auto& newcomer = getModel<LMVRaradireModel>();
  listenTo(NTF_CHECK_VERSION, EVT_QUERY_COMEBACK_GIFTS, NTF_AUTOPOP_CONTINUEIN_RANK_GIFT);
  // The skip is spent on the first panel in the queue. That is why the version check is missing
  // from the events below and the comeback gifts come first. The call made during the guide raises
  // none of the three events and does not use the skip up.
  queue.skipOneAutoPop();
  newcomer.setInRaradireGuide(true);
  queue.doNextAutoPopPanel();
  EXPECT_TRUE(heard().empty());

  newcomer.reset();
  // Ten steps are more than the two events expected, so a queue that started again at its end
  // would show up as a repeated name. Steps that raise other events leave no trace, because those
  // are not listened to.
  for (int step = 0; step < 10; ++step) queue.doNextAutoPopPanel();
  EXPECT_EQ(heard(), (Names{"EVT_QUERY_COMEBACK_GIFTS", "NTF_AUTOPOP_CONTINUEIN_RANK_GIFT"}));
  // Resetting starts the queue from its head and leaves no skip behind, so this time the version
  // check does come.
  queue.resetPopInfo();
  queue.doNextAutoPopPanel();
  EXPECT_EQ(heard(), Names{"NTF_CHECK_VERSION"});
}

TEST_F(FeatureModels, TheShopListsWhatIsOnSaleAndRemembersAnInterruptedGift) {
  auto& shop = getModel<LMVShopModel>();
  setSwitch("isLimitPayEnabled", false);
  const LMVShopModel::Products offered{{.productId = "small", .cost = 5},
                                       {.productId = "gold", .cost = 6, .buyPropId = kPropGoldTicket}};
  for (const KKSHOPTYPE type : {kShopBeans, kShopCoins, kShopProps}) shop.setProductPayments(offered, type);
  EXPECT_EQ(each(shop.getProductInfoVec(-1), &ProductPaymentInfo::productId), Names{"gold"});
  EXPECT_EQ(each(shop.getProductInfoVec(kShopProps), &ProductPaymentInfo::productId), Names{"small"});
  // The buyPropId that comes back is not the one offered: gold went in with kPropGoldTicket and
  // returns with kPropBean, and small went in without one and returns with kPropCoin.
  EXPECT_EQ(shop.getProductPayment("gold").buyPropId, kPropBean);
  EXPECT_EQ(shop.getProductPayment("small").buyPropId, kPropCoin);
  EXPECT_FALSE(shop.isHaveOnePayment(""));

  // The scene has to be set before the location is read, because the location is the scene's name,
  // a # and the dialog's name.
  getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
  shop.setShopLocaltion("BankRupDialog");
  EXPECT_EQ(shop.getShopLocaltion(), "game#BankRupDialog");
  shop.setIsGiftPay(true);
  shop.setGiftId("gift7");
  // From here on shop refers to a destroyed model, so the checks below fetch the new one.
  restart();
  EXPECT_TRUE(getModel<LMVShopModel>().getIsGiftPay());
  EXPECT_EQ(getModel<LMVShopModel>().getGiftId(), "gift7");
}

TEST_F(FeatureModels, TheDiscountCountsDownInWholeSecondsFromItsLastStart) {
  auto& shop = getModel<LMVShopModel>();
  shop.setBuyGiftTime(9);
  player.wait(0.8f);
  // A new start must also restart the running second. The reads come 0.9, 1.8, 2.7, 3.6 and 4.5
  // seconds after it and give 2, 1, 0, 0, 0. If the 0.8 seconds already waited still counted, the
  // first read would be at 1.7 and give 1. After reaching 0 the value stays there.
  shop.setBuyGiftTime(2);
  for (const int left : {2, 1, 0, 0, 0}) {
    player.wait(0.9f);
    EXPECT_EQ(shop.getBuyGiftTime(), left);
  }
}

TEST_F(FeatureModels, TheWeekCardPopsTwiceADayOrUntilAHolderHasClaimed) {
  auto& card = getModel<LMVWeekCardModel>();
  EXPECT_FALSE(card.canPop());
  card.setWeekCardOpen(true);
  // canPop() does not count by itself; the pop is counted in the storage model after each check.
  // The checks therefore see 0, 1 and 2 earlier pops, and the third is refused.
  for (const bool pops : {true, true, false}) {
    EXPECT_EQ(card.canPop(), pops);
    storage().addTodayWeekCardPop();
  }
  // Three pops are counted by now, so the daily limit alone would refuse. A bought card with
  // something left to claim overrides it.
  card.setWeekCardInfos({{.id = 1, .bought = true}, {.id = 2, .bought = true, .spare = 7}, {.id = 3}});
  EXPECT_TRUE(card.canPop());
  // Claiming takes one from spare, 7 to 6, and ends the popping for today. Card 1 is bought as
  // well but does not keep it going.
  card.updateWeekCardInfo(2);
  EXPECT_FALSE(card.canPop());
  EXPECT_EQ(card.getWeekCardInfos()[1].spare, 6);
}

TEST_F(FeatureModels, ExchangeGoodsFollowTheirSwitches) {
  auto& exchange = getModel<LMVExchangeModel>();
  const LMVExchangeModel::Goods goods{
      {.name = "prop"}, {.name = "order", .proptype = 2}, {.name = "silver", .propid = kPropSilverTicket}};
  setSwitch("isBetEnabled", false);
  // Only the first element names its type; the braces after it are converted to that same pair.
  // Turning the exchange on adds the goods with proptype 2. The silver ticket stays out of the
  // coin list in both rounds, since betting is off, yet the ticket list holds all three goods in
  // the second round.
  for (const auto& [exchangeOn, names] : {std::pair{false, Names{"prop"}}, {true, {"prop", "order"}}}) {
    setSwitch("isExchangeEanbled", exchangeOn);
    exchange.setCoinCfg(goods);
    exchange.setTicketCfg(goods);
    EXPECT_EQ(each(exchange.getCoinCfg(), &KKEXCHANGEINFO::name), names);
    EXPECT_EQ(exchange.getTicketCfg().size(), exchangeOn ? 3u : 2u);
  }
  exchange.setShowTag(EXCHANGE_TYPE::kTickets);
  EXPECT_EQ(exchange.getShowTag(), EXCHANGE_TYPE::kTickets);
  // Reading the tag uses it up: the second read falls back to the lottery.
  EXPECT_EQ(exchange.getShowTag(), EXCHANGE_TYPE::kLottery);
}

TEST_F(FeatureModels, TasksAreFilteredSortedAndClaimed) {
  auto& tasks = getModel<LMVTaskModel>();
  const auto ids = [&](int list) { return each(tasks.getTaskDataVecByType(list), &KKTASKDATAINFO::taskid); };
  setSwitch("isShareEnabled", false);
  // Expected daily order: 15 leads because it is complete and unclaimed, whatever its weight of 9.
  // The open tasks follow by rising weight, 14 with 1, then 13 and 12 with 3, then 11 with 5; on
  // equal weight the higher id, given later, comes first. 10 is claimed but has show_reward, so it
  // stays at the end. 16 is claimed without show_reward and 17 has audit 0, so both are left out.
  // 20 and 21 belong to the box list.
  tasks.setTaskDataVec({{.taskid = 10, .compelete = true, .reward = true, .show_reward = true, .audit = -1},
                        {.taskid = 11, .weight = 5, .audit = -1},
                        {.taskid = 12, .weight = 3, .audit = -1},
                        {.taskid = 13, .weight = 3, .audit = -1},
                        {.taskid = 14, .weight = 1, .audit = -1},
                        {.taskid = 15, .weight = 9, .compelete = true, .audit = -1},
                        {.taskid = 16, .compelete = true, .reward = true, .audit = -1},
                        {.taskid = 17, .audit = 0},
                        {.showtype = kBoxTasks, .taskid = 20, .target = 30, .audit = -1},
                        {.showtype = kBoxTasks, .taskid = 21, .target = 31, .audit = -1}});
  EXPECT_EQ(ids(kDailyTasks), (Ints{15, 14, 13, 12, 11, 10}));
  EXPECT_EQ(tasks.getRecommandTag(), kDailyTasks);

  listenTo(NTF_TASKINFO_CHANGE);
  // 15 has no show_reward, so claiming it removes it from the list instead of moving it to the end
  // as with 10. Five ids remain, and the red point goes out with the last claimable daily task.
  tasks.setRewardIsTrue(15);
  EXPECT_FALSE(tasks.hasTaskRedPoint());
  EXPECT_EQ(ids(kDailyTasks).size(), 5u);
  // A target is met when the activity number equals it: 30 is enough for box task 20 but not for
  // 21, which needs 31.
  tasks.setDailyActiveNum(30);
  tasks.refreshActiceTask();
  EXPECT_EQ(tasks.getCanRewardTaskIdVecByType(kAllTasks), Ints{20});
  EXPECT_TRUE(heard().empty());

  // This red point stands for tasks not yet claimed, finished or not. It goes out once 11 to 14
  // are claimed, although box task 20 is still waiting, so box tasks do not count towards it.
  EXPECT_TRUE(tasks.hasGetBeenRedPoint());
  for (const int open : {11, 12, 13, 14}) tasks.setRewardIsTrue(open);
  EXPECT_FALSE(tasks.hasGetBeenRedPoint());
}

TEST_F(FeatureModels, SigningTodayByTheServersDateCompletesTheSignInTask) {
  auto& sign = getModel<LMVSignModel>();
  auto& tasks = getModel<LMVTaskModel>();
  // The date cannot be read, and signdetail holds a 0. A day that falls back to 0 would match that
  // entry, so an unreadable date must count neither as signed nor as days missed.
  sign.setSignDataInfo({.date = "never", .signdetail = {0}});
  EXPECT_FALSE(sign.getSigned());
  EXPECT_EQ(sign.getDropSignNum(), 0);

  sign.setSignDataInfo({.date = "2025-03-05 10:00:00", .signdetail = {1, 2, 3}});
  // The server list is empty, so the open task seen two lines below is one the task model supplies
  // itself. Today is the 5th and three days are signed, which leaves 2 missed, today included.
  tasks.setTaskDataVec({});
  EXPECT_EQ(sign.getDropSignNum(), 2);
  EXPECT_TRUE(tasks.hasGetBeenRedPoint());

  // Day 5 is now among the signed days. The sign model passes this on to the task model, whose red
  // point goes out without a new task list.
  sign.setSignDataInfo({.date = "2025-03-05 10:00:01", .signdetail = {1, 2, 3, 5}, .moneylist = {{4, 900}}});
  EXPECT_FALSE(tasks.hasGetBeenRedPoint());
  EXPECT_EQ(sign.getSignAwardInfoByStep(4)->money, 900);
  // Step 0 has no award, so the result is empty and has to be tested before it is dereferenced.
  EXPECT_FALSE(sign.getSignAwardInfoByStep(0));
}

TEST_F(FeatureModels, TheComeBackPanelOpensWhereSomethingCanBeClaimed) {
  auto& comeBack = getModel<LMVComeBackModel>();
  comeBack.setComeBackGiftData({.show = true, .received = true});
  comeBack.setComeBackSevenData({.content = {{.status = 1}, {.status = 2}, {.status = 2}}});
  comeBack.setComeBackTaskDeatilData({{.taskid = 5, .compelete = true}});
  // The list holds one panel number for each thing that can be claimed: the two entries with
  // status 2 give 1 and 1, and the completed task 5 gives 2. The received gift and the entry with
  // status 1 add nothing. The panel to open is 1, the head of the list.
  EXPECT_EQ(comeBack.getRedDotShow(), (Ints{1, 1, 2}));
  EXPECT_EQ(comeBack.getShowType(), 1);
  comeBack.setComeBackSevenData({});
  comeBack.setRewardIsTrue(5);
  EXPECT_FALSE(comeBack.getCanGetAward());
}

TEST_F(FeatureModels, AnOpenedActivityHasNoRedPointAfterARestart) {
  // Passing true marks the activity as opened, which puts its red point out. The mark is saved by
  // id, before any activity list has been set.
  getModel<LMVActivityModel>().setAcitivityRedPointShow(7, true);
  restart();
  auto& activities = getModel<LMVActivityModel>();
  activities.setActivityInfoVec({{.id = 7}, {.id = 8}});
  EXPECT_TRUE(activities.checkActivityRedPointShow());
  activities.setAcitivityRedPointShow(8, true);
  EXPECT_FALSE(activities.checkActivityRedPointShow());
  EXPECT_EQ(activities.getActivityIndexById(8), 1);
  // Two activities are held at indexes 0 and 1; an index past the end gives a default record
  // instead of failing.
  EXPECT_EQ(activities.getActivityInfoAtIndex(2).id, 0);
}

TEST_F(FeatureModels, ThePlayerIsRankedByTheWeeksBestStreak) {
  auto& streak = getModel<LMVContinueWinModel>();
  logIn(7);
  // The player's own row, conwin 1, is out of date and is dropped from the list. The week's best
  // then places him: 9 beats 8 and gives rank 1, and 4 ties with user 2 and goes ahead of him for
  // rank 2. With 3 or 0 he is below every row, so he is left out and keeps the server's rank of
  // 50.
  const std::tuple<int, std::vector<std::int64_t>, int> cases[] = {
      {9, {7, 1, 2}, 1}, {4, {1, 7, 2}, 2}, {3, {1, 2}, 50}, {0, {1, 2}, 50}};
  for (const auto& [best, order, rank] : cases) {
    streak.updateContinueWinInfo({.maxcurwin = best, .selfrank = 50});
    // An update without values must not wipe the best streak or the rank; the expected results
    // below depend on both.
    streak.updateContinueWinInfo({});
    streak.setContinueWinRankData({{.userid = 1, .conwin = 8}, {.userid = 2, .conwin = 4}, {.userid = 7, .conwin = 1}});
    streak.updateMyRankPosition();
    EXPECT_EQ(each(streak.getContinueWinRankData(), &KKCONTINUEWINRANKINFO::userid), order) << best;
    EXPECT_EQ(streak.getSelfContinueWinRank(), rank) << best;
  }
}

TEST_F(FeatureModels, OnlyALongStreakInARankedRoomIsOfferedBack) {
  auto& streak = getModel<LMVContinueWinModel>();
  // Both conditions are needed: a friend room refuses even 4, and a matched room refuses 3.
  for (const auto& [room, length, offered] :
       {std::tuple{ROOMTYPE::kFriend, 4, false}, {ROOMTYPE::kMatched, 3, false}, {ROOMTYPE::kEarnBean, 4, true}}) {
    appModel->setRoomType(room);
    streak.setMaxWeekContinueWin(length);
    streak.setContinueWinBreakNum(length);
    EXPECT_EQ(streak.needShowRecoverMaxTip(), offered);
    EXPECT_EQ(streak.showContinueWinBreakTitle(), offered);
  }
  // The room and the streak of 4 are unchanged from the last round, so the protection alone hides
  // the title.
  streak.setUseContinueWinProtect(true);
  EXPECT_FALSE(streak.showContinueWinBreakTitle());
}

TEST_F(FeatureModels, FindsTheRewardAndTheMailOfARank) {
  auto& streak = getModel<LMVContinueWinModel>();
  // Rank 3 appears in all three entries. The first has one number instead of a range and is passed
  // over, and of the two ranges that contain 3 the earlier wins. Both ends belong to a range, as 3
  // is the upper end of {2, 3}.
  streak.setContinueWinRankAwardData({{{3}, {{kPropBean, 1}}}, {{2, 3}, {{kPropBean, 2}}}, {{3, 9}, {{kPropBean, 3}}}});
  EXPECT_EQ(streak.getContinueWinRankAwardByRanking(3), (AwardList{{kPropBean, 2}}));
  EXPECT_TRUE(streak.getContinueWinRankAwardByRanking(1).empty());

  std::vector<KKMAIL> mails;
  // The id is the extra text itself, so a wrong match names its cause. Only ranktype 0 fits;
  // another type, JSON that is not an object and JSON cut short are passed over without an error.
  for (const char* extra : {R"({"ranktype":0})", R"({"ranktype":1})", "[0]", "{"}) {
    mails.push_back({.id = extra, .hasAttach = true, .type = 3, .extraJson = extra});
  }
  getModel<LMVMailModel>().updateMailList(4, 4, 1, "", mails);
  EXPECT_EQ(streak.getContinueWinRankMail().id, mails.front().id);
  // With the attachment taken, the one fitting mail no longer counts and an empty record comes
  // back.
  getModel<LMVMailModel>().updateMailAttach(mails.front().id, true);
  EXPECT_EQ(streak.getContinueWinRankMail().id, "");
}

TEST_F(FeatureModels, SharingAddsEarnGamesOnlyWhileItIsSwitchedOn) {
  auto& earn = getModel<LMVEarnModel>();
  // The 3 own games are used up, so whether another can be played depends on the 2 spare ones of
  // the list entry, which count while sharing is on.
  earn.setEarnData({.totalGames = 3, .curGames = 3, .list = {{.type = 1, .spare = 2}}});
  for (const bool sharing : {false, true}) {
    setSwitch("isShareEnabled", sharing);
    EXPECT_EQ(earn.getCanPlayEarn(), sharing);
  }
}

TEST_F(FeatureModels, TheFirstConfigurationOfADayFixesItsOfflineGames) {
  auto& share = getModel<LMVShareModel>();
  share.saveOneDayOfflineTimes(5);
  // 0 is a real value, not a missing one: the second save of 5 must leave it alone. The next day
  // the value is gone and kNoOfflineTimes comes back.
  share.setOneDayOfflineTimes(0);
  share.saveOneDayOfflineTimes(5);
  EXPECT_EQ(share.getOneDayOfflineTimes(), 0);
  clock->advance(24 * 60 * 60);
  EXPECT_EQ(share.getOneDayOfflineTimes(), LMVShareModel::kNoOfflineTimes);
}

TEST_F(FeatureModels, KeepsTwentyHornsAndColoursThemByKind) {
  auto& horns = getModel<LMVHornModel>();
  // An empty cache still yields one placeholder with gotoType -1, so a caller may take the first
  // element. It does not use up one of the twenty places.
  EXPECT_EQ(horns.getCachedHorn().at(0).gotoType, -1);
  for (int id = 1; id <= 21; ++id) horns.add({.id = id});
  EXPECT_EQ(horns.getCachedHorn().size(), 20u);
  EXPECT_EQ(horns.getCachedHorn().front().id, 2);
  // The newest line comes first and two are kept, so a is gone after c.
  for (const char* line : {"a", "b", "c"}) horns.addSystemHorns({.text = line});
  EXPECT_EQ(horns.getSystemHorns(), "cb");

  // Types 0 and 1 build the text from sender and content, and type 0 also puts in an empty run of
  // kind 2. Type 3 takes the given runs instead, turns their kind to 0 and ends with the empty
  // run. Type 4 gives nothing.
  const std::tuple<int, Names, Ints> cases[] = {{0, {" 甲", "：", "", "来"}, {0, 0, 2, 0}},
                                                {1, {" 甲", "：", "来"}, {0, 0, 0}},
                                                {3, {"run", ""}, {0, 2}},
                                                {4, {}, {}}};
  for (const auto& [type, texts, kinds] : cases) {
    const auto runs = LMVHornModel::getHornRichText(
        {.hornType = type, .senders = {{.nick = "甲"}}, .content = "来", .runs = {{.text = "run", .kind = 1}}});
    EXPECT_EQ(each(runs, &KKRICHTEXT::text), texts);
    EXPECT_EQ(each(runs, &KKRICHTEXT::kind), kinds);
  }
}

TEST_F(FeatureModels, MailIsReplacedOnlyByANewVersionAndReadOnlyOnce) {
  auto& mail = getModel<LMVMailModel>();
  mail.updateMailList(2, 2, 5, "", {{.id = "old"}, {.id = "new"}, {.id = "old"}});
  // Neither the version already held nor -1 replaces the mails, so the empty lists here are
  // ignored. The date passed with them is still taken: from it to the time below are 30 hours,
  // which round up to 2 days.
  for (const int version : {5, -1}) mail.updateMailList(2, 2, version, "2025-03-05 10:00:00", {});
  EXPECT_EQ(each(mail.getMailList(), &KKMAIL::id), (Names{"new", "old"}));
  EXPECT_EQ(mail.getRemainDays("2025-03-06 16:00:00"), 2);

  listenTo(NTF_MAIL_UPDATE_COUNT);
  // The first call lowers the unread count from 2 to 1 and raises one event. Reading the same mail
  // again or naming an unknown id changes nothing.
  for (const char* id : {"old", "old", "unknown"})
    mail.updateMailContent({.id = id, .status = 1, .detailLoaded = true});
  EXPECT_EQ(mail.getUnread(), 1);
  EXPECT_EQ(heard().size(), 1u);
  EXPECT_TRUE(mail.isGotDetail("old"));
}

TEST_F(FeatureModels, TheAppsSearchPathsComeBackHoweverAScriptGameEnds) {
  auto& games = getModel<LMVAttachedGameModel>();
  files::setSearchPaths({"/app/"});
  games.setSearchPath({"/first/"});
  // A second game is set up without a resume in between. Its paths replace the first game's, the
  // last one given is searched first, and the app's own paths must stay the ones remembered for
  // the resume.
  games.setSearchPath({"/a/", "/b/"});
  EXPECT_EQ(files::searchPaths(), (Names{"/b/", "/a/", dataFolder + "resource/"}));
  games.resumeSearchPath();
  // A second resume has nothing to restore and must leave the app's paths as they are.
  games.resumeSearchPath();
  EXPECT_EQ(files::searchPaths(), Names{"/app/"});
}

TEST_F(FeatureModels, BingoKeepsItsCellsAndIgnoresBoardsItDoesNotHold) {
  auto& bingo = getModel<DizirModel>();
  bingo.setDizirCfg({{.type = 2, .cells = {{.cellId = 1}, {.cellId = 2}}}});
  // This update brings no cells, so the two from the first call stay, and litCells lights the one
  // with cellId 2.
  bingo.setDizirCfg({{.type = 2, .info = {.timeLeft = 1, .litCells = {2}}}});
  EXPECT_EQ(each(bingo.getDizirData(2), &KKBENKOITEM::lit), (std::vector{false, true}));
  bingo.updateLeftTime();
  // One second was left, so this call must stop at 0 instead of going to -1.
  bingo.updateLeftTime();
  EXPECT_EQ(bingo.getDizirInfo(2).timeLeft, 0);
  // No board of type 3 is held; the update must not create one, and the energy reads as -1.
  bingo.updateEnergy(3, 50);
  EXPECT_EQ(bingo.getEnergy(3), -1);
}

}  // namespace
}  // namespace quorvel
