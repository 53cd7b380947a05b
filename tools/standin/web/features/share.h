#pragma once

#include <map>
#include <vector>

#include "standin/web/feature.h"

namespace quorvel::standin {

// What each kind of share pays each account, and how many more times it pays.
class ShareReplies : public WebFeature {
 public:
  static constexpr int kSparesAtFirst = 2;

  struct Prize {
    int prop = 0;
    std::int64_t count = 0;
  };
  struct Kind {
    std::vector<Prize> award;
    std::map<int, std::vector<Prize>> byItem;  // by award id, for a share on behalf of one item
    int spare = kSparesAtFirst;
    int cnt = 0;
  };

  // The kinds on offer, by their number. Another feature's kind is one more entry here.
  static std::map<int, Kind> kindsOnOffer();

  std::optional<std::string> answer(WebCall& call) override;
  std::string_view savedAs() const override { return "share"; }
  std::string save(std::int64_t user) const override;
  void load(std::int64_t user, const std::string& saved) override;

  // ---- For tests ----
  void setSpare(std::int64_t user, int type, int spare);

 private:
  std::map<int, Kind>& kindsOf(std::int64_t user);
  std::string info(const std::map<int, Kind>& kinds) const;
  std::string receive(WebCall& call, std::map<int, Kind>& kinds) const;

  std::map<std::int64_t, std::map<int, Kind>> accounts_;
};

}  // namespace quorvel::standin
