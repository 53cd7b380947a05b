/*
 * Covers real-name registration: the masking and date rules as plain functions, the layout of the
 * reminder, the form and the status page, and the flow from a raised event to a form, a web
 * request and a stored record. The flow tests log in first, write a state and level into the user
 * model, script the web reply where one matters, and then raise events as the app would. What
 * follows is read from the open dialogs, the record, the counted events and the number of web
 * requests. Several tests loop over cases in one running app, so dialogs have to be closed and
 * records rewritten between rounds.
 */
#include <algorithm>
#include <map>

#include "app/events/account.h"
#include "app/util/game_words.h"
#include "features/account/real_name/experience_tip_dialog.h"
#include "features/account/real_name/guide_realname_dialog.h"
#include "features/account/real_name/permissions_tip_dialog.h"
#include "features/account/real_name/real_name_dialogs.h"
#include "model/experience_model.h"
#include "model/local_storage_model.h"
#include "model/user_model.h"
#include "standin/web/features/accounts.h"
#include "standin/web/service.h"
#include "support/journey_test.h"

namespace quorvel {
namespace {

// Eighteen characters ending in the check character X. Variants of it, one short or with a letter
// among the digits, serve below as ids to be refused.
constexpr const char* kAdultId = "11010519491231002X";

// A masked name keeps its first character followed by two stars whatever its length, but a name of
// one character is hidden whole. An id keeps four characters at either end around ten stars, and
// one as short as 123 shows the stars alone.
TEST(RealNameStatusPage, MasksTheNameAndTheIdAndGivesTheDayAfterTheRefresh) {
  EXPECT_EQ(LMVRealnameDialog::maskedName("王"), "**");
  EXPECT_EQ(LMVRealnameDialog::maskedName("王小"), "王**");
  EXPECT_EQ(LMVRealnameDialog::maskedName("王小明"), "王**");
  EXPECT_EQ(LMVRealnameDialog::maskedId("123"), "**********");
  EXPECT_EQ(LMVRealnameDialog::maskedId(kAdultId), "1101**********002X");
  struct Case {
    const char* refresh;
    std::optional<std::pair<int, int>> expected;
  };
  // The answer is month and day of the following day: 9 March gives 3 and 10, the last of December
  // rolls over to 1 and 1, and 28 February 2024 gives the 29th, as that is a leap year. An empty
  // text, a month 13 or anything after the time gives no date.
  const Case cases[] = {{"2026-03-09 18:30:00", std::pair{3, 10}},     {"2026-12-31 23:59:59", std::pair{1, 1}},
                        {"2024-02-28 08:00:00", std::pair{2, 29}},     {"", std::nullopt},
                        {"2026-13-01 00:00:00", std::nullopt},         {"soon", std::nullopt},
                        {"2026-03-09 18:30:00 and more", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(LMVRealnameDialog::expectedDate(c.refresh), c.expected) << c.refresh;
}

// The reminder's notice is laid out in lines of its own; none breaks inside a word or reaches the frame.
class RealNameReminder : public AppTest {
 protected:
  RealNameReminder() { start(); }
};

// Rebuilds the visible lines from the label pieces by their positions, then looks at each pair of
// neighbouring lines for a game word whose beginning ends one and whose remainder starts the next.
TEST_F(RealNameReminder, BreaksItsLinesBetweenWords) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    const auto dialog = openView<LMVGuideRealnameDialog>(LAYER::kDialog, 1);
    std::map<float, std::map<float, std::string>, std::greater<>> pieces;  // by line, top first, and by x
    float frameRight = 0, lineRight = 0;
    for (const auto& label : player.findAll<Label>()) {
      bool inDialog = false;
      // The search for labels covers more than this dialog, so each label's ancestors are climbed
      // until the dialog or the root is reached.
      for (const Node* up = label->parent(); up && !inDialog; up = up->parent()) inDialog = up == dialog.get();
      // The title and the button's caption are no part of the notice and would add false lines.
      if (!inDialog || label->text() == "实名认证" || label->text() == "前往认证") continue;
      // Rounding the height puts pieces of one line under one key despite small differences, and
      // the inner map then orders them from left to right.
      pieces[std::round(label->worldBox().centre().y)][label->worldBox().left()] = label->text();
      lineRight = std::max(lineRight, label->worldBox().right());
      frameRight = label->parent()->worldBox().right();
    }
    // Without enough pieces the loops below would have nothing to compare and would pass.
    ASSERT_GE(pieces.size(), 5u);
    EXPECT_LE(lineRight, frameRight - 20);
    std::string previous;
    for (const auto& [y, row] : pieces) {
      std::string line;
      for (const auto& [x, text] : row) line += text;
      for (const std::string& word : util::gameWords()) {
        // A Chinese character takes three bytes in UTF-8, so the cuts fall between characters: a
        // word of three characters, 9 bytes, is tried at 3 and at 6. The first line has no
        // predecessor and is skipped.
        for (std::size_t cut = 3; cut < word.size() && !previous.empty(); cut += 3) {
          EXPECT_FALSE(previous.ends_with(word.substr(0, cut)) && line.starts_with(word.substr(cut)))
              << word << " broken after \"" << previous << "\"";
        }
      }
      previous = line;
    }
    // Taken down before the turn, so that the next direction is measured on a dialog laid out for
    // it.
    dialog->removeFromParent();
  }
}

// The form's sentence has room under the roof, and the failed page's button room under the id line and above the
// panel's foot.
TEST_F(RealNameReminder, TheFormAndTheFailedPageGiveTheirTextsRoom) {
  constexpr float kRoom = 20;
  // Has to be stored before the page opens: the masked id line searched for below comes from this
  // record.
  getModel<LMVUserModel>().setUserRealnameInfo(
      {.state = kRealNameFailed, .idNumber = kAdultId, .name = "王小明", .description = "姓名与身份证号不一致"});
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    SCOPED_TRACE(static_cast<int>(direction));
    turnScreen(direction);
    const auto form = openView<LMVRealnameRegisterDialog>(LAYER::kDialog, 0);
    // The roof is found by its picture when the screen lies and by a node name when it stands.
    const NodePtr roof = player.find(direction == SCREENDIR::kLandscape ? "baseRes/bg_dialog_common3.png" : "titleBg");
    const NodePtr sentence = player.find("pLabel1");
    ASSERT_TRUE(roof && sentence);
    // The y axis points up, so the free space is the lower edge of the upper node less the upper
    // edge of the lower one.
    EXPECT_GE(roof->worldBox().bottom() - sentence->worldBox().top(), kRoom) << "the sentence under the roof";
    form->removeFromParent();

    const auto page = openView<LMVRealnameDialog>(LAYER::kDialog);
    page->initInfo(kRealNameFailed);
    const NodePtr id = player.find("身份证:1101**********002X");
    const NodePtr again = player.find("button/btn_common_paleyellow_big.png");
    const NodePtr panel = player.find("baseRes/bg_dialog_bg1.png");
    ASSERT_TRUE(id && again && panel);
    const Rect button = again->worldBox();
    constexpr float kButtonRoom = 16;
    EXPECT_GE(id->worldBox().bottom() - button.top(), kButtonRoom) << "the button under the id line";
    EXPECT_GE(button.bottom() - panel->worldBox().bottom(), kButtonRoom) << "the button above the panel's foot";
    page->removeFromParent();
  }
}

class RealNameTest : public JourneyTest {
 protected:
  RealNameTest() { startAndLogIn(); }

