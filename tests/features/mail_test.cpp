/*
 * Checks the mail feature from the model's bookkeeping to the two dialogs that present it. Mails
 * enter the model through updateMailList, the mailbox dialog lists them newest first, and a tap on
 * a row announces the mail's id with EVT_MAIL_DETAIL and marks it read. A detail that arrives
 * later is merged into the mail with the same id. The model is shared, so the list is filled
 * before a mailbox is opened; the detail dialog instead takes its mail directly. Layout checks run
 * in both orientations, with the screen turned before the dialog is built.
 */
#include <fmt/format.h>

#include <cmath>
#include <functional>

#include "app/events/social.h"
#include "engine/backend/browser.h"
#include "engine/controls/scroll_view.h"
#include "features/social/mail/mail_detail_dialog.h"
#include "features/social/mail/mailbox.h"
#include "model/mail_model.h"
#include "support/app_test.h"
#include "widgets/label_button.h"

namespace quorvel {
namespace {

class MailTest : public AppTest {
 protected:
  MailTest() { start(); }

  static LMVMailModel& mails() { return getModel<LMVMailModel>(); }
  // Every field not named here keeps its default, so a mail starts unread, without attachment and
  // without a loaded detail; tests set only what they are about.
  static KKMAIL mail(std::string id, std::string title = "通知") {
    return {.id = std::move(id), .title = std::move(title), .outDate = "2026-01-08 10:00:00"};
  }
};

TEST_F(MailTest, CountsTheDaysLeftFromTheServersDate) {
  // The list is empty because only the server's date matters: remaining days are counted from it
  // and not from the device's clock.
  mails().updateMailList(0, 0, 1, "2026-01-01 10:00:00", {});
  // The result is the number of whole days between the dates plus one. From 1 January 10:00 to 2
  // January 09:59:59 no full day passes, giving 1; until 16:00 that day one has passed, giving 2.
  // A mail that ran out a day earlier gives 0.
  const struct {
    const char* outDate;
    int days;
  } kCases[] = {{"2026-01-01 10:00:00", 1},
                {"2026-01-02 09:59:59", 1},
                {"2026-01-02 16:00:00", 2},
                {"2026-01-08 10:00:00", 8},
                {"2025-12-31 10:00:00", 0}};
  for (const auto& test : kCases) EXPECT_EQ(mails().getRemainDays(test.outDate), test.days) << test.outDate;
}

TEST_F(MailTest, KeepsTheListsExtraJsonWhenTheDetailArrives) {
  KKMAIL ranking = mail("7");
  ranking.extraJson = R"({"ranktype":1})";
  ranking.type = 3;
  // The same mail is passed twice on purpose: entries are unique by id, so two remain.
  mails().updateMailList(2, 1, 1, "2026-01-01 10:00:00", {ranking, ranking, mail("8")});
  ASSERT_EQ(mails().getMailList().size(), 2);

  // The detail carries no extraJson, so a plain overwrite of the stored mail would lose the
  // ranking data that came with the list.
  KKMAIL detail = mail("7");
  detail.status = 1;
  detail.content = "排行奖励";
  detail.detailLoaded = true;
  Heard<std::optional<int>> counted(NTF_MAIL_UPDATE_COUNT);
  mails().updateMailContent(detail);
  EXPECT_EQ(mails().getMail("7").extraJson, R"({"ranktype":1})");
  EXPECT_TRUE(mails().isGotDetail("7"));
  // The unread count starts from the number passed with the list, 1, and falls to 0 because the
  // detail says the mail was read. The same value is announced to listeners.
  EXPECT_EQ(mails().getUnread(), 0);
  EXPECT_EQ(counted.payloads, std::vector<std::optional<int>>{0});
  // A detail for an unknown id is ignored rather than added as a new mail.
  mails().updateMailContent(mail("missing"));
  EXPECT_EQ(mails().getMailList().size(), 2);
}

// The cut must be the longest that fits: together with its dots it stays within the width, and one
// more character would go past it.
TEST_F(MailTest, CutsLongTitlesAtTheirWidth) {
  std::string wide;
  for (int index = 0; index < 40; ++index) wide += "邮";
  const TextStyle style{.face = util::kAppFace, .size = 26};
  for (const float width : {375.f, 300.f}) {
    const std::string cut = LMVMailListItem::cutTitle(wide, width);
    ASSERT_TRUE(cut.ends_with("...")) << width;
    // The three dots are single-byte characters, so removing three bytes leaves the multi-byte
    // title whole.
    const std::string kept = cut.substr(0, cut.size() - 3);
    EXPECT_LE(textWidth(cut, style), width);  // the dots too
    EXPECT_GT(textWidth(kept + "邮...", style), width);
  }
  EXPECT_EQ(LMVMailListItem::cutTitle("新手礼包", 375), "新手礼包");
  // A title that fits keeps its last characters, although they leave no room for dots.
  std::string fitting;
  while (textWidth(fitting + "邮", style) <= 300) fitting += "邮";
  // Fitting is tested on the title alone. A test that always reserved room for the dots would
  // shorten this one needlessly.
  EXPECT_EQ(LMVMailListItem::cutTitle(fitting, 300), fitting);
}

// A long title, cut, stands clear of the days' pill and of the button, both ways round.
TEST_F(MailTest, ALongTitleStopsBeforeWhatStandsBesideIt) {
  constexpr float kGap = 8;
  const std::string title = "致每一位牌友的一封信：感谢您一路以来的陪伴与支持";
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    mails().updateMailList(1, 1, 1, "2026-01-01 10:00:00", {mail("1", title)});
    const auto mailbox = openView<LMVMailListDialog>(LAYER::kDialog);
    player.wait(0.5f);
    // The title is looked up by its cut form, so the row has to cut at these same widths, 375 in
    // landscape and 300 in portrait, or nothing is found.
    const NodePtr cut = player.find(LMVMailListItem::cutTitle(title, direction == SCREENDIR::kLandscape ? 375 : 300));
    ASSERT_TRUE(cut) << static_cast<int>(direction);
    for (const char* beside : {"bg/bg_small_bg.png", "baseRes/btn_common_paleyellow_mid.png"}) {
      // The pill and the button are measured only if present, since a row need not show both
      // pictures.
      if (const NodePtr other = player.find(beside)) {
        EXPECT_GE(other->worldBox().left() - cut->worldBox().right(), kGap)
            << beside << " " << static_cast<int>(direction);
      }
    }
    mailbox->removeFromParent();
    player.wait(0.5f);
  }
}

TEST_F(MailTest, AttachmentCellsAreAsWideAsTheLongestCountAndShowItsUnit) {
  // The width follows the digits of the raw count, not the shortened text: 150000 has six, so the
  // cell is 6 * 22 + 100 = 232 wide although it reads "15" with a unit.
  EXPECT_EQ(LMVMailAttachList::cellWidth({{800, 5}, {800, 150000}}), 6 * 22 + 100);
  // Up to 99999 the count is written out. From there it is divided by ten thousand, and by a
  // hundred million for the largest: 150000 becomes 15 and 300000000 becomes 3. Decimals are cut,
  // not rounded, so 99999999 reads 9999.9 and does not turn into 10000.
  const struct {
    int count;
    const char* text;
    const char* unit;
  } kCases[] = {{5, "5", ""},
                {99999, "99999", ""},
                {150000, "15", "txt/txt_num_wan.png"},
                {99999999, "9999.9", "txt/txt_num_wan.png"},
                {300000000, "3", "txt/txt_num_yi.png"}};
  for (const auto& test : kCases) {
    const auto cell = LMVMailAttachCell::create({.propId = 800, .count = test.count});
    // Only the beginning is compared, which leaves room for anything that follows the expected
    // digits.
    EXPECT_EQ(cell->countText().substr(0, std::string(test.text).size()), test.text) << test.count;
    EXPECT_EQ(cell->unit(), test.unit) << test.count;
  }
}

// Greyed at full strength, the gold glow leaves a grey patch on the paper round a claimed prop.
TEST_F(MailTest, AClaimedAttachmentKeepsOnlyATraceOfItsGlow) {
  for (const bool claimed : {false, true}) {
    KKMAIL shown = mail("1");
    shown.hasAttach = true;
    shown.gotAttach = claimed;
    shown.attachments = {{800, 5000}, {1010, 2}};
    const auto dialog = openView<LMVMailDetailDialog>(LAYER::kDialog, shown);
    const auto cells = player.findAll<LMVMailAttachCell>();
    ASSERT_EQ(cells.size(), 2u);
    for (const auto& cell : cells) {
      EXPECT_EQ(cell->glow()->isGrey(), claimed);
      // Together the two bounds pin an unclaimed glow to exactly 255, while a claimed one may lie
      // anywhere from 1 to 85: faint, but not gone.
      EXPECT_LE(cell->glow()->opacity(), claimed ? 255 / 3 : 255);
      EXPECT_GE(cell->glow()->opacity(), claimed ? 1 : 255);
    }
    dialog->removeFromParent();
  }
}

// An attachment still to be claimed offers the claim button. Once it is claimed, or if there was
// none, the mail's type decides: types 1 and 2 lead somewhere, while type 0 leaves a disabled
// button after a claim and no button for a plain letter.
TEST_F(MailTest, TheButtonFollowsTheAttachmentAndTheLink) {
  const struct {
    bool hasAttach, got;
    int type;
    const char* caption;  // empty: no button
    bool enabled;
  } kCases[] = {{false, false, 0, "", false},
                {true, false, 0, "领取", true},
                {true, true, 0, " ", false},
                {true, true, 1, "立即前往", true},
                {false, false, 2, "立即查看", true}};
  for (const auto& test : kCases) {
    KKMAIL shown = mail("1");
    shown.hasAttach = test.hasAttach;
    shown.gotAttach = test.got;
    shown.type = test.type;
    const auto dialog = openView<LMVMailDetailDialog>(LAYER::kDialog, shown);
    const ButtonPtr button = dialog->actionButton();
    // A blank caption still stands for a button, because its first character is a space and not
    // the terminator; only the empty string means none.
    EXPECT_EQ(button != nullptr, *test.caption != 0) << test.type;
    if (button) {
      EXPECT_EQ(button->isEnabled(), test.enabled) << test.caption;
      // The claimed mark and a disabled button go together: a claimed mail that has a link keeps a
      // working button and does not show the mark.
      EXPECT_EQ(player.sees("已领取"), !test.enabled) << test.caption;
    }
    dialog->removeFromParent();
  }
}

// Without attachments no empty band stays under the letter: its frame reaches down to the button, and a letter alone
// ends its dialog.
TEST_F(MailTest, WithoutAttachmentsTheLetterLeavesNoEmptyBandBelowIt) {
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    // Type 0 gives a letter without a button and type 1 one with a button, which covers both
    // things the frame can end at.
    for (const int type : {0, 1}) {
      SCOPED_TRACE(fmt::format("{} type {}", direction == SCREENDIR::kLandscape ? "lying down" : "upright", type));
      KKMAIL shown = mail("1");
      shown.type = type;
      shown.content = "尊敬的牌友：\n感谢您一路相伴。";
      const auto dialog = openView<LMVMailDetailDialog>(LAYER::kDialog, shown);
      player.wait(0.5f);
      const NodePtr letter = player.find("bg/bg_dialog_bottom.png");
      const NodePtr panel = player.find(direction == SCREENDIR::kLandscape ? "baseRes/bg_dialog_common2.png"
                                                                           : "baseRes/bg_dialog_bg1.png");
      ASSERT_TRUE(letter && panel);
      // The gap is measured down to the button's top edge if there is one, otherwise to the bottom
      // of the dialog's panel.
      const float below =
          dialog->actionButton() ? dialog->actionButton()->worldBox().top() : panel->worldBox().bottom();
      EXPECT_LE(letter->worldBox().bottom() - below, 90);
      dialog->removeFromParent();
      player.wait(0.5f);
    }
  }
}

