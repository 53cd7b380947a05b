/*
 * Opens the shared dialogs, prompts, award popups and overlays one by one, and sets the small
 * widgets out together on one page. Where a view depends on model data, a play type or a profile
 * level, the row sets that before it opens the view. open() puts dialogs on the common dialog
 * layer, offerRelief() prepares the data for the relief prompts, and shelve() arranges loose
 * widgets by their measured widths. Two small dialog classes exist only here, to show the base
 * dialogs' frames with typical content.
 */
#include "app/events/app.h"
#include "app/util/profile.h"
#include "app/util/props.h"
#include "desktop/quit_question.h"
#include "engine/base/files.h"
#include "gallery/gallery.h"
#include "model/props_model.h"
#include "model/share_model.h"
#include "model/user_model.h"
#include "net/web/image_loader.h"
#include "widgets/awards_popup.h"
#include "widgets/currency_panel.h"
#include "widgets/edit_dialog.h"
#include "widgets/hall_buttons.h"
#include "widgets/head.h"
#include "widgets/mascot.h"
#include "widgets/prompts/account_dialogs.h"
#include "widgets/prompts/error_dialogs.h"
#include "widgets/prompts/relief_dialogs.h"
#include "widgets/prompts/table_dialogs.h"
#include "widgets/slide_module.h"
#include "widgets/tip_dialog.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

// The arguments are taken by value and passed on as named variables, so a temporary such as a
// TipRequest lives until openView() returns.
template <class Dialog, class... Args>
std::shared_ptr<Dialog> open(Args... args) {
  return openView<Dialog>(LAYER::kDialog, args...);
}

// Lays samples out in rows, each row centred, the rows spread over the screen's height.
void shelve(const std::vector<NodePtr>& samples) {
  // Narrow samples count as 110 wide in all three places that measure them. The three must agree,
  // or a row would no longer be centred.
  constexpr float kGap = 24, kLeastWidth = 110;
  const Size window = stage().size();
  std::vector<std::vector<NodePtr>> rows(1);
  float used = kGap;
  for (const NodePtr& sample : samples) {
    const float width = std::max(sample->boundingBox().size.width, kLeastWidth);
    // In a window 500 wide, samples of 200, 200 and 50 break after the second: `used` goes from 24
    // to 248 to 472, and 472 + 110 is over 500. A sample wider than the window stays in the empty
    // row it meets, so no blank row arises. The comma keeps the reset of `used` under the
    // condition.
    if (used + width > window.width && !rows.back().empty()) rows.emplace_back(), used = kGap;
    rows.back().push_back(sample);
    used += width + kGap;
  }
  // There is at least one row from the start, so this never divides by zero.
  const float pitch = window.height / static_cast<float>(rows.size());
  for (std::size_t row = 0; row < rows.size(); ++row) {
    // Starting at minus one gap cancels the gap counted after the last sample: two of 200 give -24
    // + 224 + 224 = 424.
    float width = -kGap;
    for (const NodePtr& sample : rows[row]) width += std::max(sample->boundingBox().size.width, kLeastWidth) + kGap;
    // The first row is the topmost. Three rows in a height of 600 have a pitch of 200 and their
    // centres at 500, 300 and 100.
    Point next{(window.width - width) / 2, window.height - pitch * (static_cast<float>(row) + 0.5f)};
    for (const NodePtr& sample : rows[row]) {
      const float each = std::max(sample->boundingBox().size.width, kLeastWidth);
      // `next` marks the sample's left edge, so half its width is added to place it by its centre.
      appView->getLayer(LAYER::kPage)->add(sample, {.at = next + Point{each / 2, 0}, .anchor = anchor::kCentre});
      next.x += each + kGap;
    }
  }
}

// Call it before opening a relief prompt. Sharing is forced on, so the picture does not depend on
// the profile's own level, and the award for sharing equals the 3000 of the free charge.
void offerRelief(int sharesLeft) {
  profile::overrideLevel("isShareEnabled", ProfileLevel::kAlways);
  getModel<LMVUserModel>().setFreeCharge({.current = 1, .total = 3, .money = 3000});
  getModel<LMVShareModel>().setShareInfo({{.type = kShareRelief, .spare = sharesLeft, .award = {{kPropBean, 3000}}}});
}

