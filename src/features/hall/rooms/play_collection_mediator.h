#pragma once

#include "app/core/held.h"
#include "app/core/mediator.h"
#include "features/hall/rooms/play_collection_page.h"

namespace quorvel {

// Of the page's three entries it serves the earn-bean room. The top bar's mediator, which hears a click first, serves
// the other two.
class LMVPlayCollectionMediator : public LMVMediator {
 public:
  static constexpr std::string_view NAME = "LMVPlayCollectionMediator";

  void listEventNames() override;
  void onRegister() override;
  void onRemove() override { page_.reset(); }

 private:
  Held<LMVPlayCollectionLayer> page_;
};

}  // namespace quorvel
