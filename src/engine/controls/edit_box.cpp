#include "engine/controls/edit_box.h"

#include <algorithm>

#include "engine/scene/shapes.h"
#include "engine/scene/stage.h"
#include "engine/text/utf8.h"

namespace quorvel {
namespace {

constexpr float kPadding = 8;
constexpr float kCaretWidth = 2;
constexpr std::size_t kLongestText = 4096;

}  // namespace

std::shared_ptr<EditBox> EditBox::create(Size size, const TextStyle& style) {
  return std::make_shared<EditBox>(size, style);
}

EditBox::EditBox(Size size, const TextStyle& style)
    : window_(add(Clip::create(Rect{}))),
      shown_(window_->add(Label::create("", style), {.anchor = anchor::kLeft})),
      placeholder_(window_->add(Label::create("", style), {.anchor = anchor::kLeft})),
      caret_(window_->add(ColourLayer::create(kWhite))) {
  setAnchor(anchor::kCentre);
  setCascading(true);
  setSize(size);
  listenToTouches({
      .began = [this](const Touch& touch) { return enabled_ && isShown() && contains(touch.position); },
      .ended =
          [this](const Touch& touch) {
            if (contains(touch.position)) beginEditing();
          },
      .swallow = true,
  });
}

EditBox::~EditBox() { stage().input().forgetFocus(*this); }

std::string EditBox::text() const { return encodeUtf8(characters_); }

void EditBox::setText(std::string_view text) {
  characters_ = decodeUtf8(text);
  caretIndex_ = characters_.size();
  refresh();
}

void EditBox::setStyle(const TextStyle& style) {
  shown_->setStyle(style);
  placeholder_->setFontSize(style.size);
  refresh();
}

void EditBox::setPlaceholder(std::string_view text, Colour colour) {
  placeholder_->setText(text);
  placeholder_->setTextColour(colour);
}

void EditBox::setPassword(bool password) {
  password_ = password;
  refresh();
}

void EditBox::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) endEditing();
}

bool EditBox::isEditing() const { return stage().input().focus() == this; }

void EditBox::beginEditing() {
  if (isEditing() || !enabled_) return;
  stage().input().setFocus(this);
  caretIndex_ = characters_.size();
  refresh();
  report(EditEvent::kBegan);
}

void EditBox::endEditing() {
  if (isEditing()) stage().input().setFocus(nullptr);
}

void EditBox::focusLost() {
  const NodePtr keepAlive = weak_from_this().lock();
  composition_.clear();
  refresh();
  report(EditEvent::kEnded);
  report(EditEvent::kReturn);
}

void EditBox::onExit() {
  stage().input().forgetFocus(*this);
  refresh();
}

void EditBox::insertText(std::string_view text) {
  const std::size_t before = characters_.size();
  const std::size_t limit = maxLength_ > 0 ? maxLength_ : kLongestText;
  for (const char32_t character : decodeUtf8(text)) {
    const bool allowed = numeric_ ? character >= '0' && character <= '9' : character >= ' ';
    if (allowed && characters_.size() < limit) characters_.insert(caretIndex_++, 1, character);
  }
  setComposition("");
  if (characters_.size() != before) report(EditEvent::kChanged);
}

void EditBox::setComposition(std::string_view text) {
  composition_ = text;
  refresh();
}

void EditBox::pressKey(EditKey key) {
  if (!composition_.empty()) return;  // the input method is using the keys
  switch (key) {
    case EditKey::kReturn:
      return endEditing();
    case EditKey::kDelete:
      return erase(caretIndex_);
    case EditKey::kBackspace:
      if (caretIndex_ > 0) erase(--caretIndex_);
      return;
    case EditKey::kLeft:
      caretIndex_ -= caretIndex_ > 0;
      break;
    case EditKey::kRight:
      caretIndex_ += caretIndex_ < characters_.size();
      break;
    case EditKey::kHome:
      caretIndex_ = 0;
      break;
    case EditKey::kEnd:
      caretIndex_ = characters_.size();
      break;
  }
  refresh();
}

void EditBox::erase(std::size_t index) {
  if (index >= characters_.size()) return;
  characters_.erase(index, 1);
  refresh();
  report(EditEvent::kChanged);
}

void EditBox::refresh() {
  const std::u32string composed = decodeUtf8(composition_);
  std::u32string shown = std::u32string(characters_).insert(caretIndex_, composed);
  if (password_) std::ranges::fill(shown, U'•');
  shown_->setText(encodeUtf8(shown));
  placeholder_->setVisible(shown.empty());

  // Long text slides to the left so that the caret stays in view.
  const TextStyle& style = shown_->style();
  const float beforeCaret = textWidth(encodeUtf8(shown.substr(0, caretIndex_ + composed.size())), style);
  const float left = isEditing() ? std::min(kPadding, width() - kPadding - beforeCaret) : kPadding;
  window_->setRect({{}, size()});
  shown_->setPosition({left, height() / 2});
  placeholder_->setPosition({kPadding, height() / 2});

  caret_->setSize({kCaretWidth, style.size});
  caret_->setPosition({left + beforeCaret, (height() - style.size) / 2});
  caret_->setColour(style.fill);
  caret_->setVisible(isEditing());
  caret_->stopAllActions();
  if (isEditing()) caret_->run(forever(sequence(delay(0.5f), hide(), delay(0.5f), show())));
}

void EditBox::report(EditEvent event) {
  const NodePtr keepAlive = weak_from_this().lock();
  if (const auto handler = onEvent_) handler(event);
}

}  // namespace quorvel
