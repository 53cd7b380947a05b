/*
 * Draws a room form as captioned rows above a grid of tick boxes. A tap changes the form and then
 * redraws everything from it, so no control keeps a state of its own. Rows stand at fixed depths,
 * and a description of several lines pushes the later ones down through `shift_`. The height is
 * fixed at construction, while redrawing replaces the contents only.
 */
#include "features/results/create_room/room_options_panel.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorvel {
namespace {

struct Layout {
  Size size;
  float fontSize, handsSpread, spread;
  float ruleX, ruleWidth;
  float gridWidth, gridFontSize;
};
constexpr Layout kLandscape{{818, 600}, 28, 340, 340, 10, 802, 802, 27};
constexpr Layout kPortrait{{582, 810}, 26, 240, 300, 18, 555, 566, 26};
Layout layout() { return oriented(kLandscape, kPortrait); }

// Depths are measured from the top of the panel; a rule lies half way between two rows.
constexpr float kRowPitch = 72;
// The rows are one pitch apart, and the grid starts half a pitch below the last of them: 252 + 36
// = 288.
constexpr float kDescriptionDepth = 36, kHandsDepth = 108, kCapsDepth = 180, kWinTypesDepth = 252, kGridDepth = 288;
constexpr float kGridPitch = 50;
constexpr int kUsualColumns = 4;
constexpr Colour kFixedTick{166, 166, 166};

// A unit of 0 or less becomes 4, which also keeps the divisions by the number of columns valid.
int unitOf(const KKFRIENDWINTYPE& type) { return type.unit > 0 ? type.unit : kUsualColumns; }
int columnsOf(const KKFRIENDWINTYPE& type) { return oriented(unitOf(type), 2); }

float gridHeightOf(const KKFRIENDWINTYPE& type) {
  // Rounds up, so a part-filled row counts whole: 9 options in 4 columns make (9 + 3) / 4 = 3
  // rows, and a height of 3 * 50 + 15 = 165.
  const int rows = (static_cast<int>(type.options.size()) + columnsOf(type) - 1) / columnsOf(type);
  return static_cast<float>(rows) * kGridPitch + 15;
}

template <class Entry, class Describe>
std::vector<std::string> textsOf(const std::vector<Entry>& entries, Describe describe) {
  std::vector<std::string> texts;
  for (const Entry& entry : entries) texts.push_back(describe(entry));
  return texts;
}

std::string handsText(const KKFRIENDGAME& entry) { return fmt::format("{}局", entry.games); }
std::string capText(int cap) { return cap == RoomForm::kNoCap ? "不封顶" : fmt::format("{}倍", cap); }
std::string winTypeText(const KKFRIENDWINTYPE& type) { return type.desc; }

// A ring or a box, with its mark if it has one, and the text `gap` to the right of its centre.
ButtonPtr option(std::string_view holderPicture, const NodePtr& mark, const NodePtr& text, float gap, Click click) {
  const auto holder = util::GetSpriteFromFile(holderPicture);
  holder->add(mark, {.at = holder->centre()});
  // The gap counts from the centre of the holder, so half its width is added to get from the left
  // edge to the text. The node then reaches to the end of the text, which makes the text part of
  // the button.
  const float textX = holder->width() / 2 + gap;
  const NodePtr look = Node::create({textX + text->width(), holder->height()});
  look->add(holder, {.at = holder->centre()});
  look->add(text, {.at = {textX, holder->height() / 2}, .anchor = anchor::kLeft});
  look->setCascading(true);
  return button(look, std::move(click));
}

}  // namespace

RoomOptionsPanel::RoomOptionsPanel(RoomForm form) : form_(std::move(form)) {
  Size size = layout().size;
  for (const KKFRIENDWINTYPE& type : form_.offer().win_types) {
    // Takes the tallest grid among all win types, because another type can be chosen later without
    // resizing the panel. 24 options in 4 columns need 288 + 72 + 315 = 675, more than the 600 of
    // landscape; 9 need 525 and leave it at 600.
    size.height = std::max(size.height, kGridDepth + kRowPitch + gridHeightOf(type));
  }
  setSize(size);
  redraw();
}

void RoomOptionsPanel::redraw() {
  removeAllChildren();
  // Has to be the first row drawn: it works out `shift_`, which below() applies to everything
  // after it.
  addDescription();
  const KKFRIENDCONFIG& offer = form_.offer();
  addChoices("局数选择:", kHandsDepth, layout().handsSpread,
             {textsOf(offer.games, handsText), form_.handsIndex(), &RoomForm::chooseHands});
  addChoices("单局封顶:", kCapsDepth, layout().spread,
             {textsOf(form_.winType().limit_list, capText), form_.capIndex(), &RoomForm::chooseCap});
  Choices winTypes{textsOf(offer.win_types, winTypeText), form_.winTypeIndex(), &RoomForm::chooseWinType};
  // A single win type leaves nothing to choose, so the row keeps its caption but shows no options.
  // The form still has that type selected.
  if (winTypes.texts.size() == 1) winTypes.texts.clear();
  addChoices("名堂选择:", kWinTypesDepth, layout().spread, winTypes);
  if (!form_.winType().options.empty()) addGrid(kGridDepth);
  setCascading(true);
}

