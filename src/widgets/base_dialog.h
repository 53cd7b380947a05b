#pragma once

#include <string>

#include "app/util/modal_layer.h"
#include "widgets/view.h"

namespace quorvel {

class RichText;

enum class DialogFrame {
  kCommon,  // with a title bar; in portrait a whole page with a back button
  kLeaf,
  kNone,  // nor a title or a close button
};

struct DialogStyle {
  Size size{855, 530};
  DialogFrame frame = DialogFrame::kCommon;
  std::string title = "提 示";
  std::string name = "basedialog";  // what NTF_CLOSEDIALOGPANEL carries
  bool showTitle = true;
  bool closesOnBlank = true;
  bool unCanClose = false;  // the back key and a blank touch do nothing; the close button stays
  float scale = 1;
};

// A box in the middle of a dimmed screen, which its close button, the back key or a touch beside it closes. A subclass
// sets `style_` in initSize() and fills `container_` in initContent(). Make it with makeView() or openView().
//
// However it leaves the stage, it then raises NTF_CLOSEDIALOGPANEL with its name.
class LMVBaseDialog : public Listening<util::LMVModalLayer> {
 public:
  // A dialog of this name is not removed by closing: its closeAttch() decides what happens.
  static constexpr const char* kCannotClose = "cannotClose";

  void init();

  // Sounds the click and closes, whether or not the player is allowed to.
  virtual void onClose();
  // Also hides or shows the close button.
  void setUnCanClose(bool unCanClose);
  const std::string& dialogName() const { return style_.name; }

 protected:
  // Runs the seven steps below in their order.
  virtual void initView();
  virtual void initSize() {}
  virtual void initContainer();
  virtual void initBg();
  virtual void initTitle();
  virtual void initMenu();
  virtual void initKey();
  virtual void initContent() = 0;

  virtual void enterSceneAnimation();
  virtual void onTouchBlank();
  virtual void onPressKeyBack();
  // Runs at every close, before the removal.
  virtual void closeAttch() {}

  // Pieces for those who replace a step.
  virtual void initBgOne();
  void initBgTwo();
  void addCloseButton(std::string_view picture, Point at);
  void initText();

  // Closes without a sound.
  void close();
  static void tip(std::string_view text);

  float dialogWidth() const { return style_.size.width; }
  float dialogHeight() const { return style_.size.height; }
  // The point of the box at height `y`, `dx` to the right of its middle.
  Point midX(float y, float dx = 0) const { return {dialogWidth() / 2 + dx, y}; }

  void onEnter() override;
  void onExit() override;
  void onTouchEnded(const Touch& touch) override;

  DialogStyle style_;
  NodePtr container_;
  ButtonPtr closeButton_;
  NodePtr titlePlate_;
  std::shared_ptr<Label> titleLabel_;
  std::shared_ptr<RichText> richText_;
  bool announcesClose_ = true;

 private:
  void initPageFrame();
  void addTitle(Node& parent, std::string_view plate, const Placement& placement, std::string_view font);
};

// The dialog for choices over the table, which stays in full view: no dimming, no title and no NTF_CLOSEDIALOGPANEL.
class LMVBaseDialogNoBackground : public LMVBaseDialog {
 public:
  LMVBaseDialogNoBackground();

 protected:
  void initBg() override;
  void initMenu() override;
  void onPressKeyBack() override;
  void draw(Canvas&, const Paint&) override {}
};

}  // namespace quorvel