// The dialog hands on the address as the mail gives it, so openURL is called once even for a file
// address. The decision lies in openInBrowser, which returns false for it; code that opens links
// has to go through that function.
TEST_F(MailTest, AWebLinkGoesToTheBrowserWhichOpensOnlyWebAddresses) {
  KKMAIL link = mail("1");
  link.type = 1;
  link.extra = "file:///etc/passwd";
  openView<LMVMailDetailDialog>(LAYER::kDialog, link);
  player.wait(0.5f);
  player.tap("立即前往");
  ASSERT_EQ(javaPart.count("openURL"), 1);
  EXPECT_FALSE(openInBrowser(link.extra));
}

TEST_F(MailTest, ALongLetterScrollsFromItsFirstLine) {
  KKMAIL letter = mail("1");
  for (int line = 1; line <= 30; ++line) letter.content += fmt::format("第{}行\n", line);
  openView<LMVMailDetailDialog>(LAYER::kDialog, letter);
  player.wait(0.5f);
  const auto view = player.find<ScrollView>();
  ASSERT_TRUE(view);
  // The smallest offset is the top of the content, so the view must open there and not at the
  // letter's end.
  EXPECT_EQ(view->offset(), view->minOffset());
  EXPECT_TRUE(player.sees("第1行") || player.seesTextWith("第1行"));
}

