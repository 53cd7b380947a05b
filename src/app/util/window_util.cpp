/*
 * Chooses between the two layouts from the platform's screen direction and the scene last
 * reported, which is kept in shownScene for both the views' question and the stage size.
 */
#include "app/util/window_util.h"

#include "app/core/app_model.h"
#include "app/platform/platform_function.h"
#include "engine/scene/stage.h"

namespace quorvel {
namespace {

SCENE shownScene = SCENE::kNone;

bool isScreenUpright() { return PlatformFunction::getScreenDir() == SCREENDIR::kPortrait; }

// The play type is read only while the game scene shows.
bool isAtQidongTable() { return shownScene == SCENE::kGame && appModel->getPlayType() == PLAYTYPE::kQidong; }

}  // namespace

bool isPortraitLayout() { return isScreenUpright() && !isAtQidongTable(); }

// Only records the scene; the stage keeps its size until resetInit runs again.
void util::LMVWindowUtil::setShownScene(SCENE scene) { shownScene = scene; }

void util::LMVWindowUtil::initialize() { resetInit(isScreenUpright()); }

// The wide table of an upright screen is shown whole, between bars.
void util::LMVWindowUtil::resetInit(bool portrait) {
  stage().setSize(portrait && !isAtQidongTable() ? kPortraitDesign : kLandscapeDesign);
}

}  // namespace quorvel
