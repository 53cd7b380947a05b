/*
 * Follows a newcomer from the guide's choice of rule set through one scripted hand and back to the
 * hall, where the questionnaire is answered and paid for. The steps build on each other: the
 * questionnaire is awaited only after a finished hand and a return to the hall.
 */
#include "app/events/activities.h"
#include "features/activities/newcomer/feedback_dialog.h"
#include "features/activities/newcomer/guide_views.h"
#include "journeys/online_table.h"
#include "model/local_storage_model.h"
#include "model/raradire_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

constexpr const char* kExit = "button/btn_txt_out.png";

class NewcomerGuide : public OnlineTableTest {};

TEST_F(NewcomerGuide, APickedRuleSetLeadsStraightToATableAndAfterTheHandTheQuestionnairePays) {
  startAndLogIn();
  getModel<LMVLocalStorageModel>().setXueLiuIntroduceShowed();
  auto& newcomer = getModel<LMVRaradireModel>();
  newcomer.setIsRaradire(true);
  raise(NTF_START_GUIDE);
  player.waitFor<LMVRaradireQuickGameDialog>();
  player.tap("button/btn_guide_xueliu.png");
  waitForDeal();
  EXPECT_FALSE(newcomer.getIsRaradirePlay()) << "taken by the room controller";

  // Blood flow counts each win as a hand, and a second one would make the player no newcomer.
  playFor(10);
  game.scriptHandEnd(kMyUserId);
  waitForResult();
  player.back();
  player.waitFor("准 备");
  tapInMenu(kExit);
  // Leaving may or may not ask for confirmation, so the answer is given only if the question
  // shows.
  if (player.sees("继续退出")) player.tap("继续退出");
  waitForScene(SCENE::kHall);

  player.waitFor<LMVRaradireFeedBackDialog>();
  EXPECT_EQ(newcomer.getQuestionType(), 1);
  player.tap("网络卡顿");
  // Read just before confirming, so the difference of 200 is the questionnaire's reward and not
  // the hand's winnings.
  const std::int64_t before = getModel<LMVUserModel>().getMyDisplayedInfo().money;
  player.tap("确 认");
  player.waitFor("icon/icon_award_title.png");
  EXPECT_FALSE(player.find<LMVRaradireFeedBackDialog>());
  EXPECT_EQ(getModel<LMVUserModel>().getMyDisplayedInfo().money, before + 200);
  EXPECT_EQ(web.requests("/raradire/question/submit").back().value("content"), "网络卡顿");
}

}  // namespace
}  // namespace quorvel
