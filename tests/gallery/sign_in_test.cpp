/*
 * Opens the sign-in calendar on a made-up month, once with the current day still to be signed and
 * once with it signed. The month goes into the model before the layer opens, and in the first case
 * a tap on a box follows.
 */
#include "gallery/gallery.h"

#include "app/util/props.h"
#include "features/activities/sign_in/sign_layer.h"
#include "model/props_model.h"
#include "model/sign_model.h"

namespace quorvel {

namespace {

KKSIGNDATAINFO sampleMonth(bool signedToday) {
  KKSIGNDATAINFO month{.date = "2026-05-12 09:30:00",
                       // Every day from the 1st, so the days signed and the running days agree.
                       .signdetail = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                       .resignleftday = 3,
                       .maxreward = 2,
                       .money = 300,
                       .runningdays = 11};
  // The date is the 12th and days 1 to 11 are signed. Signing today makes both the list and the
  // running days 12; signdays is counted from the list afterwards, so it gives 11 or 12 to match.
  if (signedToday) {
    month.signdetail.push_back(12);
    ++month.runningdays;
  }
  month.signdays = static_cast<int>(month.signdetail.size());
  month.moneylist = {{0, 0, {}},
                     {1, 1000, {{kPropResignCard, 1}}},
                     {2, 2000, {{2001, 2}}},
                     {3, 3000, {}},
                     {4, 0, {{1010, 2}, {2001, 5}}}};
  return month;
}

}  // namespace

GALLERY(sign_in) {
  getModel<LMVSignModel>().setSignDataInfo(sampleMonth(false));
  openView<LMVSignLayer>(LAYER::kDialog);
  snapshot("unsigned");
  // The box is found by its picture, which differs between the layouts.
  player.tap(isPortraitLayout() ? "vertical/bg/bg_box4_vertical.png" : "bg/bg_box4.png");
}

GALLERY(sign_in_signed) {
  getModel<LMVSignModel>().setSignDataInfo(sampleMonth(true));
  getModel<LMVPropsModel>().increasePropNum(kPropResignCard, 0);
  openView<LMVSignLayer>(LAYER::kDialog);
}

}  // namespace quorvel
