/*
 * Builds the dialog with two pages, the activities with their pictures and the lobby notice, and
 * follows an activity where it leads. initContent copies the activities out of the model; from
 * then on the pages work on that copy, and select writes the seen mark to both. Each choice runs
 * through select, which rebuilds the list and has showPicture queue the image; onImageLoaded later
 * scales what has come under holder_. Lying down, the picture has a view of its own whose tap runs
 * jump; upright, it is one more row of the list. jump asks followActivity whether the dialog is to
 * close.
 */
#include "features/activities/activity_centre/activity_dialog.h"

#include <algorithm>
#include <cmath>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/navigation.h"
#include "app/events/app.h"
#include "app/events/hall.h"
#include "app/events/minigames.h"
#include "app/platform/platform_function.h"
#include "app/util/json.h"
#include "app/util/profile.h"
#include "engine/controls/scroll_view.h"
#include "model/activity_model.h"
#include "model/attached_game_model.h"
#include "model/auto_pop_model.h"
#include "net/web/image_loader.h"
#include "net/web/online_params.h"

namespace quorvel {

namespace {

// Values of an activity's type. followActivity lets any other number lead nowhere and keeps the
// dialog open.
enum JumpType : int { kInAppPage = 1, kBrowser = 2, kNamedEvent = 3, kH5Game = 4 };
// Values of an activity's tag. The number also becomes the badge sprite's node tag; other values
// draw no badge.
enum Badge : int { kHot = 1, kNew = 2 };

// Also the least size of the picture's content: onImageLoaded stretches a lower picture up to this
// height.
constexpr Size kPictureView{749, 528};
constexpr float kPictureLeft = 266;
constexpr float kRedPointRadius = 12;  // landscape; the list's buttons reach under its edge
// onImageLoaded scales a lying-down picture to this width whatever its own: one 374 wide is
// doubled.
constexpr float kPictureWidth = 748;
constexpr float kUprightPictureWidth = 544;
// Height for an upright picture no taller than it is wide. The panel in rebuildList is 29 higher,
// which leaves 14.5 above and below.
constexpr float kUprightFlatHeight = 381;
constexpr Colour kSelectedColour{142, 41, 2};
constexpr Colour kOtherColour{201, 105, 49};
constexpr Colour kUprightColour{180, 100, 55};  // (200, 120, 74) stood at 2.9:1 on the cream buttons

struct Decoration {
  const char* picture;
  Point at;
};

struct ButtonLook {
  const char* normal;
  const char* selected;
  Colour title;  // when not selected
  // Used twice, as the point on the button and as the title's own anchor: kLeft starts the text
  // titleShift in from the left edge, kCentre sets its middle titleShift from the button's middle.
  Point titleAnchor;
  float titleShift;  // from the anchor's point on the button
};

// Lying down, an activity's picture stands beside the list, in a view of its own; upright there is no room for it,
// and the picture opens under the activity's button in the list. The notice lies on a panel of its own lying down;
// upright the dialog's bottom panel serves both pages.
struct Layout {
  Size size;
  Point close;
  float tabY;
  Rect list;  // top left, size
  // When true, picture_ stays null, so code that touches picture_ tests this first.
  bool picturesInList;
  Size bottom;  // the upright dialog's panel, none lying down
  Decoration scroll;
  const char* fish;
  ButtonLook button;
  float rowGap;
  float listTop;    // room above the first row, where its red point reaches
  float rowShift;   // of the rows, to the left of the list's middle
  Size noticeBack;  // none upright
  LMVScrollViewTxt::Settings notice;
};

constexpr Colour kNoticeTitle{197, 82, 46};
constexpr Colour kNoticeBody{140, 85, 38};

// Heights count up from the dialog's foot. The list's top edge is at 650 - 94 = 556, and its 525
// of height reach down to 31.
constexpr Layout kLandscape{
    .size = {1060, 650},
    .close = {1018, 598},
    .tabY = 623,
    .list = {30, 650 - 94, 260, 525},
    .picturesInList = false,
    .bottom = {0, 0},
    .scroll = {"bg/bg_scroll.png", {160, 310}},
    .fish = "bg/bg_activit_fish.png",
    .button = {"button/button_223_85_1.png", "button/button_260_91_1.png", kOtherColour, anchor::kCentre, -4},
    .rowGap = 8,
    .listTop = 0,
    .rowShift = 0,
    .noticeBack = {984, 520},
    .notice = {.scroll = {974, 510},
               .decoration = {915, 18},
               .titleSpacing = 74,
               .bodySpacing = 54,
               .titleSize = 34,
               .bodySize = 30,
               .titleColour = kNoticeTitle,
               .bodyColour = kNoticeBody,
               .bodyX = 60}};
// The list's top edge is at 1060 - 110 = 950 and its foot at 50. The zero noticeBack makes
// buildNoticePage put the text straight on the page.
constexpr Layout kPortrait{
    .size = {636, 1060},
    .close = {612, 987},
    .tabY = 1015,
    .list = {30, 1060 - 110, 600, 900},
    .picturesInList = true,
    .bottom = {636 - 56, 1060 - 140},
    .scroll = {"vertical/bg/bg_scroll_vertical.png", {636 / 2, 1060 / 2 - 40}},
    .fish = "vertical/bg/bg_activit_fish_vertical.png",
    .button = {"vertical/button/button_223_85_1_vertical.png", "vertical/button/button_260_91_1_vertical.png",
               kUprightColour, anchor::kLeft, 23},
    .rowGap = 13,
    .listTop = kRedPointRadius,
    .rowShift = 1,
    .noticeBack = {0, 0},
    .notice = {.scroll = {626, 933},
               .decoration = {535, 18},
               .titleSpacing = 79,
               .bodySpacing = 48,
               .titleSize = 34,
               .bodySize = 30,
               .titleColour = kNoticeTitle,
               .bodyColour = kNoticeBody,
               .bodyX = -125,
               .contentHeight = 46}};
Layout layout() { return oriented(kLandscape, kPortrait); }

LMVActivityModel& activities() { return getModel<LMVActivityModel>(); }

// A view whose tap anywhere on its content follows the activity.
class PictureView : public ScrollView {
 public:
  PictureView(Size size, std::function<void()> tapped) : ScrollView(size), tapped_(std::move(tapped)) {}

