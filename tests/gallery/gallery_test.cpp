#include "gallery/gallery.h"

#include "app/util/window_util.h"
#include "engine/base/files.h"
#include "engine/scene/shapes.h"
#include "model/scene_model.h"

namespace quorvel {
namespace {

constexpr const char* kRow = "stage_turned_wide";

// At the four-seat table the stage is wide whichever way the screen stands, so that both runs of a row show the same.
class TurnedWideRow : public GalleryRow {
 protected:
  void arrange() override {
    appModel->setPlayType(PLAYTYPE::kQidong);
    getModel<LMVSceneModel>().setCurrentScene(SCENE::kGame);
    util::LMVWindowUtil::initialize();
    const auto plate = appView->getLayer(LAYER::kDialog)->add(Shapes::create());
    plate->fillRect({{440, 260}, {400, 200}}, rgb(0xc4261d));
  }

  static std::string picture(std::string_view orientation) {
    return fmt::format("{}{}_{}.png", folder(), kRow, orientation);
  }

  void TearDown() override {
    for (const char* orientation : {"landscape", "portrait"}) files::remove(picture(orientation));
  }
};

// Under parallel runs the upright row used to overwrite the wide one's picture, with hills fitted to the upright stage.
TEST_F(TurnedWideRow, savesEachOrientationApartWithTheSamePixels) {
  exhibit(kRow, SCREENDIR::kLandscape);
  exhibit(kRow, SCREENDIR::kPortrait);
  const std::optional<std::string> wide = files::read(picture("landscape"));
  const std::optional<std::string> upright = files::read(picture("portrait"));
  ASSERT_TRUE(wide && upright) << "each orientation saves a picture of its own";
  EXPECT_TRUE(*wide == *upright) << "the backdrop covers the stage as it is when the picture is taken";
}

}  // namespace
}  // namespace quorvel