// A login form built on the base edit dialog, with a plain field and a password field above one
// button.
class SampleForm : public LMVBaseEditDialog {
  // In the frames of the account's own forms: upright a framed box, not a page of its own.
  void initSize() override {
    style_ = {.size = oriented<Size>({855, 530}, {622, 500}),
              .frame = oriented(DialogFrame::kCommon, DialogFrame::kLeaf),
              .title = "账号登录"};
  }
  void initContent() override {
    const float width = oriented(480.f, 460.f);
    const EditArea fields[] = {
        {.size = {width, 66}, .placeholder = "请输入用户名", .tag = 0, .icon = "icon/icon_dialog_username.png"},
        {.size = {width, 66}, .text = "secret", .tag = 1, .icon = "icon/icon_dialog_password.png", .password = true}};
    for (const EditArea& field : fields) {
      // The tag doubles as the row number, each row 100 lower: 350 and 250 in landscape, 315 and
      // 215 upright. Both stay above the button at 110.
      container_->add(
          createEditArea(field),
          {.at = midX(oriented(350.f, 315.f) - 100.f * static_cast<float>(field.tag)), .anchor = anchor::kCentre});
    }
    container_->add(button(kYellowButton, "登 录", {}), {.at = midX(110)});
  }
};

// A notice of the table with its answer, in the frame without a backdrop.
class SampleChoice : public LMVBaseDialogNoBackground {
  void initSize() override { style_.size = oriented<Size>({760, 420}, {640, 420}); }
  void initContent() override {
    container_->add(dialogText("您正在游戏中，不能离开房间", 32), {.at = midX(250)});
    container_->add(button(kYellowButton, "确 定", {}), {.at = midX(110)});
  }
};

GALLERY(edit_dialog) { open<SampleForm>(); }
GALLERY(table_dialog_frame) {
  setBackdrop("bg/bg_blue_gradient.jpg");
  open<SampleChoice>();
}

GALLERY(tip) { open<LMVTipDialog>(TipRequest{"取 消", "去充值", "您的金币不足，是否前往商城购买金币？", 10}); }
// A prop's tip opens for a player who owns some of it.
void openPropTip(const char* cancel, int prop) {
  // The count is set first, because the tip is meant for a player who already owns the prop.
  getModel<LMVPropsModel>().updatePropNumByPropId(prop, 3);
  open<LMVTipDialog>(TipRequest{cancel, "使 用", "", prop});
}

GALLERY(tip_record) { openPropTip("取 消", kPropRecordEraser); }
GALLERY(tip_score) { openPropTip("取 消", kPropScoreEraser); }
GALLERY(tip_charm) { openPropTip("", kPropCharmCard); }

GALLERY(prompt_resource_error) { open<LMVResErrorDialog>(); }
GALLERY(prompt_logged_in_elsewhere) { open<LMVRegisterDialog>(); }
GALLERY(prompt_net_error) { open<LMVNetErrorDialog>()->showLogin("您离开的时间太久了，请重新登录后继续游戏。"); }
GALLERY(prompt_check_network) { open<LMVTipGotoSetDialog>(); }
GALLERY(prompt_guest_closed) { open<LMVCloseGuestLoginDialog>(kGuestLoginClosed); }
GALLERY(prompt_guest_barred) { open<LMVCloseGuestLoginDialog>(kGuestMayNotPlay); }
GALLERY(prompt_minor_barred) { open<LMVCloseGuestLoginDialog>(kMinorMayNotPlay); }
GALLERY(prompt_quit) { open<QuitQuestionDialog>(); }
GALLERY(prompt_leave_real_name) { open<LMVCloseRealNameTipDialog>(LMVCloseRealNameTipDialog::kRegistration); }
GALLERY(prompt_service) { open<LMVGotoServiceDialog>(); }
GALLERY(prompt_cannot_escape) { open<LMVCannotEscapeDialog>(); }
GALLERY(prompt_escape) { open<LMVEscapeDialog>(); }
GALLERY(prompt_game_over) { open<LMVOverGameDialog>()->setType(LMVOverGameDialog::kNobodyReachedHundred, 20); }
GALLERY(prompt_go_online) { open<LMVGotoOnlineGameDialog>(); }
GALLERY(prompt_offline_share) { open<LMVOfflineShareDialog>(); }
GALLERY(prompt_play_wei) {
  // The play type is global state, so it is set here and not left to whatever an earlier row
  // chose.
  appModel->setPlayType(PLAYTYPE::kChenzhou);
  open<LMVTipPlayWeiDialog>()->setContent(207, "洞庭湖的老麻雀", 2, "");
}
GALLERY(prompt_cut_win) { open<LMVCutWinDialog>(); }
GALLERY(prompt_relief) {
  offerRelief(1);
  open<LMVCharityDialog>(false);
}
GALLERY(prompt_relief_unlimited) {
  offerRelief(0);
  open<LMVCharityDialog>(false)->update();
}
// Differs from the row above in the flag given to the dialog, and in not calling update() on it.
GALLERY(prompt_relief_in_match) {
  offerRelief(0);
  open<LMVCharityDialog>(true);
}
GALLERY(prompt_relief_for_share) {
  offerRelief(0);
  open<LMVShareCharityDialog>();
}

