/*
 * Opens small dialogs on the app's layers and drives them as a player would, with the back key,
 * taps, drags and typing. The Dialogs fixture starts the app, opens a dialog and lets its opening
 * pass, while closed records the name in every close notice. Tests then compare the notices, in
 * order, with what is still on stage. NamedDialog serves the rules of closing, Choice the dialog
 * that closes without a notice, and Form the edit boxes and validators.
 */
#include "app/core/time_tick.h"
#include "app/events/activities.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "model/exchange_model.h"
#include "model/scene_model.h"
#include "support/app_test.h"
#include "widgets/awards_popup.h"
#include "widgets/edit_dialog.h"
#include "widgets/tip_dialog.h"

namespace quorvel {
namespace {

constexpr Point kBlank{10, 10};

// The name does three jobs: it is the payload that closed hears, the caption that player.tap looks
// for, and, when it is kCannotClose, the reason why the dialog refuses to close.
class NamedDialog : public LMVBaseDialog, public LMVTimeTick {
 public:
  explicit NamedDialog(std::string name) { style_.name = std::move(name); }
  Size boxSize() const { return container_->boundingBox().size; }

  int closeAttempts = 0;
  bool wentOnAfterClosing = false;

 private:
  void initContent() override {
    const auto closeAndGoOn = [this] {
      onClose();
      // This writes to a member after onClose, so the dialog has to outlive its own handler even
      // when closing drops the last owner.
      wentOnAfterClosing = true;
    };
    container_->add(button(kYellowButton, style_.name, {"clicked", closeAndGoOn}), {.at = midX(100)});
  }
  void closeAttch() override { ++closeAttempts; }
};

class Choice : public LMVBaseDialogNoBackground {
  void initContent() override {}
};

class Form : public LMVBaseEditDialog {
 public:
  // Callbacks in the order they arrived, each with its kind in front, so a test can check order
  // and content together.
  std::vector<std::string> heard;

 private:
  void initContent() override {
    container_->add(createEditArea({.size = {400, 60}, .placeholder = "账号", .tag = 7, .maxLength = 4}),
                    {.at = Point{100, 200}});
  }
  void beginEditBoxInput(int tag) override { heard.push_back("begin " + std::to_string(tag)); }
  void updateEditBoxInput(int, const std::string& text) override { heard.push_back("update " + text); }
  void finishEditBoxInput(int, const std::string& text) override { heard.push_back("finish " + text); }
};

class Dialogs : public AppTest {
 protected:
  // Members are built before this body runs, so closed is already listening when the app starts.
  Dialogs() { start(); }

  // Waits 0.4 seconds before handing the dialog back, so that input in a test comes after the
  // opening. A caller that drops the result leaves the dialog to the stage alone.
  template <class Dialog = NamedDialog, class... Args>
  std::shared_ptr<Dialog> open(Args... args) {
    auto dialog = openView<Dialog>(LAYER::kDialog, args...);
    player.wait(0.4f);
    return dialog;
  }

