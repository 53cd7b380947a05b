// Gives one text to everything that reads what a web server sends.

#include <cstdlib>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "model/user_model.h"
#include "net/web/online_params.h"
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
#include "net/web/secret_mask.h"
#include "net/web/web_command.h"

namespace quorvel {
namespace {

// Some readers ask the models and the feature switches.
struct Surroundings {
  Surroundings() {
    setLogSink([](LogLevel, std::string_view) {});
    files::setWritableFolder(std::string(mkdtemp(folder.data())) + '/');
    main->initialize();
  }
  ~Surroundings() {
    main.reset();
    files::remove(folder);
  }

  std::string folder = "/tmp/quorvel-fuzz-XXXXXX";
  std::unique_ptr<AppMain> main = std::make_unique<AppMain>();
};

template <class... Results>
void readAs(Json reply) {
  (parseResult<Results>(reply), ...);
}

void readAsEveryResult(Json reply) {
  readAs<LMVLoginResult, LMVRegisterVerifyResult, LMVRealNameResult, LMVModifyFaceResult, LMVModifyGenderResult,
         LMVModifyNickResult, LMVExperienceInfoResult, LMVActivityInfoCommandResult, LMVSignInfoResult, LMVSignResult,
         LMVQuestionDataResult, LMVQuestionPostResult, LMVComeBackGiftsResult, LMVComeBackSevenGiftResult,
         LMVComeBackGiftsAwardResult, DizirCfgResult, DizirRewardResult, DizirBoxCfgResult, DizirBoxRewardResult,
         DizirRecordResult, LMVMyIpResult, LMVMyConfigResult, LMVGameConfigResult, LMVOnlineConfigResult,
         LMVGameInfoResult, LMVRealNamePopResult, LMVExchangeCfgResult, LMVExchangeResult, LMVExchangeRecordResult,
         LMVExchangeDetailResult, LMVRedPacketInfoResult, LMVRedPacketReceiveResult, LMVRedPacketDetailInfoResult,
         LMVRedPacketExchangeResult, LMVFriendConfigResult, LMVFriendRecordTotalResult, LMVFriendRecordDetailResult,
         LMVRoomResult, LMVRecommendTypeResult, LMVAttachedGameResult, LMVAttachedGameAccessResult, LMVPreferCfgResult,
         LMVAlmsInfoResult, LMVAlmsReceiveResult, LMVGiftsInfoResult, LMVSuperGiftResult, LMVMonthCardInfoResult,
         LMVMonthCardReceiveResult, LMVWeekCardInfoResult, LMVWeekCardRewardResult, LMVPaymentInfoResult,
         LMVOrderInfoResult, LMVDeliverResult, LMVDaojuInfoResult, LMVBuyPropsResult, LMVGetPropsResult,
         LMVResetGameInfoResult, LMVGetCharmResult, LMVInvitedInfoResult, LMVInvitedActivateResult,
         LMVInvitedGetRewardResult, LMVInvitedVerifyResult, LMVShareInfoResult, LMVShareAwardResult,
         LMVGetMailListResult, LMVGetMailDetailResult, LMVGetMailAttachResult, LMVTaskDataResult,
         LMVTaskQueryDatatResult, LMVTaskPostResult, LMVTaskRewardResult, LMVTaskRewardAllResult,
         LMVChestProgressResult, LMVChestRecordResult, LMVGetChestAwardResult, LMVEarnResult, LMVEarnReportResult,
         LMVContinueWinWeekInfoResult, LMVRecoverMaxContinueWinResult, LMVUseBeanContinueWinResult,
         LMVContinueRankInfoResult, LMVContinueWinRankAwardResult, LMVContinueWinTaskRewardResult>(reply);
  getModel<LMVUserModel>().reset();
}

void readAsRemoteSettings(std::string_view text) {
  LMVAppOnlineVars::getInstance()->doReloadVars(1, text);
  LMVOnlineParams params;
  params.onCheckVarsFinish(true, {});
  params.getDynamicRedirectLink();
  params.getMiniGameShareData();
}

}  // namespace
}  // namespace quorvel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quorvel;
  static Surroundings surroundings;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  maskedReply("/realname/auth", text);
  readWebReply(text, readAsEveryResult);
  readAsRemoteSettings(text);
  return 0;
}