 private:
  void onTapped(Point) override {
    // Calling an empty std::function throws, so a view built without one lets the tap pass with no
    // effect.
    if (tapped_) tapped_();
  }
  std::function<void()> tapped_;
};

}  // namespace

// Takes the lines in the order of the JSON's content array, since loadData makes the first one the
// title. Any number but 0 counts as highlighted and is stored as 1.
std::vector<KKHORNINFO> noticeLines(const std::string& notice) {
  const JsonDocument json(notice);
  return json.root()["content"].mapObjects([](Json entry) {
    return KKHORNINFO{.highlight = entry["highlight"].toDouble() != 0 ? 1 : 0, .text = entry["text"].toString()};
  });
}

void LMVScrollViewTxt::loadData(const std::vector<KKHORNINFO>& given) {
  removeAllChildren();
  // With nothing given, one blank line stands in and is laid out as the title, so the decoration
  // is still drawn.
  const std::vector<KKHORNINFO> lines = given.empty() ? std::vector<KKHORNINFO>(1) : given;
  const Settings& s = settings_;
  const float width = s.scroll.width;
  const auto content = Node::create();
  float y = 0;
  // The portrait table's body lines start left of the view; they are kept inside it.
  const float bodyX = s.bodyX >= 0 ? s.bodyX : 30;
  for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i) {
    if (i == 0) {
      // The decoration reaches up to the title's foot: it lies beneath the title. Both rise with the content height
      // that lifts the body, so that the first line does not run into the decoration.
      const float titleY = s.titleSpacing + y + s.contentHeight;
      content->add(util::GetScale9Sprite("bg/bg_notice_flower.png", s.decoration, {45, 0, 2, 18}),
                   {.at = {2 + width / 2, titleY - 20}});
      content->add(util::GetZyLabel(s.titleSize, lines[i].text, s.titleColour), {.at = {2 + width / 2, titleY}});
      y += s.titleSpacing + s.contentHeight;
      continue;
    }
    // A line hangs from its top: one that wraps first lifts its top by its further lines, so that they stand
    // above the line below rather than over it.
    const auto label = paragraph(lines[i].text, s.bodySize, width - bodyX - 30, 0, s.bodyColour);
    // At least one line is assumed, so that a label reporting none does not divide by zero.
    const float lineHeight = label->height() / static_cast<float>(std::max(label->lineCount(), 1));
    // A text wrapped to three lines of 36 is 108 high, so y rises by 72 before it is placed; an
    // unwrapped one adds nothing.
    y += std::ceil(label->height() - lineHeight);
    content->add(label,
                 {.at = {bodyX, s.bodySpacing + y + s.bodySize / 2 + s.contentHeight}, .anchor = anchor::kTopLeft});
    y += i == 1 ? s.bodySpacing : std::floor(s.bodySpacing + lineHeight - s.bodySize);
  }
  // y is at the title's middle here; the rest is room for its upper half.
  y += 38;
  const auto view = add(ScrollView::create(s.scroll), {.anchor = anchor::kBottomLeft});
  content->setSize({width, y});
  // A notice shorter than its view starts at the view's top, as a longer one does scrolled to its top.
  const float height = std::max(y, s.scroll.height);
  // Content 226 high in a view of 510 has its foot at 284, so its top meets the view's top.
  view->content()->add(content, {.at = {0, height - y}, .anchor = anchor::kBottomLeft});
  view->setContentSize({width, height});
}

