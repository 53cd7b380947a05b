#include "minigames/script/to_lua_data_helper.h"

#include <lua.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/core/app_main.h"
#include "app/core/app_model.h"
#include "app/util/music.h"
#include "app/util/settings.h"
#include "app/util/time_util.h"
#include "engine/base/log.h"
#include "minigames/script/assets_downloader_mgr.h"
#include "minigames/script/lua_helper.h"
#include "model/attached_game_model.h"
#include "model/remote_model.h"
#include "model/shop_model.h"
#include "model/user_model.h"
#include "net/game/attached_service.h"
#include "net/web/server_host.h"

namespace quorvel::luahelper {
namespace {

constexpr double kTwo32 = 4294967296.0;
constexpr double kTwo63 = 9223372036854775808.0;
// Bean products cost more than this many yuan.
constexpr int kBeanProductMinimumCost = 5;

// Any number as 32 bits, the way an integer of that width wraps; a number that is no number gives 0.
uint32_t wrap32(lua_Number value) {
  if (!std::isfinite(value)) return 0;
  const double wrapped = std::fmod(std::trunc(value), kTwo32);
  return static_cast<uint32_t>(static_cast<int64_t>(wrapped < 0 ? wrapped + kTwo32 : wrapped));
}

// A balance that a script hands back: a whole number from 0 up, or nothing.
std::optional<int64_t> balance(lua_Number value) {
  if (!std::isfinite(value) || value < 0 || value >= kTwo63) return std::nullopt;
  return static_cast<int64_t>(value);
}

void pushText(lua_State* state, const std::string& text) { lua_pushlstring(state, text.data(), text.size()); }

bool isTextOrNumber(lua_State* state, int index) {
  const int type = lua_type(state, index);
  return type == LUA_TSTRING || type == LUA_TNUMBER;
}

std::string textAt(lua_State* state, int index) {
  size_t length = 0;
  const char* text = lua_tolstring(state, index, &length);
  return text ? std::string(text, length) : std::string();
}

int sendTcpMessage(lua_State* state) {
  const uint32_t msgid = wrap32(luaL_checknumber(state, 1));
  size_t length = 0;
  const char* bytes = luaL_checklstring(state, 2, &length);
  const auto gameid = static_cast<int32_t>(wrap32(luaL_checknumber(state, 3)));
  if (!getModel<LMVAttachedGameModel>().isGameRunning() || !app) return 0;
  app->attachedService().sendAttachedMsg(msgid, std::string(bytes, length), gameid);
  return 0;
}

int getUserId(lua_State* state) {
  lua_pushnumber(state, static_cast<lua_Number>(getModel<LMVUserModel>().getMyUserId()));
  return 1;
}

int getSessionKey(lua_State* state) {
  pushText(state, getModel<LMVRemoteModel>().getSession());
  return 1;
}

int getServerHost(lua_State* state) {
  pushText(state, developer::getServerHost());
  return 1;
}

int getChannelType(lua_State* state) {
  pushText(state, CHANNEL_TYPE);
  return 1;
}

int leaveAttachedGame(lua_State* state) {
  const lua_Number money = luaL_checknumber(state, 1);
  const lua_Number coin = luaL_checknumber(state, 2);
  const bool apply = lua_toboolean(state, 3) != 0;
  LuaHelper::getInstance()->leaveGame(balance(money), balance(coin), apply);
  return 0;
}

int getAttachedGameSession(lua_State* state) {
  pushText(state, getModel<LMVAttachedGameModel>().getAttachedGameSession());
  return 1;
}

int getMainGameId(lua_State* state) {
  lua_pushnumber(state, KESTU_GAME_ID);
  return 1;
}

int playEffectMusic(lua_State* state) {
  util::LMVMusicUtil::PlayEffectMusic(luaL_checkstring(state, 1));
  return 0;
}

int playBackgroundMusic(lua_State* state) {
  const std::string file = luaL_checkstring(state, 1);
  util::LMVMusicUtil::PlayBackgroundMusic(file, lua_toboolean(state, 2) != 0, true);
  return 0;
}

int stopBackgroundMusic(lua_State* /*state*/) {
  util::LMVMusicUtil::StopBackgroundMusic();
  return 0;
}

int setEffectMusicOn(lua_State* state) {
  util::LMVMusicUtil::set_is_effect_music_on(lua_toboolean(state, 1) != 0);
  return 0;
}

int getEffectMusicOn(lua_State* state) {
  lua_pushboolean(state, util::LMVMusicUtil::is_effect_music_on());
  return 1;
}

int setBackgroundMusicOn(lua_State* state) {
  util::LMVMusicUtil::set_is_background_music_on(lua_toboolean(state, 1) != 0);
  return 0;
}

int getBackgroundMusicOn(lua_State* state) {
  lua_pushboolean(state, util::LMVMusicUtil::is_background_music_on());
  return 1;
}

int getSilentMode(lua_State* state) {
  lua_pushboolean(state, util::LMVMusicUtil::is_Silent_Mode());
  return 1;
}

int setSilentMode(lua_State* state) {
  util::LMVMusicUtil::set_Silent_Mode(lua_toboolean(state, 1) != 0);
  return 0;
}

int getScriptPath(lua_State* state) {
  pushText(state, getModel<LMVAttachedGameModel>().getScriptPath());
  return 1;
}

int payment(lua_State* state) {
  const lua_Number number = luaL_checknumber(state, 1);
  if (!(number > std::numeric_limits<int>::min() - 1.0 && number < std::numeric_limits<int>::max() + 1.0)) {
    logWarning("payment >>> {} is no goods index", number);
    return 0;
  }
  const int index = static_cast<int>(number);
  auto& shop = getModel<LMVShopModel>();
  const ProductPaymentInfo product = shop.getProductPayment(index);
  if (product.productId.empty()) {
    logWarning("payment >>> no product with goods index {}", index);
    return 0;
  }
  shop.sendProductIdEvent(product.productId);
  return 0;
}

void setField(lua_State* state, const char* name, const std::string& text) {
  pushText(state, text);
  lua_setfield(state, -2, name);
}

void setField(lua_State* state, const char* name, double number) {
  lua_pushnumber(state, number);
  lua_setfield(state, -2, name);
}

// A product as scripts see it.
struct KKATTACHEDGAMESHOPINFO {
  std::string goodsname;
  int payname = 0;
  int price = 0;
  int goodsnum = 0;
  int extraNum = 0;
  int style = 0;
  float discount = 0;
  std::string goodsDesc;
  std::string promotion;
};

std::vector<KKATTACHEDGAMESHOPINFO> shopInfo(KKSHOPTYPE type) {
  std::vector<KKATTACHEDGAMESHOPINFO> list;
  const bool beans = type == kShopBeans;
  for (const ProductPaymentInfo& product : getModel<LMVShopModel>().getProductInfoVec(type)) {
    if (beans && product.cost <= kBeanProductMinimumCost) continue;
    list.push_back({.goodsname = product.name,
                    .payname = product.goodsIndex,
                    .price = product.cost * 100,
                    .goodsnum = product.cost * (beans ? 10000 : 100),
                    .extraNum = beans ? 0 : product.elementCount,
                    .style = product.label,
                    .discount = beans ? 0.0f : static_cast<float>(product.discount),
                    .goodsDesc = product.description,
                    .promotion = product.promotion});
  }
  return list;
}

// A table keyed from 0, in the order of the shop's list.
int pushProducts(lua_State* state, KKSHOPTYPE type) {
  const std::vector<KKATTACHEDGAMESHOPINFO> list = shopInfo(type);
  lua_newtable(state);
  for (size_t key = 0; key < list.size(); ++key) {
    const KKATTACHEDGAMESHOPINFO& product = list[key];
    lua_pushinteger(state, static_cast<lua_Integer>(key));
    lua_newtable(state);
    setField(state, "goodsname", product.goodsname);
    setField(state, "payname", product.payname);
    setField(state, "price", product.price);
    setField(state, "goodsnum", product.goodsnum);
    setField(state, "extraNum", product.extraNum);
    setField(state, "style", product.style);
    setField(state, "discount", product.discount);
    setField(state, "goodsDesc", product.goodsDesc);
    setField(state, "promotion", product.promotion);
    lua_settable(state, -3);
  }
  return 1;
}

int getShopMoneyConfig(lua_State* state) { return pushProducts(state, kShopBeans); }
int getShopCoinConfig(lua_State* state) { return pushProducts(state, kShopCoins); }

int getCurrentTimeLua(lua_State* state) {
  pushText(state, std::to_string(util::LMVTimeUtil::MillisecondToNow()));
  return 1;
}

int getAttachedGameEnvVersion(lua_State* state) {
  pushText(state, ATTACHED_GAME_ENV_VERSION);
  return 1;
}

int downResByUrl(lua_State* state) {
  if (!isTextOrNumber(state, 1) || !isTextOrNumber(state, 2) || !isTextOrNumber(state, 3)) return 0;
  const std::string id = textAt(state, 3);
  AssetsDownLoaderMgr::getInstance()->downloadAsync(textAt(state, 1), textAt(state, 2), id);
  pushText(state, id);
  return 1;
}

int stopDownload(lua_State* state) {
  if (!isTextOrNumber(state, 1)) return 0;
  const std::string id = textAt(state, 1);
  AssetsDownLoaderMgr::getInstance()->stopTask(id);
  pushText(state, id);
  return 1;
}

constexpr luaL_Reg kFunctions[] = {
    {"sendTcpMessage", sendTcpMessage},
    {"getUserId", getUserId},
    {"getSessionKey", getSessionKey},
    {"getServerHost", getServerHost},
    {"getChannelType", getChannelType},
    {"leaveAttachedGame", leaveAttachedGame},
    {"getAttachedGameSession", getAttachedGameSession},
    {"getMainGameId", getMainGameId},
    {"playEffectMusic", playEffectMusic},
    {"playBackgroundMusic", playBackgroundMusic},
    {"stopBackgroundMusic", stopBackgroundMusic},
    {"setEffectMusicOn", setEffectMusicOn},
    {"getEffectMusicOn", getEffectMusicOn},
    {"setBackgroundMusicOn", setBackgroundMusicOn},
    {"getBackgroundMusicOn", getBackgroundMusicOn},
    {"getSilentMode", getSilentMode},
    {"setSilentMode", setSilentMode},
    {"getScriptPath", getScriptPath},
    {"payment", payment},
    {"getShopMoneyConfig", getShopMoneyConfig},
    {"getShopCoinConfig", getShopCoinConfig},
    {"getCurrentTimeLua", getCurrentTimeLua},
    {"getAttachedGameEnvVersion", getAttachedGameEnvVersion},
    {"downResByUrl", downResByUrl},
    {"stopDownload", stopDownload},
};

}  // namespace

void ToLuaDataHelper::registerFunction(lua_State* state) {
  for (const luaL_Reg& function : kFunctions) lua_register(state, function.name, function.func);
}

}  // namespace quorvel::luahelper
