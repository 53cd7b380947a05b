#pragma once

#include <cassert>
#include <memory>
#include <vector>

#include "app/core/room_type.h"
#include "rules/play_type.h"

namespace quorvel {

class LMVModel;

// The model root: owns the models, and knows the room type and rule set that are being played.
class AppModel {
 public:
  // Makes the root on first use and stores it in `appModel`.
  static AppModel* getInstance();
  // Destroys the models, youngest first, and the root.
  static void destroyInstance();

  // Creates the app's models, once; the list is in boot/model_list.cpp.
  void initialize();

  // Creates one model and runs its `init`.
  template <class Model>
  Model& add() {
    const auto model = std::make_shared<Model>();
    instance<Model> = model.get();
    adopt(model, [] { instance<Model> = nullptr; });
    return *model;
  }

  // Null before the model is created and after it is destroyed.
  template <class Model>
  static Model* find() {
    return instance<Model>;
  }

  ROOMTYPE getRoomType() const { return roomType_; }
  void setRoomType(ROOMTYPE roomType) { roomType_ = roomType; }
  PLAYTYPE getPlayType() const { return playType_; }
  void setPlayType(PLAYTYPE playType) { playType_ = playType; }
  bool getAppActive() const { return appActive_; }
  void setAppActive(bool active) { appActive_ = active; }

 private:
  struct Owned {
    std::shared_ptr<LMVModel> model;
    void (*forget)();
  };

  template <class Model>
  static inline Model* instance = nullptr;

  void adopt(const std::shared_ptr<LMVModel>& model, void (*forget)());

  std::vector<Owned> models_;
  bool initialised_ = false;
  ROOMTYPE roomType_ = ROOMTYPE::kNone;
  PLAYTYPE playType_{};
  bool appActive_ = true;
};

extern AppModel* appModel;

template <class Model>
Model& getModel() {
  assert(AppModel::find<Model>() && "this model has not been created");
  return *AppModel::find<Model>();
}

}  // namespace quorvel
