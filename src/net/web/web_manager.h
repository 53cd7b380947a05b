#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/web/web_result.h"

namespace quorvel {

class LMVWebProxy;
class LMVWebVariables;
enum class HttpMethod;
struct KKPOSTQUESTION;
struct KKSUPERGIFTQUERYDATA;

// One operation for each function of the web server. Each returns at once, true when the request has left, and its
// callback (which may be empty) runs in a later frame. A request that failed three times answers kWebNetworkError;
// a reply that is not JSON never answers. The results are defined in net/web/results/, a header for each group.
class LMVWebManager {
 public:
  using Text = const std::string&;
  template <class Result>
  using Done = WebCallback<Result>;

  void initialize(Text deviceId, Text versionName);
  Text getDeviceId() const { return deviceId_; }
  void setDeviceId(Text deviceId) { deviceId_ = deviceId; }
  // Turns to the main server, or to the one that the developer chose.
  void reset();
  // Turns to the spare server.
  void initWeb();

  // results/account.h
  bool doCommonLogin(Text account, Text password, Done<struct LMVLoginResult> done);
  bool doGuestLogin(Done<LMVLoginResult> done);
  bool doWeChatLogin(Text refreshToken, Text openId, Done<LMVLoginResult> done);
  bool doWeChatCodeLogin(Text code, Done<LMVLoginResult> done);
  bool doWeChatVerifyLogin(Text verifyToken, Done<LMVLoginResult> done);
  bool doVerifyTokenLogin(Text userId, Text verifyToken, Done<LMVLoginResult> done);
  bool doChannelSdkLogin(Text token, Text sessionId, Done<LMVLoginResult> done);
  bool doGetRegistCode(Text mobile, Done<LMVWebResult> done);
  bool doVerifyRegister(Text mobile, Text password, Text smsCode, Done<struct LMVRegisterVerifyResult> done);
  bool doRegistAccount(Text mobile, Text authCode, Text idNumber, Text name, Done<LMVWebResult> done);
  bool doGetUpgradeCode(Text mobile, Done<LMVWebResult> done);
  bool doVerifyUpgrade(Text mobile, Text password, Text smsCode, Done<struct LMVGuestVerifyUpgradeResult> done);
  bool doGuestAccountUp(Text mobile, Text authCode, Text idNumber, Text name, Done<LMVWebResult> done);
  bool doRegisterRealname(Text name, Text idNumber, Done<struct LMVRealNameResult> done);
  bool doModifyFace(Text avatar, Done<struct LMVModifyFaceResult> done);
  bool doModifyGender(int gender, Done<struct LMVModifyGenderResult> done);
  bool doModifyNick(Text nick, Done<struct LMVModifyNickResult> done);
  bool doSendFeedblack(Text content, Text mobile, Text phoneModel, Done<LMVWebResult> done);
  bool doGetExperienceInfo(Done<struct LMVExperienceInfoResult> done);
  bool doReportExperienceInfo(int playTime, Done<struct LMVExperienceReportResult> done);

  // results/config.h
  bool doGetMyIpInfo(Done<struct LMVMyIpResult> done);
  bool doGetMyConfig(Done<struct LMVMyConfigResult> done);
  bool doGetGameConfig(Done<struct LMVGameConfigResult> done);
  bool doGetOnlineConfig(Done<struct LMVOnlineConfigResult> done);
  // The user model has the statistics and coins by the time the callback runs.
  bool doGetGameInfo(const std::vector<std::uint64_t>& userIds, Done<struct LMVGameInfoResult> done);
  bool doQueryRealNamePopNum(Done<struct LMVRealNamePopResult> done);
  bool doReportShowBuyFunc(int type, int count, Text productId, Text giftsId, Done<LMVWebResult> done);
  bool doReportPlayerOption(int eventId, Text eventText, Done<LMVWebResult> done);

  // results/hall.h
  bool doGetRoomInfo(Done<struct LMVRoomResult> done);
  bool doRecommendType(Done<struct LMVRecommendTypeResult> done);
  bool doAttachedGameConfig(Done<struct LMVAttachedGameResult> done);
  bool doAttachedGameAccess(int gameId, Done<struct LMVAttachedGameAccessResult> done);

