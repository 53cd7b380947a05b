/*
 * Checks the nickname rule as a plain function, then drives changes of gender, avatar and nickname
 * and the user centre panel in an app that is started and logged in. A test raises an event, lets
 * the player wait while the scripted, held or ordinary web reply is handled, and reads the outcome
 * from the user model, the counted events or the node tree. Each counter is built before the
 * dispatch it has to hear. The layout tests turn the screen first and add the panel afterwards,
 * then compare boxes in world coordinates.
 */
#include "app/util/profile.h"
#include "app/events/account.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "features/account/profile/modify_controller.h"
#include "features/account/profile/user_center_panel.h"
#include "model/local_storage_model.h"
#include "model/user_model.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

// The limit is ten units, with a Chinese character worth two: five of them make 10 and pass, and
// one more letter makes 11 and is refused. Blanks and control characters are refused at any
// length, while an exclamation mark is let through.
TEST(ModifyControllerTest, TheNicknameIsCheckedInDisplayUnitsAndBytes) {
  struct Case {
    std::string nickname;
    // Empty for a nickname that is accepted, otherwise the exact message of the refusal.
    std::optional<std::string> refusal;
  };
  const Case cases[] = {{"", "昵称不能为空"},
                        {"abcdefghij", std::nullopt},
                        {"abcdefghijk", "昵称不能超过5个汉字或10个字符"},
                        {"湘江牌友好", std::nullopt},
                        {"湘江牌友好a", "昵称不能超过5个汉字或10个字符"},
                        {"阿 宝", "昵称不能包含空格或特殊字符"},
                        {"阿宝\t", "昵称不能包含空格或特殊字符"},
                        {"阿宝\x7f", "昵称不能包含空格或特殊字符"},
                        {"阿宝!", std::nullopt},
                        {"\xe9\x98", std::nullopt}};  // cut UTF-8 counts as one wide character
  for (const Case& c : cases) {
    EXPECT_EQ(LMVModifyController::validateModifyNick(c.nickname), c.refusal) << c.nickname;
  }
}

class ModifyTest : public JourneyTest {
 protected:
  ModifyTest() { startAndLogIn(); }
  static LMVUserModel& users() { return getModel<LMVUserModel>(); }
};

// Upright, a guest's single account button stands in the buttons' column, clear of the face's frame.
TEST_F(ModifyTest, AGuestsSingleAccountButtonKeepsClearOfTheFaceUpright) {
  turnScreen(SCREENDIR::kPortrait);
  profile::overrideLevel("isSDKAccountEnabled", ProfileLevel::kNever);
  // As a guest the panel offers the upgrade button that is looked up below.
  getModel<LMVLocalStorageModel>().setGuest(true);
  appView->addTo(LAYER::kControllerDialog, std::make_shared<LMVUserCenterPanel>());
  player.wait(1);
  const NodePtr face = player.find("点击更换头像");
  const NodePtr upgrade = player.find("升级账号");
  ASSERT_TRUE(face && upgrade);
  // The texts only lead to the nodes: the parents' boxes are measured, so the gap of more than 10
  // units lies between button and frame, not between the captions.
  EXPECT_GT(upgrade->parent()->worldBox().left(), face->parent()->worldBox().right() + 10);
}

TEST_F(ModifyTest, OneChangeOfEachKindAtATimeAndNoneOfTheGenderThatIsShown) {
  // Read at run time, so the test holds whichever gender the logged-in account starts with.
  const GENDER shown = users().getMyDisplayedInfo().gender;
  const GENDER other = shown == GENDER::kMale ? GENDER::kFemale : GENDER::kMale;
  const Heard begun(NTF_MODIFY_GENDER_BEGIN);
  // The first event asks for the gender already shown and begins nothing. The second begins a
  // change, and the third comes while that one is unanswered and is dropped, which leaves one
  // begin and one request.
  dispatchEvent(EVT_MODIFY_GENDER, shown);
  dispatchEvent(EVT_MODIFY_GENDER, other);
  dispatchEvent(EVT_MODIFY_GENDER, other);
  player.wait(0.5f);
  EXPECT_EQ(begun.count(), 1);
  EXPECT_EQ(web.requests("/modify/gender").size(), 1);
  EXPECT_EQ(users().getMyDisplayedInfo().gender, other);
}

