/*
 * Turns invitation events into dialogs under one container node, which onRegister puts on the
 * controller's dialog layer; without it the opening events do nothing. The main and the input
 * dialog are held so that later events can close them or pass results on.
 */
#include "features/activities/invitation/invited_mediator.h"

#include "app/events/activities.h"

namespace quorvel {

void LMVInvitedMediator::listEventNames() {
  on(NTF_INVITED_INFO, [this] {
    if (container_) main_.show(*container_, makeView<LMVInvitedDialog>());
  });
  on(NTF_INVITED_ACTIVATE, [this] {
    main_.reset();
    if (container_) container_->add(makeView<LMVInvitedActivationDialog>());
  });
  on(NTF_INVITED_INPUT, [this] {
    if (container_) input_.show(*container_, makeView<LMVInvitedInputDialog>());
  });
  on(NTF_INVITED_VERIFY, [this] {
    // The input dialog goes first, then the success reaches the main dialog if that is still open.
    input_.reset();
    if (main_) main_->verifySucceed();
  });
  on(NTF_INVITED_REWARD, [this] {
    if (main_) main_->rewardSucceed();
  });
  on(NTF_INVITED_REWARD_DIALOG, [this] {
    main_.reset();
    if (container_) container_->add(std::make_shared<LMVInvitedRewardDialog>());
  });
  on(NTF_INVITED_LEVEL_DIALOG, [this] {
    if (container_) container_->add(makeView<LMVInvitedLevelDialog>());
  });
}

void LMVInvitedMediator::onRegister() {
  // Drops dialogs held from an earlier registration.
  onRemove();
  container_.show(LAYER::kControllerDialog, Node::create());
}

void LMVInvitedMediator::onRemove() {
  main_.reset();
  input_.reset();
}

}  // namespace quorvel
