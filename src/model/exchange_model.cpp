/*
 * Cuts the catalogues down as they are stored, by the switches in force at that moment. A switch
 * that changes later shows in a list only once that list is set again.
 */
#include "model/exchange_model.h"

#include <utility>

#include "app/util/profile.h"
#include "app/util/props.h"
#include "model/lookup.h"

namespace quorvel {
namespace {

bool isOffered(const KKEXCHANGEINFO& item) {
  const bool needsSwitch = item.proptype == 1 || item.proptype == 2;
  return !needsSwitch || profile::isExchangeEanbled();
}

// The silver ticket has a switch of its own, which is asked for the bean catalogue only.
bool isOfferedForBeans(const KKEXCHANGEINFO& item) {
  return isOffered(item) && (item.propid != kPropSilverTicket || profile::isBetEnabled());
}

}  // namespace

void LMVExchangeModel::setTicketCfg(Goods goods) { lists_.forTickets = filtered(std::move(goods), isOffered); }

void LMVExchangeModel::setCoinCfg(Goods goods) { lists_.forBeans = filtered(std::move(goods), isOfferedForBeans); }

void LMVExchangeModel::setLotteryCfg(Goods goods) { lists_.forLottery = filtered(std::move(goods), isOffered); }

}  // namespace quorvel