// The waiting layer gives up on a reply that does not come, and the common error starts a new login.
TEST_F(ModifyTest, AChangeThatGotNoAnswerDoesNotBarTheNextAfterTheLoginIsReset) {
  // With the reply held back the first change stays pending, the state in which a second one would
  // otherwise be turned away.
  web.hold("/modify/avatar/internal");
  dispatchEvent(EVT_MODIFY_FACE, std::string("3"));
  player.wait(0.5f);
  dispatchEvent(NTF_RESET_ON_LOGIN);
  // Built after the first change, so the count of 1 below belongs to the second alone.
  const Heard begun(NTF_MODIFY_FACE_BEGIN);
  dispatchEvent(EVT_MODIFY_FACE, std::string("4"));
  EXPECT_EQ(begun.count(), 1);
  web.release("/modify/avatar/internal");
  player.wait(1);
}

TEST_F(ModifyTest, AFailedAvatarChangeReportsItsCodeAndAGuestKeepsNoRememberedAccount) {
  // The message expected below is made from the code 7; the reason sent by the server does not
  // appear in it.
  web.answerWith("/modify/avatar/internal", R"({"code":7,"reason":"服务器的话"})");
  const Heard failures(NTF_MODIFY_FACE_FAILED);
  dispatchEvent(EVT_MODIFY_FACE, std::string("3"));
  player.wait(0.5f);
  // Must stop the test on failure, because the next line reads the first payload.
  ASSERT_EQ(failures.count(), 1);
  EXPECT_EQ(failures.payloads[0].message, "发生未知错误，请向客服人员反馈问题代码[7]！");

  getModel<LMVLocalStorageModel>().setGuest(true);
  // The nickname does change for the guest, but the number of remembered accounts has to stay as
  // it was.
  const auto before = getModel<LMVLocalStorageModel>().getRecordAccountInfo();
  dispatchEvent(EVT_MODIFY_NICK, std::string("新名字"));
  player.wait(0.5f);
  EXPECT_EQ(users().getMyDisplayedInfo().nickname, "新名字");
  EXPECT_EQ(getModel<LMVLocalStorageModel>().getRecordAccountInfo().size(), before.size());
}

// Upright, the tab that is not chosen lies on a face of its own, not bare on the panel, and neither face reaches the
// panel's rim (the chosen one's marker ran to its edges).
TEST_F(ModifyTest, UprightBothTabsStandOnFacesInsideThePanel) {
  turnScreen(SCREENDIR::kPortrait);
  appView->addTo(LAYER::kControllerDialog, std::make_shared<LMVUserCenterPanel>());
  player.wait(1);
  const NodePtr panel = player.find("vertical/bg/bg_subpage_bottom_vertical.png");
  ASSERT_TRUE(panel);
  const Rect rim = panel->worldBox();
  for (const char* chosen : {"我的信息", "我的道具"}) {
    SCOPED_TRACE(chosen);
    // The panel opens on the first tab, so only the second needs a tap. The string_view makes this
    // a comparison of texts; two plain char pointers would be compared by address.
    if (chosen != std::string_view("我的信息")) player.tap(chosen);
    player.wait(1);
    for (const char* name : {"我的信息", "我的道具"}) {
      // The title above the panel reads the chosen tab's name too.
      const auto labels = player.findAll<Label>();
      const auto caption = std::ranges::find_if(
          labels, [&](const auto& label) { return label->text() == name && rim.contains(label->worldBox().centre()); });
      ASSERT_NE(caption, labels.end()) << name;
      const Point middle = (*caption)->worldBox().centre();
      const char* face = name == std::string_view(chosen) ? "vertical/bg/bg_btn_select_vertical.png"
                                                          : "vertical/bg/bg_btn_unselect_vertical.png";
      const auto faces = player.findAll<Sprite>();
      // The face is sought by three marks together: the picture that suits the tab's state,
      // visibility, and a box that holds the middle of the caption.
      const auto under = std::ranges::find_if(faces, [&](const auto& picture) {
        return picture->picture() == face && picture->isVisible() && picture->worldBox().contains(middle);
      });
      ASSERT_NE(under, faces.end()) << name;
      const Rect box = (*under)->worldBox();
      // World y grows upward, so the distance to the upper rim is the rim's top less the face's
      // top.
      EXPECT_GE(box.left() - rim.left(), 6.f) << name;
      EXPECT_GE(rim.right() - box.right(), 6.f) << name;
      EXPECT_GE(rim.top() - box.top(), 6.f) << name;
    }
  }
}

}  // namespace
}  // namespace quorvel
