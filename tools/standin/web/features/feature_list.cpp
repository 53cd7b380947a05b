#include "standin/web/feature.h"

namespace quorvel::standin {

std::vector<std::unique_ptr<WebFeature>> makeWebFeatures() {
  std::vector<std::unique_ptr<WebFeature>> features;
  return features;
}

}  // namespace quorvel::standin