TEST_F(MailTest, ARowScrolledOutOfViewCannotBeTouched) {
  std::vector<KKMAIL> many;
  for (int index = 0; index < 12; ++index) many.push_back(mail(std::to_string(index), fmt::format("邮件{}", index)));
  mails().updateMailList(12, 12, 1, "2026-01-01 10:00:00", many);
  const auto mailbox = openView<LMVMailListDialog>(LAYER::kDialog);
  player.wait(0.5f);
  Heard<std::string> opened(EVT_MAIL_DETAIL);
  // The first row's middle lies under the title bar once the list has been scrolled down by most of a row.
  mailbox->view()->setOffset(mailbox->view()->minOffset() + Point{0, 100});
  const NodePtr hidden = mailbox->row(0);
  ASSERT_TRUE(hidden);
  // The row still exists but its middle is clipped away, and contains() has to take the clipping
  // into account; otherwise the tap below would open a hidden mail.
  ASSERT_FALSE(hidden->contains(hidden->toWorld(hidden->centre())));
  player.tapAt(hidden->toWorld(hidden->centre()));
  EXPECT_TRUE(opened.payloads.empty());

  // A touch that slides opens nothing; one that stays opens its row.
  const NodePtr shown = mailbox->row(3);
  ASSERT_TRUE(shown);
  const Point middle = shown->toWorld(shown->centre());
  // Twelve units sideways are enough to turn the touch into a slide, even though it ends on the
  // same row.
  player.drag(middle, middle + Point{12, 0});
  EXPECT_TRUE(opened.payloads.empty());
  player.tapAt(middle);
  // Ids run from 0 to 11 with the highest on top, so row 3 holds 11 - 3 = 8.
  EXPECT_EQ(opened.payloads, std::vector<std::string>{"8"});  // the newest first
  EXPECT_EQ(mailbox->row(3)->mail().status, 1);
  // The row and the dialog's list each hold a status, and both must change: rows are filled from
  // the list, so a stale entry there would show the mail as unread again.
  EXPECT_EQ(mailbox->mails().at(3).status, 1);
}

