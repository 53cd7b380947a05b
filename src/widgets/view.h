#pragma once

#include "app/core/app_view.h"
#include "app/core/event_wrapper.h"
#include "app/core/scene_id.h"
#include "app/util/node_factories.h"
#include "app/util/window_util.h"
#include "engine/scene/stage.h"
#include "widgets/label_button.h"
#include "widgets/toast.h"

// What every view is written with.
namespace quorvel {

inline constexpr Colour kDialogBrown{140, 85, 38};
inline constexpr Colour kDialogOrange{187, 90, 11};

// Makes a view. One that builds itself through virtual functions, as dialogs and menus do, has an init() for that.
template <class View, class... Args>
std::shared_ptr<View> makeView(Args&&... args) {
  auto view = std::make_shared<View>(std::forward<Args>(args)...);
  if constexpr (requires { view->init(); }) view->init();
  return view;
}

// Puts a view that lives on its own on a layer of the screen, or on the scene above all layers: it stays until it
// closes itself or its scene goes. A view that someone takes away again is shown through a Held instead.
inline void openView(LAYER layer, const NodePtr& view, const Placement& placement = {}) {
  if (Node* parent = appView->getLayer(layer)) parent->add(view, placement);
}

// Makes a view and opens it as above.
template <class View, class... Args>
std::shared_ptr<View> openView(LAYER layer, Args&&... args) {
  auto view = makeView<View>(std::forward<Args>(args)...);
  openView(layer, view);
  return view;
}
void addAboveLayers(const NodePtr& view);

// Ends the listeners of a view, and its timers if it is an LMVTimeTick.
void silenceView(LMVEventWrapper& view);

// A node that listens to events, and stops when it leaves the stage although someone may still hold it.
template <class Base = Node>
class Listening : public Base, public LMVEventWrapper {
 public:
  using Base::Base;

 protected:
  void onExit() override {
    silenceView(*this);
    Base::onExit();
  }
};

// Brown text for a dialog's cream panel.
std::shared_ptr<Label> dialogText(std::string_view text, float size);
// Left-aligned text that wraps at the width. A line height of 0 is the font's own.
std::shared_ptr<Label> paragraph(std::string_view text, float size, float width, float lineHeight = 0,
                                 Colour colour = kDialogBrown);

// The opening of a dialog: the backdrop dims while the panel rises and fades in.
void playOpening(Node& backdrop, Node& panel);

SCENE currentScene();

// While the node is the topmost to listen, the back key goes to the handler and no further.
void onBackKey(Node& node, std::function<void()> handler);
// Tells the hall, if it is showing, that a dialog has closed: the next back key is not the second of two that quit.
void resetBackKeyCount();

// Whether the touch began and ended beside the panel.
bool isBlankTouch(const Touch& touch, const Node& panel);

}  // namespace quorvel
