#include "standin/web/features/mail.h"
#include "features/social/mail/mail_detail_dialog.h"
#include "features/social/mail/mailbox.h"
#include "model/mail_model.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "standin/web/reply_book.h"
#include "standin/web/service.h"
#include "support/journey_test.h"
#include "widgets/awards_popup.h"

namespace quorvel {
namespace {

constexpr const char* kMailButton = "button/btn_mail.png";
constexpr int kGiftProp = 1010;

class MailJourney : public JourneyTest {
 protected:
  int asked(std::string_view path) const { return static_cast<int>(web.requests(path).size()); }

  // The count is taken before the tap, so the check holds for a first opening and for later ones
  // alike. The hall's mail button must be within reach, so close an open mailbox first.
  std::shared_ptr<LMVMailListDialog> openMailbox() {
    const int lists = asked("/mail/list");
    player.tap(kMailButton);
    const auto mailbox = player.waitFor<LMVMailListDialog>();
    EXPECT_EQ(asked("/mail/list"), lists + 1);
    player.wait(0.5f);
    return mailbox;
  }

  static std::vector<std::string> rowIds(const LMVMailListDialog& mailbox) {
    std::vector<std::string> ids;
    for (const KKMAIL& mail : mailbox.mails()) ids.push_back(mail.id);
    return ids;
  }
};

// A mail keeps the date it was sent: an hour after it came it has seven days left, and four days on, after a
// restart, three.
TEST_F(MailJourney, AMailAgesFromTheDayItWasSent) {
  startAndLogIn();
  waitUntilOnline();
  player.wait(2);
  clock->setWallSeconds(clock->wallSeconds() + 60 * 60);
  openMailbox();
  EXPECT_TRUE(player.sees("7天后删除"));
  shutDown();

  // The first hour still counts as day seven; four more days leave 7 - 4 = 3.
  clock->setWallSeconds(clock->wallSeconds() + 4 * standin::kSecondsADay);
  startAndLogIn();
  waitUntilOnline();
  player.wait(2);
  openMailbox();
  EXPECT_TRUE(player.sees("3天后删除"));
  EXPECT_FALSE(player.sees("7天后删除"));
}

TEST_F(MailJourney, ClaimsAnAttachmentOnceAndKeepsTheListUntilItsVersionChanges) {
  startAndLogIn();
  waitUntilOnline();
  player.wait(1);
  const NodePtr badge = player.waitFor("RED_TIP_NAME");
  ASSERT_EQ(badge->children().size(), 1);
  EXPECT_EQ(std::dynamic_pointer_cast<Label>(badge->children().front())->text(), "2");

  auto mailbox = openMailbox();
  EXPECT_EQ(rowIds(*mailbox), (std::vector<std::string>{"1003", "1002", "1001"}));

  // Beans and props are read before the claim, as the checks below compare the gain and not the
  // total.
  const std::int64_t beans = getModel<LMVUserModel>().getMyDisplayedInfo().money;
  const int gifts = getModel<LMVPropsModel>().getPropNum(kGiftProp);
  player.tap("新手礼包");
  const auto detail = player.waitFor<LMVMailDetailDialog>();
  EXPECT_EQ(asked("/mail/detail"), 1);
  player.wait(0.5f);
  player.tap("领取");
  player.waitFor<LMVGetAwardsAction>();
  EXPECT_EQ(asked("/mail/attach"), 1);
  EXPECT_EQ(getModel<LMVUserModel>().getMyDisplayedInfo().money, beans + 5000);
  EXPECT_EQ(getModel<LMVPropsModel>().getPropNum(kGiftProp), gifts + 2);
  // Stops the test here on null, since the next line dereferences the button.
  ASSERT_TRUE(detail->actionButton());
  EXPECT_FALSE(detail->actionButton()->isEnabled());
  player.expect([&] { return player.sees("已领取"); }, "the claimed button");
  const auto account = web.findAccount(kMyUserId);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->props.at(kGiftProp), 2);

  // The detail comes from the model now, and nothing is claimed twice.
  player.expect([this] { return !player.find<LMVGetAwardsAction>(); }, "the reward closed");
  // Waiting until the dialog is gone keeps the next waitFor from finding the old one.
  player.back();
  player.expect([this] { return !player.find<LMVMailDetailDialog>(); }, "the detail closed");
  player.tap("新手礼包");
  player.waitFor<LMVMailDetailDialog>();
  EXPECT_EQ(asked("/mail/detail"), 1);
  EXPECT_EQ(asked("/mail/attach"), 1);
  // The pointer in detail is to the dialog closed above, so the one now open is looked up afresh.
  EXPECT_FALSE(player.find<LMVMailDetailDialog>()->actionButton()->isEnabled());
  player.back();
  player.expect([this] { return !player.find<LMVMailDetailDialog>(); }, "the detail closed");
  player.back();
  player.expect([this] { return !player.find<LMVMailListDialog>(); }, "the mailbox closed");

  // The same version keeps the mails that were fetched, a new one replaces them.
  mailbox = openMailbox();
  EXPECT_EQ(rowIds(*mailbox), (std::vector<std::string>{"1003", "1002", "1001"}));
  player.back();
  player.expect([this] { return !player.find<LMVMailListDialog>(); }, "the mailbox closed");
  web.edit([](standin::WebService& service) {
    service.feature<standin::MailReplies>()->addMail(kMyUserId, {.id = "1004", .title = "新的通知", .content = "你好"});
  });
  mailbox = openMailbox();
  // The added mail comes first, ahead of the three already listed.
  EXPECT_EQ(rowIds(*mailbox), (std::vector<std::string>{"1004", "1003", "1002", "1001"}));
}

}  // namespace
}  // namespace quorvel
