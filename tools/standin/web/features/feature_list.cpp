#include "standin/web/feature.h"
#include "standin/web/features/bingo.h"
#include "standin/web/features/mail.h"
#include "standin/web/features/shop.h"

namespace quorvel::standin {

std::vector<std::unique_ptr<WebFeature>> makeWebFeatures() {
  std::vector<std::unique_ptr<WebFeature>> features;
  features.push_back(std::make_unique<ShopReplies>());
  features.push_back(std::make_unique<BingoReplies>());
  features.push_back(std::make_unique<MailReplies>());
  return features;
}

}  // namespace quorvel::standin
