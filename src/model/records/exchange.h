#pragma once

#include <string>

namespace quorvel {

// One goods item of the exchange centre.
struct KKEXCHANGEINFO {
  std::string name;
  std::string icon;
  int left = 0;  // stock; -1 is unlimited
  int propid = 0;
  std::string desc;
  int type = 0;  // what it costs: 0 beans, 1 exchange tickets, 2 lottery tickets
  int price = 0;
  std::string productid;
  int proptype = 0;  // 0 is delivered at once, anything else becomes an order
  std::string tips;
  std::string extips;
};

// One past exchange.
struct KKEXCHANGERECODE {
  int status = 0;  // 2 processing, 3 completed, 4 failed, 5 needs more information, 6 cancelled
  std::string mobile;
  std::string createtime;
  std::string name;
  std::string orderid;
};

// One exchange order.
struct KKEXCHANGEDETAIL {
  std::string goodsname;
  int costtype = 0;
  std::string pain;  // the price paid, ready to show
  std::string createtime;
  std::string orderid;
  int status = 0;
  std::string url;
  std::string productid;
  std::string num;
};

}  // namespace quorvel