  // results/friend_rooms.h
  bool doFriendConfig(int playType, Text version, Done<struct LMVFriendConfigResult> done);
  bool doFriendRecordTotal(Text version, Done<struct LMVFriendRecordTotalResult> done);
  bool doFriendRecordDetail(Text tableId, Text version, Done<struct LMVFriendRecordDetailResult> done);

  // results/shop.h
  bool doGetPayment(Done<struct LMVPaymentInfoResult> done);
  // The location is where the purchase was started, as "game#BankRupDialog".
  bool doGetOrder(int payType, Text productId, Text location, Text giftsId, Text preBuyId, int preBuyCount,
                  Done<struct LMVOrderInfoResult> done);
  bool doPurchaseDeliver(Done<struct LMVDeliverResult> done);
  bool doAppStoreDeliver(Text transactionId, Text receipt, Text giftsId, Done<LMVDeliverResult> done);
  bool doGetDaojuInfo(Done<struct LMVDaojuInfoResult> done);
  bool doBuyProps(Text productId, int count, Done<struct LMVBuyPropsResult> done);
  bool doGetPropsInfo(Done<struct LMVGetPropsResult> done);
  bool doResetScore(Done<struct LMVResetGameInfoResult> done);
  bool doResetGames(Done<LMVResetGameInfoResult> done);
  bool doGetCharm(int count, Done<struct LMVGetCharmResult> done);

  // results/offers.h
  bool doPreferCfg(Done<struct LMVPreferCfgResult> done);
  bool doGetAlmsInfo(Done<struct LMVAlmsInfoResult> done);
  bool doGetAlms(int number, Done<struct LMVAlmsReceiveResult> done);
  bool doGetGiftsInfo(Done<struct LMVGiftsInfoResult> done);
  bool doGetSuperGiftInfo(const KKSUPERGIFTQUERYDATA& query, Done<struct LMVSuperGiftResult> done);
  bool doQueryMonthCardInfo(Done<struct LMVMonthCardInfoResult> done);
  bool doReceiveMonthCardAward(Done<struct LMVMonthCardReceiveResult> done);
  bool doQueryFreePlayCardInfo(Done<struct LMVFreePlayCardInfoResult> done);
  bool doReceiveFreePlayCardAward(Done<struct LMVFreePlayCardReceiveResult> done);
  bool doGetWeekCardInfo(Done<struct LMVWeekCardInfoResult> done);
  bool doGetWeekCardAward(int cardId, Done<struct LMVWeekCardRewardResult> done);

  // results/exchange.h
  bool doExchangeCfg(int type, Done<struct LMVExchangeCfgResult> done);
  bool doReqExchange(Text productId, int quantity, Done<struct LMVExchangeResult> done);
  bool doGetExchangeRecode(Done<struct LMVExchangeRecordResult> done);
  bool doGetExchangeDetail(Text orderId, Done<struct LMVExchangeDetailResult> done);
  bool doQueryRedPacket(Done<struct LMVRedPacketInfoResult> done);
  bool doReceiveRedPacket(Done<struct LMVRedPacketReceiveResult> done);
  bool doQueryRedPacketDetailinfo(Done<struct LMVRedPacketDetailInfoResult> done);
  bool doExchangeRedPacket(Done<struct LMVRedPacketExchangeResult> done);

  // results/tasks.h
  bool doGetTaskVec(Done<struct LMVTaskDataResult> done);
  bool doQueryTaskData(const std::vector<int>& taskIds, Done<struct LMVTaskQueryDatatResult> done);
  bool doPostTask(int taskId, Done<struct LMVTaskPostResult> done);
  bool doGetTaskReward(int taskId, Done<struct LMVTaskRewardResult> done);
  bool doGetTaskRewardAll(const std::vector<int>& taskIds, Done<struct LMVTaskRewardAllResult> done);
  bool doQueryComeBackTask(Done<struct LMVComeBackTaskResult> done);
  bool doGetChestProgress(Done<struct LMVChestProgressResult> done);
  bool doGetChestRecord(Done<struct LMVChestRecordResult> done);
  bool doGetChestAward(Done<struct LMVGetChestAwardResult> done);
  bool doGetEarnInfo(Done<struct LMVEarnResult> done);
  // On success the earn model has the new allowance by the time the callback runs.
  bool doReportEarnInfo(int type, Done<struct LMVEarnReportResult> done);