  // Fields not named here start from their defaults, so a case begins without the name, id or
  // description of an earlier one.
  static void recordState(int state, int level) {
    getModel<LMVUserModel>().setUserRealnameInfo({.state = state, .level = level});
  }
  // The seconds count as an allowance only together with the granted status, so both are set.
  static void grantAllowance(int seconds) {
    getModel<LMVExperienceModel>().setStatus(LMVExperienceModel::kGranted);
    getModel<LMVExperienceModel>().setLeftTime(seconds);
  }
  void answerRegistrationsWith(int state, std::string reason = {}) {
    web.edit([&](standin::WebService& service) {
      service.feature<standin::AccountReplies>()->answerRegistrationsWith(state, reason);
    });
  }
  std::shared_ptr<LMVRealnameRegisterDialog> form() const { return player.find<LMVRealnameRegisterDialog>(); }
  static KKREALNAMEINFO record() { return getModel<LMVUserModel>().getUserRealnameInfo(); }
};

// A kind that is asked for wins over the running allowance. Only when none is given, or 0, does
// the unregistered player with time left get the form that mentions the allowance.
TEST_F(RealNameTest, TheFormsOfRegistrationAndUpgradeKeepTheirKindDuringTheAllowance) {
  recordState(kRealNameNotRegistered, 4);
  grantAllowance(600);
  struct Case {
    std::optional<int> asked;
    int shown;
  };
  for (const Case c : {Case{kFormForRegistration, kFormForRegistration}, Case{kFormForUpgrade, kFormForUpgrade},
                       Case{std::nullopt, kFormWithAllowance}, Case{0, kFormWithAllowance}}) {
    raise(EVT_REALNAME_REGISTER, c.asked);
    ASSERT_TRUE(form());
    EXPECT_EQ(form()->type(), c.shown);
    // No round closes its form, so a count of one shows that a new request does not pile a second
    // form on the first.
    EXPECT_EQ(player.findAll<LMVRealnameRegisterDialog>().size(), 1);
  }
}

// The same event leads to two places: without a kind a registered player gets the status page, but
// the kind for registration opens the form even so.
TEST_F(RealNameTest, ARegisteredPlayerSeesTheStatusPageUnlessAnAccountIsBeingMade) {
  recordState(kRealNameRegistered, 3);
  raise(EVT_REALNAME_REGISTER, std::nullopt);
  EXPECT_TRUE(player.find<LMVRealnameDialog>());
  EXPECT_FALSE(form());
  raise(EVT_REALNAME_REGISTER, kFormForRegistration);
  EXPECT_TRUE(form());
}

TEST_F(RealNameTest, ASubmissionKeepsTheLevelThatDemandedIt) {
  struct Case {
    int answer;
    bool allowanceGoesOn;
  };
  // Both replies leave the player unverified. The state takes the value of the reply, while level
  // 4, recorded before the submission, has to survive it and the allowance stays open.
  for (const Case c : {Case{kRealNameFailed, true}, Case{kRealNameNotRegistered, true}}) {
    recordState(kRealNameNotRegistered, 4);
    grantAllowance(600);
    getModel<LMVLocalStorageModel>().isLoggedIn = true;
    answerRegistrationsWith(c.answer, "姓名与身份证号不一致");
    raise(EVT_REALNAME_COMMIT, {.name = "王小明", .idCard = kAdultId});
    player.wait(0.5f);
    EXPECT_EQ(record().level, 4);
    EXPECT_EQ(record().state, c.answer);
    EXPECT_EQ(getModel<LMVExperienceModel>().isOpenEnable(), c.allowanceGoesOn);
  }
}

// With the reply under review in every case, the outcome hangs on age and login: a minor logs in
// again even when logged in, an adult only when not yet logged in. The adult who is logged in gets
// the status page instead.
TEST_F(RealNameTest, ASubmissionLogsInAgainUnlessTheLoggedInAdultMaySeeTheResult) {
  struct Case {
    const char* what;
    const char* id;
    bool loggedIn;
    bool logsIn;
  };
  const Case cases[] = {{"a minor", "11010520200101001X", true, true},
                        {"an adult before the login", kAdultId, false, true},
                        {"an adult after it", kAdultId, true, false}};
  answerRegistrationsWith(kRealNameUnderReview);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recordState(kRealNameNotRegistered, 3);
    getModel<LMVLocalStorageModel>().isLoggedIn = c.loggedIn;
    // Built anew in each round, so the logins of an earlier case are not counted again.
    const Heard logins(EVT_AUTO_LOGIN);
    raise(EVT_REALNAME_COMMIT, {.name = "王小明", .idCard = c.id});
    player.wait(0.5f);
    EXPECT_EQ(logins.count(), c.logsIn ? 1 : 0);
    const auto page = player.find<LMVRealnameDialog>();
    // The new login and the status page exclude each other, so one flag settles both expectations.
    EXPECT_EQ(page != nullptr, !c.logsIn);
    if (page) {
      EXPECT_TRUE(page->getOpenBuy());
      page->removeFromParent();
    }
  }
}

