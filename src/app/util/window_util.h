#pragma once

#include "app/core/scene_id.h"
#include "engine/base/geometry.h"

namespace quorvel {

// Whether views take their portrait layout: on an upright screen, except at a Qidong table, whose four seats need
// the width.
bool isPortraitLayout();

// The one of two values, or of two layout tables, that suits the layout in force.
template <class T>
T oriented(const T& landscape, const T& portrait) {
  return isPortraitLayout() ? portrait : landscape;
}
inline const char* oriented(const char* landscape, const char* portrait) {
  return isPortraitLayout() ? portrait : landscape;
}

namespace util {

// Gives the stage the design size of the screen's orientation. The engine fits the stage into any window with its
// proportions kept, so views use design coordinates as they are.
struct LMVWindowUtil {
  static constexpr Size kLandscapeDesign{1280, 720};
  static constexpr Size kPortraitDesign{720, 1280};

  // Asks the platform which way the screen is.
  static void initialize();
  static void resetInit(bool portrait);
  // The screen that shows, which the scene model reports as it changes: a Qidong table keeps the wide layout.
  static void setShownScene(SCENE scene);
};

}  // namespace util
}  // namespace quorvel
