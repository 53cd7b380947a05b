#pragma once

#include <vector>

#include "app/core/held.h"
#include "model/records/mail.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class LMVMailDetailDialog;
class LMVMailListDialog;
class LMVScrollNotice;
class TableView;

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

// The mailbox. Only the rows in view exist: a row that scrolls out is drawn again for the mail that scrolls in.
class LMVMailListDialog : public LMVBaseDialog {
 public:
  const std::vector<KKMAIL>& mails() const { return mails_; }
  std::shared_ptr<LMVMailListItem> row(int index) const;  // null while out of view
  const std::shared_ptr<TableView>& view() const { return view_; }

 private:
  void initSize() override;
  void initContent() override;
  void initMailView();
  void fillRow(Node& cell, int index);
  void closeAttch() override;

  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  int rowUnder(Point world) const;

  std::vector<KKMAIL> mails_;
  int selected_ = -1, pressed_ = -1;
  Point touchStart_;
  std::shared_ptr<TableView> view_;
  NodePtr emptyNode_;
  Held<LMVScrollNotice> notice_;
};

}  // namespace quorvel