TEST_F(RealNameTest, TheFormChecksTheNameAndTheIdBeforeItSendsAnything) {
  struct Case {
    const char* name;
    const char* id;
    const char* refusal;  // none when it is sent
  };
  // Covers a letter inside the name, an empty name, an id of 17 characters and an id with a letter
  // among its digits. The last case is sent, and its small x arrives as a capital X in the event.
  const Case cases[] = {{"王a明", kAdultId, "姓名必须全是汉字"},
                        {"", kAdultId, "姓名必须全是汉字"},
                        {"王小明", "11010519491231002", "身份证号不合法"},
                        {"王小明", "1101051949123100AX", "身份证号不合法"},
                        {"王小明", "11010519491231002x", nullptr}};
  recordState(kRealNameNotRegistered, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.id);
    raise(EVT_REALNAME_REGISTER, std::nullopt);
    const Heard commits(EVT_REALNAME_COMMIT);
    // The fields are found by their placeholder texts, which works because each round starts on a
    // form that is still empty.
    player.tap("请输入姓名");
    player.type(c.name);
    player.tap("请输入身份证号");
    player.type(c.id);
    player.tap("提交信息");
    if (c.refusal) {
      EXPECT_TRUE(player.sees(c.refusal));
      EXPECT_EQ(commits.count(), 0);
      // A refused form stays open and has to be removed by hand, whereas one that was sent closes
      // by itself.
      form()->removeFromParent();
    } else {
      ASSERT_EQ(commits.count(), 1);
      EXPECT_EQ(commits.payloads[0].idCard, "11010519491231002X");
      EXPECT_FALSE(form());
    }
    // Neighbouring cases expect the same refusal, so a message still on the screen could pass for
    // the later one's.
    player.wait(3);
  }
}

