#pragma once

#include <vector>

#include "app/core/held.h"
#include "model/records/mail.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class LMVMailDetailDialog;
class LMVMailListDialog;
class LMVScrollNotice;
class ScrollView;

// One row of the mailbox: whether it was read, its title, its sender and the days until it is deleted.
class LMVMailListItem : public Node {
 public:
  static std::shared_ptr<LMVMailListItem> create(const KKMAIL& mail);
  LMVMailListItem();

  void updataView(const KKMAIL& mail);
  void setButtonColor(Colour colour);
  void setRedFalse();
  const KKMAIL& mail() const { return mail_; }
  const std::shared_ptr<Label>& titleLabel() const { return title_; }

  // The longest start of the title that fits into the width, with "..." when some was left out.
  static std::string cutTitle(const std::string& title, float width);

 private:
  KKMAIL mail_;
  NodePtr background_, iconHolder_, buttonHolder_, redDot_;
  std::shared_ptr<Label> days_, title_, sender_;
};

// The mailbox.
class LMVMailListDialog : public LMVBaseDialog {
 public:
  const std::vector<std::shared_ptr<LMVMailListItem>>& rows() const { return rows_; }
  const std::shared_ptr<ScrollView>& view() const { return view_; }

 private:
  void initSize() override;
  void initContent() override;
  void initMailView();
  void closeAttch() override;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  int rowAt(Point world) const;

  std::vector<KKMAIL> mails_;
  std::vector<std::shared_ptr<LMVMailListItem>> rows_;
  int selected_ = -1, pressed_ = -1;
  Point touchStart_;
  std::shared_ptr<ScrollView> view_;
  NodePtr emptyNode_;
  Held<LMVScrollNotice> notice_;
};

}  // namespace quorvel