GALLERY(awards) {
  appView->addTo(LAYER::kDialog, LMVGetAwardsAction::create({{kPropBean, 120000},
                                                             {kPropCoin, 3000},
                                                             {kPropHorn, 2},
                                                             {kPropEgg, 10},
                                                             {kPropGoldTicket, 5},
                                                             {kPropCharmCard, 1}}));
}
GALLERY(awards_with_share) {
  // One list serves both as the award shown and as the award of the share task, so the two cannot
  // differ.
  const AwardList beans{{kPropBean, 3000}};
  appView->addTo(LAYER::kDialog, LMVGetAwardsAction::create(beans, {.type = kShareTask, .awards = beans}));
}

GALLERY(toast) { toast("竖版暂不支持四人玩法，请切换为横屏再试～"); }
GALLERY(waiting) { LMVWaitingLayer::sharedInstance()->show(20, "系统为您重连中，请耐心等待！"); }
GALLERY(connecting) { LMVConnectingLayer::getInstance()->show("认证中，请稍后...", 3); }
// The idle picture is taken before the tap, which would otherwise already have changed the figure.
GALLERY(mascot) {
  openView<LMVSkeletonGirl>(LAYER::kPage)->setPosition({stage().centre().x + 230, 40});
  snapshot("idle");
  player.tapAt({stage().centre().x, 300});
}

// A player's own picture, as if it had been fetched before.
NodePtr ownPicture() {
  const std::string url = "https://example.com/players/1/head.jpg";
  // The file must be in the cache before the head is created, or the loader would have to fetch
  // the address. If the hall picture cannot be read, an empty file is written instead.
  files::write(ImageLoader::cachePath(url), files::read("baseRes/bg_hall.jpg").value_or(""));
  return LMVHead::create(0, url, {99, 99}, {.circle = true});
}

GALLERY(small_widgets) {
  using Type = LMVCurrencyPanel::TYPE;
  // The purses differ only in currency type, so differences between them in the picture come from
  // the type.
  const auto purse = [](Type type) {
    return LMVCurrencyPanel::create({.background = "bg/bg_hall_bottom.png",
                                     .type = type,
                                     .minWidth = 180,
                                     .onAdd = Click(),
                                     .abbreviated = true,
                                     .addPicture = "button/btn_hall_add.png"});
  };
  const ButtonPtr disabled = LMVLabelButton::createDisabledButton("button/btn_back.png", {});
  disabled->setEnabled(false);
  const NodePtr code = util::GetQRNodeWithIcon("https://example.com/quorvel");
  // Brings the code to a width of 120 whatever size it was generated in: one 240 wide is scaled by
  // 0.5. This comes before shelve() measures it.
  code->setScale(120 / code->width());

  // A list that scrolls, on the cream well that lists lie on, its slider beside the text.
  const auto list = ScrollView::create({150, 120});
  const NodePtr text = paragraph("一二三四五六七八九十壹贰叁肆伍陆柒捌玖拾", 36, 150);
  // The content is as tall as the wrapped text, and the text hangs from the content's top edge.
  // Were the content shorter, part of the text could not be scrolled into view.
  list->setContentSize({150, text->height()});
  list->content()->add(text, {.at = Point{0, text->height()}, .anchor = anchor::kTopLeft});
  const auto indicator = LMVSlideModule::create("", "bg/bg_gray.png", 120, list);
  indicator->setSlideView(280, 60, 60, 40);
  list->scrollToEnd(3);
  const NodePtr scroller = Node::create({194, 136});
  scroller->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", scroller->size(), {18, 18, 10, 10}),
                {.anchor = anchor::kBottomLeft});
  scroller->add(list, {.at = Point{12, 8}});
  // The list spans x from 12 to 162, so 178 is midway between its end and the well's edge at 194.
  // The height 68 is half of 136.
  scroller->add(indicator, {.at = Point{178, 68}});

  setBackdrop("bg/bg_blue_gradient.jpg");
  shelve({button(kYellowButton, "确 定", {}), button(kBlueButton, "很长很长的按钮文字", {}),
          button(kGreenButton, "新的挑战", {}), disabled,
          LMVLabelButton::createLabelButton("普通领取", {}, kWhite, 24, {.italic = true, .underline = true}),
          LMVHead::create(0, "", {99, 99}), LMVHead::create(2, "", {83, 83}, {.circle = true}),
          LMVHead::create(LMVHead::kNoFace, "", {99, 99}), ownPicture(), LMVNickname::create("洞庭湖的老麻雀", 28),
          LMVSkeletonCat::create(), LMVSkeletonAttach::create(), code, purse(Type::kBeans), purse(Type::kCoins),
          purse(Type::kSilverTickets), purse(Type::kCoupons), purse(Type::kGoldTickets), scroller});
}

}  // namespace
}  // namespace quorvel
