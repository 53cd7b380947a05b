#pragma once

#include "support/app_test.h"
#include "widgets/view.h"

namespace quorvel {

// Shows one screen or dialog in a running app, checks it, and saves it as build/gallery/<row>_<orientation>.png for
// people to look at. It fails on a missing resource, on a control outside the window, and if the row shows nothing.
// The orientation in the name is the screen's that the row was opened in, also where the view turns the stage wide
// (the four-seat table), so that each row's two runs write two pictures.
class GalleryRow : public AppTest {
 public:
  // Where it is set, each row is handed to it once it has settled, and no picture is saved or checked.
  static inline std::function<void(std::string_view row, Player& player)> whenSettled;
  // Where the pictures are saved.
  static std::string folder();

 protected:
  void exhibit(std::string_view row, SCREENDIR direction);

  // Puts the row on the stage. The app has been started, and its layers are empty.
  virtual void arrange() = 0;
  // Saves one more picture on the way, as <row>_<state>_<orientation>.png.
  void snapshot(std::string_view state);
  // What shows behind a row that brings no background of its own: at first the hall's hills.
  void setBackdrop(std::string_view picture);
  // Nothing answers in the gallery: what a screen asks for by itself ends in the network's error prompt, which this
  // waits for and takes away.
  void dismissNetworkErrors();

  // How long the entrance is given before the picture is taken.
  float settleSeconds = 1;

 private:
  void checkAndSave(const std::string& name);
  // Covers the stage with the backdrop, as the stage is now.
  void fitBackdrop();

  std::string row_;
  SCREENDIR direction_ = SCREENDIR::kLandscape;
  std::shared_ptr<Sprite> backdrop_;
};

}  // namespace quorvel

// GALLERY(row_name) { ...open the view... }  The body runs once for each orientation.
#define GALLERY(row)                          \
  GALLERY_FIXTURE(row)                        \
  GALLERY_SHOWING(row, landscape, kLandscape) \
  GALLERY_SHOWING(row, portrait, kPortrait)   \
  void gallery_##row::arrange()

// For a view that exists in one orientation only.
#define GALLERY_LANDSCAPE(row)                \
  GALLERY_FIXTURE(row)                        \
  GALLERY_SHOWING(row, landscape, kLandscape) \
  void gallery_##row::arrange()
#define GALLERY_PORTRAIT(row)               \
  GALLERY_FIXTURE(row)                      \
  GALLERY_SHOWING(row, portrait, kPortrait) \
  void gallery_##row::arrange()

#define GALLERY_FIXTURE(row)                \
  class gallery_##row : public GalleryRow { \
    void arrange() override;                \
  };
#define GALLERY_SHOWING(row, orientation, direction) \
  TEST_F(gallery_##row, orientation) { exhibit(#row, SCREENDIR::direction); }
