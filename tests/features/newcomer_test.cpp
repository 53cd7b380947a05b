/*
 * Plays the newcomer's way through the questionnaire, the quick-game picker and the guide with a
 * simulated player, then checks the screen, the events raised and the replies the test web service
 * has received. Questionnaire cases start with ask(), act on the dialog it waits for, and read the
 * outcome with sent() and beans(). Guide cases raise notifications and look at the picker they
 * open. The picker's rule sets are static and outlive a test, so the Guide fixture sets them on
 * both sides of each case.
 */
#include "standin/web/features/newcomer.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "engine/scene/sprite.h"
#include "features/activities/newcomer/feedback_dialog.h"
#include "features/activities/newcomer/guide_views.h"
#include "model/lobby.h"
#include "model/local_storage_model.h"
#include "model/raradire_model.h"
#include "model/remote_model.h"
#include "model/room_model.h"
#include "model/user_model.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

LMVRaradireModel& newcomer() { return getModel<LMVRaradireModel>(); }

class Questionnaire : public JourneyTest {
 protected:
  Questionnaire() { startAndLogIn(); }

  // The type goes into the model before the event is raised, because the event carries no type of
  // its own. Returns only once the dialog is there, so a test can tap at once.
  void ask(int type) {
    newcomer().setQuestionType(type);
    raise(NTF_GET_QUESTION);
    player.waitFor<LMVRaradireFeedBackDialog>();
  }
  // The replies are copied out inside web.edit, so the checks work on a snapshot that a later
  // reply cannot change.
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
  // The second tap on this answer unticks it, which is why it is absent from the contents expected
  // below.
  player.tap("网络卡顿");  // ticked off again
  player.tap("有奖征集反馈！");
  player.type("再快一点");
  player.pressReturn();
  // Read just before confirming, so that the reward is checked as a difference and the starting
  // balance does not matter.
  const std::int64_t before = beans();
  player.tap("确 认");
  player.wait(1);

  const auto answers = sent();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].type, 1);
  // The order is that of the questionnaire, not of the taps: 对手太强 was tapped first but 匹配太慢 comes
  // before it. The typed text follows the ticked answers.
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
  // The dialog stays open after the refusal, so the player can still fill it in.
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
  // The type asked for is sent back even though no questions came with it.
  EXPECT_EQ(answers[0].type, 5);
  EXPECT_EQ(answers[0].contents, std::vector<std::string>{"没有题目"});
}

// Six answers in three rows fit between the title banner and the text field, none touching another.
TEST_F(Questionnaire, ManyAnswersRowsStandClearOfTheBannerTheFieldAndEachOther) {
  ask(1);
  std::vector<Rect> boxes;
  for (const auto& sprite : player.findAll<Sprite>()) {
    if (sprite->picture() == "bg/bg_setting_kuang.png") boxes.push_back(sprite->worldBox());
  }
  const NodePtr banner = player.find("titleBg");
  const NodePtr field = player.find("bg/bg_dialog_bottom.png");
  // Counting first matters: with no boxes found, the loops below would pass without checking
  // anything.
  ASSERT_EQ(boxes.size(), 6u);
  ASSERT_TRUE(banner && field);
  constexpr float kGap = 3;
  for (const Rect& box : boxes) {
    // World coordinates grow upwards, so a box lies below the banner when its top, plus the gap of
    // 3, does not pass the banner's bottom.
    EXPECT_LE(box.top() + kGap, banner->worldBox().bottom()) << "a box under the banner";
    EXPECT_GE(box.bottom() - kGap, field->worldBox().top()) << "a box on the text field";
    for (const Rect& other : boxes) {
      // Boxes with the same left edge form a column. Looking only at lower boxes compares each
      // pair once and skips boxes side by side.
      if (&other != &box && other.left() == box.left() && other.top() < box.top()) {
        EXPECT_GE(box.bottom() - other.top(), kGap) << "two rows touching";
      }
    }
  }
}

using RuleSets = LMVRaradireQuickGameDialog::RuleSets;

// Only the third place may change. Number 3 brings kShaoyang and 0 brings kChangde, so zero is a
// real play type and not a missing one; -1, -7, 7, 12 and 13 leave kChenzhou there.
TEST(QuickGame, TheCitysRuleSetTakesTheThirdPlaceUnlessItIsOfferedOrUnknown) {
  constexpr RuleSets kFirst{PLAYTYPE::kBloodFlow, PLAYTYPE::kQuorvel, PLAYTYPE::kChenzhou};
  const struct {
    int city;
    PLAYTYPE third;
  } kCases[] = {
      {12, PLAYTYPE::kChenzhou}, {7, PLAYTYPE::kChenzhou},  {-1, PLAYTYPE::kChenzhou}, {3, PLAYTYPE::kShaoyang},
      {0, PLAYTYPE::kChangde},   {13, PLAYTYPE::kChenzhou}, {-7, PLAYTYPE::kChenzhou},
  };
  for (const auto& test : kCases) {
    const RuleSets chosen = LMVRaradireQuickGameDialog::withCityRuleSet(kFirst, test.city);
    EXPECT_EQ(chosen, (RuleSets{PLAYTYPE::kBloodFlow, PLAYTYPE::kQuorvel, test.third})) << test.city;
  }
  EXPECT_EQ(LMVRaradireQuickGameDialog::menuOf(PLAYTYPE::kChangde), MENU::kRuleSet7);
  EXPECT_EQ(LMVRaradireQuickGameDialog::menuOf(PLAYTYPE::kBloodFlow), MENU::kRuleSet12);
  EXPECT_EQ(LMVRaradireQuickGameDialog::menuOf(PLAYTYPE::kNone), MENU::kNone);
}

