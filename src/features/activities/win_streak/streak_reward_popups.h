#pragma once

#include "app/util/modal_layer.h"
#include "model/records/mail.h"
#include "model/records/win_streak.h"
#include "widgets/view.h"

namespace quorvel {

class Armature;

// Celebrates a streak task that a hand has just reached, over the table; its button claims the reward.
class LMVContinueWinTaskCompleteDialog : public Listening<util::LMVModalLayer> {
 public:
  static std::shared_ptr<LMVContinueWinTaskCompleteDialog> create(const KKCONTINUEWINTASKINFO& task);

 private:
  void initView();
  void initKey();
  void onEnter() override;
  void onStarted();
  ButtonPtr claimButton() const;
  void close();

  KKCONTINUEWINTASKINFO task_;
  NodePtr content_;
  std::shared_ptr<Armature> animation_;
  ButtonPtr claim_;
};

// Last week's place in the ranking and its rewards, from a mail waiting in the mailbox; the button takes the mail's
// attachment. It is the last of the panels that follow a login.
class LMVContinueWinRankRewardDialog : public Listening<util::LMVModalLayer> {
 public:
  static std::shared_ptr<LMVContinueWinRankRewardDialog> create(const KKMAIL& mail);

 private:
  void initView();
  void initKey();
  void onEnter() override;
  void addPlace(int place);
  void addRewards(const AwardList& rewards);
  void addLights();
  // The queue of panels goes on unless the back key closed it.
  void close(bool nextPanel);

  KKMAIL mail_;
  NodePtr content_;
};

// What a ranking-reward mail carries in its extra text. The place is -1 when the text does not say.
struct RankRewardMail {
  int place = -1;
  AwardList rewards;
};
RankRewardMail readRankRewardMail(const std::string& extraJson);

}  // namespace quorvel
