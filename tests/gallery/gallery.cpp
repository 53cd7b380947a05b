/*
 * Runs a gallery row from a fresh start to a saved picture. exhibit signs in a sample player, puts
 * up a backdrop, lets the row arrange its nodes, waits and then hands over to checkAndSave;
 * snapshot does the last two steps in the middle of a row. Besides the picture, checkAndSave
 * writes a list of what is shown and fails the test for bad looks, missing resources and controls
 * outside the window. Problems are added as failures without stopping, so one run reports them
 * all.
 */
#include "gallery/gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/base/files.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/shapes.h"
#include "gallery/look.h"
#include "model/chest_model.h"
#include "model/user_model.h"
#include "widgets/prompts/error_dialogs.h"

namespace quorvel {
namespace {

void signInSamplePlayer() {
  constexpr UserId kId = 1'008'021;
  auto& users = getModel<LMVUserModel>();
  users.setMyUserInfo({.userId = kId, .nickname = "游客8021", .coins = 360});
  users.setMygameInfo(
      {.userId = kId, .nickname = "游客8021", .money = 126'000, .score = 820, .wins = 86, .losses = 71, .draws = 9});
  // As the server tells it: three hands of ten played towards the next chest. With nothing told, a chest is ready, and
  // the table opens its rewards by itself over the seats.
  getModel<LMVChestModel>().setChessProgress({.target = 10, .schedule = 3});
}

bool isControl(const Node& node) {
  const auto* button = dynamic_cast<const Button*>(&node);
  // A button that takes no touches is mere decoration and may lie anywhere; an edit box always
  // counts.
  return (button && button->takesTouches()) || dynamic_cast<const EditBox*>(&node);
}

// What scrolls or slides behind a window of its own may lie anywhere.
bool isBehindWindow(const Node& node) {
  // Starts at the parent, so a scroll view or clip is not taken to be behind itself.
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (dynamic_cast<const ScrollView*>(above) || dynamic_cast<const Clip*>(above)) return true;
  }
  return false;
}

// A touch margin or a shadow may hang over the edge; the middle half of a control may not.
bool isInWindow(const Node& control) {
  const Rect box = control.worldBox();
  const Rect window{{}, stage().size()};
  // Tests the points a quarter and three quarters along the box. A control 100 wide may start at x
  // = -20, where its first point is at 5, but not at -30, where it is at -5.
  return window.contains(box.origin + box.size.at(0.25f, 0.25f)) &&
         window.contains(box.origin + box.size.at(0.75f, 0.75f));
}

// The first text or picture in the node.
std::string describe(const Node& node) {
  if (const auto* words = dynamic_cast<const Label*>(&node)) return words->text();
  if (const auto* picture = dynamic_cast<const Sprite*>(&node)) return picture->picture();
  for (const NodePtr& child : node.children()) {
    // Goes depth first and passes over a child that yields nothing, such as an empty label. A
    // branch without text or picture answers with its name, if it has one.
    if (std::string found = describe(*child); !found.empty()) return found;
  }
  return node.name();
}

// What the picture shows, one text to a line, for comparing it with the other orientation's. A reader sees the whole
// file or none.
void writeItems(const std::string& path, const std::set<std::string>& items) {
  {
    // The inner block closes the stream, so everything is written out before the rename puts the
    // file in place.
    std::ofstream file(path + ".part");
    for (const std::string& item : items) file << item << "\n";
  }
  std::filesystem::rename(path + ".part", path);
}

}  // namespace

void GalleryRow::exhibit(std::string_view row, SCREENDIR direction) {
  row_ = row;
  direction_ = direction;
  start(direction);
  signInSamplePlayer();
  backdrop_ = stage().scene()->add(Sprite::create(), {.z = -1});
  setBackdrop("baseRes/bg_hall.jpg");

  // Counted with the backdrop already in the scene, so the backdrop alone cannot pass for
  // something the row shows.
  const std::size_t nodesBefore = player.shownNodes().size();
  arrange();
  player.wait(settleSeconds);
  EXPECT_GT(player.shownNodes().size(), nodesBefore) << "the row shows nothing";
  // With this hook set, checkAndSave returns at once: the row is handed to the hook, and nothing
  // is saved or inspected.
  if (whenSettled) whenSettled(row_, player);
  checkAndSave(row_);
  backdrop_.reset();
}

void GalleryRow::snapshot(std::string_view state) {
  player.wait(settleSeconds);
  checkAndSave(fmt::format("{}_{}", row_, state));
}

void GalleryRow::setBackdrop(std::string_view picture) {
  // If the picture cannot be set, the old scale and position are left as they are.
  if (backdrop_->setPicture(picture)) fitBackdrop();
}

void GalleryRow::fitBackdrop() {
  // Before a picture is loaded there is no size, and the scale below would divide by zero.
  if (backdrop_->width() <= 0 || backdrop_->height() <= 0) return;
  const Size window = stage().size();
  // The larger ratio covers the window and lets the other side hang over. A 1000 by 500 picture in
  // a 1280 by 720 window gives 1.28 and 1.44, and at 1.44 it measures 1440 by 720.
  backdrop_->setScale(std::max(window.width / backdrop_->width(), window.height / backdrop_->height()));
  backdrop_->setPosition(window.centre());
}

void GalleryRow::dismissNetworkErrors() {
  // Gives a failed request time to bring up its prompt; one that appears after this wait is not
  // removed.
  player.wait(0.5f);
  for (const auto& prompt : player.findAll<LMVNetErrorDialog>()) prompt->removeFromParent();
}

std::string GalleryRow::folder() { return files::executableFolder() + "../gallery/"; }

void GalleryRow::checkAndSave(const std::string& name) {
  if (whenSettled) return;
  files::makeFolders(folder());
  const std::string picture = fmt::format("{}_{}", name, direction_ == SCREENDIR::kPortrait ? "portrait" : "landscape");
  fitBackdrop();
  player.screenshot(fmt::format("{}{}.png", folder(), picture));

  // Finds labels in motion by comparing their boxes 0.1 seconds apart. The picture is already
  // saved, so this wait does not change it. Holding the labels here keeps the plain pointers in
  // moving valid until inspect is done.
  std::vector<std::pair<std::shared_ptr<Label>, Rect>> texts;
  for (const auto& words : player.findAll<Label>()) texts.emplace_back(words, words->worldBox());
  player.wait(0.1f);
  std::set<const Node*> moving;
  for (const auto& [words, box] : texts) {
    if (words->worldBox() != box) moving.insert(words.get());
  }
  std::set<std::string> items;
  const std::vector<look::Finding> findings = look::inspect(moving, &items);
  writeItems(fmt::format("{}{}.items", folder(), picture), items);
  // The name includes the orientation, so a row can be on the list for one layout only. Its
  // findings are then printed instead of failing the test.
  const bool beingMended = look::isStillBeingMended(picture);
  for (const look::Finding& finding : findings) {
    const std::string line =
        fmt::format("look: {}: {}: \"{}\" {}", picture, look::nameOf(finding.kind), finding.text, finding.detail);
    if (beingMended) {
      fmt::print("{} (being mended)\n", line);
    } else {
      ADD_FAILURE() << line;
    }
  }
  // Keeps the list honest: a picture that no longer has findings must leave it, or later faults in
  // it would only be printed.
  if (beingMended && findings.empty())
    ADD_FAILURE() << picture << " looks right now: take it off the list of those being mended";

  for (const std::string& resource : files::takeUnusable()) ADD_FAILURE() << "missing resource: " << resource;
  for (const NodePtr& node : player.shownNodes()) {
    if (isControl(*node) && !isBehindWindow(*node) && !isInWindow(*node)) {
      ADD_FAILURE() << "control outside the window: " << describe(*node);
    }
  }
}

}  // namespace quorvel
