/*
 * Builds a modal box from `style_` in a fixed series of overridable steps, and takes it down
 * again. The steps depend on one another: the size comes first, the container before the parts
 * that go into it, and the frame before the title's text. The close button and a touch beside the
 * box go through onClose(), which sounds and then calls close(); the back key calls close()
 * directly. Removal leads to onExit(), which announces the dialog's name. The variant at the end
 * replaces the frame, the close button and the back key's handling, and announces nothing.
 */
#include "widgets/base_dialog.h"

#include <algorithm>

#include "app/events/app.h"
#include "engine/text/rich_text.h"

namespace quorvel {
namespace {

using util::GetScale9Sprite;

constexpr const char* kTitleFont = "baseRes/fnt_lmv_13.fnt";
constexpr const char* kClosePicture = "baseRes/button_common_close.png";
// Keeps the close button above whatever initContent() adds later at a lower z.
constexpr int kCloseButtonZ = 1000;

// The measures in which the leaf frame differs between the two orientations. The drops count
// downwards from a top edge: the panel's for the leaf, the box's for the title.
struct LeafLayout {
  float frameY;
  float panelShortfall;  // of the frame's height
  float panelRise;
  float leafDrop;
  float titleDrop;
  const char* closePicture;
  Point closeInset;  // from the top right corner
};
constexpr LeafLayout kLandscapeLeaf{0, 30, 5, 58, 18, kClosePicture, {20, 20}};
constexpr LeafLayout kPortraitLeaf{1, 32, 6, 57, 17, "vertical/button/btn_vertical_close.png", {47, 35}};

}  // namespace

// Separate from the constructor, because virtual calls made there would not reach a subclass's
// steps.
void LMVBaseDialog::init() { initView(); }

// An override that changes the order must keep initSize() ahead of all that reads `style_`, and
// initBg() ahead of initTitle(), which fills the label that the frame has created.
void LMVBaseDialog::initView() {
  initSize();
  initContainer();
  initBg();
  initTitle();
  initMenu();
  initKey();
  initContent();
}

void LMVBaseDialog::initContainer() {
  // A box that was laid out for landscape alone shrinks to fit an upright screen.
  const float scale = std::min(style_.scale, stage().size().width / std::max(dialogWidth(), 1.f));
  // The smaller of the two scales wins: a box 855 wide on a stage 720 wide gets about 0.84, even
  // if its style asks for 1. The leaf frame sits 20 below the middle.
  const Point middle = stage().centre() - Point{0, style_.frame == DialogFrame::kLeaf ? 20 : 0};
  container_ = add(Node::create(style_.size), {.at = middle, .anchor = anchor::kCentre, .scale = scale, .z = 1});
  container_->setCascading(true);
}

// With kNone nothing is drawn and the title's members stay null, which initTitle() allows for.
void LMVBaseDialog::initBg() {
  if (style_.frame == DialogFrame::kCommon) initBgOne();
  if (style_.frame == DialogFrame::kLeaf) initBgTwo();
}

void LMVBaseDialog::initBgOne() {
  if (isPortraitLayout()) return initPageFrame();
  constexpr float kRoof = 69;
  // In a box of 855 by 530 the walls are 461 high. The roof, 69 high, starts at 457 and so
  // overlaps them by 4, which leaves no seam, and ends at 526.
  const float innerWidth = dialogWidth() - 18;
  const float wallHeight = dialogHeight() - kRoof;
  const auto walls =
      container_->add(GetScale9Sprite("baseRes/bg_dialog_common.png", {dialogWidth(), wallHeight}, {25, 0, 2, 578}),
                      {.anchor = anchor::kBottomLeft});
  walls->add(GetScale9Sprite("baseRes/bg_dialog_common2.png", {innerWidth, wallHeight - 10}, {90, 50, 5, 5}),
             {.at = midX(9), .anchor = anchor::kBottom});
  walls->add(GetScale9Sprite("baseRes/bg_dialog_common3.png", {innerWidth, kRoof}, {330, 0, 5, kRoof}),
             {.at = midX(wallHeight - 4), .anchor = anchor::kBottom});
  addTitle(*container_, "baseRes/bg_dialog_bgtile.png", {.at = midX(dialogHeight() - 66), .anchor = anchor::kBottom},
           kTitleFont);
}

// These parts go into the dialog itself and not into `container_`, so they span the whole page and
// escape the box's scale.
void LMVBaseDialog::initPageFrame() {
  add(sprite("vertical/bg/bg_subpage_vertical.jpg"), {.at = centre()});
  add(GetScale9Sprite("vertical/bg/bg_topbar_vertical.png", {width(), 113}, {4, 0, 1, 113}),
      {.anchor = anchor::kBottomLeft});
  // Hung by its top edge 55 above the page, so the upper part of the plate lies off the screen.
  // The label's height is then set by hand, because addTitle() centres it on the whole plate.
  addTitle(*this, "vertical/bg/bg_title_vertical.png",
           {.at = Point{width() / 2, height() + 55}, .anchor = anchor::kTop}, "fonts/fnt_lmv_37.fnt");
  titleLabel_->setScale(0.94f);
  titleLabel_->setY(43);
}

void LMVBaseDialog::initBgTwo() {
  const LeafLayout layout = oriented(kLandscapeLeaf, kPortraitLeaf);
  container_->add(GetScale9Sprite("baseRes/bg_dialog_bg0.png", style_.size),
                  {.at = Point{0, layout.frameY}, .anchor = anchor::kBottomLeft});
  // In landscape a box of 855 by 530 gets a panel of 827 by 500, placed 4 to the left of the
  // middle at height 265 + 5 = 270.
  const auto panel = container_->add(
      GetScale9Sprite("baseRes/bg_dialog_bg1.png", {dialogWidth() - 28, dialogHeight() - layout.panelShortfall}),
      {.at = midX(dialogHeight() / 2 + layout.panelRise, -4)});
  panel->add(sprite("baseRes/bg_dialog_leaf.png"),
             {.at = Point{0, panel->height() - layout.leafDrop}, .anchor = anchor::kBottomLeft});
  addTitle(*container_, "baseRes/bg_dialog_bgtile1.png",
           {.at = midX(dialogHeight() - layout.titleDrop), .anchor = anchor::kTop, .name = "titleBg"}, kTitleFont);
}

// Creates the label even when the style hides the title: it is a child of the invisible plate, so
// later steps can set its text without a check for showTitle.
void LMVBaseDialog::addTitle(Node& parent, std::string_view plate, const Placement& placement, std::string_view font) {
  titlePlate_ = parent.add(util::GetSpriteFromFile(plate), placement);
  titlePlate_->setVisible(style_.showTitle);
  titleLabel_ = titlePlate_->add(styledLabel(font, ""), {.at = titlePlate_->centre()});
}

// The label is null if the frame has none, as with kNone or an initBg() that never calls
// addTitle().
void LMVBaseDialog::initTitle() {
  if (titleLabel_) titleLabel_->setText(style_.title);
}

void LMVBaseDialog::initMenu() {
  const Point topRight = style_.size.at(1, 1);
  // Leaves `closeButton_` null, so code that uses the button has to check for it.
  if (style_.frame == DialogFrame::kNone) return;
  if (style_.frame == DialogFrame::kLeaf) {
    const LeafLayout layout = oriented(kLandscapeLeaf, kPortraitLeaf);
    addCloseButton(layout.closePicture, topRight - layout.closeInset);
  } else if (isPortraitLayout()) {
    // Given in the page's coordinates, which hold once the next line has moved the button out of
    // the container.
    addCloseButton("vertical/button/btn_back_vertical.png", {77, 54});
    add(closeButton_);  // it belongs to the page, not to the box
  } else {
    addCloseButton(kClosePicture, topRight - Point{25, 44});
  }
}

void LMVBaseDialog::addCloseButton(std::string_view picture, Point at) {
  // onClose() sounds by itself, for the other ways to close as well.
  closeButton_ = container_->add(button(picture, Click::silent([this] { onClose(); }), kTouchMargin),
                                 {.at = at, .z = kCloseButtonZ, .name = "close"});
}

// Calls the virtual handler at the time of the press, so overrides and later changes of unCanClose
// take effect.
void LMVBaseDialog::initKey() {
  onBackKey(*this, [this] { onPressKeyBack(); });
}

// Not one of the steps: a subclass that wants the rich text calls this itself, after
// initContainer().
void LMVBaseDialog::initText() { richText_ = container_->add(RichText::create()); }

void LMVBaseDialog::onEnter() { enterSceneAnimation(); }

void LMVBaseDialog::onExit() {
  Listening::onExit();
  // The name is read here, at the very end, so listeners get whatever `style_` holds at the
  // removal.
  if (announcesClose_) dispatchEvent(NTF_CLOSEDIALOGPANEL, style_.name);
}

void LMVBaseDialog::enterSceneAnimation() {
  playOpening(*this, *container_);
  // The rich text, if initText() was called, joins 0.1 after the opening has begun.
  if (richText_) {
    richText_->setVisible(false);
    richText_->run(sequence(delay(0.1f), show()));
  }
}

// Before initMenu() has run there is no button to hide, and only the flag changes.
void LMVBaseDialog::setUnCanClose(bool unCanClose) {
  style_.unCanClose = unCanClose;
  if (closeButton_) closeButton_->setVisible(!unCanClose);
}

void LMVBaseDialog::onTouchEnded(const Touch& touch) {
  if (isBlankTouch(touch, *container_)) onTouchBlank();
}

// Needs both permissions: a dialog can refuse blank touches and still obey the back key, whereas
// unCanClose stops both.
void LMVBaseDialog::onTouchBlank() {
  if (style_.closesOnBlank && !style_.unCanClose) onClose();
}

// Calls close() and not onClose(), so there is no click sound, and a subclass's override of
// onClose() does not see the back key.
void LMVBaseDialog::onPressKeyBack() {
  if (!style_.unCanClose) close();
}

void LMVBaseDialog::onClose() {
  playClickSound();
  close();
}

void LMVBaseDialog::close() {
  // Holds the object until the method ends, since closeAttch() or the removal may drop the last
  // other reference.
  const NodePtr alive = shared_from_this();
  // Lifts the lock before closeAttch(), which may set it again. This matters for a kCannotClose
  // dialog, which stays on the stage with its close button visible once more.
  setUnCanClose(false);
  resetBackKeyCount();
  closeAttch();
  if (style_.name != kCannotClose) removeFromParent();
}

void LMVBaseDialog::tip(std::string_view text) {
  if (!text.empty()) toast(text);
}

// Set in the constructor, so a subclass's initSize(), which runs later from init(), can still
// change the size.
LMVBaseDialogNoBackground::LMVBaseDialogNoBackground() {
  style_.size = {700, 520};
  announcesClose_ = false;
}

// Never calls addTitle(), so the title's members stay null and `style_.title` is not shown.
void LMVBaseDialogNoBackground::initBg() {
  const float top = dialogHeight() - 18;
  const auto addStrip = [this](std::string_view picture, float stripWidth, const Placement& placement) {
    if (const auto strip = container_->add(sprite(picture), placement)) strip->setSize({stripWidth, strip->height()});
  };

  container_->add(GetScale9Sprite("bg/bg_dialog.png", style_.size), {.anchor = anchor::kBottomLeft});
  container_
      ->add(util::GetSpriteFromFile("bg/bg_dialog_gradient.png"), {.at = Point{21, 35}, .anchor = anchor::kBottomLeft})
      ->setSize({dialogWidth() - 42, dialogHeight() - 70});
  const auto wave =
      container_->add(GetScale9Sprite("bg/bg_dialog_wave.png", {}), {.at = midX(top), .anchor = anchor::kTop});
  // Made without a size first, so that its own measures can place the stretching column in the
  // middle: a picture 200 wide stretches at column 100 alone, and its two halves keep their shape
  // at the final width of 700 - 36 = 664.
  wave->setInsets({wave->width() / 2, 0, 1, wave->height()});
  wave->setSize({dialogWidth() - 36, wave->height()});
  addStrip("bg/bg_dialog_up.png", dialogWidth() - 66, {.at = midX(top), .anchor = anchor::kTop});
  addStrip("bg/bg_dialog_down.png", dialogWidth() - 46, {.at = midX(16), .anchor = anchor::kBottom});
}

void LMVBaseDialogNoBackground::initMenu() { addCloseButton("button/btn_x.png", style_.size.at(1, 1) - Point{25, 18}); }

// Goes through onClose(), so here the back key sounds like the close button.
void LMVBaseDialogNoBackground::onPressKeyBack() {
  if (!style_.unCanClose) onClose();
}

}  // namespace quorvel
