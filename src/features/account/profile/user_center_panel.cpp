/*
 * Builds the frame of the full-screen profile, with its background, two tabs, title and two page
 * nodes, and switches between the pages. The constructor first lays out the frame for the screen's
 * orientation, which sets content_, title_ and tabs_, and then initUI fills the pages and selects
 * the first one. SelectPage is the one place that changes currentPage_; it parks both pages and
 * brings back the info page at once, but the props page only when NTF_USERINFO_UPDATADAOJU
 * arrives. Entering slides the panel in, and doBackToScene slides it out and removes it.
 */
#include "features/account/profile/user_center_panel.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/events/app.h"
#include "app/events/shop.h"
#include "app/platform/platform_function.h"
#include "app/util/number_text.h"
#include "engine/scene/action.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "model/user_model.h"
#include "widgets/scroll_notice.h"

namespace quorvel {
namespace {

using util::GetScale9Sprite;

constexpr float kSlideSeconds = 0.3f;
// Pages out of use are moved this far down as well as made invisible, and the wood face waits here
// until showTab places it.
constexpr float kHidden = -10'000;
constexpr Size kPortraitPanel{693, 969};
// Centred at y 442, half of its height, the inner plate reaches from 0 to 884 and leaves the top
// 85 of the panel's 969 for the tabs. A tab 73 high centred at 932.5 takes 896 to 969.
constexpr Size kPortraitInner{681, 884};
// Upright the two tabs share the panel's top, each 347 by 73, from side to side: their faces stand 8 inside the panel's
// rim and the chosen one's marker 8 under its top edge, 4 lower than the tab (the marker ran over the rim), and the tab
// not chosen lies on a wood face, a little smaller, not bare on the panel.
constexpr Size kPortraitTab{347, 73}, kTabMarker{331, 65}, kTabFace{323, 57};
constexpr float kTabDrop = 4;
// Indexed by page number, as are kTabReports, tabs_ and pages_, so the order must match kMyInfo =
// 0 and kMyProps = 1.
constexpr std::array<const char*, 2> kTabTitles{"我的信息", "我的道具"};
constexpr std::array<const char*, 2> kTabReports{"我的信息界面-点击我的信息", "我的信息界面-点击我的道具"};

}  // namespace

LMVUserCenterPanel::LMVUserCenterPanel() : Listening(kBlack.withAlpha(0)) {
  PlatformFunction::doReportPageEvent("进入个人信息界面");
  // The frame comes before initUI, because the pages are added to content_ and the first selection
  // uses the tabs and the title.
  isPortraitLayout() ? initPortrait() : initLandscape();
  initUI();
  listenToBackKey([this] {
    doBackToScene();
    return true;
  });
}

void LMVUserCenterPanel::initLandscape() {
  const Size device = stage().size();
  add(GetScale9Sprite("baseRes/bg_hall.jpg", device), {.anchor = anchor::kBottomLeft});
  add(GetScale9Sprite("bg/bg_new_myInfo.png", {device.width, device.height - 88}),
      {.at = Point{device.width / 2, 0}, .anchor = anchor::kBottom});
  content_ =
      add(Node::create({device.width, device.height - 105}), {.at = Point{0, 10}, .anchor = anchor::kBottomLeft});
  // The tabs are placed from the right edge: on a screen 1280 wide, props stands at 1058 and info
  // at 1058 - 262 = 796.
  const float propsX = device.width - 112 - 110;
  addTab(kMyProps, {propsX, device.height - 91});
  addTab(kMyInfo, {propsX - 220 - 42, device.height - 91});
  add(button("button/btn_back.png", [this] { doBackToScene(); }), {.at = Point{62, device.height - 45}, .z = 1});
  title_ = add(styledLabel("fonts/fnt_lmv_4.fnt", ""), {.at = Point{125, device.height - 45}, .anchor = anchor::kLeft});
  title_->setSkew({10, 0});
}

void LMVUserCenterPanel::initPortrait() {
  const Size device = stage().size();
  add(sprite("vertical/bg/bg_subpage_vertical.jpg"), {.at = centre()});
  content_ = add(Node::create(kPortraitPanel),
                 {.at = Point{device.width / 2 - 346.5f, device.height / 2 - 513}, .anchor = anchor::kBottomLeft});
  // This plate has the panel's size and is centred in it, so a point means the same in both.
  // showTab relies on that when it gives the marker and the wood face, children of the plate, the
  // position of a tab, a child of content_.
  const auto bottom =
      content_->add(GetScale9Sprite("vertical/bg/bg_subpage_bottom_vertical.png", kPortraitPanel, {40, 72, 1, 1}),
                    {.at = content_->centre()});
  content_->add(GetScale9Sprite("baseRes/bg_dialog_bg1.png", kPortraitInner), {.at = Point{346.5f, 442}});
  // The wood face and the marker are made before the tabs, since addTab already calls showTab,
  // which moves the face.
  tabFace_ = bottom->add(GetScale9Sprite("vertical/bg/bg_btn_unselect_vertical.png", kTabFace, {100, 26, 1, 1}),
                         {.at = Point{0, kHidden}});
  tabMarker_ = bottom->add(GetScale9Sprite("vertical/bg/bg_btn_select_vertical.png", kTabMarker, {100, 36, 1, 1}),
                           {.at = Point{173, 932.5f - kTabDrop}});
  tabMarker_->add(sprite("vertical/bg/bg_btn_select_angle_vertical.png"),
                  {.at = Point{kTabMarker.width / 2, 1}, .anchor = anchor::kTop, .scale = 0.98f, .z = 1});
  addTab(kMyProps, {520, 932.5f});
  addTab(kMyInfo, {173, 932.5f});

  const auto bar = add(sprite("vertical/bg/bg_title_vertical.png"),
                       {.at = Point{device.width / 2, device.height + 55}, .anchor = anchor::kTop, .z = 2});
  title_ = bar->add(styledLabel("fonts/fnt_lmv_37.fnt", ""), {.at = Point{bar->width() / 2, 43}, .scale = 0.94f});
  const auto barPicture = sprite("vertical/bg/bg_topbar_vertical.png");
  add(GetScale9Sprite("vertical/bg/bg_topbar_vertical.png", {device.width, barPicture->height()}, {4, 0, 1, 113}),
      {.at = Point{device.width / 2, 0}, .anchor = anchor::kBottom, .z = 2});
  add(button("button/btn_back.png", [this] { doBackToScene(); }), {.at = Point{74, 53}, .scale = 1.1f, .z = 3});

  // Makes one amount box with its icon and add button, and returns the empty label so the caller
  // can keep it for the amount. The kind goes to onBuy when the button is pressed: 0 from the
  // beans box, 1 from the coins box.
  const auto amountBox = [this](Point at, const char* icon, int kind) {
    const auto box = add(GetScale9Sprite("bg/bg_top_bottom.png", {215, 51}, {32, 0, 3, 51}), {.at = at, .z = 3});
    box->add(sprite(icon), {.at = Point{22, 23}});
    box->add(LMVLabelButton::createClickedGrayButton("button/btn_hall_add.png",
                                                     Click::silent([this, kind] { onBuy(kind); }), kTouchMargin),
             {.at = Point{185, 25}});
    return box->add(styledLabel("fonts/fnt_lmv_5.fnt", ""), {.at = Point{60, 25}, .anchor = anchor::kLeft});
  };
  beansAmount_ = amountBox({360, 58}, "icon/icon_dou.png", 0);
  coinsAmount_ = amountBox({600, 58}, "icon/icon_coin_small.png", 1);
  add(LMVScrollNotice::create(kNoticeInLobby));
}

// Upright the tabs lie on the panel's top and a marker moves under the chosen one; lying down they stand above the
// panel as pictures of their own, the chosen one taller.
void LMVUserCenterPanel::addTab(int tag, Point at) {
  // The button starts with an empty node, and showTab supplies its look. One tag serves as the
  // button's tag, the page to select and the index of the report.
  const auto tab = button(Node::create(), Click::silent([this, tag] {
                            playClickSound();
                            SelectPage(tag);
                            PlatformFunction::doReportClickEvent(kTabReports[tag]);
                          }));
  if (isPortraitLayout()) {
    tab->setSize(kPortraitTab);
    content_->add(tab, {.at = at, .z = 1, .tag = tag});
  } else {
    add(tab, {.at = at, .anchor = anchor::kBottom, .z = 1, .tag = tag});
  }
  // The tab must be stored first, as showTab dereferences tabs_[tag].
  tabs_[tag] = tab;
  showTab(tag, false);
}

// Redraws one tab as chosen or not. It does not touch the other tab's look, so a change of page
// takes two calls, the old tab first and then the new one.
void LMVUserCenterPanel::showTab(int tag, bool chosen) {
  Button& tab = *tabs_[tag];
  NodePtr look;
  if (isPortraitLayout()) {
    const Point drop{0, kTabDrop};
    look = Node::create(kPortraitTab);
    look->add(styledLabel(chosen ? "fonts/fnt_lmv_10.fnt" : "fonts/fnt_lmv_11.fnt", kTabTitles[tag]),
              {.at = look->centre() - drop, .scale = 1.03f});
    // Of the two tabs, the one not chosen has the wood face.
    const ButtonPtr& other = chosen ? tabs_[1 - tag] : tabs_[tag];
    // With my info chosen, the other tab is tabs_[1], so the wood face goes to x 520 and the
    // marker to x 173, both at 932.5 - 4 = 928.5. The null tests cover calls made while the frame
    // is still being built.
    if (tabFace_ && other) tabFace_->setPosition(other->position() - drop);
    if (chosen && tabMarker_) tabMarker_->setPosition(tab.position() - drop);
  } else {
    look = sprite(chosen ? "button/btn_new_click.png" : "button/btn_new_normal.png");
    // The chosen tab's lower edge is 13 deeper, 104 against 91, and its title sits 13 higher in
    // the picture, 53 against 40. The title thus stays 51 under the screen's top either way.
    look->add(styledLabel(chosen ? "fonts/fnt_lmv_15.fnt" : "fonts/fnt_lmv_16.fnt", kTabTitles[tag]),
              {.at = Point{look->width() / 2, chosen ? 53.f : 40.f}, .scale = 1.3f});
    tab.setY(stage().size().height - (chosen ? 104 : 91));
  }
  look->setCascading(true);
  tab.setLooks({.normal = look});
  // The chosen tab takes no presses, so a second tap neither plays the sound nor sends a report.
  tab.setEnabled(!chosen);
}

void LMVUserCenterPanel::initUI() {
  // Both pages must exist before the first selection, which loops over pages_ without a null test.
  initItemLayer();
  SelectPage(kMyInfo);
}

void LMVUserCenterPanel::initItemLayer() {
  const Size device = stage().size();
  pages_[kMyInfo] = content_->add(Node::create(), {.anchor = anchor::kBottomLeft});
  if (isPortraitLayout()) {
    // The body has the inner plate's size and place, so positions inside it count from the plate's
    // corner.
    body_ = pages_[kMyInfo]->add(Node::create(kPortraitInner), {.at = Point{346.5f, 442}, .anchor = anchor::kCentre});
  } else {
    body_ = pages_[kMyInfo]->add(Node::create({device.width - 28, device.height - 105}),
                                 {.at = Point{device.width / 2, device.height - 76}, .anchor = anchor::kTop});
  }
  initUserInfoLeft();
  InitUserInfoRight();
  initUserInfo(getModel<LMVUserModel>().getMyDisplayedInfo());
  // Whoever handles the event supplies the props page through this list, and the first entry is
  // used. If the list stays empty, a bare node takes its place, so pages_ has no null entry for
  // SelectPage to trip over.
  std::vector<NodePtr> props;
  dispatchEvent(EVT_ADD_PROPS_PAGE, {props});
  pages_[kMyProps] = content_->add(props.empty() ? Node::create() : props.front(),
                                   {.at = Point{0, kHidden}, .anchor = anchor::kBottomLeft, .visible = false});
}

void LMVUserCenterPanel::SelectPage(int page) {
  if (page == currentPage_) return;
  // On the first call no page is current, and info stands in as the previous one. showTab then
  // runs twice for that tab, first as not chosen and then as chosen, and the second call moves the
  // wood face over to props.
  const int previous = currentPage_ == kNoPage ? kMyInfo : currentPage_;
  showTab(previous, false);
  // Both pages are put away, the new one too. Going to props therefore leaves the area empty, with
  // tab and title already changed, until the listener in onEnter shows the page.
  for (const NodePtr& each : pages_) {
    each->setVisible(false);
    each->setY(kHidden);
  }
  currentPage_ = page;
  showTab(page, true);
  title_->setText(kTabTitles[page]);
  if (page == kMyProps) {
    // The page shows once the props have come.
    return dispatchEvent(EVT_GET_SHOPINFO, kOpensProps);
  }
  const NodePtr& info = pages_[kMyInfo];
  info->setY(0);
  info->setVisible(true);
}

void LMVUserCenterPanel::onEnter() {
  Listening::onEnter();
  listenToChanges();
  addEventListener(NTF_DO_BACK_EVENT, [this] { doBackToScene(); });
  addEventListener(NTF_USERINFO_UPDATADAOJU, [this] {
    // The player may have gone back to my info before the props came; without this test the props
    // page would appear on top of it.
    if (currentPage_ != kMyProps) return;
    pages_[kMyProps]->setY(0);
    pages_[kMyProps]->setVisible(true);
  });
  doMoveToScene();
}

void LMVUserCenterPanel::doMoveToScene() {
  // Starts one screen width to the left, so that the move ends at the origin.
  setPosition({-stage().size().width, 0});
  run(moveTo(kSlideSeconds, {0, 0}));
}

void LMVUserCenterPanel::doBackToScene() {
  // The back key, the back button and NTF_DO_BACK_EVENT can all lead here, even during the slide
  // out. The first call sets leaving_, and later ones return without starting the slide again.
  if (std::exchange(leaving_, true)) return;
  // Ends a slide in that may still be running, which would otherwise pull against the slide out.
  stopAllActions();
  run(sequence(moveTo(kSlideSeconds, {-stage().size().width, 0}), removeSelf()));
}

}  // namespace quorvel
