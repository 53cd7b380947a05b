/*
 * Gallery rows for the exchange centre and its prompts. The helpers put goods pictures into the
 * image cache, give the player beans and tickets, and fill the three goods lists and the records;
 * rows for a single prompt take only what they need from this. The centre is always stocked before
 * its panel opens, and a tab is picked by an event after that, when the panel is there to hear it.
 * Upright and landscape layouts use different panel classes but the same event.
 */
#include "gallery/gallery.h"

#include "app/core/app_main.h"
#include "app/events/shop.h"
#include "app/util/props.h"
#include "engine/base/files.h"
#include "features/shop/exchange/exchange_orders.h"
#include "features/shop/exchange/exchange_panel.h"
#include "features/shop/exchange/exchange_prompts.h"
#include "features/shop/exchange/goods_grid.h"
#include "model/exchange_model.h"
#include "model/props_model.h"
#include "model/user_model.h"
#include "net/web/image_loader.h"

namespace quorvel {

namespace {

constexpr const char* kPictures = "https://goods.example/";

// The goods pictures wait in the picture cache, as if the server had sent them.
std::string goodsPicture(const std::string& name) {
  const std::string url = kPictures + name + ".png";
  // Asks the loader itself for the path, so the file lies exactly where it will look for this
  // address.
  const std::string cached = ImageLoader::cachePath(url);
  // Everything before the last slash is the folder, which has to exist before the file can be
  // written.
  files::makeFolders(cached.substr(0, cached.rfind('/')));
  files::write(cached, files::read("standin/goods/" + name + ".png").value_or(""));
  return url;
}

// Building a record also writes its picture to the cache. A left of -1 means no limit and 0 means
// sold out. The type goes with the list: 1 for tickets, 0 for coins and 2 for lottery tickets.
KKEXCHANGEINFO goods(std::string name, std::string picture, int type, int price, int left, int proptype = 0,
                     std::string desc = "", std::string extips = "") {
  return {.name = std::move(name),
          .icon = goodsPicture(picture),
          .left = left,
          .propid = 1010,
          .desc = std::move(desc),
          .type = type,
          .price = price,
          .productid = "sample",
          .proptype = proptype,
          .extips = std::move(extips)};
}

void ownSome() {
  auto& users = getModel<LMVUserModel>();
  // The same id goes into all three user calls, so that the name and the beans belong to the
  // signed-in player.
  users.setMyUserId(100'001);
  users.setMyUserInfo({.userId = 100'001, .nickname = "湘江牌友"});
  users.updateGameInfo({.userId = 100'001, .nickname = "湘江牌友", .money = 1'234'500});
  // Thirty-six exchange tickets cover the stocked goods priced 1 to 5 but not those from 50 up, so
  // the ticket list holds both kinds. The 125 lottery tickets cover every price in the lottery
  // list, the highest being 120.
  getModel<LMVPropsModel>().setPropInfos({{.propId = kPropExchangeTicket, .count = 36, .kind = 1},
                                          {.propId = kPropLotteryTicket, .count = 125, .kind = 1}});
}

void stockTheCentre() {
  ownSome();
  auto& model = getModel<LMVExchangeModel>();
  // Each list as the server sends it: a page of goods, some without a limit, some running low, one sold out.
  model.setTicketCfg({goods("喇叭", "horn", 1, 2, -1, 0, "可在全服发送消息"), goods("补签卡", "resign", 1, 5, 5),
                      goods("飞吻", "kiss", 1, 1, 0, 0, "向牌友送上飞吻"),
                      goods("抱枕", "pillow", 1, 50, -1, 3, "", "兑换后请在页面中填写收货地址。"),
                      goods("充电宝", "powerbank", 1, 80, 12, 3), goods("魅力卡", "charm", 1, 3, -1),
                      goods("购物卡", "giftcard", 1, 100, 30, 3), goods("手机", "phone", 1, 900, 2, 3)});
  model.setCoinCfg({goods("银票", "silver", 0, 50'000, -1), goods("喇叭", "horn", 0, 20'000, 5),
                    goods("臭鸡蛋", "egg", 0, 10'000, 0), goods("飞吻", "kiss", 0, 8'000, -1),
                    goods("魅力卡", "charm", 0, 30'000, 20), goods("补签卡", "resign", 0, 40'000, 10),
                    goods("畅玩卡", "freeplay", 0, 60'000, 3), goods("兑换券", "ticket", 0, 100'000, -1)});
  model.setLotteryCfg({goods("兑换券", "ticket", 2, 10, -1, 0, "可在兑换券专区兑换礼品"),
                       goods("魅力卡", "charm", 2, 20, 3), goods("畅玩卡", "freeplay", 2, 30, 0),
                       goods("充电宝", "powerbank", 2, 50, -1, 3), goods("喇叭", "horn", 2, 5, -1),
                       goods("补签卡", "resign", 2, 8, -1), goods("飞吻", "kiss", 2, 3, 40),
                       goods("购物卡", "giftcard", 2, 120, 5, 3)});
  // Six records with six different statuses, so that one picture shows how each is worded; only
  // the second carries a phone number.
  model.setExchangeRecode({{.status = 5, .createtime = "2026-12-28 10:21:07", .name = "抱枕", .orderid = "EX1"},
                           {.status = 2,
                            .mobile = "13800001111",
                            .createtime = "2026-12-27 18:03:55",
                            .name = "10元话费",
                            .orderid = "EX2"},
                           {.status = 3, .createtime = "2026-12-20 09:00:00", .name = "充电宝", .orderid = "EX3"},
                           {.status = 4, .createtime = "2026-12-18 12:30:00", .name = "购物卡", .orderid = "EX4"},
                           {.status = 6, .createtime = "2026-12-10 08:15:00", .name = "抱枕", .orderid = "EX5"},
                           {.status = 9, .createtime = "2026-12-01 20:45:00", .name = "购物卡", .orderid = "EX6"}});
}

// Going by the rows below, tab 0 is tickets, 1 beans, 2 lottery and 3 records. These are not the
// goods types, where tickets are 1 and coins 0.
void openCentre(int tab) {
  stockTheCentre();
  if (isPortraitLayout()) {
    openView<LMVExchangeNewPanelVertical>(LAYER::kControllerDialog);
  } else {
    openView<LMVExchangeNewPanel>(LAYER::kControllerDialog);
  }
  // Has to follow openView: a panel that does not exist yet would miss the event and stay on its
  // opening tab.
  dispatchEvent(NTF_SELECT_PAG, tab);
}

// Only the status, the page address and the product id vary between rows, so a difference between
// two pictures comes from one of these.
KKEXCHANGEDETAIL order(int status, std::string url = "", std::string productId = "") {
  return {.goodsname = "抱枕",
          .costtype = 1,
          .pain = "50兑换券",
          .createtime = "2026-12-28 10:21:07",
          .orderid = "EX100001000007",
          .status = status,
          .url = std::move(url),
          .productid = std::move(productId),
          .num = "1"};
}

}  // namespace

GALLERY(exchange_confirm_quantity) {
  ownSome();
  LMVTipExchangeDefineDialog::open(LAYER::kControllerDialog, goods("1个喇叭", "horn", 1, 2, -1));
}

GALLERY(exchange_confirm_beans_by_quantity) {
  ownSome();
  // Type 0 is priced in beans, unlike the same dialog in the row above, which asks for tickets.
  LMVTipExchangeDefineDialog::open(LAYER::kControllerDialog, goods("1张银票", "silver", 0, 50'000, -1));
}

GALLERY(exchange_confirm_order_tips) {
  ownSome();
  LMVTipExchangeDefineDialog::open(
      LAYER::kControllerDialog,
      goods("抱枕", "pillow", 1, 50, -1, 3, "", "兑换后请在页面中填写收货地址，我们将在7个工作日内发货。"));
}

GALLERY(exchange_confirm_plates) {
  ownSome();
  // Five are left here, where the rows above use goods without a limit.
  LMVTipExchangeDefineDialog::open(LAYER::kControllerDialog, goods("补签卡", "resign", 1, 5, 5));
}

// An empty goods record, and no ownSome before it: the dialog has to open with no name, picture or
// price to show.
GALLERY(exchange_confirm_missing_goods) { LMVTipExchangeDefineDialog::open(LAYER::kDialog, {}); }

GALLERY(exchange_ticket_less_lottery) { LMVTipTicketLessDialog::open(LAYER::kControllerDialog, kPropLotteryTicket); }

GALLERY(exchange_ticket_less_tickets) { LMVTipTicketLessDialog::open(LAYER::kControllerDialog, kPropExchangeTicket); }

GALLERY(exchange_success_next) { LMVTipExchangeSucessDialog::open(LAYER::kDialog, order(5, "https://example.org/p")); }

GALLERY(exchange_success_completed) { LMVTipExchangeSucessDialog::open(LAYER::kDialog, order(3)); }

GALLERY(exchange_success_other) { LMVTipExchangeSucessDialog::open(LAYER::kDialog, order(2)); }

// Failed, with a product id but no page address; the next row is the same status the other way
// round.
GALLERY(exchange_detail_failed) { LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog, order(4, "", "p")); }

GALLERY(exchange_detail_failed_with_page) {
  LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog, order(4, "https://example.org/p"));
}

GALLERY(exchange_detail_needs_information) {
  LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog, order(5, "https://example.org/p"));
}

GALLERY(exchange_detail_processing) {
  LMVTipExchangeDetailDialog::open(LAYER::kControllerDialog, order(2, "https://example.org/p"));
}

GALLERY(exchange_centre_unchosen) {
  stockTheCentre();
  // No tab event is sent, so this shows the panel as it opens by itself.
  isPortraitLayout() ? openView<LMVExchangeNewPanelVertical>(LAYER::kControllerDialog)
                     : openView<LMVExchangeNewPanel>(LAYER::kControllerDialog);
}

GALLERY(exchange_centre_lottery) { openCentre(2); }

GALLERY(exchange_centre_tickets) {
  openCentre(0);
  // Waits until the goods dialog is there, then calls clicked on its first card directly instead
  // of tapping the screen.
  player.waitFor<LMVExchangeShowDialog>()->card(0)->clicked();
}

GALLERY(exchange_centre_beans) { openCentre(1); }

GALLERY(exchange_centre_records) { openCentre(3); }

GALLERY(exchange_centre_no_records) {
  stockTheCentre();
  // Replaces the six records that stockTheCentre has just stored, so it must come after that call
  // and before the panel opens.
  getModel<LMVExchangeModel>().setExchangeRecode({});
  isPortraitLayout() ? openView<LMVExchangeNewPanelVertical>(LAYER::kControllerDialog)
                     : openView<LMVExchangeNewPanel>(LAYER::kControllerDialog);
  dispatchEvent(NTF_SELECT_PAG, 3);
}

}  // namespace quorvel
