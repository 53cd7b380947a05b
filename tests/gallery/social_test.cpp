/*
 * Shows the mailbox and its letters, the horn messages in tickers, lines and board, and the panels
 * and cards for sharing. Small builders make the sample horns and mails; the cases store them in a
 * model, pass them to a dialog or send them as an event. The share cards that capture a screen
 * depend on time: the hall must stand before it is captured, and may be hidden only once its
 * picture is held.
 */
#include "app/events/social.h"
#include "app/util/node_factories.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "engine/base/files.h"
#include "features/social/horn/notice_board.h"
#include "features/social/mail/mail_detail_dialog.h"
#include "features/social/mail/mailbox.h"
#include "features/social/share/screenshot_dialog.h"
#include "features/social/share/share_dialogs.h"
#include "gallery/gallery.h"
#include "model/horn_model.h"
#include "model/local_storage_model.h"
#include "model/mail_model.h"
#include "model/remote_model.h"
#include "model/share_model.h"
#include "widgets/horn_line.h"
#include "widgets/scroll_notice.h"
#include "widgets/share_picture.h"

namespace quorvel {
namespace {

// The index varies the sample: odd ones have a gotoType of 7 and even ones -1, while multiples of
// 3 take the longer text. Index 1 is therefore a short message with a gotoType of 7, and 15 horns
// hold five long texts and ten short ones.
KKHORNINFO sampleHorn(int index) {
  KKHORNINFO horn{.gotoType = index % 2 ? 7 : -1, .hornType = 2, .linkKind = -1};
  horn.runs = {{.r = 249, .g = 234, .b = 2, .text = "【系统】"},
               {.r = 255,
                .g = 255,
                .b = 255,
                .text = index % 3 ? "Quorvel新赛季开启，快来和好友一起打牌吧！"
                                  : "恭喜玩家在常德Lumvar中连胜十局，获得了丰厚的奖励，"
                                    "大家一起来挑战吧！"}};
  return horn;
}

void fillHorns(int count) {
  for (int index = 0; index < count; ++index) getModel<LMVHornModel>().add(sampleHorn(index));
}

// A letter longer than its box, which scrolls.
std::string longLetter() {
  return "尊敬的牌友：\n"
         "感谢您一直以来对湖南字牌的支持！新版本已经上线，带来了以下内容：\n"
         "1. 新增血流字牌玩法，胡牌后可继续对局，番数累计更刺激；\n"
         "2. 好友房支持自选局数与封顶倍数；\n"
         "3. 签到奖励全面提升，连签七天翻倍；\n"
         "4. 兑换中心上架了更多好礼；\n"
         "5. 优化了网络不好时的重连。\n"
         "活动期间登录即可领取回归礼包，内含游戏豆与喇叭。\n"
         "如有任何问题，请在设置中联系客服，我们将尽快为您处理。\n"
         "祝您游戏愉快，把把好牌！";
}

std::vector<KKMAIL> sampleMails() {
  return {
      {.id = "1", .status = 0, .title = "新手礼包", .hasAttach = true, .fromId = 1, .outDate = "2026-01-08 10:00:00"},
      {.id = "2", .status = 1, .title = "新版本活动介绍", .fromId = 4, .outDate = "2026-01-02 12:00:00", .type = 1},
      {.id = "3",
       .status = 0,
       .title = "致每一位牌友的一封信：感谢您一路相伴，我们会继续把湖南字牌做得更地道更好玩",
       .fromId = 2,
       .outDate = "2026-01-03 10:00:00"},
      {.id = "4", .status = 1, .title = "周连胜排行奖励", .fromId = 3, .outDate = "2026-01-05 10:00:00", .type = 3}};
}

void fillMailbox() { getModel<LMVMailModel>().updateMailList(4, 2, 3, "2026-01-01 10:00:00", sampleMails()); }

// Takes the mail by value and returns the changed copy. The attachments are replaced even when
// none are given, but hasAttach keeps what the sample had. detailLoaded marks the content as
// already there, as if the letter's detail had arrived.
KKMAIL detailed(KKMAIL mail, std::string content, AwardList attachments = {}) {
  mail.content = std::move(content);
  mail.attachments = std::move(attachments);
  mail.detailLoaded = true;
  return mail;
}

}  // namespace

GALLERY(mailbox_empty) { openView<LMVMailListDialog>(LAYER::kDialog); }

GALLERY(mailbox) {
  fillMailbox();
  openView<LMVMailListDialog>(LAYER::kDialog);
}

GALLERY(mail_detail_tall) {
  // The third sample has the very long title, so title and content are both put to the test here.
  openView<LMVMailDetailDialog>(LAYER::kDialog,
                                detailed(sampleMails()[2],
                                         "尊敬的牌友：\n感谢您一路相伴。从第一副字牌到今天，每一局都有您的身影。"
                                         "我们会继续把湖南字牌做得更地道、更好玩：多听牌友的建议，多添家乡的玩法，"
                                         "让每一桌都公平、顺畅。\n牌桌上遇到任何问题，欢迎随时联系客服。\n"
                                         "祝您牌运亨通，天天胡牌！\nQuorvel运营团队"));
}

GALLERY(mail_detail_attachments) {
  openView<LMVMailDetailDialog>(LAYER::kDialog, detailed(sampleMails()[0], "欢迎来到Quorvel！新手礼包已随信附上。",
                                                         {{800, 5000}, {1010, 2}, {800, 150000}}));
}

GALLERY(mail_detail_claimed) {
  KKMAIL mail = detailed(sampleMails()[0], "欢迎来到Quorvel！新手礼包已随信附上。", {{800, 5000}, {1010, 2}});
  // Set on the returned copy, since detailed has no parameter for it; otherwise the letter is like
  // that of mail_detail_attachments, with fewer things attached.
  mail.gotAttach = true;
  openView<LMVMailDetailDialog>(LAYER::kDialog, mail);
}

GALLERY(mail_detail_link_scrolling) {
  openView<LMVMailDetailDialog>(LAYER::kDialog, detailed(sampleMails()[1], longLetter()));
}

// The ticker of the hall and of a dialog, one above the other, each with a message on its way.
GALLERY(horn_ticker) {
  for (const auto position : {kNoticeInLobby, kNoticeInDialog}) {
    const auto notice = LMVScrollNotice::create(position);
    // The offset follows the value of the position, 150 downwards for each step, so two positions
    // with different values do not share a place.
    appView->getLayer(LAYER::kNotice)->add(notice, {.at = Point{0, -150.f * static_cast<float>(position)}});
  }
  // Both tickers stand on the layer before the event is sent, and the one event serves them both.
  dispatchEvent(NTF_NEW_HORN, sampleHorn(1));
  settleSeconds = 1.5f;
}

// The table's own ticker, over the table's cloth: with a message on its way, and idle.
GALLERY(horn_table_ticker) {
  // The cloth comes from the stored setting, so the ticker is seen over the same background that
  // the table would use.
  setBackdrop(getModel<LMVLocalStorageModel>().getGameBackSpriteName());
  appView->getLayer(LAYER::kNotice)->add(LMVScrollNotice::create(kNoticeAtTable));
  dispatchEvent(NTF_NEW_HORN, sampleHorn(1));
  settleSeconds = 1.5f;
}

GALLERY(horn_table_ticker_idle) {
  setBackdrop(getModel<LMVLocalStorageModel>().getGameBackSpriteName());
  // No event follows, which is what leaves this ticker idle.
  appView->getLayer(LAYER::kNotice)->add(LMVScrollNotice::create(kNoticeAtTable));
}

GALLERY(horn_lines) {
  // The first two messages are turned into runs by the model, one from ready runs and one from a
  // sender, a content and a link. The third is written out as runs directly, with a second run of
  // kind 2 that carries an action in place of text.
  const std::vector<std::vector<KKRICHTEXT>> messages = {
      LMVHornModel::getHornRichText(sampleHorn(1)),
      LMVHornModel::getHornRichText({.hornType = 0,
                                     .senders = {{.nick = "牌友小王", .vipKind = 1}},
                                     .content = "邀请你加入好友房 123456",
                                     .linkKind = 0,
                                     .linkTarget = "123456"}),
      {{.r = 255, .g = 216, .b = 115, .text = "Tessolo开奖啦，快去看看吧"},
       {.kind = 2, .action = {.linkKind = 5, .gotoType = -1}}},
  };
  // On the board's dark panel, where the server's colours are meant to be read.
  Node* page = appView->getLayer(LAYER::kPage);
  const float width = oriented(870.f, 490.f);
  float y = stage().size().height - 150;
  // The panel is 120 high for each message, 360 for three, and its top lies 60 above the first
  // line's centre, so each line sits in the middle of its own strip. The extra 48 in width leaves
  // 24 on either side.
  page->add(util::GetScale9Sprite("bg/bg_notice_bg.png", {width + 48, 120.f * messages.size()}, {24, 24, 2, 2}),
            {.at = Point{stage().size().width / 2, y + 60}, .anchor = anchor::kTop});
  for (const auto& runs : messages) {
    page->add(LMVMultipleLine::create(width, 26, runs, kShowOnBoard),
              {.at = Point{stage().size().width / 2, y}, .anchor = anchor::kCentre});
    y -= 120;
  }
}

GALLERY(horn_board) {
  getModel<LMVRemoteModel>().setIsOnline(true);
  // Enough messages to include both lengths of text and both values of gotoType several times
  // over.
  fillHorns(15);
  openView<LMVNoticeDialog>(LAYER::kDialog);
}

// Neither the online flag nor any horn is set here, so the board opens on what it has without
// them.
GALLERY(horn_board_builtin) { openView<LMVNoticeDialog>(LAYER::kDialog); }

// Sharing

GALLERY(share_panel) {
  LMVShareLayer::getInstance().showContentShare({PlatformFunction::kWeChatFriends, PlatformFunction::kWeChatMoments,
                                                 PlatformFunction::kQQ, PlatformFunction::kQQSpace},
                                                "");
}

// The panel with no way to share at all, the limit case of the list above.
GALLERY(share_panel_empty) { LMVShareLayer::getInstance().showContentShare({}, ""); }

namespace {

// The screen that a share captures, and that is put away once the card holds it, so that the card lies on the
// backdrop alone.
constexpr LAYER kScreenLayers[] = {LAYER::kPage, LAYER::kTopBar, LAYER::kNotice, LAYER::kMenu};
void hideTheScreen() {
  // The layers are made invisible but keep their nodes, so the page layer handed to a share card
  // still exists. Layers outside the list, such as that of the dialogs, stay in view.
  for (const LAYER layer : kScreenLayers) appView->getLayer(layer)->setVisible(false);
}

}  // namespace

GALLERY(share_card) {
  showScene(SCENE::kHall);
  // The first wait lets the hall come up before it is captured. The second leaves time for the
  // capture, which would find no screen if the layers were hidden at once.
  player.wait(1.5f);
  LMVShareImageLayer::getInstance().show(nullptr, appView->getLayer(LAYER::kPage)->shared_from_this(), {}, true);
  player.wait(1.5f);
  hideTheScreen();
}

GALLERY(share_card_link_picture) {
  // A screenshot of a screen as the player took it, the hall in the orientation it stands in. The hall is put away
  // again, so that the card lies on the backdrop alone.
  showScene(SCENE::kHall);
  player.wait(1.5f);
  const std::string shot = files::writableFolder() + "shared_hall.png";
  player.screenshot(shot, 0.5f);
  // The hall can go before the card opens, unlike in share_card, because the card is given the
  // path of a finished picture.
  hideTheScreen();
  LMVShareImageLayer::getInstance().showCreateView(shot, appView->getLayer(LAYER::kPage)->shared_from_this(), {});
  settleSeconds = 1.5f;
}

GALLERY(share_qr_code) { openView<LMVQrcodeDialog>(LAYER::kDialog); }

GALLERY(share_expression) {
  // The awardid of 3 is the number passed to update below, and the share info has to be in the
  // model by then.
  getModel<LMVShareModel>().setShareInfo(
      {{.type = kShareExpression, .spare = 2, .awardlist = {{.awardid = 3, .award = {{kPropEgg, 10}, {800, 500}}}}}});
  openView<LMVShareExpDialog>(LAYER::kDialog)->update(3);
}

GALLERY(share_link_layer) {
  // The picture's address points at the machine itself, so the case does not depend on any remote
  // server.
  appView->getLayer(LAYER::kDialog)
      ->add(LMVShareLinkLayer::create({.imageType = 1, .image = "http://127.0.0.1:9/none.png"}));
}

GALLERY(screenshot_bar) {
  profile::overrideLevel("isShareEnabled", ProfileLevel::kAlways);
  openView<LMVScreenshotDialog>(LAYER::kScreenshot);
}

GALLERY(screenshot_bar_without_sharing) {
  // Both cases fix the level outright, so neither picture changes with the profile's own setting.
  profile::overrideLevel("isShareEnabled", ProfileLevel::kNever);
  openView<LMVScreenshotDialog>(LAYER::kScreenshot);
}

}  // namespace quorvel
