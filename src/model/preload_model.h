#pragma once

#include <span>
#include <string>

#include "app/core/model.h"

namespace quorvel {

// The sprite sheets and animations that the hall and the table need at once, and how far their loading has come.
class LMVPreloadModel : public LMVModel {
 public:
  enum class LoadType { kNone, kSheet, kAnimation };

  LMVPreloadModel() : LMVModel("LMVPreloadModel") {}

  // The files that describe them, in the order of loading.
  static std::span<const std::string_view> items();
  // Within the call. What is missing is logged.
  static void load(std::string_view item);

  // These two speak of the item to load next, or of the item at `index`. The path of a sheet is that of its picture.
  LoadType getLoadType() const { return typeOf(loaded_); }
  std::string getLoadPath() const { return pathOf(loaded_); }
  static LoadType typeOf(std::size_t index);
  static std::string pathOf(std::size_t index);
  std::size_t getLoadedCount() const { return loaded_; }

  float getLoadPercent() const { return 100.f * static_cast<float>(loaded_) / static_cast<float>(items().size()); }
  bool isLoadedAll() const { return loaded_ >= items().size(); }

  // Loads the next item and counts it. A sheet's picture should have been decoded by now.
  void onResLoad();

 private:
  size_t loaded_ = 0;
};

}  // namespace quorvel