// True comes back only for a named event that was accepted and raised, EVT_GET_SHOPINFO excepted.
// The click is reported before the type is looked at, so a target that is then refused is counted
// too.
bool followActivity(const KKACTIVITYINFO& activity) {
  reportClick("活动界面-点击进入" + activity.title);
  switch (activity.type) {
    case kInAppPage:
      dispatchEvent(NTF_SHOW_WEBVIEW, activity.gotoTarget);
      return false;
    case kBrowser:
      PlatformFunction::openURL(activity.gotoTarget);
      return false;
    case kH5Game:
      if (profile::isH5GameEnabled()) {
        const KKH5GAMEINFO game = getModel<LMVAttachedGameModel>().getAttachedH5Info(activity.gotoTarget);
        // A game that comes back with an empty id is not launched.
        if (!game.id.empty()) dispatchEvent(EVT_ATTACHED_H5_LAUNCH, game.id);
      }
      return false;
    case kNamedEvent:
      break;
    default:
      return false;
  }
  // Only kNamedEvent gets this far. NTF_OPEN_ACTIVITY_PANEL is refused by name, whatever
  // isAcceptedNavigation says of it, and a refused target leaves the dialog open.
  if (activity.gotoTarget == "NTF_OPEN_ACTIVITY_PANEL" || !isAcceptedNavigation(activity.gotoTarget)) return false;
  if (activity.gotoTarget == "EVT_OPEN_REALNAME") reportClick("活动中心引导实名点击次数");
  navigateTo(activity.gotoTarget, std::int64_t{activity.gotoTag});
  // The target has been raised by now; this settles only whether the dialog stays. For
  // EVT_GET_SHOPINFO it does.
  return activity.gotoTarget != "EVT_GET_SHOPINFO";
}

void LMVAcitivityDialog::initSize() {
  // The base dialog's title is switched off because addTabs puts the two tabs in its place.
  style_ = {.size = layout().size, .title = "", .name = "ID_AcitivityDialog", .showTitle = false};
}

void LMVAcitivityDialog::initMenu() {
  closeButton_ = container_->add(button(
                                     "button/btn_activity_close.png", [this] { onClose(); }, kTouchMargin),
                                 {.at = layout().close, .z = 100, .name = "close"});
}

// The order matters: activities_ must be filled before buildActivityPage, which lying down selects
// the first of them at once, and showTab needs both pages and both highlights to exist.
void LMVAcitivityDialog::initContent() {
  for (int i = 0; i < activities().getActivityInfoSize(); ++i)
    activities_.push_back(activities().getActivityInfoAtIndex(i));
  const Layout at = layout();
  if (at.bottom.width > 0) {
    container_->add(util::GetScale9Sprite("bg/bg_dialog_bottom.png", at.bottom),
                    {.at = {dialogWidth() / 2, 30}, .anchor = anchor::kBottom});
  }
  // Upright the scroll backs both pages; lying down it backs the list, and shows with it.
  if (at.picturesInList) container_->add(sprite(at.scroll.picture), {.at = at.scroll.at});
  container_->add(sprite(at.fish), {.at = {dialogWidth() - 90, 70}});
  addTabs();
  buildActivityPage();
  if (!at.picturesInList && !activities_.empty()) {
    // The page already holds its list, so z -1 is what puts the scroll beneath it.
    activityPage_->add(sprite(at.scroll.picture), {.at = at.scroll.at, .z = -1});
  }
  buildNoticePage();
  showTab(tab_);
  // Opening straight on the notice calls saveNoticePanel just as a change to its tab does.
  if (tab_ == kNoticeTab) app->onlineParams().saveNoticePanel();
}

