/*
 * Carries a share from the request to its reward. Requests go out through the platform; its answer
 * returns as a result or a completion, which may raise one of a few follow-up events, and the
 * award query among them leads to crediting, popup and screen updates. What is being shared for,
 * and a chat expression waiting to be sent, rest in the share model meanwhile, so they must be
 * stored before the share starts. Messages and completions wait a second in members that the
 * timers read.
 */
#include "features/social/share/share_controller.h"

#include <array>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/offline.h"
#include "app/events/ready_button.h"
#include "app/events/shop.h"
#include "app/events/social.h"
#include "app/events/table.h"
#include "app/platform/platform_function.h"
#include "app/util/amount.h"
#include "app/util/json.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/scene/stage.h"
#include "features/social/share/screenshot_dialog.h"
#include "features/social/share/share_dialogs.h"
#include "model/props_model.h"
#include "model/records/chat.h"
#include "model/records/table.h"
#include "model/rewards.h"
#include "model/share_model.h"
#include "model/user_model.h"
#include "net/web/online_params.h"
#include "net/web/results/social.h"
#include "net/web/web_manager.h"
#include "widgets/awards_popup.h"
#include "widgets/share_request.h"
#include "widgets/toast.h"
#include "widgets/waiting_layer.h"
#include "widgets/web_reply.h"

