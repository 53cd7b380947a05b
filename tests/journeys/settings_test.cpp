/*
 * Changes night mode, the card lettering and the table cloth in the settings, then restarts the
 * app and checks that they were stored and show at an offline table. Nothing is set through the
 * model: the changes go through taps, and storage() only reads them back.
 */
#include "engine/text/label.h"
#include "model/local_storage_model.h"
#include "support/journey_test.h"
#include "table/views/cards/card.h"
#include "widgets/night_mode_layer.h"

namespace quorvel {
namespace {

class SettingsJourney : public JourneyTest {
 protected:
  SettingsJourney() { web.setNewAccount({.nick = "阿宝"}); }

  // The switch stands 255 units to the right of its label's left end.
  void tapSwitch(std::string_view row) {
    const Rect box = player.find(row)->worldBox();
    player.tapAt(box.origin + Point{255, box.size.height / 2});
  }
  static LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }
  // The layer's child alone proves nothing; it is night when the first node inside it is there and
  // not fully transparent.
  static bool isNight() {
    const auto layer = appView->getLayer(LAYER::kNightMode)->childByName(LMVNightModeLayer::kName);
    return layer && !layer->children().empty() && layer->children().front()->opacity() > 0;
  }
};

TEST_F(SettingsJourney, NightModeTheSecondLetteringAndTheBlueClothLastAndShowAtTheTable) {
  launchAndLogIn();
  player.tap("button/btn_setting.png");
  player.tap("音 效");
  tapSwitch("夜间模式");
  player.tap("牌 桌");
  player.tap("牌面字体2");
  player.tap("button/btn_setting_bule.png");
  player.back();
  player.wait(1);
  EXPECT_TRUE(isNight());

  shutDown();
  launchAndLogIn();
  player.wait(1);
  EXPECT_TRUE(isNight());
  // The second lettering is stored as 1.
  EXPECT_EQ(storage().getCardTxtType(), 1);
  EXPECT_EQ(storage().getGameBackSpriteName(), "bg/bg_bule_gameback.jpg");

  player.tap("button/btn_qvrl_hall_offline_big2.png");
  player.expect([] { return currentScene() == SCENE::kGame; }, "the table");
  player.waitFor("bg/bg_bule_gameback.jpg");
  player.tap("button/btn_shrink.png");
  player.wait(0.5f);
  player.tap("button/btn_txt_setting.png");
  // The settings opened from a table leave out the account tab.
  EXPECT_FALSE(player.sees("账 号"));
  player.tap("牌 桌");
  EXPECT_TRUE(player.sees("牌面字体2"));
}

}  // namespace
}  // namespace quorvel
