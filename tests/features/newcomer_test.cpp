#include "standin/web/features/newcomer.h"
#include "app/events/activities.h"
#include "features/activities/newcomer/feedback_dialog.h"
#include "features/activities/newcomer/raradire_model.h"
#include "model/user_model.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

LMVRaradireModel& newcomer() { return getModel<LMVRaradireModel>(); }

class Questionnaire : public JourneyTest {
 protected:
  Questionnaire() { startAndLogIn(); }

  void ask(int type) {
    newcomer().setQuestionType(type);
    raise(NTF_GET_QUESTION);
    player.waitFor<LMVRaradireFeedBackDialog>();
  }
  std::vector<standin::NewcomerReplies::Answer> sent() {
    std::vector<standin::NewcomerReplies::Answer> answers;
    web.edit([&](standin::WebService& service) {
      answers = service.feature<standin::NewcomerReplies>()->answersOf(kMyUserId);
    });
    return answers;
  }
  static std::int64_t beans() { return getModel<LMVUserModel>().getMyDisplayedInfo().money; }
};

TEST_F(Questionnaire, SendsTheTickedAnswersInOrderAndThenTheTextAndShowsTheReward) {
  ask(1);
  EXPECT_TRUE(player.sees("网络卡顿")) << "the six answers of the second questionnaire";
  EXPECT_FALSE(player.sees("玩法太难"));
  player.tap("对手太强");
  player.tap("网络卡顿");
  player.tap("匹配太慢");
  player.tap("网络卡顿");  // ticked off again
  player.tap("有奖征集反馈！");
  player.type("再快一点");
  player.pressReturn();
  const std::int64_t before = beans();
  player.tap("确 认");
  player.wait(1);

  const auto answers = sent();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].type, 1);
  EXPECT_EQ(answers[0].contents, (std::vector<std::string>{"匹配太慢", "对手太强", "再快一点"}));
  EXPECT_EQ(beans(), before + standin::NewcomerReplies::kMoney);
  EXPECT_FALSE(player.find<LMVRaradireFeedBackDialog>()) << "the reward replaces it";
}

TEST_F(Questionnaire, ConfirmingWithNothingSendsNothing) {
  ask(0);
  player.tap("确 认");
  player.wait(1);
  EXPECT_TRUE(player.sees("您提交的反馈不能为空哦~"));
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(player.find<LMVRaradireFeedBackDialog>());
}

TEST_F(Questionnaire, WithoutItsTypeInTheReplyOnlyTheTextCanBeSent) {
  ask(5);
  EXPECT_FALSE(player.sees("玩法太难"));
  EXPECT_FALSE(player.sees("网络卡顿"));
  player.tap("有奖征集反馈！");
  player.type("没有题目");
  player.pressReturn();
  player.tap("确 认");
  player.wait(1);
  const auto answers = sent();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].type, 5);
  EXPECT_EQ(answers[0].contents, std::vector<std::string>{"没有题目"});
}

}  // namespace
}  // namespace quorvel