  // results/activities.h
  bool doGetActivityInfo(Done<struct LMVActivityInfoCommandResult> done);
  bool doGetSignInfo(Done<struct LMVSignInfoResult> done);
  bool doSign(Done<struct LMVSignResult> done);
  bool doResign(Done<struct LMVResignResult> done);
  bool doGetQuestion(Done<struct LMVQuestionDataResult> done);
  bool doPostQuestion(const KKPOSTQUESTION& answers, Done<struct LMVQuestionPostResult> done);
  bool doQueryComeBackGifts(Done<struct LMVComeBackGiftsResult> done);
  bool doReceiveComeBackGifts(Done<struct LMVComeBackGiftsAwardResult> done);
  bool doQueryComeBackSevenGift(Done<struct LMVComeBackSevenGiftResult> done);
  bool doReceiveComeBackSevenGift(Done<struct LMVComeBackSevenGiftAwardResult> done);

  // results/win_streak.h
  bool doQueryContinueWinWeekInfo(Done<struct LMVContinueWinWeekInfoResult> done);
  bool doRecoverMaxContinueWin(Done<struct LMVRecoverMaxContinueWinResult> done);
  bool doUseBeanContinueWin(Done<struct LMVUseBeanContinueWinResult> done);
  bool doQueryContinueWinRankInfo(Done<struct LMVContinueRankInfoResult> done);
  bool doQueryContinueWinRankRewardInfo(Done<struct LMVContinueWinRankAwardResult> done);
  bool doGetContinueWinTaskReward(int taskId, Done<struct LMVContinueWinTaskRewardResult> done);

  // results/social.h
  bool doGetInvitedInfo(Done<struct LMVInvitedInfoResult> done);
  bool doGetInvitedActivate(Done<struct LMVInvitedActivateResult> done);
  bool doGetInvitedReward(Done<struct LMVInvitedGetRewardResult> done);
  bool doGetInvitedVerify(std::uint64_t inviteCode, Done<struct LMVInvitedVerifyResult> done);
  bool doQueryShareInfo(Done<struct LMVShareInfoResult> done);
  bool doQueryShareAward(int type, int awardId, Done<struct LMVShareAwardResult> done);
  bool doGetMailList(int version, Done<struct LMVGetMailListResult> done);
  bool doGetMailDetail(Text mailId, Done<struct LMVGetMailDetailResult> done);
  bool doGetMailAttach(Text mailId, Done<struct LMVGetMailAttachResult> done);

  // results/bingo.h
  bool doGetDizirConfig(Text version, Done<struct DizirCfgResult> done);
  bool doGetDizirLight(int type, int multiple, Text version, Done<struct DizirRewardResult> done);
  bool doGetDizirBoxConfig(int type, int boxId, Done<struct DizirBoxCfgResult> done);
  bool doGetDizirBoxReward(int type, int boxId, int multiple, Done<struct DizirBoxRewardResult> done);
  bool doGetDizirRecord(Done<struct DizirRecordResult> done);

 private:
  // Defined in requests/request.h.
  template <class Result>
  bool get(std::string_view path, const LMVWebVariables& form, Done<Result> done);
  template <class Result>
  bool post(std::string_view path, const LMVWebVariables& form, Done<Result> done);

  bool send(HttpMethod method, std::string_view path, const LMVWebVariables& form, Done<Json> responder);
  void turnTo(std::string baseUrl);
  // Asks the application for it when there is none yet.
  Text loginDeviceId();

  std::string deviceId_;
  std::string versionName_;
  std::shared_ptr<LMVWebProxy> proxy_;
};

}  // namespace quorvel
