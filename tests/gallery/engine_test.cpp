/*
 * A single gallery row that shows the engine's node kinds side by side: sprites, clips, text,
 * controls, a table and animations. The builders make one sample each, samples pairs them with
 * captions, and the row spreads the pairs over a grid fitted to the stage. A new sample only needs
 * another pair in that list, since the grid works out its own rows.
 */
#include "engine/animation/armature.h"
#include "engine/animation/particles.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/shapes.h"
#include "engine/text/digit_strip.h"
#include "engine/text/rich_text.h"
#include "gallery/gallery.h"
#include "widgets/head.h"

namespace quorvel {
namespace {

constexpr const char* kDisc = "button/btn_old_hu.png";
constexpr Size kBox{170, 114};  // three whole rows of the table

template <class T, class Change>
NodePtr with(std::shared_ptr<T> node, Change change) {
  change(*node);
  return node;
}

NodePtr shapes() {
  return with(Shapes::create(), [](Shapes& drawn) {
    drawn.fillRoundRect({-80, -55, 90, 70}, 16, rgb(0xee6a4d));
    drawn.fillCircle({35, 15}, 42, rgb(0xfff0b0).withAlpha(200));
    drawn.line({-80, 55}, {80, -55}, 4, kWhite);
  });
}

NodePtr clipped(std::shared_ptr<Clip> clip, bool inverted) {
  clip->setInverted(inverted);
  clip->add(sprite(kDefaultHead), {.scale = 1.4f});
  return clip;
}

NodePtr polygon() {
  const auto outline = Shapes::create();
  const Point star[] = {{0, 70}, {-60, -45}, {60, -45}};
  // The three corners make a triangle. It is handed over only as the clip's stencil, filled with
  // solid white so that its inside lies above the 0.5 threshold.
  outline->fillPolygon(star, kWhite);
  return clipped(Clip::create(outline, 0.5f), false);
}

// Drawn into an opaque picture first, which a plain sprite then shows.
NodePtr rendered() {
  const auto group = Node::create({120, 120});
  // Fills the whole group, so no part of the captured picture is left see-through.
  group->add(ColourLayer::create(rgb(0xfffdf4), group->size()));
  group->add(sprite(kDisc), {.at = group->centre(), .scale = 0.8f});
  group->add(label("图", 36, rgb(0x1d1a17), Face::kBold), {.at = {98, 22}});
  const std::optional<Image> picture = stage().capture(group.get(), group->size(), 2);
  // Without a captured picture the cell gets an empty node; its caption is still drawn, so the gap
  // can be told apart.
  if (!picture) return Node::create();
  return Sprite::create(Frame::whole(Texture::fromImage(*picture, group->size())));
}

NodePtr disabled() {
  const auto greyed = sprite(kDisc);
  greyed->setGrey(true);
  greyed->setOpacity(160);
  // The two states need a sprite each, because only the disabled one is greyed and faded.
  const auto item = Button::create({.normal = sprite(kDisc), .disabled = greyed});
  item->setEnabled(false);
  return item;
}

NodePtr progress(Progress::Kind kind) {
  return with(Progress::create(kDisc, kind), [](Progress& bar) { bar.setPercent(65); });
}

NodePtr editBox(bool password) {
  return with(EditBox::create({170, 44}, {.size = 26, .fill = kDialogBrown}), [&](EditBox& box) {
    // At z -1 the paper lies beneath the text that the box draws.
    box.add(ColourLayer::create(rgb(0xfffdf4), box.size()), {.z = -1});
    box.setPassword(password);
    box.setText("字牌abc");
    box.beginEditing();
  });
}

NodePtr table() {
  const auto fill = [](Node& cell, int index) {
    // A cell may come back from an earlier row, so it is emptied first; otherwise old colours and
    // captions would pile up in it.
    cell.removeAllChildren();
    cell.add(ColourLayer::create(kBlack.withAlpha(index % 2 ? 60 : 110), cell.size()));
    cell.add(label(fmt::format("第{}行", index + 1), 24), {.at = cell.centre()});
  };
  return with(TableView::create(kBox, {[] { return 50; },
                                       [](int) {
                                         // At 38 high, three rows fill the 114 of kBox, and 50
                                         // rows come to 1,900, which leaves plenty to scroll.
                                         return Size{170, 38};
                                       },
                                       fill}),
              [](TableView& view) { view.setAnchor(anchor::kCentre); });
}

std::vector<std::pair<const char*, NodePtr>> samples() {
  return {
      {"图片", sprite(kDisc)},
      {"旋转与斜切", with(sprite(kDisc),
                          [](Node& n) {
                            n.setRotation(25), n.setSkew({20, 0});
                          })},
      {"置灰", with(sprite(kDisc), [](Node& n) { n.setGrey(true); })},
      {"着色与淡化", with(sprite(kDefaultHead),
                          [](Node& n) {
                            n.setColour({255, 200, 120}), n.setOpacity(150);
                          })},
      {"九宫格", NineSlice::create(kYellowButton.picture, {170, 120}, {42, 40, 156, 4})},
      {"图形", shapes()},
      {"矩形裁剪", clipped(Clip::create(Rect{-60, -30, 120, 60}), false)},
      {"透明度裁剪", clipped(Clip::create(sprite(kDisc), 0.5f), false)},
      {"反向裁剪", clipped(Clip::create(label("胡", 110, kWhite, Face::kBold), 0.5f), true)},
      {"多边形裁剪", polygon()},
      {"进度条", progress(Progress::Kind::kFromLeft)},
      {"环形进度", progress(Progress::Kind::kClockwise)},
      {"换行文字", with(label("二、七、十是红牌，大字 big words 小字。", 22),
                        [](Label& l) {
                          l.setBox({170, 0});
                        })},
      {"位图字体", styledLabel("fonts/fnt_lmv_29.fnt", "十五胡息")},
      {"数字条", with(DigitStrip::create("2710", "num/num_white.png", {18, 27}, '0'),
                      [](Node& n) { n.setAnchor(anchor::kCentre); })},
      {"图文混排", with(RichText::create(170),
                        [](RichText& text) {
                          text.append("赢得", 24, kWhite).append(sprite("icon/icon_money_small.png"));
                          text.append("8000豆，再来一局", 28, rgb(0xfff0b0));
                        })},
      {"密码框", editBox(true)},
      {"输入框", editBox(false)},
      {"按下", with(button(kDisc, {}), [](Button& b) { b.setPressed(true); })},
      {"禁用", disabled()},
      {"列表", table()},
      {"骨骼动画", with(Armature::create("lmv_gdfl_icon"), [](Armature& a) { a.play(); })},
      {"粒子", Particles::create("action/flicker_yellow.plist")},
      {"离屏绘制", rendered()},
  };
}

// The rows spread over the screen's height, and a sample drawn smaller where its cell is narrower than it.
GALLERY(engine_nodes) {
  setBackdrop("bg/bg_blue_gradient.jpg");
  const auto all = samples();
  const int columns = oriented(6, 4);
  // Integer division rounded up, so a last row that is only partly filled still gets its height.
  // The 24 samples give 29 / 6 = 4 rows in landscape and 27 / 4 = 6 in portrait; a 25th would make
  // 5 and 7.
  const int rows = (static_cast<int>(all.size()) + columns - 1) / columns;
  const Size cell{stage().size().width / static_cast<float>(columns), stage().size().height / static_cast<float>(rows)};
  int index = 0;
  for (const auto& [name, node] : all) {
    // Y grows upwards, so it is counted down from the top edge. Index 7 with 6 columns is column 1
    // of row 1: 1.5 cells from the left and 1.42 cells down. Staying above the middle of the cell
    // leaves room for the caption.
    const Point at{cell.width * (static_cast<float>(index % columns) + 0.5f),
                   stage().size().height - cell.height * (static_cast<float>(index / columns) + 0.42f)};
    const float width = node->boundingBox().size.width;
    // A node that reports no width keeps its size, which also avoids dividing by zero. Others are
    // only ever shrunk: in a cell 200 wide the limit is 172, so a sample 344 wide is halved.
    const float scale = width > 0 ? std::min(1.f, 0.86f * cell.width / width) : 1.f;
    // Multiplied by the node's own scale, which the placement would otherwise overwrite.
    appView->getLayer(LAYER::kPage)->add(node, {.at = at, .scale = node->scale() * scale});
    // The caption stands 0.84 of the cell's height below its top, still inside the same cell.
    appView->getLayer(LAYER::kPage)->add(label(name, 20), {.at = at - Point{0, 0.42f * cell.height}});
    ++index;
  }
}

}  // namespace
}  // namespace quorvel
