#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "engine/base/colour.h"
#include "model/records/horn.h"

namespace quorvel {

// The latest broadcasts and the system's announcements, and how a broadcast is coloured.
class LMVHornModel : public LMVModel {
 public:
  LMVHornModel() : LMVModel("LMVHornModel") {}

  void reset() override { received_.clear(); }

  void add(KKHORNINFO horn);
  // The last twenty, oldest first; a line of our own until the first arrives.
  std::vector<KKHORNINFO> getCachedHorn() const;
  // That line of our own, a system horn that leads nowhere.
  static KKHORNINFO getBuiltInHorn();

  void addSystemHorns(const KKHORNINFO& line) { announcements_.push_back(line.text); }
  // The announcement's lines in one text, newest first, without the very first line.
  std::string getSystemHorns() const;

  static Colour getNickColor(const KKCOMMONVIPINFO& sender);
  // Empty for a broadcast that is not to be shown.
  static std::vector<KKRICHTEXT> getHornRichText(const KKHORNINFO& horn);

  std::string getHornTextStr() const { return hornTextStr_; }
  void setHornTextStr(std::string value) { hornTextStr_ = std::move(value); }

 private:
  std::vector<KKHORNINFO> received_;
  std::vector<std::string> announcements_;
  std::string hornTextStr_;
};

}  // namespace quorvel
