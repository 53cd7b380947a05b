/*
 * Registers handlers that turn events into views on a layer or into writes to the local storage
 * model, keeping no state of their own between events.
 */
#include "features/account/settings/settings_controller.h"

#include "app/core/app_model.h"
#include "app/events/account.h"
#include "features/account/settings/help_panel.h"
#include "features/account/settings/setting_dialog.h"
#include "model/local_storage_model.h"

namespace quorvel {

void LMVSettingsController::listEventNames() {
  on(EVT_OPEN_SETTINGS, [] { openView<LMVSettingDialog>(LAYER::kControllerDialog); });
  on(EVT_OPEN_SETTINGS_IN, [](const DialogLayer& at) { at.layer.add(makeView<LMVSettingDialog>()); });
  on(EVT_OPEN_HELP, [] { openView(LAYER::kControllerDialog, LMVHelpPanel::create()); });
  // A choice may carry one setting or several, and those it leaves out keep their stored value.
  on(EVT_CHOOSE_SETTINGS, [](const SettingsChoice& choice) {
    auto& storage = getModel<LMVLocalStorageModel>();
    if (choice.cloth) storage.setGameBackSpriteName(*choice.cloth);
    if (choice.cardFont) storage.setCardTxtType(*choice.cardFont);
    if (choice.voice) storage.setGameVoiceName(*choice.voice);
    if (choice.newVoicesSeen) storage.setSeeNewVoice(true);
    // The test is for presence, not value: a tenThrows that holds false is still stored, as false.
    if (choice.tenThrows) storage.setIsTenSend(*choice.tenThrows);
    if (choice.superExpressions) storage.setIsSuperExp(*choice.superExpressions);
  });
}

}  // namespace quorvel
