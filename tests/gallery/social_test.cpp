#include "app/events/social.h"
#include "features/social/horn/horn_line.h"
#include "features/social/horn/horn_model.h"
#include "features/social/horn/notice_board.h"
#include "features/social/horn/scroll_notice.h"
#include "gallery/gallery.h"
#include "model/remote_model.h"

namespace quorvel {
namespace {

KKHORNINFO sampleHorn(int index) {
  KKHORNINFO horn{.gotoType = index % 2 ? 7 : -1, .hornType = 2, .linkKind = -1};
  horn.runs = {{.r = 249, .g = 234, .b = 2, .text = "【系统】"},
               {.r = 255,
                .g = 255,
                .b = 255,
                .text = index % 3 ? "Quorvel新赛季开启，快来和好友一起打牌吧！"
                                  : "恭喜玩家在常德Lumvar中连胜十局，获得了丰厚的奖励，"
                                    "大家一起来挑战吧！"}};
  return horn;
}

void fillHorns(int count) {
  for (int index = 0; index < count; ++index) getModel<LMVHornModel>().add(sampleHorn(index));
}

}  // namespace

// The three places of the ticker, one above the other, each with a message on its way.
GALLERY(horn_ticker) {
  for (const auto position : {kNoticeInLobby, kNoticeInDialog, kNoticeAtTable}) {
    const auto notice = LMVScrollNotice::create(position);
    appView->getLayer(LAYER::kNotice)->add(notice, {.at = Point{0, -150.f * static_cast<float>(position)}});
  }
  dispatchEvent(NTF_NEW_HORN, sampleHorn(1));
  settleSeconds = 1.5f;
}

GALLERY(horn_table_ticker_idle) { appView->getLayer(LAYER::kNotice)->add(LMVScrollNotice::create(kNoticeAtTable)); }

GALLERY(horn_lines) {
  const std::vector<std::vector<KKRICHTEXT>> messages = {
      LMVHornModel::getHornRichText(sampleHorn(1)),
      LMVHornModel::getHornRichText({.hornType = 0,
                                     .senders = {{.nick = "牌友小王", .vipKind = 1}},
                                     .content = "邀请你加入好友房 123456",
                                     .linkKind = 0,
                                     .linkTarget = "123456"}),
      {{.r = 249, .g = 234, .b = 2, .text = "Tessolo开奖啦，快去看看吧"},
       {.kind = 2, .action = {.linkKind = 5, .gotoType = -1}}},
  };
  float y = stage().size().height - 150;
  for (const auto& runs : messages) {
    appView->getLayer(LAYER::kPage)
        ->add(LMVMultipleLine::create(oriented(870.f, 490.f), 26, runs, kShowOnBoard),
              {.at = Point{stage().size().width / 2, y}, .anchor = anchor::kCentre});
    y -= 120;
  }
}

GALLERY(horn_board) {
  getModel<LMVRemoteModel>().setIsOnline(true);
  fillHorns(15);
  openView<LMVNoticeDialog>(LAYER::kDialog);
}

GALLERY(horn_board_builtin) { openView<LMVNoticeDialog>(LAYER::kDialog); }

}  // namespace quorvel
