#pragma once

#include "app/util/modal_layer.h"
#include "widgets/view.h"

namespace quorvel {

// What all results have in common: they dim the whole table, and can be shared as a picture. Make one with makeView().
class ResultLayer : public Listening<util::LMVModalLayer> {
 public:
  enum class Shot { kBefore, kAfter };

  // Prepares the dialog for the picture that is taken of it, and puts it back as it was.
  void onShareShot(Shot moment);

 protected:
  ResultLayer();

  // Empties the dialog. A landscape design on an upright screen is scaled to fit.
  void initContainer(Size design);
  // The main button in the middle of the row, or with the share button `spread` to either side of the middle.
  void addMainButton(std::string_view caption, Click click, float y);
  void addShareButton(Click click, float spread);
  // In rooms that lead to the attached games.
  void addAttachedGamesEntrance(Point at);

  void sharePicture();
  virtual void poseForPicture(bool posing);
  // Flashes white, and then says that a broken streak has been restored.
  void celebrateRestoredStreak();

  // They are null where the dialog has none.
  static void setShown(std::initializer_list<NodePtr> nodes, bool shown);

  NodePtr container_;
  NodePtr mainButton_, shareButton_, attachedGames_;

 private:
  NodePtr backdrop_;
};

}  // namespace quorvel
