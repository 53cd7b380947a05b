#pragma once

#include "engine/scene/input_router.h"
#include "engine/text/label.h"

namespace quorvel {

class Clip;

enum class EditEvent { kBegan, kChanged, kEnded, kReturn };

// One line of text that the player can type, anchored at its centre. It draws no background: add one at z -1. Editing
// ends (kEnded, then kReturn) with the return key and whenever the box loses the focus.
class EditBox : public Node, public TextReceiver {
 public:
  static std::shared_ptr<EditBox> create(Size size, const TextStyle& style = {});
  EditBox(Size size, const TextStyle& style);
  ~EditBox() override;

  std::string text() const;
  void setText(std::string_view text);  // raises no event
  void setStyle(const TextStyle& style);
  void setPlaceholder(std::string_view text, Colour colour = {166, 166, 166});
  void setMaxLength(int characters) { maxLength_ = characters; }  // 0 is no limit
  void setPassword(bool password);
  void setNumeric(bool numeric) { numeric_ = numeric; }
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setOnEvent(std::function<void(EditEvent)> handler) { onEvent_ = std::move(handler); }

  void beginEditing();
  void endEditing();
  bool isEditing() const;

  void insertText(std::string_view text) override;
  void setComposition(std::string_view text) override;
  void pressKey(EditKey key) override;
  void focusLost() override;
  Rect focusBox() const override { return worldBox(); }

 protected:
  void onExit() override;
  void onResize() override { refresh(); }

 private:
  void erase(std::size_t index);
  void refresh();
  void report(EditEvent event);

  std::u32string characters_;
  std::string composition_;
  std::size_t caretIndex_ = 0;
  std::shared_ptr<Clip> window_;
  std::shared_ptr<Label> shown_, placeholder_;
  NodePtr caret_;
  std::function<void(EditEvent)> onEvent_;
  int maxLength_ = 0;
  bool password_ = false, numeric_ = false, enabled_ = true;
};

}  // namespace quorvel
