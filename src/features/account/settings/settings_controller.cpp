#include "features/account/settings/settings_controller.h"

#include "app/events/account.h"
#include "features/account/settings/help_panel.h"
#include "features/account/settings/setting_dialog.h"

namespace quorvel {

void LMVSettingsController::listEventNames() {
  on(EVT_OPEN_SETTINGS, [] { openView<LMVSettingDialog>(LAYER::kControllerDialog); });
  on(EVT_OPEN_SETTINGS_IN, [](const DialogLayer& at) { at.layer.add(makeView<LMVSettingDialog>()); });
  on(EVT_OPEN_HELP, [] { openView(LAYER::kControllerDialog, LMVHelpPanel::create()); });
}

}  // namespace quorvel
