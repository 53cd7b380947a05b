/*
 * Draws the dialogs about real names, play allowance, permissions and privacy. Rows that depend on
 * a real-name record write it to the user model first, and those about the allowance also set the
 * experience model; only then is the view made. The form and the status page each have a helper
 * that makes the view, tells it its kind or state, and then adds it above the layers.
 */
#include "app/events/account.h"
#include "features/account/real_name/experience_tip_dialog.h"
#include "features/account/real_name/guide_realname_dialog.h"
#include "features/account/real_name/permissions_tip_dialog.h"
#include "features/account/real_name/privacy_dialog.h"
#include "features/account/real_name/real_name_dialogs.h"
#include "gallery/gallery.h"
#include "model/experience_model.h"
#include "model/user_model.h"

namespace quorvel {
namespace {

// Writes the same name, number and description whatever the state, so the pictures of different
// states differ by the state and not by the sample data. Level is 3 unless a row asks for another.
void recordState(int state, int level = 3) {
  getModel<LMVUserModel>().setUserRealnameInfo({.state = state,
                                                .idNumber = "43010219900307123X",
                                                .name = "王小明",
                                                .refreshTime = "2026-03-09 18:30:00",
                                                .description = "姓名与身份证号不一致",
                                                .level = level});
}

// The kind is given twice, to the constructor and to setType, and both come before the form is
// added. It does not touch the record, so a row calls recordState itself.
void openForm(int kind) {
  const auto form = makeView<LMVRealnameRegisterDialog>(kind);
  form->setType(kind);
  addAboveLayers(form);
}

// One value feeds both the stored record and initInfo, so that the page and the model cannot
// disagree.
void openStatus(int state) {
  recordState(state);
  const auto page = makeView<LMVRealnameDialog>();
  page->initInfo(state);
  addAboveLayers(page);
}

GALLERY(real_name_form) {
  recordState(kRealNameNotRegistered);
  openForm(0);
}

GALLERY(real_name_form_after_a_failure) {
  recordState(kRealNameFailed);
  openForm(kFormForRegistration);
}

// The allowance rows use level 4 in place of the default 3, and need the status granted as well as
// a time left.
GALLERY(real_name_form_with_allowance) {
  recordState(kRealNameNotRegistered, 4);
  getModel<LMVExperienceModel>().setStatus(LMVExperienceModel::kGranted);
  getModel<LMVExperienceModel>().setLeftTime(1205);
  openForm(kFormWithAllowance);
}

// Granted as above, but setLeftTime is not called, so the model keeps the time it already holds.
GALLERY(real_name_form_without_time_left) {
  recordState(kRealNameNotRegistered, 4);
  getModel<LMVExperienceModel>().setStatus(LMVExperienceModel::kGranted);
  openForm(kFormWithAllowance);
}

GALLERY(real_name_under_review) { openStatus(kRealNameUnderReview); }
GALLERY(real_name_registered) { openStatus(kRealNameRegistered); }
GALLERY(real_name_failed) { openStatus(kRealNameFailed); }
// A record is still written here, with its name and number filled in; only its state is unknown.
GALLERY(real_name_without_record) { openStatus(kRealNameUnknown); }

GALLERY(allowance_warning) {
  recordState(kRealNameNotRegistered, 4);
  getModel<LMVExperienceModel>().setStatus(LMVExperienceModel::kGranted);
  getModel<LMVExperienceModel>().setLeftTime(1200);
  addAboveLayers(makeView<LMVExperienceTipDialog>());
}

GALLERY(permission_tip_after_refused_consent) { addAboveLayers(makeView<LMVPermissionsTipDialog>(0, "")); }
GALLERY(permission_tip_for_storage) { addAboveLayers(makeView<LMVPermissionsTipDialog>(1, "")); }

GALLERY(privacy_consent) { openView<LMVPrivacyDialog>(LAYER::kControllerDialog); }
// openView returns the dialog it has added, so the update is applied to a dialog already on its
// layer.
GALLERY(privacy_consent_updated) { openView<LMVPrivacyDialog>(LAYER::kControllerDialog)->onUpdatePrivacy(true); }

GALLERY(real_name_guide) { openView<LMVGuideRealnameDialog>(LAYER::kDialog, 1); }

}  // namespace
}  // namespace quorvel