void LMVAcitivityDialog::onExit() {
  LMVBaseDialog::onExit();
  getModel<LMVAutoPopModel>().doNextAutoPopPanel();
}

// A tab is two things at one spot: a button with a plain label, and above it a highlight with its
// own label. The lambda returns the highlight, which showTab shows for the open tab and hides for
// the other.
void LMVAcitivityDialog::addTabs() {
  const float y = layout().tabY;
  container_->add(sprite("bg/bg_activity_title_bg.png"), {.at = {dialogWidth() / 2, y}});
  const auto tab = [&](float dx, const char* title, SHOW_TYPE kind, const char* report) {
    const Point at{dialogWidth() / 2 + dx, y};
    const NodePtr highlight = container_->add(sprite("bg/bg_activity_title.png"), {.at = at, .z = 1});
    highlight->add(styledLabel("baseRes/fnt_lmv_13.fnt", title), {.at = highlight->centre()});
    const auto area = Node::create();
    area->setSize({180, 50});
    area->add(styledLabel("fonts/fnt_lmv_25.fnt", title), {.at = area->centre()});
    container_->add(
        button(area, Click::silent([this, kind, report] {
                 // The button itself is silent and the sound is played below, so a tap on the open
                 // tab makes no sound and no report.
                 if (tab_ == kind) return;
                 reportClick(report);
                 playClickSound();
                 showTab(kind);
                 if (kind == kNoticeTab) app->onlineParams().saveNoticePanel();
                 // Upright, buildActivityPage selects nothing, so the first activity opens on
                 // coming to this tab. An earlier choice has selected_ at 0 or more and is kept.
                 if (kind == kActivityTab && layout().picturesInList && selected_ < 0 && !activities_.empty()) {
                   after("select first", 0.5f, [this] { select(0); });
                 }
               })),
        {.at = at});
    return highlight;
  };
  activityHighlight_ = tab(-92, "活 动", kActivityTab, "活动界面-点击活动");
  noticeHighlight_ = tab(92, "公 告", kNoticeTab, "活动界面-点击公告");
}

// Both pages stay built and are only shown or hidden, so the selection and its picture outlast a
// change of tab.
void LMVAcitivityDialog::showTab(SHOW_TYPE tab) {
  tab_ = tab;
  activityPage_->setVisible(tab == kActivityTab);
  activityHighlight_->setVisible(tab == kActivityTab);
  noticePage_->setVisible(tab == kNoticeTab);
  noticeHighlight_->setVisible(tab == kNoticeTab);
}

// With no activities list_ and picture_ stay null; select then finds every index out of range and
// returns before it reaches them.
void LMVAcitivityDialog::buildActivityPage() {
  activityPage_ = container_->add(Node::create());
  if (activities_.empty()) {
    activityPage_->add(dialogText("当前活动空空如也~", 30), {.at = {dialogWidth() / 2, oriented(296.f, 600.f)}});
    return;
  }
  const Rect list = layout().list;
  const bool besideList = !layout().picturesInList;
  if (besideList) {
    activityPage_->add(util::GetScale9Sprite("bg/bg_activity_back.png", {765, 544}, {10, 10, 2, 2}),
                       {.at = {640, 290}, .name = "back"});
  }
  list_ = activityPage_->add(ScrollView::create(list.size), {.at = list.origin, .anchor = anchor::kTopLeft});
  if (besideList) {
    picture_ = activityPage_->add(std::make_shared<PictureView>(kPictureView, [this] { jump(); }),
                                  {.at = {kPictureLeft, dialogHeight() - 96}, .anchor = anchor::kTopLeft});
  }
  rebuildList();
  // Lying down, the picture view would otherwise stand empty. This marks the first activity as
  // seen and builds the list a second time, now with its button selected.
  if (besideList) select(0);
}