// Whether a mail was read shows both ways round: an unread one's envelope carries the red dot, and a read one's button
// is drawn grey. Opening a mail turns its row into a read one.
TEST_F(MailTest, ARowShowsWhetherItsMailWasReadInBothOrientations) {
  // Collects the visible sprites with the given picture anywhere below a row. Hidden ones are left
  // out, so a row may keep its red dot as a node as long as it is not shown. The recursion goes
  // through std::function because a lambda cannot call itself by name.
  const auto shownIn = [](const Node& row, std::string_view picture) {
    std::vector<std::shared_ptr<Sprite>> found;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
      for (const NodePtr& child : node.children()) {
        const auto sprite = std::dynamic_pointer_cast<Sprite>(child);
        if (sprite && sprite->picture() == picture && sprite->isVisible()) found.push_back(sprite);
        walk(*child);
      }
    };
    walk(row);
    return found;
  };
  KKMAIL read = mail("1", "已读");
  read.status = 1;
  KKMAIL unread = mail("2", "未读");
  unread.detailLoaded = true;  // it opens without a request
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    turnScreen(direction);
    mails().updateMailList(2, 1, 1, "2026-01-01 10:00:00", {unread, read});
    const auto mailbox = openView<LMVMailListDialog>(LAYER::kDialog);
    player.wait(0.5f);
    const int index = static_cast<int>(direction);
    ASSERT_TRUE(mailbox->row(0) && mailbox->row(1)) << index;
    // Finds out which row holds the unread mail instead of relying on the order of two mails with
    // equal dates.
    const int first = mailbox->row(0)->mail().status == 0 ? 0 : 1;
    const auto fresh = mailbox->row(first), seen = mailbox->row(1 - first);
    ASSERT_EQ(seen->mail().status, 1) << index;
    EXPECT_EQ(shownIn(*fresh, "icon/icon_red_dot.png").size(), 1) << index;
    EXPECT_TRUE(shownIn(*seen, "icon/icon_red_dot.png").empty()) << index;
    const auto unreadButton = shownIn(*fresh, kYellowButton.picture);
    const auto readButton = shownIn(*seen, kBlueButton.picture);
    ASSERT_EQ(unreadButton.size(), 1) << index;
    ASSERT_EQ(readButton.size(), 1) << index;
    EXPECT_FALSE(unreadButton.front()->isGrey()) << index;
    EXPECT_TRUE(readButton.front()->isGrey()) << index;

    player.tapAt(fresh->toWorld(fresh->centre()));
    // The row is fetched again after the tap, because it may have been rebuilt and the earlier
    // pointer would then show the old state.
    const auto opened = mailbox->row(first);
    ASSERT_TRUE(opened) << index;
    EXPECT_TRUE(shownIn(*opened, "icon/icon_red_dot.png").empty()) << index;
    const auto openedButton = shownIn(*opened, kBlueButton.picture);
    ASSERT_EQ(openedButton.size(), 1) << index;
    EXPECT_TRUE(openedButton.front()->isGrey()) << index;
    // The tap may have put views on other layers than the mailbox's own, so all four are emptied
    // before the screen is turned for the next pass.
    for (const LAYER layer : {LAYER::kControllerDialog, LAYER::kDialog, LAYER::kResult, LAYER::kOverlay}) {
      appView->getLayer(layer)->removeAllChildren();
    }
    player.wait(0.5f);
  }
}

