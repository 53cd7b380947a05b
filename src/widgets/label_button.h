#pragma once

#include <span>
#include <string_view>

#include "engine/controls/button.h"
#include "widgets/click.h"

namespace quorvel {

// A button's picture and the text style that goes with it.
struct ButtonSkin {
  std::string_view picture;
  std::string_view font;
};

inline constexpr ButtonSkin kYellowButton{"baseRes/btn_common_paleyellow_mid.png", "fonts/fnt_lmv_8.fnt"};
inline constexpr ButtonSkin kBigYellowButton{"button/btn_common_paleyellow_big.png", "fonts/fnt_lmv_8.fnt"};
inline constexpr ButtonSkin kBlueButton{"button/btn_common_bule_mid.png", "fonts/fnt_lmv_9.fnt"};
inline constexpr ButtonSkin kBigBlueButton{"button/btn_common_bule_big.png", "fonts/fnt_lmv_9.fnt"};
inline constexpr ButtonSkin kGreenButton{"button/btn_common_green_mid.png", "fonts/fnt_lmv_7.fnt"};

// Widens the touch area of a small button.
inline constexpr float kTouchMargin = 30;

using ButtonPtr = std::shared_ptr<Button>;

// Makes the app's buttons. They are anchored at their centre, darken while pressed, and sound when clicked. A margin is
// added to the width and the height of the touch area, with the picture centred in it.
struct LMVLabelButton {
  struct TextEffects {
    bool italic = false;
    bool outline = false;
    bool underline = false;
  };

  // Also dark while disabled.
  static ButtonPtr createClickedGrayButton(std::string_view picture, Click click, float margin = 0);
  static ButtonPtr createClickedGrayButtonByNode(NodePtr look, Click click, float margin = 0);
  // Grey while disabled.
  static ButtonPtr createDisabledButton(std::string_view picture, Click click, float margin = 0);
  static ButtonPtr createResButton(std::string_view background, std::string_view icon, Click click);
  // Shows the second picture, in place of darkening.
  static ButtonPtr createNormalClickDiffButton(std::string_view normal, std::string_view pressed, Click click);
  // Text alone, like a link.
  static ButtonPtr createLabelButton(std::string_view text, Click click, Colour colour, float size,
                                     TextEffects effects);

  // A caption that is too wide for the picture is squeezed.
  static ButtonPtr createButtonMenuByFnt(const ButtonSkin& skin, std::string_view caption, Click click);
  // The caption is exactly centred, and as wide as it comes.
  static ButtonPtr createButtonMenuItemByFnt(const ButtonSkin& skin, std::string_view caption, Click click);
  // Shows the placeholder until the picture at the URL has arrived.
  static ButtonPtr createButtonMenuByLoadImage(NodePtr placeholder, const std::string& url, Click click);

  static void addInnerResOnLabel(Node& target, std::string_view font, std::string_view text);
  // Adds nothing unless there are as many positions as pictures.
  static void addInnerResListOnSprite(Node& target, std::span<const std::string> pictures,
                                      std::span<const Point> positions);
};

// The three that nearly every view needs.
inline ButtonPtr button(const ButtonSkin& skin, std::string_view caption, Click click) {
  return LMVLabelButton::createButtonMenuByFnt(skin, caption, std::move(click));
}
inline ButtonPtr button(std::string_view picture, Click click, float margin = 0) {
  return LMVLabelButton::createClickedGrayButton(picture, std::move(click), margin);
}
inline ButtonPtr button(NodePtr look, Click click, float margin = 0) {
  return LMVLabelButton::createClickedGrayButtonByNode(std::move(look), std::move(click), margin);
}

// For a button that was made from a skin.
void setCaption(Button& button, std::string_view caption);

}  // namespace quorvel
