#include <fmt/format.h>

#include "app/util/profile.h"
#include "engine/text/rich_text.h"
#include "features/social/horn/notice_board.h"
#include "model/horn_model.h"
#include "net/proto/lumvarProtocol.pb.h"
#include "support/journey_test.h"
#include "widgets/horn_line.h"
#include "widgets/scroll_notice.h"

namespace quorvel {
namespace {

// Builds two runs, a coloured prefix and the plain text, and serializes them into the
// notification. The default gotoType gives the board its join button; the test passes -1 for horns
// that only fill the cache.
NTFHorn systemHorn(const std::string& text, int gotoType = 7) {
  SystemHorn content;
  RichLabelItem* head = content.add_rich_content();
  head->mutable_color()->set_r(249);
  head->mutable_color()->set_g(234);
  head->mutable_color()->set_b(2);
  head->set_content("【系统】");
  content.add_rich_content()->set_content(text);
  NTFHorn horn;
  horn.set_horn_type(2);
  horn.set_goto_type(gotoType);
  horn.set_horn_content(content.SerializeAsString());
  return horn;
}

std::vector<std::string> boardTexts(const LMVNoticeDialog& board) {
  std::vector<std::string> texts;
  for (const auto& entry : board.panel()->entries()) {
    const auto text = std::dynamic_pointer_cast<RichText>(entry->children().front());
    // An entry that does not begin with rich text yields an empty string, so positions still match
    // the entries.
    texts.push_back(text ? text->text() : "");
  }
  return texts;
}

class HornJourney : public JourneyTest {
 protected:
  HornJourney() { profile::overrideLevel("isChatAndBroadCastEnable", ProfileLevel::kAlways); }
};

TEST_F(HornJourney, AHornScrollsOpensTheBoardAndItsButtonJoinsARoom) {
  startAndLogIn();
  waitUntilOnline();
  game.send(systemHorn("新赛季开启，快来打牌吧"));
  player.expect([this] { return player.seesTextWith("新赛季开启"); }, "the horn in the hall's ticker");
  player.tap("horn ticker");
  const auto board = player.waitFor<LMVNoticeDialog>();
  player.wait(0.5f);
  // The newest horn stands last, with its two runs joined into one text.
  EXPECT_EQ(boardTexts(*board).back(), "【系统】新赛季开启，快来打牌吧");

  player.tap("button/btn_txt_join.png");
  player.expect([] { return currentScene() == SCENE::kGame; }, "the table");
  EXPECT_EQ(appModel->getPlayType(), PLAYTYPE::kQuorvel);
  player.expect([this] { return !player.find<LMVNoticeDialog>(); }, "the board taken away");

  // At the table the ticker stands at the top, and the board opens from its horn.
  const auto ticker = player.waitFor<LMVScrollNotice>();
  const NodePtr horn = player.waitFor("idle horn");
  EXPECT_GT(horn->toWorld(horn->centre()).y, stage().size().height - 60);

  const int before = static_cast<int>(getModel<LMVHornModel>().getCachedHorn().size());
  // Tops the cache up to 15: with one horn cached already, 14 are sent.
  for (int index = 0; index < 15 - before; ++index) game.send(systemHorn(fmt::format("第{}条", index), -1));
  player.expect([] { return getModel<LMVHornModel>().getCachedHorn().size() == 15; }, "fifteen horns");
  player.tap("horn ticker");
  const auto tableBoard = player.waitFor<LMVNoticeDialog>();
  player.wait(0.5f);
  // The board first shows 10 of the 15 horns; the tap inside the panel brings in the others.
  ASSERT_EQ(boardTexts(*tableBoard).size(), 10);
  player.tapAt(tableBoard->panel()->toWorld({0, 200}));
  std::vector<std::string> history;
  for (const KKHORNINFO& each : getModel<LMVHornModel>().getCachedHorn()) {
    std::string text;
    // Joins the runs in the same way as the board's text, so that the two lists can be compared
    // entry by entry.
    for (const KKRICHTEXT& run : each.runs) text += run.text;
    history.push_back(text);
  }
  EXPECT_EQ(boardTexts(*tableBoard), history);
  (void)ticker;
}

}  // namespace
}  // namespace quorvel
