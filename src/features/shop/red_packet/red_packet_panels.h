#pragma once

#include <memory>
#include <string>

#include "app/util/modal_layer.h"
#include "model/records/red_packet.h"
#include "widgets/view.h"

namespace quorvel {

class Label;

namespace red_packet {

// The welcome details' message under the opened packet.
std::string welcomeMessage(const KKPACKETDETAILS& details);
// The beans that the balance is worth, by the last opening or by the details, whichever says more.
std::int64_t exchangeBeans(const KKREDPACTETAWARD& opened, const KKPACKETDETAILS& details);

}  // namespace red_packet

// What the red-packet panels share: the dimmed window, and a node of the design size in its middle that shrinks to fit
// an upright window. The back key closes the panel on top, as its close button does.
class LMVRedPacketLayer : public Listening<util::LMVModalLayer> {
 protected:
  LMVRedPacketLayer();
  void onEnter() override;
  void onExit() override;
  void fitToWindow();
  virtual void onPressKeyBack() { removeFromParent(); }

  NodePtr content_;
};

// The packet itself: closed, it waits to be opened; opened, it shows what it held. The packet that came by itself
// hands over to the hall's pop-ups when it leaves by its start button, as its details would have done.
class LMVRedPacketPanel : public LMVRedPacketLayer {
 public:
  enum Mode { kClosed = 0, kOpened = 1 };
  explicit LMVRedPacketPanel(int mode);
  static std::shared_ptr<LMVRedPacketPanel> create(int mode);

  // A blank touch on the opened packet goes on to the welcome details.
  void setShowDetail(bool showDetail) { showDetail_ = showDetail; }

 private:
  void initCloseView();
  void initOpenView();
  void onStartGame();
  void onTouchEnded(const Touch& touch) override;
  void onPressKeyBack() override;
  void onExit() override;
  void leaveOpened();
  static void startGuide();

  NodePtr picture_;
  bool blankTouchCloses_ = false;
  bool showDetail_ = false;
  bool handsOverOnExit_ = false;
};

// One day of the offer: opened, missed, to come, or to be opened now by a tap.
class LMVRedPacketItem : public Node {
 public:
  static std::shared_ptr<LMVRedPacketItem> create(const KKPACKETSTATE& day);
  explicit LMVRedPacketItem(const KKPACKETSTATE& day);

 private:
  int status_;
  std::int64_t money_;
  int day_;
  NodePtr picture_;
};

// Shown after the packet that came by itself was opened: the rules, the days, and what the opening gave. Leaving it,
// however it goes, hands over to the hall's pop-ups.
class LMVRedPacketDetailOnePanel : public LMVRedPacketLayer {
 public:
  LMVRedPacketDetailOnePanel();

 private:
  void initView();
  void onEnter() override;
  void onExit() override;
};

// The balance, the rules and the days, from the hall's button; a day to open now opens from here.
class LMVRedPacketDetailTwoPanel : public LMVRedPacketLayer {
 public:
  LMVRedPacketDetailTwoPanel();

 private:
  void initView();
  void onEnter() override;
  void refresh();
  void addDays();

  NodePtr frame_;
  std::shared_ptr<Label> balance_;
  NodePtr calendar_;
};

// Exchanges the balance for beans.
class LMVRedPacketExchangePanel : public LMVRedPacketLayer {
 public:
  LMVRedPacketExchangePanel();

 private:
  void initView();
  void onTouchEnded(const Touch& touch) override;

  NodePtr frame_;
};

}  // namespace quorvel
