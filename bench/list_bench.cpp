// Lists that a web reply fills, at the most that a reply can hold: opening one and closing it again.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/core/app_view.h"
#include "app/core/scene_layer.h"
#include "bench_app.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/draw/canvas.h"
#include "engine/scene/stage.h"
#include "features/activities/win_streak/continue_win_rank_detail_dialog.h"
#include "features/shop/exchange/exchange_orders.h"
#include "features/shop/exchange/goods_grid.h"
#include "features/shop/store/shop_layer.h"
#include "features/social/mail/mailbox.h"
#include "model/continue_win_model.h"
#include "model/mail_model.h"
#include "model/shop_model.h"
#include "support/player.h"
#include "widgets/view.h"

namespace quorvel {
namespace {

// The whole app at an offline table, over which the lists open as dialogs.
class App : public BenchApp {
 public:
  // Lays out and draws the frame that shows what was opened.
  void drawFrame() {
    // The stage is advanced first, by one frame's length, so that what this step changes is
    // already in the picture drawn after it. It does not pass through the player's own frame().
    stage().advance(Player::kFrame);
    stage().draw(canvas_, 1);
  }

 private:
  // Kept as a member and drawn into again by each call, so a pass does not pay for making a
  // canvas. No window is involved: the figures are CPU work only.
  Canvas canvas_;
};

// Reads the second number in statm, the resident size in pages, and turns it into MiB: 25600 pages
// of 4096 bytes give 100. If the file cannot be read, both values stay 0 and so does the result.
double residentMegabytes() {
  double whole = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> whole >> resident;
  return resident * getpagesize() / (1024 * 1024);
}

// About what a reply under the 1 MiB limit holds.
constexpr int kFullMailbox = 70000;

// Ids start at 100000 so that they stay unique and six digits long: a count of 70000 ends at
// 169999. Every third mail, from index 0 on, has status 1, and the others 0.
std::vector<KKMAIL> mails(int count) {
  std::vector<KKMAIL> list;
  for (int index = 0; index < count; ++index) {
    list.push_back({.id = std::to_string(100000 + index),
                    .status = index % 3 == 0 ? 1 : 0,
                    .title = fmt::format("第{}封系统通知", index),
                    .fromId = 1,
                    .outDate = "2026-01-08 10:00:00"});
  }
  return list;
}

// The reply read into the model, the mailbox made and its first frame drawn.
void MailboxOpen(benchmark::State& state) {
  // The library may call a benchmark function several times while it settles the iteration count.
  // Each call launches an app of its own, before the timed loop.
  App app;
  const auto count = static_cast<int>(state.range(0));
  // Built once, outside the loop, so that making the test data is not measured.
  const std::vector<KKMAIL> list = mails(count);
  // Raised before each use: the passes hand the model versions 1, 2, 3 and so on, with the same
  // mails.
  int version = 0;
  for (auto _ : state) {
    getModel<LMVMailModel>().updateMailList(count, count, ++version, "2026-01-01 10:00:00", list);
    const auto mailbox = openView<LMVMailListDialog>(LAYER::kDialog);
    app.drawFrame();
    state.PauseTiming();
    // Sampled while the mailbox is still open and the clock stands still. Each pass overwrites the
    // counter, so the last one is reported.
    state.counters["MB open"] = residentMegabytes();
    mailbox->removeFromParent();
    app.drawFrame();
    state.ResumeTiming();
  }
}
BENCHMARK(MailboxOpen)->Arg(kFullMailbox)->Unit(benchmark::kMillisecond);

// The mailbox closed, and the frame without it drawn.
void MailboxClose(benchmark::State& state) {
  App app;
  const auto count = static_cast<int>(state.range(0));
  // Read into the model once: here the passes only open and close the dialog over the same mails.
  getModel<LMVMailModel>().updateMailList(count, count, 1, "2026-01-01 10:00:00", mails(count));
  for (auto _ : state) {
    state.PauseTiming();
    auto mailbox = openView<LMVMailListDialog>(LAYER::kDialog);
    app.drawFrame();
    state.ResumeTiming();
    mailbox->removeFromParent();
    // Drops this function's own reference, which would otherwise keep the dialog alive while the
    // next frame is drawn.
    mailbox.reset();
    app.drawFrame();
  }
}
BENCHMARK(MailboxClose)->Arg(kFullMailbox)->Unit(benchmark::kMillisecond);

// The other lists that a reply fills, each at a length that a reply can hold, made and drawn once.
constexpr int kFullList = 10000;

// Times `open` and the first frame; removal and the frame after it are untimed. `open` must both
// make the list and put it on a layer, and return it as something that converts to NodePtr.
template <class Open>
void openAndClose(benchmark::State& state, App& app, Open open) {
  for (auto _ : state) {
    const NodePtr list = open();
    app.drawFrame();
    state.PauseTiming();
    list->removeFromParent();
    app.drawFrame();
    state.ResumeTiming();
  }
}

void StoreOpen(benchmark::State& state) {
  App app;
  std::vector<ProductPaymentInfo> shelf;
  for (int index = 0; index < state.range(0); ++index) {
    shelf.push_back({.productId = fmt::format("pack{}", index), .cost = 6, .name = fmt::format("第{}档", index)});
  }
  // The shelf is stored under the same type that is then selected, since the page itself is handed
  // no goods when it is made.
  getModel<LMVShopModel>().setProductPayments(shelf, kShopBeans);
  getModel<LMVShopModel>().setShopType(kShopBeans);
  openAndClose(state, app, [] {
    const auto page = LMVSceneLayer::create<LMVShopLayer>([] {});
    appView->addTo(LAYER::kDialog, page);
    return page;
  });
}
BENCHMARK(StoreOpen)->Arg(kFullList)->Unit(benchmark::kMillisecond);

void ExchangeGoodsOpen(benchmark::State& state) {
  App app;
  std::vector<KKEXCHANGEINFO> goods;
  for (int index = 0; index < state.range(0); ++index) {
    goods.push_back({.name = fmt::format("货品{}", index),
                     .left = -1,
                     .propid = 1010,
                     .desc = "可在全服发送消息",
                     .type = 1,
                     .price = 2,
                     .productid = fmt::format("goods{}", index)});
  }
  // Capturing by reference is sound, as openAndClose runs every pass before it returns and `goods`
  // outlives it.
  openAndClose(state, app, [&] {
    const auto strip = LMVExchangeShowDialog::create(goods);
    appView->addTo(LAYER::kDialog, strip);
    return strip;
  });
}
BENCHMARK(ExchangeGoodsOpen)->Arg(kFullList)->Unit(benchmark::kMillisecond);

void ExchangeRecordsOpen(benchmark::State& state) {
  App app;
  std::vector<KKEXCHANGERECODE> records;
  for (int index = 0; index < state.range(0); ++index) {
    records.push_back({.status = 2,
                       .mobile = "13800001111",
                       .createtime = "2026-12-02 08:00:00",
                       .name = fmt::format("话费{}", index),
                       .orderid = fmt::format("EX{}", index)});
  }
  openAndClose(state, app, [&] {
    const auto table = LMVExchangeRecordDialog::create(records);
    appView->addTo(LAYER::kDialog, table);
    return table;
  });
}
BENCHMARK(ExchangeRecordsOpen)->Arg(kFullList)->Unit(benchmark::kMillisecond);

void RankRewardsOpen(benchmark::State& state) {
  App app;
  std::vector<KKCONTINUEWINRANKAWARDINFO> ranges;
  // Each range covers a single place, so that 10000 places make 10000 ranges. Place 3 gives {3, 3}
  // with the rewards {800, 3} and {1010, 1}.
  for (int place = 1; place <= state.range(0); ++place) ranges.push_back({{place, place}, {{800, place}, {1010, 1}}});
  getModel<LMVContinueWinModel>().setContinueWinRankAwardData(ranges);
  openAndClose(state, app, [] { return openView<LMVContinueWinRankDetailDialog>(LAYER::kDialog); });
}
BENCHMARK(RankRewardsOpen)->Arg(kFullList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorvel
