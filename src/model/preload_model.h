#pragma once

#include <span>
#include <string>

#include "app/core/model.h"

namespace quorvel {

// The sprite sheets and animations that the hall and the table need at once, and how far their loading has come.
class LMVPreloadModel : public LMVModel {
 public:
  enum class LoadType { kNone, kSheet, kXmlAnimation, kJsonAnimation, kExportedAnimation };

  struct Item {
    LoadType type = LoadType::kNone;
    const char* name = "";

    // The file that describes the sheet or the animation.
    std::string dataFile() const;
    // Within the call. What is missing is logged.
    void load() const;
  };

  LMVPreloadModel() : LMVModel("LMVPreloadModel") {}

  // In the order of loading.
  static std::span<const Item> items();

  // These three speak of the item to load next.
  Item nextItem() const { return isLoadedAll() ? Item{} : items()[loaded_]; }
  LoadType getLoadType() const { return nextItem().type; }
  std::string getLoadPath() const;

  float getLoadPercent() const { return 100.f * static_cast<float>(loaded_) / static_cast<float>(items().size()); }
  bool isLoadedAll() const { return loaded_ >= items().size(); }

  // Loads the next item and counts it. A sheet's picture should have been decoded by now.
  void onResLoad();

 private:
  size_t loaded_ = 0;
};

}  // namespace quorvel
