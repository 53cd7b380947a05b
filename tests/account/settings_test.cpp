/*
 * Works the settings dialog and the about page in an app that shows the hall, mostly by taps at
 * captions or at points reckoned from them. What a tap does is read from the events it raises, the
 * stored preferences, the storage model, the calls that reach the Java part and the texts on the
 * screen. Some preferences are written only when the dialog closes, so tests that read them go
 * back first and wait. The layout tests turn the screen before opening a view and compare boxes in
 * world coordinates, where y grows upward.
 */
#include <fstream>

#include "app/events/account.h"
#include "app/events/app.h"
#include "app/platform/check_update.h"
#include "app/util/music.h"
#include "app/util/reader_writer.h"
#include "engine/base/files.h"
#include "engine/controls/image_picker.h"
#include "engine/text/label.h"
#include "features/account/settings/help_panel.h"
#include "features/account/settings/setting_dialog.h"
#include "model/local_storage_model.h"
#include "net/web/online_params.h"
#include "support/app_test.h"
#include "table/views/cards/card.h"

namespace quorvel {
namespace {

using util::LMVReaderWriter;

class SettingsTest : public AppTest {
 protected:
  SettingsTest() {
    start();
    showScene(SCENE::kHall);
  }

  // An empty tab leaves the dialog on the tab it opens with.
  void open(std::string_view tab = {}) {
    openView<LMVSettingDialog>(LAYER::kControllerDialog);
    player.wait(0.5f);
    if (!tab.empty()) player.tap(tab);
  }
  // The hidden buttons lie over the right end of the first two labels of the sound tab.
  void tapHidden(std::string_view row) {
    const Rect box = player.find(row)->worldBox();
    player.tapAt(box.origin + Point{box.size.width - 8, box.size.height / 2});
  }
  // The switch stands 255 units to the right of its label's left end.
  void tapSwitch(std::string_view row) {
    const Rect box = player.find(row)->worldBox();
    player.tapAt(box.origin + Point{255, box.size.height / 2});
  }
  // Counts labels among the nodes that are shown, and only those whose whole text matches, so a
  // caption that merely contains the word is not counted.
  int shownTexts(std::string_view text) const {
    int count = 0;
    for (const NodePtr& node : player.shownNodes()) {
      if (const auto* label = dynamic_cast<const Label*>(node.get()); label && label->text() == text) ++count;
    }
    return count;
  }
  static LMVLocalStorageModel& storage() { return getModel<LMVLocalStorageModel>(); }
};

TEST_F(SettingsTest, TheEleventhHiddenTapWithinTenSecondsOpensTheServerSwitch) {
  struct Case {
    const char* what;
    std::vector<std::string_view> taps;  // an empty entry waits eleven seconds
    int expected;
  };
  // Parentheses matter here: they ask for eleven copies, where braces would make a list of the
  // elements given.
  const std::vector<std::string_view> eleven(11, "静音模式");
  std::vector<std::string_view> mixed(6, "游戏音乐");
  mixed.insert(mixed.end(), 5, "静音模式");
  // Fifteen taps in all, but the pause parts them into five and ten, and neither group reaches
  // eleven within ten seconds.
  std::vector<std::string_view> interrupted(5, "静音模式");
  interrupted.push_back("");
  interrupted.insert(interrupted.end(), 10, "静音模式");
  // Both rows feed one count for the server switch: six taps on one and five on the other make
  // eleven.
  const Case cases[] = {{"ten taps", std::vector<std::string_view>(10, "静音模式"), 0},
                        {"eleven taps", eleven, 1},
                        {"six on the music row and five on the silent row", mixed, 1},
                        {"a pause of more than ten seconds after five", interrupted, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open("音 效");
    const Heard serverSwitch(NTF_CHANGE_SERVER);
    for (std::string_view row : c.taps) row.empty() ? player.wait(11) : tapHidden(row);
    EXPECT_EQ(serverSwitch.count(), c.expected);
    // Closed after each case, so the next one taps on a dialog of its own.
    player.back();
    player.wait(0.5f);
  }
}

TEST_F(SettingsTest, TheReviewToggleFlipsWithEveryEleventhTapAndGoesBackToTheHall) {
  // A known start, so that one flip has to end in true.
  app->onlineParams().setReview(false);
  open("音 效");
  const Heard sceneChanges(EVT_SCENE_CHANGE);
  for (int tap = 0; tap < 11; ++tap) tapHidden("游戏音乐");
  EXPECT_TRUE(app->onlineParams().inReview());
  EXPECT_EQ(sceneChanges.count(), 1);
}

TEST_F(SettingsTest, SilentModeShowsMusicAndEffectsOffAndStoresThemOffOnClosing) {
  open("音 效");
  // Two switches stand on at first. After silent mode is switched on, the single one left on is
  // silent mode itself, and music and effects have joined the switches that read off, which makes
  // three.
  ASSERT_EQ(shownTexts("打开"), 2);  // music and effects
  tapSwitch("静音模式");
  EXPECT_TRUE(LMVReaderWriter::LoadBooleanFromXML("kSilentModeKey", false));
  // The dialog shows music as off at once, yet the stored value is still on; it changes only when
  // the dialog closes.
  EXPECT_TRUE(LMVReaderWriter::LoadBooleanFromXML("kMusicKey", true));
  EXPECT_EQ(shownTexts("打开"), 1);
  EXPECT_EQ(shownTexts("关闭"), 3);
  // Music and effects take no change while silent.
  tapSwitch("游戏音乐");
  EXPECT_EQ(shownTexts("打开"), 1);
  player.back();
  player.wait(0.5f);
  EXPECT_FALSE(LMVReaderWriter::LoadBooleanFromXML("kMusicKey", true));
  EXPECT_FALSE(LMVReaderWriter::LoadBooleanFromXML("kEffectKey", true));
  EXPECT_TRUE(util::LMVMusicUtil::is_Silent_Mode());
}

TEST_F(SettingsTest, AtTheTableTheAccountTabIsLeftOutAndTheSoundTabComesFirst) {
  open();
  // Either caption is enough to show that the account tab is there in the hall.
  EXPECT_TRUE(player.sees("切换账号") || player.sees("关于&反馈"));
  player.back();
  player.wait(0.5f);
  // The same dialog, opened while a hand is on.
  showScene(SCENE::kGame);
  open();
  EXPECT_FALSE(player.sees("账 号"));
  EXPECT_TRUE(player.sees("静音模式"));
}

TEST_F(SettingsTest, TheCustomClothTakesOnlyAPictureThatDecodes) {
  std::string handedFile;
  bool answer = true;
  // Stands in for the system's picker: it notes the file it is to fill and answers at once with
  // whatever the flag holds at that moment.
  ImagePicker::setWay([&](int, const std::string& file, ImagePicker::Answer done) {
    handedFile = file;
    done(answer);
  });
  javaPart.answer("checkStoragePermissions", true);
  // A known cloth to start from, so that a refused picture shows as no change.
  storage().setGameBackSpriteName("bg/bg_bule_gameback.jpg");
  open("牌 桌");

  // The temporary stream closes at the end of this statement, so the file is complete before the
  // tap makes the dialog read it.
  std::ofstream(LMVSettingDialog::customClothFile(), std::ios::binary) << "not a picture";
  player.tap("button/btn_setting_custom.png");
  EXPECT_EQ(handedFile, LMVSettingDialog::customClothFile());
  EXPECT_EQ(storage().getGameBackSpriteName(), "bg/bg_bule_gameback.jpg");

  std::ifstream sample(files::executableFolder() + "resources-unpacked/bg/bg_blue_gradient.jpg", std::ios::binary);
  // Copied as binary, since a translation of line ends would spoil the picture on some platforms.
  std::ofstream(LMVSettingDialog::customClothFile(), std::ios::binary) << sample.rdbuf();
  player.tap("button/btn_setting_custom.png");
  EXPECT_EQ(storage().getGameBackSpriteName(), LMVSettingDialog::customClothFile());

  // The file still holds the good picture from the step before, so it is the picker's refusal
  // alone that keeps the cloth.
  answer = false;
  storage().setGameBackSpriteName("bg/bg_bule_gameback.jpg");
  player.tap("button/btn_setting_custom.png");
  EXPECT_EQ(storage().getGameBackSpriteName(), "bg/bg_bule_gameback.jpg");
  // The lambda refers to locals of this test, so it must be gone before they are.
  ImagePicker::setWay({});
}

TEST_F(SettingsTest, WithoutTheStoragePermissionTheCustomClothOpensTheTip) {
  javaPart.answer("checkStoragePermissions", false);
  // Built before the tap that has to raise the tip.
  const Heard tips(NTF_SHOW_PERMISSIONS_DIALOG);
  open("牌 桌");
  player.tap("button/btn_setting_custom.png");
  ASSERT_EQ(tips.count(), 1);
  EXPECT_EQ(tips.payloads[0], 1);
}

// Upright the strip that offers the larger view runs along the preview's foot; the sample cards stand above it.
TEST_F(SettingsTest, UprightTheSampleCardsStandAboveTheZoomStrip) {
  turnScreen(SCREENDIR::kPortrait);
  open("牌 桌");
  const NodePtr strip = player.find("vertical/bg/bg_scale_bg_vertical.png");
  ASSERT_TRUE(strip);
  const auto cards = player.findAll<LMVCard>();
  // The fixed number keeps the loop below from passing because cards are absent.
  ASSERT_EQ(cards.size(), 21u);
  for (const auto& card : cards) EXPECT_GE(card->worldBox().bottom(), strip->worldBox().top());
}

// Upright the about page's wooden frame stands round its paper on every side, not over the top half of the screen.
TEST_F(SettingsTest, UprightTheAboutPagesFrameSurroundsItsPaper) {
  turnScreen(SCREENDIR::kPortrait);
  appView->addTo(LAYER::kControllerDialog, LMVHelpPanel::create());
  player.wait(0.5f);
  const NodePtr frame = player.find("baseRes/bg_dialog_common.png");
  const NodePtr paper = player.find("vertical/bg/bg_common_di_vertical.png");
  ASSERT_TRUE(frame && paper);
  // Strict comparisons on all four sides: paper that merely touches the frame's outer edge fails.
  const Rect outer = frame->worldBox(), inner = paper->worldBox();
  EXPECT_LT(outer.left(), inner.left());
  EXPECT_GT(outer.right(), inner.right());
  EXPECT_LT(outer.bottom(), inner.bottom());
  EXPECT_GT(outer.top(), inner.top());
}

// A check box's caption starts clear of the box beside it, however long the caption.
TEST_F(SettingsTest, ACheckBoxsCaptionKeepsClearOfItsBox) {
  const struct {
    SCREENDIR direction;
    const char* tab;
    std::vector<std::string> captions;
  } kCases[] = {{SCREENDIR::kLandscape, "音 效", {"Quorvel"}},
                {SCREENDIR::kLandscape, "牌 桌", {"牌面字体1", "牌面字体2"}},
                {SCREENDIR::kPortrait, "音 效", {"常德话", "长沙话"}},
                {SCREENDIR::kPortrait, "牌 桌", {"牌面字体1", "牌面字体2"}}};
  for (const auto& test : kCases) {
    turnScreen(test.direction);
    open(test.tab);
    for (const std::string& caption : test.captions) {
      SCOPED_TRACE(caption);
      std::shared_ptr<Label> label;
      for (const auto& text : player.findAll<Label>()) {
        if (text->text() == caption) label = text;
      }
      ASSERT_TRUE(label);
      const Rect words = label->worldBox();
      float nearest = -1e9f;  // the right edge of the box left of the caption, on its line
      for (const auto& sprite : player.findAll<Sprite>()) {
        const Rect box = sprite->worldBox();
        // A box belongs to the caption's line when their middles differ by less than 10 units in
        // height, and only boxes whose middle lies left of the caption's count.
        if (sprite->picture() == "bg/bg_setting_kuang.png" && std::abs(box.centre().y - words.centre().y) < 10 &&
            box.centre().x < words.centre().x) {
          // Where several boxes stand on the line, the one reaching furthest right is the
          // caption's neighbour.
          nearest = std::max(nearest, box.right());
        }
      }
      EXPECT_GE(words.left() - nearest, 4);
    }
    // Removed before the next turn of the screen, so that the lookup of captions meets only the
    // dialog of its own case.
    for (const auto& dialog : player.findAll<LMVSettingDialog>()) dialog->removeFromParent();
    player.wait(0.5f);
  }
}

TEST_F(SettingsTest, TheVersionButtonOnlyReadsTheCheckMadeAtTheStart) {
  app->onlineParams().setReview(false);
  // Checks already made by the start are noted, and the taps must leave this number unchanged.
  const int checksAtTheStart = javaPart.count("doManualCheckUpdate");
  open();
  player.tap("检测版本");
  EXPECT_TRUE(player.sees("您目前是最新版本！"));
  EXPECT_EQ(javaPart.count("doManualCheckUpdate"), checksAtTheStart);
  // Changes only the stored result of the check; the next tap on the same button then offers the
  // new version.
  app->checkUpdate().setUpdateInfo("2.0.1", "更快了");
  player.tap("检测版本");
  EXPECT_TRUE(player.sees("当前最新版本：2.0.1"));
  player.tap("更 新");
  EXPECT_EQ(javaPart.count("doManualUpdate"), 1);
}

}  // namespace
}  // namespace quorvel