void RoomOptionsPanel::addDescription() {
  constexpr float kLineHeight = 38, kSecondLineShift = 26;
  // Cleared before anything is placed, or the description itself would be moved by the shift of
  // the previous drawing.
  shift_ = 0;
  const float left = addCaption("胡牌说明:", kDescriptionDepth);
  const auto text = paragraph(form_.offer().win_desc, layout().fontSize, oriented(660.f, 430.f), kLineHeight);
  // The text hangs from its top, half a line above the row's centre, so its first line is level
  // with the caption.
  add(text, {.at = below(left, kDescriptionDepth - kLineHeight / 2), .anchor = anchor::kTopLeft});
  // One line needs no shift, two give 26, and three give 26 + 38 = 64.
  if (text->lineCount() > 1) shift_ = kSecondLineShift + static_cast<float>(text->lineCount() - 2) * kLineHeight;
}

float RoomOptionsPanel::addCaption(std::string_view text, float depth) {
  const auto caption = add(util::GetZyLabel(layout().fontSize, text, kRoomCaptionColour), {.at = below(70, depth)});
  return caption->boundingBox().right() + 10;
}

void RoomOptionsPanel::addRule(float depth) {
  const auto rule = add(util::GetSpriteFromFile("icon/icon_friend_line.png"),
                        {.at = below(layout().ruleX, depth), .anchor = anchor::kBottomLeft});
  rule->setSize({layout().ruleWidth, rule->height()});
}

void RoomOptionsPanel::addChoices(std::string_view caption, float depth, float spread, const Choices& choices) {
  addRule(depth - kRowPitch / 2);
  const float left = addCaption(caption, depth);
  const int count = static_cast<int>(choices.texts.size());
  // The spread is the distance from the first option to the last: three options over 340 stand 170
  // apart. The lower bound of 1 avoids dividing by zero for a single option.
  const float step = spread / static_cast<float>(std::max(count - 1, 1));
  for (int index = 0; index < count; ++index) {
    const bool chosen = index == choices.chosen;
    const auto text =
        util::GetZyLabel(layout().fontSize, choices.texts[index], chosen ? kRoomCaptionColour : kDialogBrown);
    const NodePtr dot = chosen ? sprite("icon/icon_friend_green_circle.png") : nullptr;
    // Captures copies of the setter and the index, because `choices` is gone by the time of a
    // click.
    const auto choose = [this, choose = choices.choose, index] {
      (form_.*choose)(index);
      // Comes last, since it removes the very button that was clicked.
      redraw();
    };
    add(option("icon/icon_friend_orige_circle.png", dot, text, 20, choose),
        {.at = below(left + step * static_cast<float>(index), depth), .anchor = anchor::kLeft});
  }
}

void RoomOptionsPanel::addGrid(float depth) {
  const KKFRIENDWINTYPE& type = form_.winType();
  const Size size{layout().gridWidth, gridHeightOf(type)};
  const auto grid = add(util::GetScale9Sprite("icon/icon_introduce_bottom.png", size, {24, 24, 2, 2}),
                        {.at = below(width() / 2, depth), .anchor = anchor::kTop});
  const int columns = columnsOf(type);
  const float left = oriented(14.f, unitOf(type) >= kUsualColumns ? 60.f : 30.f);
  for (int index = 0; index < std::ssize(type.options); ++index) {
    // Fills the grid row by row from the top left. In landscape with 4 columns, index 5 is column
    // 1 of row 1, at x = 14 + 802 / 4 = 214.5 and one pitch below the first row.
    const Point at{left + size.width * static_cast<float>(index % columns) / static_cast<float>(columns),
                   size.height - 14 - kGridPitch * static_cast<float>(index / columns)};
    grid->add(checkBox(type.options[index]), {.at = at, .anchor = anchor::kTopLeft});
  }
}

ButtonPtr RoomOptionsPanel::checkBox(const KKREASONTYPE& entry) {
  const NodePtr tick = form_.isTicked(entry.id) ? sprite("icon/icon_friend_circle.png") : nullptr;
  // Copies the id, as `entry` belongs to the form's offer.
  const auto toggle = [this, id = entry.id] {
    form_.toggle(id);
    redraw();
  };
  const auto box =
      option("icon/icon_friend_select.png", tick, dialogText(entry.desc, layout().gridFontSize), 28, toggle);
  // A fixed option counts as ticked whatever `ticks_` holds, so its box shows a grey tick and its
  // click is taken away.
  if (form_.isFixed(entry.id)) {
    box->setOnClick({});
    if (tick) tick->setColour(kFixedTick);
  }
  return box;
}

}  // namespace quorvel
