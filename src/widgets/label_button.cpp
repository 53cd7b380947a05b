/*
 * Composes a node tree for each button state and passes it with the click to Button::create. The
 * factories for text, captions and loaded pictures go through button() from the header to
 * createClickedGrayButtonByNode, so they have one look and no margin. Captions are added under the
 * name kCaption, by which setCaption finds them later. Where two states need different tints, each
 * gets nodes of its own.
 */
#include "widgets/label_button.h"

#include <algorithm>

#include "app/util/node_factories.h"
#include "net/web/image_loader.h"

namespace quorvel {
namespace {

using util::GetSpriteFromFile;

constexpr Colour kDark{166, 166, 166};
constexpr std::string_view kCaption = "caption";
constexpr float kCaptionMargin = 20;
constexpr float kCaptionDrop = 2;

// The margin is a total, not a margin per side: a 60 by 40 picture with a margin of 30 gives an
// area of 90 by 70, 15 more on each side. At zero or below, the look comes back unwrapped, which
// setCaption counts on.
NodePtr withMargin(NodePtr look, float margin) {
  if (margin <= 0) return look;
  const NodePtr area = Node::create({look->width() + margin, look->height() + margin});
  area->add(std::move(look), {.at = area->centre(), .anchor = anchor::kCentre});
  area->setCascading(true);
  return area;
}

// Changes the node it is given, so the caller must pass a fresh picture and not the one that
// serves as the normal look.
NodePtr greyed(NodePtr look) {
  look->setGrey(true);
  return look;
}

NodePtr iconOn(std::string_view background, std::string_view icon) {
  const NodePtr look = GetSpriteFromFile(background);
  look->add(GetSpriteFromFile(icon), {.at = look->centre()});
  look->setCascading(true);
  return look;
}

// Only the width is scaled. A picture 200 wide leaves room for 180, so a caption 240 wide is
// scaled to 0.75 and one 150 wide stays at 1. Setting 1 also undoes the squeeze of an earlier,
// longer caption. The test on room keeps a very narrow picture from giving a zero or negative
// scale.
void squeezeToFit(Label& caption, const Node& look) {
  const float room = look.width() - kCaptionMargin;
  caption.setScaleX(caption.width() > room && room > 0 ? room / caption.width() : 1);
}

}  // namespace

ButtonPtr LMVLabelButton::createClickedGrayButton(std::string_view picture, Click click, float margin) {
  // A second sprite, because the tint would otherwise show on the enabled button too. Both looks
  // get the same margin, so the touch area keeps its size when the button is disabled.
  const NodePtr disabled = GetSpriteFromFile(picture);
  disabled->setColour(kDark);
  return Button::create(
      {.normal = withMargin(GetSpriteFromFile(picture), margin), .disabled = withMargin(disabled, margin)},
      std::move(click));
}

ButtonPtr LMVLabelButton::createClickedGrayButtonByNode(NodePtr look, Click click, float margin) {
  // A null look becomes an empty node, so that the next line has something to work on.
  if (!look) look = Node::create();
  look->setCascading(true);
  return Button::create({.normal = withMargin(std::move(look), margin)}, std::move(click));
}

ButtonPtr LMVLabelButton::createDisabledButton(std::string_view picture, Click click, float margin) {
  // Called twice below, to build two separate trees of which only one is greyed.
  const auto look = [&] { return withMargin(GetSpriteFromFile(picture), margin); };
  return Button::create({.normal = look(), .disabled = greyed(look())}, std::move(click));
}

ButtonPtr LMVLabelButton::createResButton(std::string_view background, std::string_view icon, Click click) {
  return Button::create({.normal = iconOn(background, icon), .disabled = greyed(iconOn(background, icon))},
                        std::move(click));
}

ButtonPtr LMVLabelButton::createNormalClickDiffButton(std::string_view normal, std::string_view pressed, Click click) {
  return Button::create({.normal = GetSpriteFromFile(normal), .pressed = GetSpriteFromFile(pressed)}, std::move(click));
}

ButtonPtr LMVLabelButton::createLabelButton(std::string_view text, Click click, Colour colour, float size,
                                            TextEffects effects) {
  constexpr float kUnderline = 2;
  const auto words = util::GetZyLabel(size, text, colour);
  if (effects.italic) words->setSkew({8, 0});
  // The outline has the text's own colour, so it thickens the letters instead of edging them.
  if (effects.outline) words->setOutline(colour, 1);

  // Room for the underline is kept even when there is none, so the words sit 2 above the bottom
  // either way.
  const NodePtr look = Node::create({words->width(), words->height() + kUnderline});
  look->add(words, {.at = Point{0, kUnderline}, .anchor = anchor::kBottomLeft});
  if (effects.underline) {
    const auto line = util::GetScale9Sprite("bg/bg_fefeff.png", {words->width(), kUnderline}, {});
    look->add(line, {.anchor = anchor::kBottomLeft})->setColour(colour);
  }
  return button(look, std::move(click));
}

ButtonPtr LMVLabelButton::createButtonMenuByFnt(const ButtonSkin& skin, std::string_view caption, Click click) {
  const NodePtr look = GetSpriteFromFile(skin.picture);
  const Point middle = look->centre() - Point{0, kCaptionDrop};
  // The name is what lets setCaption find the label again.
  squeezeToFit(*look->add(styledLabel(skin.font, caption), {.at = middle, .name = kCaption}), *look);
  return button(look, std::move(click));
}

ButtonPtr LMVLabelButton::createButtonMenuItemByFnt(const ButtonSkin& skin, std::string_view caption, Click click) {
  const NodePtr look = GetSpriteFromFile(skin.picture);
  look->add(styledLabel(skin.font, caption), {.at = look->centre(), .name = kCaption});
  return button(look, std::move(click));
}

ButtonPtr LMVLabelButton::createButtonMenuByLoadImage(NodePtr placeholder, const std::string& url, Click click) {
  // The loader must get the placeholder first, since the next line moves the pointer away.
  ImageLoader::getInstance()->loadImage(placeholder, url);
  return button(std::move(placeholder), std::move(click));
}

void LMVLabelButton::addInnerResOnLabel(Node& target, std::string_view font, std::string_view text) {
  if (!font.empty() && !text.empty()) target.add(styledLabel(font, text), {.at = target.centre()});
}

void LMVLabelButton::addInnerResListOnSprite(Node& target, std::span<const std::string> pictures,
                                             std::span<const Point> positions) {
  // All or nothing: the loop uses one index for both lists, so a shorter list of positions would
  // be read past its end.
  if (pictures.size() != positions.size()) return;
  for (std::size_t i = 0; i < pictures.size(); ++i) target.add(sprite(pictures[i]), {.at = positions[i]});
}

// Buttons made from a skin have no margin, so their normal look is the picture itself with the
// caption as its child. A button without such a caption is left as it is. The new text is fitted
// again, also where createButtonMenuItemByFnt had left the width alone.
void setCaption(Button& button, std::string_view caption) {
  const Node& look = *button.looks().normal;
  if (const auto words = look.childByName<Label>(kCaption)) {
    words->setText(caption);
    squeezeToFit(*words, look);
  }
}

}  // namespace quorvel