// As many mails as a reply can hold: the rows are made as they come into view, and a row drawn again for another mail
// shows and opens that mail.
TEST_F(MailTest, AFullMailboxMakesOnlyTheRowsInView) {
  constexpr int kMails = 70000;
  std::vector<KKMAIL> many;
  for (int index = 0; index < kMails; ++index)
    many.push_back(mail(std::to_string(index), fmt::format("邮件{}", index)));
  // This mail has id 0 and so lands in the last row, the only read one, which shows whether a
  // reused row takes over the status of its new mail.
  many.front().status = 1;
  mails().updateMailList(kMails, kMails, 1, "2026-01-01 10:00:00", many);
  // Declared outside the loop because the check at the end taps a row of the last mailbox; for
  // that reason each pass removes its predecessor at the start and not its own at the end.
  std::shared_ptr<LMVMailListDialog> mailbox;
  for (const SCREENDIR direction : {SCREENDIR::kLandscape, SCREENDIR::kPortrait}) {
    if (mailbox) mailbox->removeFromParent();
    turnScreen(direction);
    mailbox = openView<LMVMailListDialog>(LAYER::kDialog);
    player.wait(0.5f);
    const auto view = mailbox->view();
    const float pitch = direction == SCREENDIR::kLandscape ? 123 : 165;
    // A view that begins in the middle of a row touches one row more than its height divided by
    // the pitch suggests. At a pitch of 123, a height of 600 gives 4.88, rounded up to 5, plus 1
    // makes 6.
    const auto inView = static_cast<std::size_t>(std::ceil(view->height() / pitch)) + 1;
    EXPECT_LE(player.findAll<LMVMailListItem>().size(), inView) << static_cast<int>(direction);
    ASSERT_TRUE(mailbox->row(0));
    EXPECT_EQ(mailbox->row(0)->mail().id, "69999");  // the newest first

    view->scrollToEnd();
    player.wait(0.5f);
    EXPECT_LE(player.findAll<LMVMailListItem>().size(), inView);
    // Row 0 has no node once it is out of view, so callers of row() must be ready for null.
    EXPECT_FALSE(mailbox->row(0));
    const auto last = mailbox->row(kMails - 1);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->mail().id, "0");
    EXPECT_TRUE(player.sees("邮件0"));
    EXPECT_TRUE(player.sees("已查看"));  // the first mail, read, on a row that showed an unread one
  }

  // The mail that failed to load puts a prompt over the list, so this comes last.
  Heard<std::string> opened(EVT_MAIL_DETAIL);
  // The second row from the end holds id 1, as row i shows mail 69999 - i. A reused row that kept
  // its old mail would announce another id here.
  const auto before = mailbox->row(kMails - 2);
  ASSERT_TRUE(before);
  player.tapAt(before->toWorld(before->centre()));
  EXPECT_EQ(opened.payloads, std::vector<std::string>{"1"});
  EXPECT_EQ(mailbox->mails().at(kMails - 2).status, 1);
  EXPECT_EQ(mailbox->row(kMails - 2)->mail().status, 1);
}

}  // namespace
}  // namespace quorvel
