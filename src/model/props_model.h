#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "app/util/props.h"
#include "model/records/prop.h"

namespace quorvel {

// The props that the player owns. Timed ones run down with the wall clock.
class LMVPropsModel : public LMVModel {
 public:
  LMVPropsModel() : LMVModel("LMVPropsModel") {}

  void reset() override;

  std::vector<KKPROPINFO> getPropInfos();
  void setPropInfos(std::vector<KKPROPINFO> props);
  // An empty record for a prop that is not owned.
  KKPROPINFO getPropInfo(int propId) const;
  int getPropNum(int propId) const { return getPropInfo(propId).count; }
  int getPropTimeLeft(int propId);

  // A timed prop gains the seconds, any other the count, which stops at the largest that a count holds. An
  // expression pack also brings its contents.
  void increasePropNum(int propId, std::int64_t count, std::int64_t seconds = 0);
  void decreasePropNum(int propId, int count, std::int64_t seconds = 0);
  void updatePropNumByPropId(int propId, int count);
  void syncPropTimeLeft(int propId, std::int64_t seconds);
  // Takes the time since the last call off the timed props.
  void updatePropsTime();

  // What one expression pack holds.
  std::vector<KKPROPINFO> getExpBagInfo() const { return bagContents_; }
  void setExpBagInfo(std::vector<KKPROPINFO> value) { bagContents_ = std::move(value); }

 private:
  KKPROPINFO* find(int propId);
  KKPROPINFO& findOrAdd(int propId, PropKind kind);

  std::vector<KKPROPINFO> props_;
  std::int64_t agedAt_ = 0;
  std::vector<KKPROPINFO> bagContents_;
};

}  // namespace quorvel