  Heard<std::string> closed{NTF_CLOSEDIALOGPANEL};
};

TEST_F(Dialogs, TheBackKeyClosesStackedDialogsFromTheTopAndNeverReachesThePage) {
  int pageHeard = 0;
  onBackKey(*appView->getLayer(LAYER::kPage), [&] { ++pageHeard; });
  open("lower");
  const auto upper = open("upper");
  // Opened last but closed last too: the layer decides before the order of opening does.
  openView<NamedDialog>(LAYER::kControllerDialog, "behind");

  // A dialog that refuses still swallows the key, so the lower one must not close in its place.
  upper->setUnCanClose(true);
  player.back();
  EXPECT_EQ(closed.count(), 0);

  upper->setUnCanClose(false);
  for (int i = 0; i < 3; ++i) player.back();
  EXPECT_EQ(closed.payloads, (std::vector<std::string>{"upper", "lower", "behind"}));
  EXPECT_EQ(pageHeard, 0);
  player.back();
  EXPECT_EQ(pageHeard, 1);
}

// Offering a share, it waits for the player rather than closing when its celebration ends.
TEST_F(Dialogs, TheBackKeyClosesTheRewardPopUpAndGoesNoFurther) {
  int pageHeard = 0;
  onBackKey(*appView->getLayer(LAYER::kPage), [&] { ++pageHeard; });
  const Heard<> followUps(NTF_SHOW_OTHER_CORD);
  const auto popUp = LMVGetAwardsAction::create({{.propId = kPropBean, .count = 500}}, {.type = kShareTask});
  appView->addTo(LAYER::kDialog, popUp);
  player.wait(0.4f);
  player.back();
  EXPECT_FALSE(popUp->isOnStage());
  // Closing by the back key still sends the follow-up notice, and exactly once.
  EXPECT_EQ(followUps.count(), 1);
  EXPECT_EQ(pageHeard, 0);
}

TEST_F(Dialogs, OnlyATouchThatBeginsAndEndsBesideTheBoxClosesIt) {
  bool pagePressed = false;
  // The button lies under the blank point, so a touch that leaked past the dialog would press it.
  appView->getLayer(LAYER::kPage)->add(button(kBlueButton, "page", [&] { pagePressed = true; }), {.at = kBlank});
  const auto dialog = open("box");

  // One drag ends on the box and the other begins there; neither counts as a touch beside it.
  player.drag(kBlank, stage().centre());
  player.drag(stage().centre(), kBlank);
  EXPECT_TRUE(dialog->isOnStage());
  player.tapAt(kBlank);
  EXPECT_FALSE(dialog->isOnStage());
  EXPECT_FALSE(pagePressed);
}

TEST_F(Dialogs, AHandlerMayCloseADialogThatNobodyElseHoldsAndGoOn) {
  // The shared pointer from open dies with this statement, so only the stage keeps the dialog. Its
  // handler then closes it from inside, and the weak pointer shows that it was freed afterwards.
  const std::weak_ptr<NamedDialog> dialog = open("好的");
  player.tap("好的");
  EXPECT_TRUE(dialog.expired());
  EXPECT_TRUE(javaPart.reported("clicked"));
}

TEST_F(Dialogs, OneThatCannotCloseOnlyHearsOfEachAttempt) {
  const auto dialog = open(LMVBaseDialog::kCannotClose);
  player.back();
  player.tap("close");
  player.tapAt(kBlank);
  // One attempt each from the back key, the close button and the touch beside the box.
  EXPECT_EQ(dialog->closeAttempts, 3);
  EXPECT_TRUE(dialog->isOnStage());
}

TEST_F(Dialogs, ClosingResetsTheBackKeyCountInTheHallAlone) {
  Heard<> resets(NTF_RESET_CLICK_PRESSKEYBACK_NUMS);
  open("elsewhere")->onClose();
  EXPECT_EQ(resets.count(), 0);

  getModel<LMVSceneModel>().setCurrentScene(SCENE::kHall);
  open("in the hall")->onClose();
  open<Choice>();
  player.back();
  // Both dialogs closed in the hall reset the count, Choice included. The two close notices come
  // from the named dialogs, one of them closed before the hall was entered.
  EXPECT_EQ(resets.count(), 2);
  EXPECT_EQ(closed.count(), 2) << "the choice over the table closes without a word";
}

TEST_F(Dialogs, OneThatHasLeftIsSilentAlthoughItIsStillHeld) {
  int calls = 0;
  const auto dialog = open("held");
  const auto count = [&] { ++calls; };
  dialog->addEventListener(NTF_DO_BACK_EVENT, count);
  dialog->tick("tick", count, 0.1f);
  dialog->after("later", 0.1f, count);

  dialog->onClose();
  dispatchEvent(NTF_DO_BACK_EVENT);
  // One second is ten times the 0.1 of the tick and of the delayed call, so either would have
  // shown itself by now.
  player.wait(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(Dialogs, InPortraitTheStageIsUprightAndAWideBoxFitsIntoIt) {
  javaPart.portrait = true;
  // The stage takes its new direction from the platform side here, so the flag has to be set
  // first.
  util::LMVWindowUtil::initialize();
  EXPECT_EQ(stage().size(), Size(720, 1280));
  EXPECT_LE(open("wide")->boxSize().width, 720.5f);
  EXPECT_TRUE(player.sees("vertical/button/btn_back_vertical.png"));

  // This play type changes the layout only once the scene is the game; elsewhere the upright
  // layout stays.
  appModel->setPlayType(PLAYTYPE::kQidong);
  EXPECT_TRUE(isPortraitLayout());
  getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
  EXPECT_FALSE(isPortraitLayout());
}

TEST_F(Dialogs, AFormReportsItsEditsByTagAndSurvivesATouchBesideIt) {
  const auto form = open<Form>();
  player.tap(form->getEditBox(7));
  // Five characters go into a box that takes four, so the last one is dropped. The limit counts
  // characters, not bytes, for each of these takes three bytes in UTF-8.
  player.type("字牌高手来");
  player.tapAt(kBlank);

  EXPECT_TRUE(form->isOnStage());
  EXPECT_EQ(form->heard.front(), "begin 7");
  // The touch beside the box ends the editing, which puts a finish after the last update.
  EXPECT_EQ(form->heard.at(form->heard.size() - 2), "update 字牌高手");
  EXPECT_EQ(form->heard.back(), "finish 字牌高手");
  EXPECT_EQ(form->getEditBox(8), nullptr);
}

TEST_F(Dialogs, ValidatorsComplainAboutTheRightFault) {
  // The rows pin the order of the checks as well as their limits. A password's length comes before
  // its characters, since "ab cd" is called too short, and it is counted in bytes, since two
  // Chinese characters make six and pass. A user name is checked for its characters, then its
  // length, then its first letter: "1bcde" is too short before it is wrongly begun. A telephone
  // number may hold letters.
  const struct {
    bool (*validate)(std::string_view);
    const char* text;
    const char* complaint;
  } cases[] = {
      {Form::validatePassword, "", "密码不能为空"},
      {Form::validatePassword, "ab cd", "密码长度不能少于6位"},
      {Form::validatePassword, "abcdefgh ijklmnop", "密码长度不能大于16位"},
      {Form::validatePassword, "abc\tdef", "密码不能包含空格或特殊字符"},
      {Form::validatePassword, "字牌", nullptr},
      {Form::validatePassword, "abcdefghijklmnop", nullptr},
      {Form::validateStrictUserName, "", "用户名不能为空"},
      {Form::validateStrictUserName, "a_c", "用户名只能是数字字母组合"},
      {Form::validateStrictUserName, "1bcde", "用户名长度不能少于6位"},
      {Form::validateStrictUserName, "abcdefghijklmnopqrs", "用户名长度不能大于18位"},
      {Form::validateStrictUserName, "1abcdef", "用户名必须以字母开头"},
      {Form::validateStrictUserName, "abcde1", nullptr},
      {Form::validateModifyEmail, "", "邮箱不能为空"},
      {Form::validateModifyEmail, "a@b.cn", "邮箱格式不正确"},
      {Form::validateModifyEmail, "ab@c.cn", nullptr},
      {Form::validateTelNum, "138 0000", "手机号不能包含空格或特殊字符"},
      {Form::validateTelNum, "abc", nullptr},
      {Form::validateVerifyCode, "", "验证码不能为空！"},
  };
  for (const auto& [validate, text, complaint] : cases) {
    toast("");
    EXPECT_EQ(validate(text), complaint == nullptr) << text;
    // Where no complaint is due, the toast's background is looked for instead of a text, so a
    // toast of any wording fails the row.
    EXPECT_EQ(player.sees(complaint ? complaint : "bg/bg_tip.png"), complaint != nullptr) << text;
  }
}

TEST_F(Dialogs, ATipActsByItsTagAndWaitsWhereTheServerHasToAnswer) {
  Heard<MENU> menus(NTF_MENU_CLICK);
  Heard<> resets(NTF_USER_SCORE_RESET_CARD);

  const auto eraser = open<LMVTipDialog>(TipRequest{"取消", "使用", "", kPropScoreEraser});
  player.tap("使用");
  EXPECT_EQ(resets.count(), 1);
  // Using the eraser sends the request but leaves the tip open; cancelling closes it without a
  // second request.
  EXPECT_TRUE(eraser->isOnStage());
  player.tap("取消");
  EXPECT_EQ(resets.count(), 1);

  // A single button carries the tag, whichever side it was given for.
  open<LMVTipDialog>(TipRequest{"兑换", "", "去兑换吗？", kPropLotteryTicket});
  player.tap("兑换");
  EXPECT_EQ(menus.payloads, std::vector{MENU::kExchange});
  EXPECT_EQ(getModel<LMVExchangeModel>().getShowTag(), EXCHANGE_TYPE::kLottery);
  EXPECT_EQ(closed.payloads, std::vector<std::string>(2, "tipdialog"));
}

}  // namespace
}  // namespace quorvel
