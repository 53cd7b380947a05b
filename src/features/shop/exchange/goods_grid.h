#pragma once

#include <vector>

#include "model/records/exchange.h"
#include "widgets/view.h"

namespace quorvel {

class TableView;

namespace exchange {

// The stock line of a card, and its price.
std::string stockText(const KKEXCHANGEINFO& item);
std::string priceText(const KKEXCHANGEINFO& item);

}  // namespace exchange

// One goods card: picture, name, stock, price, and the button that shows its description in a bubble.
class LMVExchangeCell : public Node {
 public:
  static constexpr int kNameTag = 100;
  static constexpr int kStockTag = 101;

  static std::shared_ptr<LMVExchangeCell> create(const KKEXCHANGEINFO& item);
  explicit LMVExchangeCell(bool upright = false) : upright_(upright) {}

  void init(const KKEXCHANGEINFO& item);
  void clicked();
  bool getIsVisible() const;
  void hideDesc();
  // A sold-out card keeps the look of its description button, without the button.
  void changeBtn();

 private:
  void addDescription(const std::string& text);
  void standOut(bool on);

  bool upright_;
  NodePtr background_, bubble_, descButton_;
};

class LMVExchangeCellVertical : public LMVExchangeCell {
 public:
  static std::shared_ptr<LMVExchangeCellVertical> create(const KKEXCHANGEINFO& item);
  LMVExchangeCellVertical() : LMVExchangeCell(true) {}
};

// The goods of a tab: a strip of cards, or upright a grid of three columns, that scrolls. A tap on a card opens the
// confirmation of its exchange.
class LMVExchangeShowDialog : public Listening<Node> {
 public:
  static constexpr int kNonePressed = -65535;

  static std::shared_ptr<LMVExchangeShowDialog> create(const std::vector<KKEXCHANGEINFO>& goods);
  explicit LMVExchangeShowDialog(bool upright = false) : upright_(upright) {}

  void init(const std::vector<KKEXCHANGEINFO>& goods);
  std::shared_ptr<LMVExchangeCell> card(int index) const;  // null while out of view
  std::vector<std::shared_ptr<LMVExchangeCell>> cardsInView() const;
  const std::shared_ptr<TableView>& scrollView() const { return view_; }

 private:
  void onEnter() override;
  void onUpdateInfo(const std::vector<KKEXCHANGEINFO>& goods);
  int lineCount() const;
  Size lineSize(int line) const;
  void fillLine(Node& cell, int line);
  void coverSoldOut(LMVExchangeCell& card) const;
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  void onTouchCancelled();
  void onUpdataLayer(int tab);
  void onClick(const KKEXCHANGEINFO& item);
  void changeItemColor(bool pressed);
  void hideITemDescShow();
  void updataCanClick();
  // Whether the finger went so far from where it started that the touch is a drag.
  bool strayed(Point travel) const;
  int cardAt(Point world) const;

  bool upright_;
  std::vector<KKEXCHANGEINFO> goods_;
  float cardWidth_ = 0;
  std::shared_ptr<TableView> view_;
  NodePtr blocker_;
  int pressedIndex_ = kNonePressed;
  Point touchStart_;
  bool pressed_ = true;
  bool canClick_ = true;
};

class LMVExchangeShowDialogVertical : public LMVExchangeShowDialog {
 public:
  static std::shared_ptr<LMVExchangeShowDialogVertical> create(const std::vector<KKEXCHANGEINFO>& goods);
  LMVExchangeShowDialogVertical() : LMVExchangeShowDialog(true) {}
};

}  // namespace quorvel
