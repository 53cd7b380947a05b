#pragma once

#include <cstdint>
#include <optional>

#include "app/core/event.h"
#include "app/events/payloads.h"

// The events of the shop and its offers.
namespace quorvel {

struct KKSUPERGIFTQUERYDATA;
struct Purchase;

struct QuickExchange {
  int nType = 0;  // 0 ticket goods, 1 coin goods.
  int nPropId = 0;
};

struct OfferShownReport {
  int type = 0;
  int count = 0;
  std::string productid{};
  std::string giftsId{};
};

struct PropsPurchase {
  std::string productId{};
  int buyNum = 0;
};

struct StoreReceipt {
  std::string transactionid{};
  std::string repiet{};
};

struct OrderRequest {
  std::string productid{};
  int payment = 0;
  std::string prebuyid{};  // The props to buy once the coins have arrived, if any.
  int prebuynum = 0;
};

// A coin pack bought for money, whose coins then buy a props pack: the shop's way when the coins fall short.
struct CoinsForProps {
  std::string coinPackId{};
  int payType = 0;
  std::string propsPackId{};
  int count = 0;
};

// A purchase that waited for the real-name form.
struct InterruptedPurchase {
  std::string productid{};
  bool closeByBuy = false;
  bool quickBuy = false;
};

// A props pack to buy with coins.
struct PropsPackOffer {
  Held<Node>& held;
  std::string productId{};
};

struct PropTipRequest {
  Node& layer;
  int propId = 0;
};

// The packs offered to a player who has gone bankrupt at a table, in its layer of dialogs.
struct BankruptcyPacks {
  Node& layer;
  bool bloodFlow = false;
};

struct ExchangeRequest {
  std::string productId{};
  int num = 0;
  int type = 0;  // What it is paid with.
};

// Shop and payment
inline constexpr Event<StoreReceipt> EVT_CHECK_DELIVER{"EVT_CHECK_DELIVER"};
inline constexpr Event<> EVT_COMMON_CHECK_DELIVER{"EVT_COMMON_CHECK_DELIVER"};
inline constexpr Event<OrderRequest> EVT_GET_ORDER{"EVT_GET_ORDER"};
// By way of the real-name form where the rules ask for it.
inline constexpr Event<CoinsForProps> EVT_BUY_COINS_FOR_PROPS{"EVT_BUY_COINS_FOR_PROPS"};
inline constexpr Event<std::optional<int>> EVT_GET_SHOPINFO{"EVT_GET_SHOPINFO"};  // What to open afterwards.
// What EVT_GET_SHOPINFO opens once the products have loaded; any other value opens nothing more.
enum SHOP_THEN : int { kOpensUserCentre = 101, kOpensProps = 102, kOpensAttachedGames = 103 };
// A pack that the shop's lists lack is asked for first, and offered once they hold it.
inline constexpr Event<PropsPackOffer> EVT_OFFER_PROPS_PACK{"EVT_OFFER_PROPS_PACK"};
inline constexpr Event<int> EVT_OPEN_STORE{"EVT_OPEN_STORE"};          // Shop tab.
inline constexpr Event<int> EVT_QUICK_SHOP{"EVT_QUICK_SHOP"};          // Prop id.
inline constexpr Event<int> NTF_GAME_QUICK_PAY{"NTF_GAME_QUICK_PAY"};  // 0 beans, otherwise coins.
inline constexpr Event<int> EVT_OPEN_QUICK_PAY{"EVT_OPEN_QUICK_PAY"};  // As NTF_GAME_QUICK_PAY.
// Non-zero shows the waiting layer.
inline constexpr Event<std::optional<int>> NTF_GET_SHOP_INFO{"NTF_GET_SHOP_INFO"};
inline constexpr Event<int> NTF_OPEN_SHOPPING{"NTF_OPEN_SHOPPING"};                    // Shop tab.
inline constexpr Event<int> NTF_OPEN_SHOPPING_HALL_BET{"NTF_OPEN_SHOPPING_HALL_BET"};  // Shop tab.
inline constexpr Event<std::string> NTF_QUICK_SHOP{"NTF_QUICK_SHOP"};                  // Product id.
inline constexpr Event<> NTF_RECHARGE_SUCCESS{"NTF_RECHARGE_SUCCESS"};
inline constexpr Event<OfferShownReport> NTF_REPORT_SHOWBUYFUNC{"NTF_REPORT_SHOWBUYFUNC"};
inline constexpr Event<> NTF_RESET_SHOPINFO{"NTF_RESET_SHOPINFO"};
inline constexpr Event<std::string> NTF_SHOP_BUYPROPS{"NTF_SHOP_BUYPROPS"};                // Product id.
inline constexpr Event<std::string> NTF_SHOP_GETORDERERROR{"NTF_SHOP_GETORDERERROR"};      // Message.
inline constexpr Event<std::string> NTF_SHOP_GETPAYMENTERROR{"NTF_SHOP_GETPAYMENTERROR"};  // Message.
inline constexpr Event<> NTF_SHOP_HIDETIPS{"NTF_SHOP_HIDETIPS"};
// Every purchase for money starts here, from the button that carries its origin.
inline constexpr Event<Purchase> NTF_SHOP_MOREPAYMENT{"NTF_SHOP_MOREPAYMENT"};
inline constexpr Event<InterruptedPurchase> NTF_SHOP_MOREPAYMENT_CLOSE_REALNAME{"NTF_SHOP_MOREPAYMENT_CLOSE_REALNAME"};
inline constexpr Event<int> NTF_SHOP_PROPTIP{"NTF_SHOP_PROPTIP"};  // Prop id.
inline constexpr Event<PropTipRequest> EVT_OPEN_PROP_TIP{"EVT_OPEN_PROP_TIP"};
// The page of the player's props, which the user centre shows under its tab.
inline constexpr Event<MenuEntries> EVT_ADD_PROPS_PAGE{"EVT_ADD_PROPS_PAGE"};
inline constexpr Event<> NTF_UPDATE_SHOP_AD{"NTF_UPDATE_SHOP_AD"};

// Red packets
inline constexpr Event<> EVT_QUERY_REDPACKET{"EVT_QUERY_REDPACKET"};
// The welcome details, not the balance.
inline constexpr Event<bool> EVT_QUERY_REDPACKET_DETAILINFO{"EVT_QUERY_REDPACKET_DETAILINFO"};
inline constexpr Event<bool> EVT_RECEIVE_REDPACKET{"EVT_RECEIVE_REDPACKET"};  // Go on to the details.
inline constexpr Event<> NTF_AUTOPOP_REDPACKET{"NTF_AUTOPOP_REDPACKET"};
inline constexpr Event<> NTF_CLOSE_REDPACKET{"NTF_CLOSE_REDPACKET"};
inline constexpr Event<> NTF_CLOSE_REDPACKET_DETAIL{"NTF_CLOSE_REDPACKET_DETAIL"};
inline constexpr Event<> NTF_EXCHANGE_REDPACKET{"NTF_EXCHANGE_REDPACKET"};
inline constexpr Event<bool> NTF_SHOW_OPEN_REDPACKET{"NTF_SHOW_OPEN_REDPACKET"};  // Go on to the details.
inline constexpr Event<> NTF_SHOW_REDPACKET{"NTF_SHOW_REDPACKET"};
inline constexpr Event<> NTF_SHOW_REDPACKET_DETAIL_ONE{"NTF_SHOW_REDPACKET_DETAIL_ONE"};
inline constexpr Event<> NTF_SHOW_REDPACKET_DETAIL_TWO{"NTF_SHOW_REDPACKET_DETAIL_TWO"};
inline constexpr Event<> NTF_SHOW_REDPACKET_EXCHANGE{"NTF_SHOW_REDPACKET_EXCHANGE"};
inline constexpr Event<> NTF_UPDATE_EDPACKET_DETAIL{"NTF_UPDATE_EDPACKET_DETAIL"};

// Exchange
inline constexpr Event<std::string> EVT_QUERY_EXCHANGE_DETAIL{"EVT_QUERY_EXCHANGE_DETAIL"};  // Order id.
// Opens the exchange on the given tab.
inline constexpr Event<int> EVT_OPEN_EXCHANGE_AT{"EVT_OPEN_EXCHANGE_AT"};  // Tab.
inline constexpr Event<> NTF_CLOSE_EXCHANGE{"NTF_CLOSE_EXCHANGE"};
inline constexpr Event<int> NTF_GET_EXCHANGE_CFG{"NTF_GET_EXCHANGE_CFG"};  // Tab.
inline constexpr Event<> NTF_GET_EXCHANGE_RECODE{"NTF_GET_EXCHANGE_RECODE"};
inline constexpr Event<QuickExchange> NTF_GET_QUICK_ECHANGE_INFO{"NTF_GET_QUICK_ECHANGE_INFO"};
inline constexpr Event<> NTF_OPEN_EXCHANGEPANEL{"NTF_OPEN_EXCHANGEPANEL"};
inline constexpr Event<> EVT_OPEN_EXCHANGE_PANEL{"EVT_OPEN_EXCHANGE_PANEL"};  // Over the lobby's screens.
inline constexpr Event<QuickExchange> NTF_QUICK_EXCHANGE{"NTF_QUICK_EXCHANGE"};
// Over the lobby's screens and the table.
inline constexpr Event<QuickExchange> EVT_OPEN_QUICK_EXCHANGE{"EVT_OPEN_QUICK_EXCHANGE"};
inline constexpr Event<int> EVT_TIP_TICKET_LESS{"EVT_TIP_TICKET_LESS"};  // How to come by the tickets for a prop.
inline constexpr Event<> NTF_REFRESH_EXCHANGE_RECODE{"NTF_REFRESH_EXCHANGE_RECODE"};
inline constexpr Event<ExchangeRequest> NTF_REQ_EXCHANGE{"NTF_REQ_EXCHANGE"};
inline constexpr Event<int> NTF_SELECT_PAG{"NTF_SELECT_PAG"};                        // Tab.
inline constexpr Event<int> NTF_UPDATA_EXCHANGE_LAYER{"NTF_UPDATA_EXCHANGE_LAYER"};  // Tab.

// Week, month, daily and free-play cards
inline constexpr Event<std::optional<int>> EVT_GET_WEEK_CARD_INFO{"EVT_GET_WEEK_CARD_INFO"};  // 0 fetches silently.
inline constexpr Event<int> EVT_GET_WEEK_CARD_REWARD{"EVT_GET_WEEK_CARD_REWARD"};             // Tier id.
inline constexpr Event<int> EVT_QUERY_FREEPLAYCARD_INFO{"EVT_QUERY_FREEPLAYCARD_INFO"};       // 0 fetches silently.
inline constexpr Event<int> EVT_QUERY_MONTHCARD_INFO{"EVT_QUERY_MONTHCARD_INFO"};             // 0 fetches silently.
inline constexpr Event<> EVT_RECEIVE_FREEPLAYCARD_AWARD{"EVT_RECEIVE_FREEPLAYCARD_AWARD"};
inline constexpr Event<> EVT_RECEIVE_MONTHCARD_AWARD{"EVT_RECEIVE_MONTHCARD_AWARD"};
inline constexpr Event<> EVT_REFRESH_WEEK_CARD_DIALOG{"EVT_REFRESH_WEEK_CARD_DIALOG"};
inline constexpr Event<> EVT_OPEN_DAILY_CARD{"EVT_OPEN_DAILY_CARD"};
// At a table: from its menu, in its layer of dialogs, and after a bankruptcy, over it.
inline constexpr Event<DialogLayer> EVT_OFFER_DAILY_CARD{"EVT_OFFER_DAILY_CARD"};
inline constexpr Event<> EVT_OFFER_DAILY_CARD_TO_BANKRUPT{"EVT_OFFER_DAILY_CARD_TO_BANKRUPT"};
inline constexpr Event<> EVT_OFFER_WEEK_CARD_TO_BANKRUPT{"EVT_OFFER_WEEK_CARD_TO_BANKRUPT"};
inline constexpr Event<> EVT_UPDATE_DAILY_CARD_SHOW{"EVT_UPDATE_DAILY_CARD_SHOW"};
inline constexpr Event<> EVT_UPDATE_WEEK_CARD_SHOW{"EVT_UPDATE_WEEK_CARD_SHOW"};
inline constexpr Event<> NTF_AUTOSHOW_DAILYCARD{"NTF_AUTOSHOW_DAILYCARD"};
inline constexpr Event<> NTF_AUTOSHOW_WEEKCARD{"NTF_AUTOSHOW_WEEKCARD"};
inline constexpr Event<> NTF_CLOSE_FREEPLAYCARD_DIALOG{"NTF_CLOSE_FREEPLAYCARD_DIALOG"};
inline constexpr Event<> NTF_CLOSE_MONTHCARD_DIALOG{"NTF_CLOSE_MONTHCARD_DIALOG"};
inline constexpr Event<> NTF_CLOSE_WEEKCARD{"NTF_CLOSE_WEEKCARD"};
inline constexpr Event<> NTF_RESET_FREEPLAYCARD_BTN{"NTF_RESET_FREEPLAYCARD_BTN"};
inline constexpr Event<> NTF_RESET_MONTHCARD_BTN{"NTF_RESET_MONTHCARD_BTN"};
inline constexpr Event<> NTF_UPDATE_FREEPLAYCARD{"NTF_UPDATE_FREEPLAYCARD"};
inline constexpr Event<> NTF_UPDATE_MONTHCARD{"NTF_UPDATE_MONTHCARD"};

// Props
inline constexpr Event<PropsPurchase> EVT_BUY_PROPS{"EVT_BUY_PROPS"};
inline constexpr Event<bool> EVT_GET_PROPS_INFO{"EVT_GET_PROPS_INFO"};           // Silent.
inline constexpr Event<std::string> EVT_WANTBUYPROP{"EVT_WANTBUYPROP"};          // Product id.
inline constexpr Event<std::string> NTF_BUYPROP_SUCCESS{"NTF_BUYPROP_SUCCESS"};  // Message.
inline constexpr Event<> NTF_USER_RECORD_RESET_CARD{"NTF_USER_RECORD_RESET_CARD"};
inline constexpr Event<> NTF_USER_SCORE_RESET_CARD{"NTF_USER_SCORE_RESET_CARD"};
inline constexpr Event<> NTF_USE_CHARM_CARD{"NTF_USE_CHARM_CARD"};

// Offers and relief
inline constexpr Event<> EVT_CLOSE_BUY_GIFT_DIALOG{"EVT_CLOSE_BUY_GIFT_DIALOG"};
inline constexpr Event<int> EVT_GET_ALMS{"EVT_GET_ALMS"};  // The amount, or -1.
inline constexpr Event<> EVT_GET_ALMS_INFO{"EVT_GET_ALMS_INFO"};
inline constexpr Event<bool> NTF_ALMS_RECEIVED{"NTF_ALMS_RECEIVED"};  // Whether the server granted them.
inline constexpr Event<> EVT_GET_BUY_GIFTS_INFO{"EVT_GET_BUY_GIFTS_INFO"};
inline constexpr Event<> EVT_OPEN_FIRST_CHARGE{"EVT_OPEN_FIRST_CHARGE"};
inline constexpr Event<> EVT_OPEN_ONE_YUAN{"EVT_OPEN_ONE_YUAN"};
// What a winner was owed and what he got, when he got less.
struct WinLess {
  std::int64_t due = 0;
  std::int64_t settled = 0;
};
// A result has been settled: the win-less offer is due for what it names, or not at all.
inline constexpr Event<std::optional<WinLess>> EVT_SETTLE_WIN_LESS{"EVT_SETTLE_WIN_LESS"};
// The super-value packs offered for a drop of level have been shown, and are not offered again.
inline constexpr Event<> EVT_FORGET_DEGRADE_PACKS{"EVT_FORGET_DEGRADE_PACKS"};
// A super-value pack has been bought today, for that reason of its offer.
inline constexpr Event<int> EVT_SUPER_GIFT_BOUGHT{"EVT_SUPER_GIFT_BOUGHT"};
// A shortage of beans that led to an offer or a form is over.
inline constexpr Event<> EVT_FORGET_SHORTAGE{"EVT_FORGET_SHORTAGE"};
// The player is no longer short of beans: relief has come, or the win-less offer is left.
inline constexpr Event<> EVT_CLEAR_BANKRUPTCY{"EVT_CLEAR_BANKRUPTCY"};
// The first-charge or one-yuan offer has been closed unbought.
enum class ClosedOffer { kFirstCharge, kOneYuan };
inline constexpr Event<ClosedOffer> EVT_CLOSE_OFFER{"EVT_CLOSE_OFFER"};
// The first-charge offer's rewards are claimed; whether its task still has them to give.
inline constexpr Event<bool> EVT_CLAIM_FIRST_CHARGE{"EVT_CLAIM_FIRST_CHARGE"};
// The table's menu has built its panel of rewards again since the last claim.
inline constexpr Event<> EVT_FORGET_CLAIMED_AWARD{"EVT_FORGET_CLAIMED_AWARD"};
// What a table offers in its layer of dialogs; it asks for the tasks itself.
inline constexpr Event<DialogLayer> EVT_OFFER_FIRST_CHARGE{"EVT_OFFER_FIRST_CHARGE"};
inline constexpr Event<DialogLayer> EVT_OFFER_ONE_YUAN{"EVT_OFFER_ONE_YUAN"};
inline constexpr Event<BankruptcyPacks> EVT_OFFER_BANKRUPTCY_PACKS{"EVT_OFFER_BANKRUPTCY_PACKS"};
inline constexpr Event<DialogLayer> EVT_OFFER_SUPER_GIFT{"EVT_OFFER_SUPER_GIFT"};  // The bankrupt's, as last fetched.
inline constexpr Event<DialogLayer> EVT_TIP_DEGRADE{"EVT_TIP_DEGRADE"};
inline constexpr Event<DialogLayer> EVT_TIP_UPGRADE{"EVT_TIP_UPGRADE"};
inline constexpr Event<DialogLayer> EVT_TIP_WINLESS{"EVT_TIP_WINLESS"};
inline constexpr Event<> EVT_OPEN_BANKRUPT_SHARE{"EVT_OPEN_BANKRUPT_SHARE"};  // Over the table.
inline constexpr Event<ViewHold> EVT_OPEN_BUY_GIFT{"EVT_OPEN_BUY_GIFT"};
inline constexpr Event<KKSUPERGIFTQUERYDATA> EVT_GET_SUPERGIFT{"EVT_GET_SUPERGIFT"};
// The packs last fetched, for the reason given (the query's type).
inline constexpr Event<int> EVT_OPEN_SUPER_GIFT{"EVT_OPEN_SUPER_GIFT"};
inline constexpr Event<> EVT_SHOW_BUY_GIFT_DIALOG{"EVT_SHOW_BUY_GIFT_DIALOG"};
inline constexpr Event<std::optional<bool>> NTF_ADD_BANKRUPTCY{"NTF_ADD_BANKRUPTCY"};
inline constexpr Event<> NTF_CLOSE_BANK_SHARE{"NTF_CLOSE_BANK_SHARE"};
inline constexpr Event<> NTF_CLOSE_CHARITY_DIALOG{"NTF_CLOSE_CHARITY_DIALOG"};
inline constexpr Event<> NTF_CLOSE_CUTWINCHARITY_DIALOG{"NTF_CLOSE_CUTWINCHARITY_DIALOG"};
inline constexpr Event<> NTF_CLOSE_SHARECHARITY_DIALOG{"NTF_CLOSE_SHARECHARITY_DIALOG"};
inline constexpr Event<bool> NTF_FIRSTCHARGE_STATUS_CHANGE{"NTF_FIRSTCHARGE_STATUS_CHANGE"};  // Still on offer.
inline constexpr Event<> NTF_GAME_BANKRUPMONEY{"NTF_GAME_BANKRUPMONEY"};
inline constexpr Event<bool> NTF_GAME_BANKRUPTCY{"NTF_GAME_BANKRUPTCY"};
inline constexpr Event<> NTF_GAME_BANKSHARE{"NTF_GAME_BANKSHARE"};
inline constexpr Event<> NTF_GAME_WINLESS{"NTF_GAME_WINLESS"};
inline constexpr Event<> NTF_GET_PREFERCFG{"NTF_GET_PREFERCFG"};
inline constexpr Event<> NTF_HALL_BANKSHARE{"NTF_HALL_BANKSHARE"};
inline constexpr Event<> EVT_OFFER_BANKRUPT_SHARE{"EVT_OFFER_BANKRUPT_SHARE"};  // Over the lobby's screens.
inline constexpr Event<> NTF_ONEPAY_BUTTON{"NTF_ONEPAY_BUTTON"};
inline constexpr Event<> NTF_REMOVE_BUY_GIFT_BTN{"NTF_REMOVE_BUY_GIFT_BTN"};
inline constexpr Event<bool> NTF_SHOW_BUY_GIFT_BTN{"NTF_SHOW_BUY_GIFT_BTN"};
inline constexpr Event<> NTF_UPADTA_BTN{"NTF_UPADTA_BTN"};
inline constexpr Event<> NTF_UPDATA_DES{"NTF_UPDATA_DES"};
inline constexpr Event<> NTF_UPDATE_XUELIU_THINKTIME{"NTF_UPDATE_XUELIU_THINKTIME"};
inline constexpr Event<> NTF_XUELIU_ALMS_GIVRUP{"NTF_XUELIU_ALMS_GIVRUP"};
inline constexpr Event<> NTF_XUELIU_BANKRUPTCY{"NTF_XUELIU_BANKRUPTCY"};

}  // namespace quorvel
