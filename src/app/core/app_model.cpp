/*
 * Keeps the single model root and takes its models down newest first, so a model's `destroy` can
 * still use older ones.
 */
#include "app/core/app_model.h"

#include "app/core/immortal.h"
#include "app/core/model.h"

namespace quorvel {
namespace {

Immortal<std::unique_ptr<AppModel>> root;

}  // namespace

AppModel* appModel = nullptr;

AppModel* AppModel::getInstance() {
  if (!root.value) root.value = std::make_unique<AppModel>();
  return appModel = root.value.get();
}

void AppModel::destroyInstance() {
  if (!root.value) return;
  for (auto& models = root.value->models_; !models.empty(); models.pop_back()) {
    models.back().model->destroy();
    // Clears the typed pointer before the entry lets go of the model, so `find` gives null from
    // here on.
    models.back().forget();
  }
  root.value.reset();
  appModel = nullptr;
}

void AppModel::adopt(const std::shared_ptr<LMVModel>& model, void (*forget)()) {
  models_.push_back({model, forget});
  model->init();
}

}  // namespace quorvel
