/*
 * Fills the models with fixed sample data and opens the activity centre, the come-back panel, the
 * invitation dialogs and the newcomer views on it. The sample functions only write to models or
 * return a value; each scene calls what it needs before it makes its view, so that the view finds
 * the data in place. A scene may also prepare stored text, a cached picture or a feature switch in
 * the same way. Some then tap or switch tabs, and the view is left open when the scene's body
 * ends.
 */
#include "gallery/gallery.h"

#include "app/core/app_main.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "app/util/reader_writer.h"
#include "engine/base/files.h"
#include "features/activities/activity_centre/activity_dialog.h"
#include "features/activities/come_back/come_back_panel.h"
#include "features/activities/invitation/invited_dialogs.h"
#include "features/activities/newcomer/feedback_dialog.h"
#include "features/activities/newcomer/guide_views.h"
#include "model/activity_model.h"
#include "model/come_back_model.h"
#include "model/invited_model.h"
#include "model/lobby.h"
#include "model/raradire_model.h"
#include "net/web/image_loader.h"

namespace quorvel {

namespace {

// The first two entries have no target to go to, while the two of type 3 each name one.
void sampleActivities() {
  getModel<LMVActivityModel>().setActivityInfoVec(
      {{.id = 31, .title = "新春活动", .type = 1, .tag = 1},
       {.id = 32, .title = "官方公告", .type = 2, .tag = 2},
       {.id = 33, .title = "充值有礼", .type = 3, .gotoTarget = "EVT_GET_SHOPINFO"},
       {.id = 34, .title = "每日任务", .type = 3, .gotoTarget = "NTF_OPEN_TASK"}});
}

void sampleComeBack() {
  auto& model = getModel<LMVComeBackModel>();
  model.setComeBackGiftData(
      {.startdate = "2026-12-20", .enddate = "2027-01-03", .show = true, .award = {{kPropBean, 3000}, {kPropHorn, 2}}});
  // Day 2 is the current one: day 1 gets status 1, day 2 status 2 and the later days 0, so all
  // three states show at once. The beans grow by 500 a day, from 500 on day 1 to 3500 on day 7.
  KKCOMEBACKSEVEN seven{.day = 2};
  for (int day = 1; day <= 7; ++day)
    seven.content.push_back({.status = day == 1   ? 1
                                       : day == 2 ? 2
                                                  : 0,
                             .daysaward = {{kPropBean, 500 * day}},
                             .days = day});
  model.setComeBackSevenData(seven);
  // A task under way, with one game of three played.
  KKTASKDATAINFO task;
  task.taskid = 71;
  task.name = "回归对局";
  task.target = 3;
  task.schedule = 1;
  task.props = {{kPropBean, 600}};
  model.setComeBackTaskDeatilData({task});
}

// Only the activation differs between the scenes. Both counts stand partway to the next level, 12
// of 100 and 30 of 200.
KKINVITEDINFO sampleInvitation(bool activated) {
  return {.isAvailAward = true,
          .isActivation = activated,
          .invitedStatu = 1,
          .num = 2,
          .rewardedticket = 6,
          .rewardedmoney = 1600,
          .level = 2,
          .nowIGame = 12,
          .nowICost = 30,
          .nextLevelIGame = 100,
          .nextLevelICost = 200,
          .invitedneedgame = 5};
}

}  // namespace

GALLERY(activity_centre) {
  sampleActivities();
  openView<LMVAcitivityDialog>(LAYER::kDialog);
  // Upright, the scene goes on to open one activity. The tap finds it by its title, so the text
  // must match the first entry of sampleActivities(), and the short wait lets the dialog appear
  // first.
  if (isPortraitLayout()) {
    player.wait(0.2f);
    player.tap("新春活动");
  }
}

// Sets no activities, unlike the scene above, to show the dialog without entries.
GALLERY(activity_centre_empty) { openView<LMVAcitivityDialog>(LAYER::kDialog); }

// Lines long enough to wrap, in both layouts.
GALLERY(activity_centre_notice) {
  // The notice is stored as JSON under its key before the dialog opens. The first text is the
  // heading, and the others are its paragraphs.
  util::LMVReaderWriter::SaveStringToXML(
      "lobby_global_notice_quorvel",
      R"({"content": [{"text": "官方公告"},)"
      R"({"text": "亲爱的牌友：欢迎来到Quorvel！新手玩家注册即送迎新红包，连续七天登录，天天有惊喜。"},)"
      R"({"text": "每日签到、完成任务和活跃宝箱都可以领取游戏豆，别忘了每天来看看。"},)"
      R"({"text": "首充6元即可获得6万游戏豆和超值礼包，一元购限时一小时，先到先得。"},)"
      R"({"text": "请文明游戏，理性消费。如有疑问，请在设置中联系客服。"}]})");
  openView<LMVAcitivityDialog>(LAYER::kDialog, LMVAcitivityDialog::kNoticeTab);
}

GALLERY(come_back_panel) {
  sampleComeBack();
  getModel<LMVComeBackModel>();
  // The pointer is kept because the scene goes on to switch the panel's tabs. Each snapshot is
  // taken before the next switch, and the third tab stays selected at the end.
  const auto panel = std::make_shared<LMVComeBackPanel>(0);
  appView->addTo(LAYER::kControllerDialog, panel);
  snapshot("gift");
  panel->selectBtn(1);
  snapshot("seven_days");
  panel->selectBtn(2);
}

GALLERY_LANDSCAPE(invitation) {
  // The id is set first, and both records carry the same one, so that they belong to the player
  // who is signed in.
  lobby::users().setMyUserId(100001);
  lobby::users().setMyUserInfo({.userId = 100001, .nickname = "湘江牌友"});
  lobby::users().updateGameInfo({.userId = 100001, .nickname = "湘江牌友"});
  getModel<LMVInvitedModel>().setInvitedInfo(sampleInvitation(true));
  openView<LMVInvitedDialog>(LAYER::kControllerDialog);
}

GALLERY_LANDSCAPE(invitation_inactive) {
  // The picture of the code that the server names, as the stand-in serves it.
  KKINVITEDINFO info = sampleInvitation(false);
  info.redbagurl = "http://127.0.0.1:1/invite/redbag.png";
  // The picture is put where the image loader caches this address, so no server has to answer. The
  // folder must exist before the write, and a missing source picture gives an empty file.
  const std::string cached = ImageLoader::cachePath(info.redbagurl);
  files::makeFolders(cached.substr(0, cached.rfind('/')));
  files::write(cached, files::read("standin/invite/redbag.png").value_or(""));
  getModel<LMVInvitedModel>().setInvitedInfo(info);
  openView<LMVInvitedDialog>(LAYER::kControllerDialog);
}

GALLERY_LANDSCAPE(invitation_input) { openView<LMVInvitedInputDialog>(LAYER::kControllerDialog); }

GALLERY_LANDSCAPE(invitation_activation) {
  // An activation that isn't complete: 3 of the 10 games needed.
  getModel<LMVInvitedModel>().setActivateInfo(
      {.level = 1, .issucess = false, .game = 3, .needgame = 10, .needtotalcost = 6});
  openView<LMVInvitedActivationDialog>(LAYER::kControllerDialog);
}

GALLERY_LANDSCAPE(invitation_reward_card) {
  // The switch is forced on before the dialog is made, so that sharing doesn't depend on the
  // settings in force.
  profile::overrideLevel("isShareEnabled", ProfileLevel::kAlways);
  lobby::users().setMyUserId(100001);
  lobby::users().setMyUserInfo({.userId = 100001, .nickname = "湘江牌友"});
  lobby::users().updateGameInfo({.userId = 100001, .nickname = "湘江牌友"});
  getModel<LMVInvitedModel>().setInvitedInfo(sampleInvitation(true));
  appView->addTo(LAYER::kControllerDialog, std::make_shared<LMVInvitedRewardDialog>());
}

GALLERY(newcomer_feedback) {
  auto& model = getModel<LMVRaradireModel>();
  model.updateQuestionContent(
      {{.questions =
            {{"匹配太慢", 1}, {"对手太强", 2}, {"牌不好", 3}, {"画面不好看", 4}, {"操作不方便", 5}, {"网络卡顿", 6}},
        .type = 1}});
  // Must equal the type of the question set above, or the dialog would have no answers to offer.
  model.setQuestionType(1);
  openView<LMVRaradireFeedBackDialog>(LAYER::kDialog);
}

GALLERY_LANDSCAPE(newcomer_quick_game) {
  getModel<LMVRaradireModel>().setInRaradireGuide(false);
  // Two rooms alike in kind and rule set, differing only in their player counts.
  lobby::rooms().setListRoomInfo(
      {{.roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kBloodFlow, .onlinenum = 1286},
       {.roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kBloodFlow, .onlinenum = 342}});
  appView->addTo(LAYER::kDialog, std::make_shared<LMVRaradireQuickGameDialog>());
}

}  // namespace quorvel