// The look is fixed when the button is made, so selected_ and the seen mark must be up to date
// before the list is rebuilt. The tap keeps the index, which stays good because activities_ does
// not change its length after initContent.
NodePtr LMVAcitivityDialog::makeActivityButton(int index, bool selected) {
  const KKACTIVITYINFO& activity = activities_[index];
  const Layout at = layout();
  const ButtonLook& kind = at.button;
  const NodePtr look = sprite(selected ? kind.selected : kind.normal);
  look->add(
      util::GetZyLabel(30, activity.title, selected ? kSelectedColour : kind.title),
      {.at = {look->width() * kind.titleAnchor.x + kind.titleShift, look->height() / 2}, .anchor = kind.titleAnchor});
  if (!activity.seen) {
    // Beside the picture, inside the corner, so that the picture does not cover it; in the list, over the badge.
    const Rect list = at.list;
    // How far the button reaches past the picture's left edge. Rows are centred in the list, so a
    // button 260 wide ends at 30 + (260 + 260) / 2 = 290, which is 24 past 266, and the point
    // moves 24 to the left.
    const float hidden = std::max(0.f, list.origin.x + (list.size.width + look->width()) / 2 - kPictureLeft);
    look->add(sprite("bg/activity_red_point.png"),
              at.picturesInList
                  ? Placement{.at = {0, look->height()}, .z = 1, .tag = 101}
                  : Placement{.at = {look->width() - hidden, look->height()}, .anchor = anchor::kTopRight, .tag = 101});
  }
  if (activity.tag == kHot || activity.tag == kNew) {
    look->add(sprite(activity.tag == kHot ? "bg/activity_re.png" : "bg/activity_xin.png"),
              {.at = {2, look->height() - 3}, .anchor = anchor::kTopLeft, .tag = activity.tag});
  }
  return button(look, Click::silent([this, index] {
                  if (index == selected_ && !layout().picturesInList) return;
                  // Upright, a second tap folds the picture away or opens it again, without
                  // select, report or sound. rebuildList removes the very button that was tapped,
                  // so it comes last.
                  if (index == selected_) {
                    rowOpen_ = !rowOpen_;
                    return rebuildList();
                  }
                  reportClick("活动界面-点击" + activities_[index].title);
                  playClickSound();
                  select(index);
                }));
}

// Top down; in the upright layout the selected activity's picture opens under its button.
void LMVAcitivityDialog::rebuildList() {
  const NodePtr& content = list_->content();
  // This takes the open picture's panel too. holder_ keeps the old holder alive until another
  // replaces it.
  content->removeAllChildren();
  const Layout at = layout();
  const float gap = at.rowGap;
  std::vector<NodePtr> rows;
  for (int i = 0; i < std::ssize(activities_); ++i) {
    rows.push_back(makeActivityButton(i, i == selected_));
    if (!at.picturesInList || i != selected_ || !rowOpen_) continue;
    const auto panel =
        util::GetScale9Sprite("bg/bg_activity_back.png", {dialogWidth() - 58, kUprightFlatHeight + 29}, {10, 10, 2, 2});
    panel->setName("back");
    holder_ = panel->add(Node::create(), {.at = {panel->width() / 2, panel->height() / 2}});
    // The panel is new at each rebuild, so the image is asked for again each time.
    showPicture(i, *holder_);
    rows.push_back(panel);
  }
  // Upright, the first red point stands above its button's corner.
  const float top = at.listTop;
  float height = top;
  for (const NodePtr& row : rows) height += row->height() * row->scale() + gap;
  // At least the view's height, so that a short list hangs from the top. Upright, three buttons 85
  // high need 12 + 3 * 98 = 306; the height becomes 900 and the first row's top lies at 888.
  height = std::max(height, list_->height());
  float y = height - top;
  for (const NodePtr& row : rows) {
    // y is the row's top edge and the row is placed by its middle.
    content->add(row, {.at = {list_->width() / 2 - at.rowShift, y - row->height() / 2}});
    y -= row->height() + gap;
  }
  list_->setContentSize({list_->width(), height});
}

// The index comes from the model but is used on the dialog's copy, so both must be in the same
// order. Upright the choice is made half a second later, and selected_ is still the old one when
// this returns.
void LMVAcitivityDialog::setSelectBtnByActivityId(int id) {
  if (id == LMVActivityModel::kNoActivity || activities_.empty()) return;
  const int index = activities().getActivityIndexById(id);
  if (!layout().picturesInList) return select(index);
  after("select", 0.5f, [this, index] { select(index); });
}