class Guide : public JourneyTest {
 protected:
  Guide() {
    startAndLogIn();
    LMVRaradireQuickGameDialog::ruleSets() = {PLAYTYPE::kBloodFlow, PLAYTYPE::kQuorvel, PLAYTYPE::kChenzhou};
  }
  ~Guide() override {
    // Without this a third rule set picked by one test, such as kChangde, would still be in the
    // static list for whatever test runs next.
    LMVRaradireQuickGameDialog::ruleSets() = {PLAYTYPE::kBloodFlow, PLAYTYPE::kQuorvel, PLAYTYPE::kChenzhou};
  }
};

// The big button's count of players online stands beside its mark, not a gap away.
TEST_F(Guide, TheBigButtonsCountStandsBesideItsMark) {
  lobby::rooms().setListRoomInfo(
      {{.roomtype = ROOMTYPE::kMatched, .playtype = PLAYTYPE::kBloodFlow, .onlinenum = 1628}});
  appView->addTo(LAYER::kDialog, std::make_shared<LMVRaradireQuickGameDialog>());
  const NodePtr mark = player.find("icon/icon_hall_game_people.png");
  const NodePtr count = player.find("1628");
  ASSERT_TRUE(mark && count);
  const float gap = count->worldBox().left() - mark->worldBox().right();
  EXPECT_GT(gap, 0);
  // The limit is 1.2 times the mark's width: a mark 40 wide allows a gap of just under 48.
  EXPECT_LT(gap, 0.6f * mark->worldBox().size.width * 2);
}

// The order of the cases matters. The unknown city 999999 gives -1 and must keep kShaoyang, which
// the case before it put in third place.
TEST_F(Guide, TheCityOfTheStaticConfigurationNamesTheThirdRuleSet) {
  const struct {
    const char* city;
    int playType;
    PLAYTYPE third;
  } kCases[] = {
      {"430500", 3, PLAYTYPE::kShaoyang}, {"999999", -1, PLAYTYPE::kShaoyang}, {"430700", 0, PLAYTYPE::kChangde}};
  for (const auto& test : kCases) {
    getModel<LMVRemoteModel>().setCityId(test.city);
    EXPECT_EQ(LMVRaradireQuickGameDialog::cityPlayType(), test.playType) << test.city;
    // Clearing this lets the picker open again in each round; otherwise it opens only once.
    newcomer().setInRaradireGuide(false);
    raise(NTF_SHOW_QUICKGAME);
    EXPECT_EQ(LMVRaradireQuickGameDialog::ruleSets()[2], test.third) << "kept from the picker before";
    player.find<LMVRaradireQuickGameDialog>()->removeFromParent();
  }
}

TEST_F(Guide, TheShieldLeadsToOnePickerAndClosingItToTheFirstQuestionnaire) {
  raise(NTF_START_GUIDE);
  EXPECT_TRUE(newcomer().getIsRaradirePlay());
  EXPECT_FALSE(player.find<LMVRaradireQuickGameDialog>());
  // The shield panel stays up for kSeconds, and the picker opens only when it has gone.
  player.wait(LMVRaradirePanel::kSeconds);
  EXPECT_FALSE(player.find<LMVRaradirePanel>());
  EXPECT_FALSE(newcomer().getIsRaradirePlay());
  EXPECT_TRUE(player.find<LMVRaradireQuickGameDialog>());
  raise(NTF_SHOW_QUICKGAME);
  EXPECT_EQ(player.findAll<LMVRaradireQuickGameDialog>().size(), 1u) << "a second opens nothing";

  // Set to 1 so that the 0 found after closing must come from the closing itself and not from a
  // default.
  newcomer().setQuestionType(1);
  player.tap("baseRes/button_common_close.png");
  player.waitFor<LMVRaradireFeedBackDialog>();
  EXPECT_FALSE(player.find<LMVRaradireQuickGameDialog>());
  EXPECT_EQ(newcomer().getQuestionType(), 0);
  EXPECT_TRUE(player.sees("玩法太难"));
  raise(NTF_SHOW_QUICKGAME);
  EXPECT_FALSE(player.find<LMVRaradireQuickGameDialog>()) << "once until the model is reset";
}

TEST_F(Guide, ARuleSetIsEnteredAsTheGuidesChoice) {
  raise(NTF_SHOW_QUICKGAME);
  const Heard<MENU> clicks(NTF_MENU_CLICK);
  player.tap("郴州");
  ASSERT_EQ(clicks.count(), 1);
  EXPECT_EQ(clicks.payloads[0], MENU::kRuleSet1);
  EXPECT_EQ(getModel<LMVLocalStorageModel>().getGameVoiceName(), 1);
  EXPECT_FALSE(newcomer().getIsRaradireClick()) << "the hall has taken the click as the guide's";
}

TEST_F(Guide, WhileOfflineARuleSetDoesNothing) {
  raise(NTF_SHOW_QUICKGAME);
  // The connection drops after the picker has opened, so it is the taps that are refused and not
  // the opening.
  getModel<LMVRemoteModel>().setIsOnline(false);
  const Heard<MENU> clicks(NTF_MENU_CLICK);
  const Heard<SCENE> scenes(EVT_SCENE_CHANGE);
  player.tap("郴州");
  player.tap("去玩单机");
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_EQ(scenes.count(), 0);
  EXPECT_FALSE(newcomer().getIsRaradireClick());
  EXPECT_FALSE(newcomer().getIsRaradirePlay());
}

}  // namespace
}  // namespace quorvel