namespace quorvel {
namespace {

constexpr float kToastDelay = 1;
constexpr float kCompletionDelay = 1;
constexpr std::array kFollowUps{EVT_QUERY_SHAREAWARD, EVT_POST_TASKINFOR, EVT_REPORT_EARN_INFO, EVT_GET_COUNT};

LMVShareModel& shares() { return getModel<LMVShareModel>(); }

// Only these may follow a share: the name comes from outside.
bool raiseFollowUp(std::string_view name, int taskId) {
  // A name outside the list raises nothing and gives false.
  for (const Event<ShareOutcome>& event : kFollowUps) {
    if (event.name == name) {
      dispatchEvent(event, {.success = true, .taskid = taskId});
      return true;
    }
  }
  return false;
}

// Null for a type without a report, which the caller takes as nothing to send.
const char* claimReport(int type) {
  switch (type) {
    case kShareRelief:
      return "分享-普通救济金奖励动画翻倍成功";
    case kShareSignIn:
      return "分享-签到奖励动画翻倍成功";
    case kShareExpression:
      return "分享-领取互动表情成功";
    case kShareResign:
      return "分享-补签成功";
    case kShareTask:
      return "分享-任务奖励动画翻倍成功";
    case kShareChest:
      return "分享-十局抽奖奖励动画翻倍成功";
    default:
      return nullptr;
  }
}

// Runs once the award is credited and the share counts are stored. Types not listed, such as
// sign-in, task and chest, need no event here. Relief and earned beans bring the ready button back
// before their dialogs close.
void tellTheScreen(int type) {
  switch (type) {
    case kShareHall:
      return dispatchEvent(NTF_UPDATE_RED_POINT);
    case kShareRelief:
      dispatchEvent(NTF_SHOW_START, kShowReadyButton);
      return dispatchEvent(NTF_CLOSE_CHARITY_DIALOG);
    case kShareResult:
      return dispatchEvent(NTF_RESULT_SHARE_BTN_UNSHOW);
    case kShareEarnBeans:
      dispatchEvent(NTF_SHOW_START, kShowReadyButton);
      dispatchEvent(NTF_CLOSE_EARNORSHARE_DIALOG);
      return dispatchEvent(NTF_CLOSE_SHARECHARITY_DIALOG);
    case kShareResultFirst:
    case kShareResultSecond:
      return dispatchEvent(NTF_GET_EARNORSHARE_SUCCESS);
    case kShareCutWin:
      return dispatchEvent(NTF_CLOSE_CUTWINCHARITY_DIALOG);
    case kShareResign:
      return dispatchEvent(EVT_RESIGN);
    default:
      return;
  }
}

// A share that the web page describes in its link.
void shareFromPage(const std::string& extra) {
  const JsonDocument document(extra);
  const Json json = document.root();
  // Text that doesn't hold a JSON object is dropped without a message.
  if (!json.isObject()) return;
  const auto text = [&](const char* key) { return json[key].toString(); };
  const auto number = [&](const char* key) { return json[key].toInt32(); };
  const int kind = number("type");
  // Type 0 lets the user choose in a layer, type 1 goes directly to WeChat friends, and other
  // types do nothing.
  if (kind == 0) {
    const KKSHAREITEM item{.type = kind,
                           .imageType = number("imageType"),
                           .displayType = number("displayType"),
                           .title = text("title"),
                           .content = text("content"),
                           .image = text("image"),
                           .link = text("link")};
    if (const NodePtr& scene = stage().scene()) scene->add(LMVShareLinkLayer::create(item));
    return;
  }
  if (kind != 1) return;
  std::string link = text("link");
  // Only the direct share falls back to the configured link; the layer gets the link as the page
  // gave it.
  if (link.empty()) link = app->onlineParams().getDynamicRedirectLink();
  // The event name is left empty and the task 0. onShareResult stops at an empty name, so a
  // successful share of this kind brings neither a toast nor a reward.
  PlatformFunction::share(PlatformFunction::kWeChatFriends, link, text("content"), text("title"), "", 0);
}

}  // namespace

void LMVShareController::listEventNames() {
  on(EVT_SHARE_RESULT, &LMVShareController::onShareResult);
  on(EVT_SHARE, &LMVShareController::share);
  on(EVT_KEEP_EXPRESSION_THROW, [](const KKSHAREEXPCHAT& pending) { shares().setExpChatInfo(pending); });
  on(EVT_SHARE_FOR_REWARD, [](const RewardedShare& share) {
    // Stored before sharing, because doQueryShareAward and onShareAward read it back when the
    // result has come.
    shares().setShareParameter(share.reward);
    shareAppLink(EVT_QUERY_SHAREAWARD, share.title);
  });
  on(EVT_SHARE_FROM_PAGE, [](const std::string& extra) { shareFromPage(extra); });
  on(EVT_OPEN_QRCODE, [] { openView<LMVQrcodeDialog>(LAYER::kDialog); });
  on(EVT_OPEN_SHARE_EXP, [](int awardId) { openView<LMVShareExpDialog>(LAYER::kDialog)->update(awardId); });
  on(EVT_QUERY_SHAREINFO, &LMVShareController::doQueryShareInfo);
  on(EVT_QUERY_SHAREAWARD, [this](const ShareOutcome& outcome) {
    // A failed share must not reach the server's award query. The waiting layer shown next is
    // ended by finishWaiting in onShareAward.
    if (!outcome.success) return;
    showWaiting();
    dispatchEvent(NTF_CLOSE_GETAWARD_PANEL);
    doQueryShareAward();
  });
  on(NTF_SHARE_COMPLETED, &LMVShareController::onShareCompleted);
  on(NTF_SCREENSHOT_DIALOGS, [] {
    if (appModel->getAppActive()) openView<LMVScreenshotDialog>(LAYER::kScreenshot);
  });
  // The start time from which onShareResult measures how long the user was away.
  on(NTF_SHARE_STARTED, [] { shares().setShareTimeStamp(); });
}

void LMVShareController::share(const KKSHAREDATA& request) {
  // With the mini game switched on, the configured picture and text replace those of the request,
  // and the platform is WeChat friends whatever was asked for. Event and task id are still passed
  // on, so the follow-up works the same.
  if (profile::isShareMiniGameEnabled()) {
    const KKMINISHAREDATA entry = app->onlineParams().getMiniGameShareData();
    return PlatformFunction::shareWechatMiniGame(PlatformFunction::kWeChatFriends, entry.pictureUrl, entry.text,
                                                 entry.text, request.event, request.taskid);
  }
  PlatformFunction::share(static_cast<PlatformFunction::SocialPlatform>(request.platform), request.link, request.text,
                          request.title, request.event, request.taskid);
}

// Judges a reported success by the time since the share started. That time must exceed the limit;
// one exactly equal to it still fails.
void LMVShareController::onShareResult(const ShareResult& result) {
  if (!result.success) return delayedToast("分享失败");
  if (result.event.empty()) return;
  const std::int64_t away = LMVShareModel::getCurrentTime() - shares().getShareTimeStamp();
  const bool first = shares().getFirstShare();
  if (away <= (first ? kFirstShareAway : kLaterShareAway)) return delayedToast("分享失败了，换个群试试吧");
  // Cleared only after a share has passed, so a first attempt that came back too soon is measured
  // by the first limit again.
  shares().setFirstShare(false);
  delayedToast("分享成功");
  raiseFollowUp(result.event, result.taskid);
}

void LMVShareController::onShareCompleted(const ShareResult& completion) {
  // Kept in members because the timer fires after completion is gone. Unlike onShareResult, this
  // path doesn't look at the time away.
  completedEvent_ = completion.event;
  completedTaskId_ = completion.taskid;
  if (!completion.success) return toast("微信调起失败，请重试！");
  tickOnce(
      "completion", [this] { raiseFollowUp(completedEvent_, completedTaskId_); }, kCompletionDelay);
}

void LMVShareController::doQueryShareInfo() {
  app->webManager().doQueryShareInfo(whileAlive(&LMVShareController::onShareInfo));
}

void LMVShareController::onShareInfo(const LMVShareInfoResult& result) const {
  // A failed reply leaves the stored share info as it was.
  if (!checkReply(result)) return;
  shares().setShareInfo(result.shares);
  // Raised after the new info is stored, since listeners may read it.
  dispatchEvent(NTF_UPDATE_RED_POINT);
}

void LMVShareController::doQueryShareAward() {
  const KKSHARDATA pending = shares().getShareParameter();
  app->webManager().doQueryShareAward(pending.type, pending.awardid, whileAlive(&LMVShareController::onShareAward));
}

// The reward is credited when, and only when, the server has granted it.
void LMVShareController::onShareAward(const LMVShareAwardResult& result) {
  if (!finishWaiting(result)) return;
  // Read again from the model, not taken from the reply, so it has to be the same share that
  // doQueryShareAward sent.
  const KKSHARDATA pending = shares().getShareParameter();
  AwardList awards = result.awards;
  creditAwards(awards);
  if (pending.type != kShareExpression) dispatchEvent(EVT_GET_PROPS_INFO, true);
  dispatchEvent(NTF_MY_INFO_UPDATE);

  // The extra beans go into the list after creditAwards, so they change what the popup shows and
  // not what was credited. With 300 granted and addbean 200, creditAwards gets 300 and the popup
  // shows 500. If no beans were granted, nothing is added.
  if (pending.addbean > 0) {
    const auto beans = std::ranges::find(awards, static_cast<int>(kPropBean), &KKAWARDPROPINFO::propId);
    if (beans != awards.end()) beans->count = addAmounts(beans->count, pending.addbean);
  }
  // A resign share gets no popup; tellTheScreen raises EVT_RESIGN for it instead. Relief asks for
  // the ready state when its popup closes.
  if (pending.type != kShareResign) {
    addAboveLayers(LMVGetAwardsAction::create(
        awards, {}, pending.type == kShareRelief ? GETAWARDSEXTARDATA::kReadyOnClose : GETAWARDSEXTARDATA::kNone));
  }
  // Comes before the screens are told, so that one redrawn by the event finds the new counts.
  shares().upDataShareCfg(pending.type, result.cnt, result.spare);
  if (pending.type == kShareExpression) {
    sendExpChat();
  } else {
    tellTheScreen(pending.type);
  }
  auto& users = getModel<LMVUserModel>();
  // Sent after crediting, so it carries the money as the user model holds it now.
  dispatchEvent(NTF_UPDATE_USERS_MONEY,
                KKMONEYCHANGE{.userId = users.getMyUserId(), .money = users.getMygameInfo().money});
  if (const char* report = claimReport(pending.type)) PlatformFunction::doReportClickEvent(report);
}

// Gives the message for too few props, or an empty view when there are enough: 1 for a single
// send, 10 for ten, 20 for a super one and 200 for both together. Owning 15 is enough for ten
// plain ones but not for one super. The views point at literals, so they stay valid after the
// call.
std::string_view LMVShareController::lackingProps(const KKSHAREEXPCHAT& send, int owned) {
  if (owned <= 0) return "道具不足，多领一些吧！";
  if (send.tenSend && !send.superExps && owned < 10) return "10连发需要10个道具，多领一些吧！";
  if (send.superExps && send.tenSend && owned < 200) return "10连发+超级表情需要200个道具，多领一些吧！";
  if (send.superExps && !send.tenSend && owned < 20) return "超级表情需要20个道具，多领一些吧！";
  return {};
}

void LMVShareController::sendExpChat() {
  const KKSHAREEXPCHAT send = shares().getExpChatInfo();
  // onShareAward calls this after creditAwards, so the number owned is read after crediting.
  const std::string_view lacking = lackingProps(send, getModel<LMVPropsModel>().getPropNum(send.propId));
  if (!lacking.empty()) return delayedToast(std::string(lacking));
  dispatchEvent(EVT_SEND_CHAT, {.fromUser = getModel<LMVUserModel>().getMyUserId(),
                                .toUser = send.toUser,
                                .type = kChatProp,
                                .id = send.propId,
                                .num = send.count,
                                .usenum = 0,
                                .content = {},
                                .superExps = send.superExps});
}

// A second message before the first is shown takes its place.
void LMVShareController::delayedToast(std::string text) {
  // Kept in a member because the text must last until the timer shows it.
  toast_ = std::move(text);
  tickOnce(
      "toast", [this] { toast(toast_); }, kToastDelay);
}

}  // namespace quorvel