void LMVAcitivityDialog::select(int index) {
  if (index < 0 || index >= std::ssize(activities_)) return;
  selected_ = index;
  rowOpen_ = true;
  // Read before the mark is overwritten; the red point event below depends on it.
  const bool wasUnseen = !activities_[index].seen;
  activities().setAcitivityRedPointShow(activities_[index].id, true);
  activities_[index].seen = true;
  if (!layout().picturesInList) {
    const NodePtr& content = picture_->content();
    content->removeAllChildren();
    // Holds the waiting text in the middle of the view until onImageLoaded knows the picture's
    // height and moves it.
    holder_ = content->add(Node::create(), {.at = {kPictureView.width / 2, kPictureView.height / 2}});
    picture_->setContentSize(kPictureView);
    showPicture(index, *holder_);
  }
  rebuildList();
  // Lying down the event is sent only when a mark has changed, upright at every selection.
  if (wasUnseen || layout().picturesInList) dispatchEvent(NTF_UPDATE_RED_POINT);
}

void LMVAcitivityDialog::showPicture(int index, Node& holder) {
  holder.add(dialogText("客官稍等，精彩内容马上就来...", 30), {.at = {10, -16}, .anchor = anchor::kTop});
  holder.add(sprite("icon/icon_activate_exp_succeed.png"), {.at = {0, 38}, .anchor = anchor::kBottom});
  const std::string url = activities_[index].show;
  // The queued load owns the holder through this pointer, so a rebuild that drops the holder in
  // the meantime does not leave the load with a dead node.
  const auto target = std::static_pointer_cast<Node>(holder.shared_from_this());
  after("load picture", 0, [this, target, url] {
    // The listener is added before the load starts, so an image that finishes at once still finds
    // it.
    addEventListener(IMAGE_LOADED, &LMVAcitivityDialog::onImageLoaded);
    ImageLoader::getInstance()->loadImage(target, url, {.finishEvent = IMAGE_LOADED.name});
  });
}

// The event does not say which image has come, so the current holder_ is searched. It may have
// none yet, as when an earlier activity's image finishes after a new choice; a width of 0 would
// divide by zero below.
void LMVAcitivityDialog::onImageLoaded() {
  if (!holder_) return;
  const NodePtr image = holder_->childByName<Node>("image");
  if (!image || image->width() <= 0) return;
  if (!layout().picturesInList) {
    // An image of 374 by 200 is doubled to 748 by 400, which is under 528, so it is stretched to
    // 528 with a vertical scale of 2.64. One of 374 by 400 becomes 800 high, keeps its proportions
    // and scrolls.
    const float factor = kPictureWidth / image->width();
    const float height =
        image->height() * factor > kPictureView.height ? image->height() * factor : kPictureView.height;
    image->setScale(factor, height / image->height());
    holder_->setPosition({374, height / 2});
    picture_->setContentSize({kPictureView.width, height});
    return;
  }
  // An image of 1088 by 600 is flat: it is halved to 544 wide and set to 381 high with a vertical
  // scale of 0.635. One taller than wide keeps its proportions.
  const float factor = kUprightPictureWidth / image->width();
  const bool flat = image->height() <= image->width();
  image->setScale(factor, flat ? kUprightFlatHeight / image->height() : factor);
}

void LMVAcitivityDialog::buildNoticePage() {
  noticePage_ = container_->add(Node::create());
  NodePtr parent = noticePage_;
  const Layout at = layout();
  if (at.noticeBack.width > 0) {
    parent = noticePage_->add(util::GetScale9Sprite("bg/bg_activity_back.png", at.noticeBack, {10, 10, 2, 2}),
                              {.at = {dialogWidth() / 2, 295}});
  }
  // The offset of 5 centres the text across: 974 in a panel of 984 lying down, 626 in a dialog of
  // 636 upright.
  const auto text =
      parent->add(std::make_shared<LMVScrollViewTxt>(at.notice), {.at = {5, 5}, .anchor = anchor::kBottomLeft});
  text->loadData(noticeLines(app->onlineParams().getLobbyGlobalNotice()));
}

void LMVAcitivityDialog::jump() {
  if (tab_ != kActivityTab || selected_ < 0 || selected_ >= std::ssize(activities_)) return;
  // What the jump raises may fill this dialog's list anew, or close it.
  const KKACTIVITYINFO activity = activities_[selected_];
  // Keeps the dialog alive through followActivity, even if what it raises drops the last other
  // reference.
  const NodePtr alive = shared_from_this();
  // If the event has already taken the dialog off the stage, it is not closed a second time.
  if (followActivity(activity) && isOnStage()) close();
}

}  // namespace quorvel
