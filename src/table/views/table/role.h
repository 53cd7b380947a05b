#pragma once

#include "app/core/held.h"
#include "model/records/table_enums.h"
#include "model/records/user_id.h"
#include "widgets/view.h"

namespace quorvel {

class DigitStrip;
class LMVHead;
class LMVNickname;
struct KKACCRUALCHANGE;
struct KKCHATINFO;
struct KKMONEYCHANGE;
struct KKSEAT;
struct KKUSERINFO;

// A player at the table: head, name, beans, hu-xi and the marks of the seat's state. Its origin is the head's centre.
class LMVRole : public Listening<Node> {
 public:
  enum class Side { kBottom, kRight, kTop, kLeft };
  // A fixed layout is upright if `portrait` is; any other follows the screen.
  LMVRole(Side side, bool fixedLayout, bool portrait);

  SEAT getUserSeat() const { return seat_; }
  UserId getRoleUserId() const { return userId_; }
  bool getIsTokenUser(UserId user) const { return userId_ == user; }
  int getGiveupState() const { return giveUpState_; }

  // Who sits here
  void updateSeat(const KKSEAT& seat);
  void updateInfo();
  void updateView(const KKUSERINFO& profile);
  void onUpdateHead(int faceId, const std::string& url);
  void resetHeadAndScore();
  void clear() { resetHeadAndScore(); }
  void playChangeRoleAction();

  // Beans and hu-xi
  void setBeanVisible(bool visible);
  void updateMoney(const KKMONEYCHANGE& change);
  void setAccrualVisible(bool visible);
  void updateAccrual(const KKACCRUALCHANGE& change);
  void updateTotalAccrual(const KKACCRUALCHANGE& change);
  void clearAccrual();
  void clearTotalAccrual();

  // Marks
  void setReadyVisible(bool visible) { ready_->setVisible(visible); }
  void setOffline(bool offline) { offline_->setVisible(offline); }
  void setBankVisible(bool visible);
  void setBankVisibleNoAction(bool visible);
  void setPlayTuoVisible(bool show, bool tuo);
  void updateBankerPos();
  // The banker and da-tuo marks lie above the cards, on a layer of their own.
  void removeLayerNodes();
  void setGiveup(int state, int seconds);
  void showXueLiuCountDown(int state, int seconds);
  void setAlmsStatusShow(bool show);
  void setOptWaitAnimat(bool waiting);
  void updateContinueWinNum(int wins);
  // Shows what the player said in a bubble, and gives it back as the chat record keeps it: a phrase with its text.
  KKCHATINFO popChatInfo(const KKCHATINFO& chat);

 private:
  void initView();
  void initNormalView();
  void initVerticalView();
  void addHead();
  void addCounters();
  void addMarks();
  void initPoses();
  void placeNickname(const std::string& nickname);
  void placeMoney();
  void setCounterWidth(float width);
  void onUpdateActiveAccurl();
  void playBankAction();
  void playPlayTuoAction();
  void updateXueLiuCountDownTime();
  void onHeadClick();
  Point headPosition() const;

  // The hu-xi boxes of a table that keeps totals widen for a total of more than two digits.
  static constexpr float kCounterWidth = 140, kWideCounterWidth = 170;
  static constexpr int kLargestNarrowTotal = 99;

  const Side side_;
  const SEAT seat_;
  const bool upright_;
  UserId userId_ = 0;
  int accrual_ = 0;
  int giveUpState_ = 0;
  std::int64_t deadline_ = 0;
  bool isBanker_ = false, hasChosenTuo_ = false;

  NodePtr panel_, panelLines_;  // upright only
  std::shared_ptr<LMVHead> head_;
  std::shared_ptr<LMVNickname> nickname_;
  NodePtr moneyIcon_, scoreBox_, totalBox_, ready_, offline_, status_, streakBox_;
  std::shared_ptr<Label> money_, streak_;
  std::shared_ptr<DigitStrip> score_, total_, secondsLeft_;
  std::shared_ptr<Sprite> giveUp_, statusText_;
  Held<Sprite> bankerMark_, tuoMark_;
};

// The four places at the table.
template <LMVRole::Side kSide>
struct LMVRoleAt {
  static std::shared_ptr<LMVRole> create(bool fixedLayout, bool portrait) {
    return std::make_shared<LMVRole>(kSide, fixedLayout, portrait);
  }
};
using LMVRoleBottom = LMVRoleAt<LMVRole::Side::kBottom>;
using LMVRoleRight = LMVRoleAt<LMVRole::Side::kRight>;
using LMVRoleTop = LMVRoleAt<LMVRole::Side::kTop>;
using LMVRoleLeft = LMVRoleAt<LMVRole::Side::kLeft>;

}  // namespace quorvel