// Back and the close button both lead to the warning first. Choosing to go on keeps the form; only
// the warning's exit removes it.
TEST_F(RealNameTest, TheFormOfARegistrationClosesOnlyThroughTheWarning) {
  raise(EVT_REALNAME_REGISTER, kFormForRegistration);
  player.back();
  player.wait(0.5f);
  ASSERT_TRUE(form());
  player.tap("继续认证");
  EXPECT_TRUE(form());
  player.tap("baseRes/button_common_close.png");
  player.tap("退 出");
  EXPECT_FALSE(form());
}

TEST_F(RealNameTest, OneWarningAndOnePermissionTipAtATime) {
  recordState(kRealNameNotRegistered, 4);
  // 1200 seconds are the 20 minutes that the dialog has to show.
  grantAllowance(1200);
  raise(NTF_EXPMODE_PROMPT);
  raise(NTF_EXPMODE_PROMPT);
  EXPECT_EQ(player.findAll<LMVExperienceTipDialog>().size(), 1);
  EXPECT_TRUE(player.sees("20分钟"));
  player.tap("确 定");
  EXPECT_FALSE(player.find<LMVExperienceTipDialog>());
  EXPECT_TRUE(form());
  form()->removeFromParent();

  raise(NTF_SHOW_PERMISSTIP, {.sDes = "", .nType = 1});
  // The second tip comes while the first is open and is dropped: the text about storage, which
  // belongs to the first, is still seen.
  raise(NTF_SHOW_PERMISSTIP, {.sDes = "需要相机", .nType = 0});
  EXPECT_EQ(player.findAll<LMVPermissionsTipDialog>().size(), 1);
  EXPECT_TRUE(player.seesTextWith("【存储】"));
  // Set before the tap, since the button asks Java for the permission only while it is not held.
  javaPart.answer("checkStoragePermissions", false);
  player.tap("前往获取");
  EXPECT_EQ(javaPart.count("requestStoragePermissions"), 1);
  EXPECT_FALSE(player.find<LMVPermissionsTipDialog>());
}

TEST_F(RealNameTest, AFetchOfTheAllowanceThatFailsOnTheNetworkGoesAgainAtTheNextTickAlone) {
  recordState(kRealNameNotRegistered, 4);
  grantAllowance(600);
  // Nine failures are used up as three fetches of three tries each. The first fetch goes out at
  // once and gives 3, the tick after it 6, the third ends at 9, and the tenth request succeeds and
  // ends the repetition.
  web.fail("/experience/info", 9);
  // Requests made before the event are subtracted, so the counts below start at zero.
  const std::size_t before = web.requests("/experience/info").size();
  const auto fetched = [&] { return web.requests("/experience/info").size() - before; };
  raise(EVT_EXPMODE_INFO);
  // Each fetch is tried three times by the web client.
  EXPECT_EQ(fetched(), 3);
  player.wait(1);
  EXPECT_EQ(fetched(), 6);
  player.wait(3);
  EXPECT_EQ(fetched(), 10);
}

}  // namespace
}  // namespace quorvel
