#pragma once

#include <vector>

#include "model/records/mail.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class DigitStrip;
class ScrollView;
class Sprite;

// One attached prop: its picture in a glow, and how many.
class LMVMailAttachCell : public Node {
 public:
  static constexpr Size kSize{98, 98};

  static std::shared_ptr<LMVMailAttachCell> create(const KKAWARDPROPINFO& item);
  LMVMailAttachCell();

  void update(const KKAWARDPROPINFO& item);
  void greyIcon();
  void greyLabel();
  const std::string& countText() const;
  // The picture of 万 or 亿 after the count, or none.
  std::string unit() const { return unit_; }
  const NodePtr& glow() const { return glow_; }

 private:
  NodePtr glow_, iconHolder_, sign_;
  std::shared_ptr<DigitStrip> count_;
  std::shared_ptr<Sprite> unitPicture_;
  std::string unit_;
};

// The attached props side by side, which scroll when there are more than the dialog can show.
class LMVMailAttachList : public Node {
 public:
  static constexpr float kCellHeight = 92;

  static std::shared_ptr<LMVMailAttachList> create(const AwardList& items);
  explicit LMVMailAttachList(AwardList items);

  // As wide as the widest count, written out in full, and a margin.
  static float cellWidth(const AwardList& items);
  void grayRewardIcon();
  void grayRewardLabel();
  const std::vector<std::shared_ptr<LMVMailAttachCell>>& cells() const { return cells_; }
  const std::shared_ptr<ScrollView>& view() const { return view_; }

 private:
  AwardList items_;
  float cellWidth_;
  std::shared_ptr<ScrollView> view_;
  std::vector<std::shared_ptr<LMVMailAttachCell>> cells_;
  bool greyed_ = false;
};

// One mail with its text, what is attached to it, and a button to claim that or follow its link.
class LMVMailDetailDialog : public LMVBaseDialog {
 public:
  enum ButtonCode { kClaim = 0, kOpenPage = 1, kInnerLink = 2 };

  explicit LMVMailDetailDialog(KKMAIL mail) : mail_(std::move(mail)) {}

  // The button anew; true marks the attachment as claimed first.
  void updateMenu(bool claimed);
  // After a claim.
  void setAttachGray();
  const std::shared_ptr<LMVMailAttachList>& attachments() const { return attachList_; }
  const ButtonPtr& actionButton() const { return button_; }

 private:
  void initSize() override;
  void initMenu() override;
  void initContent() override;
  void addText(bool shortFrame);
  void act(ButtonCode code) const;

  KKMAIL mail_;
  std::shared_ptr<LMVMailAttachList> attachList_;
  NodePtr buttonHolder_;
  ButtonPtr button_;
};

}  // namespace quorvel
