/*
 * Lays out a modal panel with a grid of faces to pick an avatar from, and hands the choice on as
 * an event. A tap goes to menuCall, which moves the marker at once and dispatches EVT_MODIFY_FACE;
 * the listeners set in onEnter then show the waiting layer, close the panel on success or put the
 * marker back on failure. The marker's true place comes from the user model through
 * markCurrentFace, so the panel keeps no copy of the player's avatar that it would have to
 * restore. An entry of faces_ has the same index as its picture file and avatar name.
 */
#include "features/account/profile/set_face_dialogs.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "app/util/faces.h"
#include "engine/scene/action.h"
#include "engine/scene/sprite.h"
#include "model/user_model.h"
#include "widgets/waiting_layer.h"

namespace quorvel {
namespace {

using namespace config;

using util::GetScale9Sprite;

struct Layout {
  Size panel;
  float drop;  // of the panel below the screen's middle
  // What the inner plate lacks of the panel's size: lying down, 730 - 28 by 515 - 30 gives 702 by
  // 485.
  Size innerShortfall;
  Point innerOffset;
  // Measured down from the inner plate's top to the leaf's lower edge: lying down, 485 - 58 puts
  // it at 427.
  float leafDepth;
  Size grid;  // columns and rows
  // The scale applies to the face's own picture, and the gap runs between scaled faces, not
  // between their frames, which have a side of their own.
  float faceScale, frameSide, gap;
  Point firstFace;  // from the top left corner, before half a face is added
  Size area;
  Point areaAt;
  const char* close;
  float closeMargin;
  Point closeFromCorner;  // the top right one
  float closeScale;
};
constexpr Layout kLandscape{{730, 515},
                            10,
                            {28, 30},
                            {-4, 5},
                            58,
                            {5, 3},
                            0.373f,
                            122,
                            19,
                            {0, 95},
                            {665, 405},
                            {365, 232},
                            "baseRes/button_common_close.png",
                            0,
                            {20, 20},
                            0.9f};
constexpr Layout kPortrait{{514, 874},
                           0,
                           {22, 25},
                           {-3, 5},
                           48,
                           {3, 5},
                           0.39f,
                           126,
                           20,
                           {58, 125},
                           {440, 717},
                           {254, 416},
                           "vertical/button/btn_vertical_close.png",
                           20,
                           {40, 33},
                           0.95f};

int faceIndex(const std::string& avatar) { return getValidFace(avatar); }

}  // namespace

// The result may lie outside the grid, so callers must check it before they use it as an index
// into faces_.
int LMVSetFaceDialogs::currentFace() { return faceIndex(getModel<LMVUserModel>().getMyDisplayedInfo().avatar); }

LMVSetFaceDialogs::LMVSetFaceDialogs() {
  const Layout& layout = oriented(kLandscape, kPortrait);
  lastChosen_ = std::max(currentFace(), 0);
  panel_ = add(Node::create(layout.panel), {.at = stage().centre() - Point{0, layout.drop}, .anchor = anchor::kCentre});
  // onEnter fades the panel node alone, and its pictures and buttons have to follow that opacity.
  panel_->setCascading(true);
  const Size panelSize = layout.panel;
  panel_->add(GetScale9Sprite("baseRes/bg_dialog_bg0.png", panelSize), {.anchor = anchor::kBottomLeft});
  const Size innerSize{panelSize.width - layout.innerShortfall.width, panelSize.height - layout.innerShortfall.height};
  const auto inner = panel_->add(GetScale9Sprite("baseRes/bg_dialog_bg1.png", innerSize),
                                 {.at = panel_->centre() + layout.innerOffset});
  inner->add(sprite("baseRes/bg_dialog_leaf.png"),
             {.at = Point{0, innerSize.height - layout.leafDepth}, .anchor = anchor::kBottomLeft});
  const auto tile =
      panel_->add(sprite("baseRes/bg_dialog_bgtile1.png"),
                  {.at = Point{panelSize.width / 2, panelSize.height - 18}, .anchor = anchor::kTop, .name = "titleBg"});
  tile->add(styledLabel("baseRes/fnt_lmv_13.fnt", "选择头像"), {.at = tile->centre()});
  panel_->add(GetScale9Sprite("bg/bg_dialog_bottom.png", layout.area, {25, 25, 2, 2}), {.at = layout.areaAt});

  // Only the column count steers the loop below; rows follow from the index. Both grids, 5 by 3
  // and 3 by 5, hold exactly kFaces.
  const int columns = static_cast<int>(layout.grid.width);
  for (int index = 0; index < kFaces; ++index) {
    const auto face = LMVLabelButton::createClickedGrayButton(getFaceFilename(index),
                                                              Click::silent([this, index] { menuCall(index); }));
    // The spacing comes from the picture's real width. Were it 300, lying down, side would be
    // 111.9, pitch 130.9 and rowWidth 5 * 111.9 + 4 * 19 = 635.5. That gives firstX 47.25 + 55.95
    // = 103.2, and index 7, in column 2 of row 1, lands at x 365, the middle of the 730 wide
    // panel.
    const float side = face->width() * layout.faceScale;
    const float pitch = side + layout.gap;
    const float rowWidth = columns * side + (columns - 1) * layout.gap;
    // Upright the row starts at a fixed left inset; lying down it is centred, so firstFace.x plays
    // no part there.
    const float firstX =
        isPortraitLayout() ? layout.firstFace.x + side / 2 : (panelSize.width - rowWidth) / 2 + side / 2;
    const Point at{firstX + pitch * (index % columns),
                   panelSize.height - layout.firstFace.y - side / 2 - pitch * (index / columns)};
    panel_->add(GetScale9Sprite("icon/icon_head_normal.png", {layout.frameSide, layout.frameSide}), {.at = at});
    faces_.push_back(panel_->add(face, {.at = at, .scale = layout.faceScale, .tag = getValidIndex(index)}));
  }
  // It has the size of the normal frames and a higher z, so it covers the frame of the face it is
  // set on.
  marker_ = panel_->add(GetScale9Sprite("icon/icon_head_sel.png", {layout.frameSide, layout.frameSide}), {.z = 2});
  // This has to follow both the loop and the marker's creation, since it uses faces_ and marker_
  // without a null test.
  markCurrentFace();

  const auto close =
      LMVLabelButton::createClickedGrayButton(layout.close, Click::silent([this] { menuClose(); }), layout.closeMargin);
  panel_->add(
      close,
      {.at = Point{panelSize.width, panelSize.height} - layout.closeFromCorner, .scale = layout.closeScale, .z = 3});
  listenToBackKey([this] {
    menuClose();
    return true;
  });
}

void LMVSetFaceDialogs::onEnter() {
  Listening::onEnter();
  setOpacity(0);
  // The layer and the panel fade separately, because the layer stops at 147 while the panel fades
  // in fully.
  run(fadeTo(0.3f, 147));
  panel_->setOpacity(0);
  panel_->run(together(fadeIn(0.3f), moveBy(0.3f, {0, 20})));
  // Starting 20 lower lets the move of 20 up end at the place the constructor chose.
  panel_->setY(panel_->y() - 20);
  addEventListener(NTF_MODIFY_FACE_BEGIN,
                   [] { LMVWaitingLayer::sharedInstance()->show(LMVWaitingLayer::kRequestSeconds); });
  addEventListener(NTF_MODIFY_FACE_FINISH, [this] {
    hideWaiting();
    removeFromParent();
    toast("修改成功！");
  });
  // A failed request leaves the panel open, with the marker back on the face the model still
  // holds, so the player can choose again.
  addEventListener(NTF_MODIFY_FACE_FAILED, [this](const Failure& failure) {
    hideWaiting();
    markCurrentFace();
    toast(failure.message);
  });
  // The avatar may change by a way other than this panel while it is open, and the marker follows
  // the model.
  addEventListener(NTF_MY_INFO_UPDATE, [this] { markCurrentFace(); });
}

void LMVSetFaceDialogs::markCurrentFace() {
  const int current = currentFace();
  // The marker hides when the avatar is none of the faces here. The same range test guards the
  // index below, so -1 or 15 does not reach faces_.
  marker_->setVisible(current >= 0 && current < kFaces);
  if (current >= 0 && current < kFaces) marker_->setPosition(faces_[current]->position());
}

void LMVSetFaceDialogs::menuCall(int index) {
  playClickSound();
  // The marker may have been hidden for want of a matching face, so it is shown before it moves.
  // It does not wait for an answer: with face 4 current, a tap on 9 marks 9 at once, and a failure
  // brings the marker back to 4.
  marker_->setVisible(true);
  marker_->setPosition(faces_[index]->position());
  lastChosen_ = index;
  // Choosing the face already in use ends in a toast, and no request goes out.
  if (index == currentFace()) return toast("头像没有改变哦");
  dispatchEvent(EVT_MODIFY_FACE, getFaceAvatarName(index));
}

void LMVSetFaceDialogs::menuClose() {
  playClickSound();
  removeFromParent();
}

void LMVSetFaceDialogs::onTouchEnded(const Touch& touch) {
  // A touch that ends outside the panel counts as a press on the close button, sound included.
  if (!panel_->contains(touch.position)) menuClose();
}

}  // namespace quorvel
