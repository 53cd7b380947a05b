/*
 * Draws a number pad and edits digits_ with it. The digit and delete keys change the text and let
 * showDigits() rebuild the field from it, so the field holds no state of its own. Confirming sends
 * the number as EVT_GET_FRIEND_ROOMINFO and leaves the dialog open. Keys are laid out by place,
 * counted from 0 row by row.
 */
#include "features/results/friend_room/input_room_id_dialog.h"

#include "app/events/rooms.h"
#include "engine/text/digit_strip.h"

namespace quorvel {
namespace {

struct Layout {
  Size size;
  DialogFrame frame;
  Size field;
  float fieldY;
  const char* key;
  const char* pressedKey;
  // The left edge and the middle height of the key at place 0, with the distance between columns.
  // Rows are kKeyPitch apart in both layouts.
  float keysLeft, keyStep, keysTop;
};
constexpr Layout kLandscape{{908, 637},
                            DialogFrame::kCommon,
                            {732, 105},
                            485,
                            "button/btn_join_normal.png",
                            "button/btn_join_click.png",
                            88,
                            250,
                            364};
constexpr Layout kPortrait{{615, 665},
                           DialogFrame::kLeaf,
                           {540, 96},
                           500,
                           "vertical/button/btn_join_normal_vertical.png",
                           "vertical/button/btn_join_click_vertical.png",
                           34,
                           184,
                           385};
Layout layout() { return oriented(kLandscape, kPortrait); }

constexpr std::size_t kMostDigits = 6;
constexpr int kColumns = 3;
constexpr float kKeyPitch = 91;
// Places 9, 10 and 11 form the fourth row, under the nine digits.
enum BottomRow { kDeletePlace = 9, kZeroPlace, kConfirmPlace };

}  // namespace

void LMVInputRoomIdDialog::initSize() {
  style_ = {.size = layout().size, .frame = layout().frame, .title = "加入房间", .closesOnBlank = false};
}

void LMVInputRoomIdDialog::initContent() {
  container_->setPosition(stage().centre() - Point{0, 5});
  field_ = container_->add(util::GetScale9Sprite("bg/bg_roomid.png", layout().field, {35, 35, 2, 2}),
                           {.at = midX(layout().fieldY, oriented(0.f, -4.f))});
  showDigits();

  // '1' lands on place 0 and '9' on place 8, just before kDeletePlace.
  for (char digit = '1'; digit <= '9'; ++digit) addDigitKey(digit - '1', digit);
  addKey(kDeletePlace, sprite("txt/txt_join_delete.png"), "key delete", [this] { deleteInputNumAssigned(); });
  addDigitKey(kZeroPlace, '0');
  addKey(kConfirmPlace, sprite("txt/txt_join_confirm.png"), "key confirm", [this] { confirmInputNum(); });
}

void LMVInputRoomIdDialog::addKey(int place, const NodePtr& face, std::string_view name, Click click) {
  const auto key = LMVLabelButton::createNormalClickDiffButton(layout().key, layout().pressedKey, std::move(click));
  key->add(face, {.at = key->centre() + Point{0, 1}, .anchor = anchor::kCentre, .z = 1});
  // Zero at place 10 falls in column 10 % 3 = 1 and row 10 / 3 = 3, which in landscape is x = 88 +
  // 250 = 338 and y = 364 - 273 = 91.
  const Point at{layout().keysLeft + layout().keyStep * static_cast<float>(place % kColumns),
                 layout().keysTop - kKeyPitch * static_cast<float>(place / kColumns)};
  container_->add(key, {.at = at, .anchor = anchor::kLeft, .name = name});
}

void LMVInputRoomIdDialog::addDigitKey(int place, char digit) {
  const std::string text(1, digit);
  addKey(place, DigitStrip::create(text, "num/num_join_room1.png", {38, 51}, '0'), "key " + text,
         [this, digit] { setInputNumAssigned(digit); });
}

void LMVInputRoomIdDialog::setInputNumAssigned(char digit) {
  // A leading zero would vanish in the conversion to a number, "012" becoming 12. Deleting takes
  // digits from the end, so the first one stays non-zero.
  if (digits_.empty() && digit == '0') return toast("房间号首位不能为零");
  // A seventh digit is dropped without a message.
  if (digits_.size() < kMostDigits) digits_ += digit;
  showDigits();
}

void LMVInputRoomIdDialog::deleteInputNumAssigned() {
  if (!digits_.empty()) digits_.pop_back();
  showDigits();
}

void LMVInputRoomIdDialog::confirmInputNum() {
  if (digits_.empty()) return toast("您输入的房间号不可为空，请继续输入");
  // The text is one to six decimal digits by now, so std::stoi has something to parse and the
  // result is at most 999999. Fewer than six digits are sent as they are.
  dispatchEvent(EVT_GET_FRIEND_ROOMINFO, std::stoi(digits_));
  reportClick("加入好友房");
}

// However many there are, the digits share the field evenly.
void LMVInputRoomIdDialog::showDigits() {
  field_->removeAllChildren();
  if (digits_.empty()) {
    field_->add(dialogText("请输入房间号", 48), {.at = field_->centre()});
    return;
  }
  // The return above keeps this from dividing by zero. Three digits in the landscape field of 732
  // get 244 each: they are centred at 122, 366 and 610, with lines at 244 and 488.
  const float share = field_->width() / static_cast<float>(digits_.size());
  Point left{0, field_->height() / 2};
  for (const char digit : digits_) {
    // The first digit starts at 0 and gets no line, so lines stand just between digits.
    if (left.x > 0) field_->add(sprite("bg/bg_roomid_line.png"), {.at = left});
    field_->add(DigitStrip::create(std::string(1, digit), "num/num_join_room2.png", {36, 44}, '0'),
                {.at = left + Point{share / 2, 0}, .anchor = anchor::kCentre});
    left.x += share;
  }
}

}  // namespace quorvel
