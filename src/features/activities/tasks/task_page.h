#pragma once

#include <map>

#include "app/core/event_wrapper.h"
#include "app/core/scene_layer.h"
#include "features/activities/tasks/task_tabs.h"

namespace quorvel {

// The task screen: the three tabs of tasks, the activity bar above the list and the receive-all button. The back key
// leads to the hall.
class LMVTaskLayer : public LMVSceneLayer, public LMVEventWrapper, public TaskTabs {
 public:
  void exitScene() override { exitComplete(); }

 protected:
  void initView() override;
  virtual void addBackground();
  virtual void addTabs();
  virtual Point receiveAllAt() const { return {160, 144}; }
  virtual float receiveAllScale() const { return 0.75f; }
  virtual Point barAt() const { return {386, 286 + 233}; }
  void selectTab(int list) override;
  ListPlace listPlace() const override;
  void onClicked(int tag);

  std::map<int, ButtonPtr> tabButtons_;  // by tag
  int selectedTag_ = -1;
};

// The same upright: the tabs in a row over the bar, a slider under the selected one.
class LMVTaskLayerVertical : public LMVTaskLayer {
 private:
  void addBackground() override;
  void addTabs() override;
  Point receiveAllAt() const override { return {360, 185}; }
  float receiveAllScale() const override { return 1; }
  Point barAt() const override { return {95, 936}; }
  void selectTab(int list) override;
  ListPlace listPlace() const override;

  NodePtr panel_, slider_;
  std::shared_ptr<Label> sliderTitle_;
};

}  // namespace quorvel
