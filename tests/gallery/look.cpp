#include "gallery/look.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "app/util/modal_layer.h"
#include "artgen/files.h"
#include "artgen/manifest.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/digit_strip.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "table/views/cards/card.h"
#include "table/views/cards/touch_card.h"
#include "table/views/table/clock.h"
#include "table/views/table/game_layer.h"
#include "table/views/table/game_tips.h"
#include "table/views/table/role.h"
#include "widgets/head.h"
#include "widgets/scroll_notice.h"

namespace quorvel::look {
namespace {

constexpr float kSmallestGlyph = 14;
constexpr double kLeastContrast = 3;
constexpr std::size_t kSharedInk = 4;  // pixels that two texts' glyphs must share to be one over the other
// How much of the em the tallest glyphs fill: an ideograph nearly all of it, a digit or capital less.
constexpr float kIdeographHeight = 0.9f, kDigitHeight = 0.72f;

// Whether a rectangle of a clip cuts the point away; a masked clip is passed over.
struct ClipWindow : Clip {
  static bool cuts(const Clip& clip, Point world) {
    return !clip.mask() && (clip.*(&ClipWindow::clipsAway))(clip.toLocal(world));
  }
};

void collectShown(const NodePtr& node, std::vector<NodePtr>& nodes) {
  if (!node->isVisible()) return;
  const auto& children = node->children();
  auto child = children.rbegin();
  for (; child != children.rend() && (*child)->z() >= 0; ++child) collectShown(*child, nodes);
  nodes.push_back(node);
  for (; child != children.rend(); ++child) collectShown(*child, nodes);
}

bool isBlank(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}
bool isIdeograph(char32_t c) { return c >= 0x2E80; }
bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool isSpaceOrPunctuation(char32_t c) {
  static const std::u32string kMarks = U" \t.,:;!?)]}>/-+~、，。：；！？）》」』】…·%";
  return kMarks.find(c) != std::u32string::npos;
}

// ---- What the check reads ----

const artgen::Path kProject = QUORVEL_PROJECT_DIR;

// The words of the game that a line may not break inside, read from game_words.txt beside this file.
const std::vector<std::u32string>& gameWords() {
  static const std::vector<std::u32string> words = [] {
    std::vector<std::u32string> read;
    std::istringstream lines(artgen::readFile(kProject / "tests/gallery/game_words.txt"));
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line[0] != '#' && !isBlank(line)) read.push_back(decodeUtf8(line));
    }
    return read;
  }();
  return words;
}

// The game's word that a break before `at` would split, shown split there ("奖/励").
std::optional<std::string> wordBrokenAt(const std::u32string& text, std::size_t at) {
  for (const std::u32string& word : gameWords()) {
    for (std::size_t from = text.find(word); from != std::u32string::npos; from = text.find(word, from + 1)) {
      if (from < at && at < from + word.size()) {
        return encodeUtf8(word.substr(0, at - from)) + "/" + encodeUtf8(word.substr(at - from));
      }
    }
  }
  return std::nullopt;
}

// Words painted into a picture by its recipe, and how tall their glyphs are in the picture's own units.
struct PaintedWords {
  std::string text;
  float glyphs = 0;
  float height = 0;  // the picture's
  Rect box;          // where the words stand, as shares of the picture's width and height from its lower left corner
};

// How tall the recipe paints its words: as large as `textSize` asks, and smaller where they must fit the face.
std::optional<PaintedWords> paintedWordsOf(const artgen::Value& recipe) {
  const auto length = [](const artgen::Value& value, double whole, double fallback) {
    if (value.isText() && value.text().ends_with('%')) return std::atof(value.text().c_str()) * whole / 100;
    return value.isNumber() ? value.number() : fallback;
  };
  const double width = recipe["size"].at(0).isNumber() ? recipe["size"].at(0).number() : 0;
  const double height = recipe["size"].at(1).isNumber() ? recipe["size"].at(1).number() : 0;
  if (width < 1 || height < 1) return std::nullopt;
  const double shadow = recipe["shadow"].isNumber() ? recipe["shadow"].number() : 0;
  double w = std::max(1.0, width - 2 * shadow), h = std::max(1.0, height - 2 * shadow);
  std::string text;
  double size = 0, fit = 0.86;
  // The middle of the words from the middle of the picture, y up.
  double dx = 0, dy = 0;
  if (recipe["text"].isText() && !recipe["text"].text().empty()) {
    text = recipe["text"].text();
    const bool emblem = recipe["glyph"].exists() || recipe["symbol"].exists();
    if (emblem && !recipe["caption"].exists() && w > h * 1.5) {
      dx = h * 0.425;  // right of the emblem
      w -= h * 1.15;
    }
    dx += length(recipe["textAt"].at(0), width - 2 * shadow, 0);
    dy += length(recipe["textAt"].at(1), height - 2 * shadow, 0);
    size = length(recipe["textSize"], std::min(w, h), std::min(w, h) * 0.54);
    if (recipe["textFit"].isNumber()) fit = recipe["textFit"].number();
  } else if (recipe["caption"].isText() && !recipe["caption"].text().empty()) {
    text = recipe["caption"].text();
    dy = -h * 0.34;  // across the foot
    h *= 0.32;
    size = std::min(w, h) * 0.8;
    fit = 1;
  } else {
    return std::nullopt;
  }
  const std::u32string characters = decodeUtf8(text);
  const bool vertical = recipe["vertical"].exists() && recipe["vertical"].flag();
  double widest = 0, line = 0;
  int lines = 1;
  for (const char32_t c : characters) {
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
    } else {
      line += isIdeograph(c) ? 0.92 : 0.56;
    }
  }
  widest = std::max(widest, line);
  if (vertical) {
    widest = 0.92;
    lines = static_cast<int>(std::ranges::count_if(characters, [](char32_t c) { return c != '\n'; }));
  }
  const double inkHeight = 0.88 + (lines - 1) * 1.25;
  const double em = std::min({size, w * fit / std::max(widest, 0.5), h * std::max(fit, 0.9) / inkHeight});
  const float share = std::ranges::any_of(characters, isIdeograph) ? kIdeographHeight : kDigitHeight;
  const double wordsWidth = em * widest, wordsHeight = em * inkHeight;
  const Rect box{static_cast<float>((width / 2 + dx - wordsWidth / 2) / width),
                 static_cast<float>((height / 2 + dy - wordsHeight / 2) / height),
                 static_cast<float>(wordsWidth / width), static_cast<float>(wordsHeight / height)};
  return PaintedWords{text, static_cast<float>(em * share), static_cast<float>(height), box};
}

// The words painted into each picture that has any, by the picture's name.
const std::map<std::string, PaintedWords, std::less<>>& paintedWords() {
  static const std::map<std::string, PaintedWords, std::less<>> pictures = [] {
    std::map<std::string, PaintedWords, std::less<>> found;
    for (const artgen::Resource& resource : artgen::readManifests(kProject / "assets").resources) {
      if (!resource.recipe.isTable()) continue;
      try {
        if (std::optional<PaintedWords> words = paintedWordsOf(resource.recipe)) found.emplace(resource.name, *words);
      } catch (const std::exception&) {
        // Not a picture: an animation, a sound or a style.
      }
    }
    return found;
  }();
  return pictures;
}

// Without its spaces, the ideographic one too: a line that leaves room for a figure drawn over it says the same.
std::string normalised(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  std::string kept;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i).starts_with(kIdeographicSpace)) {
      i += kIdeographicSpace.size() - 1;
    } else if (text[i] != ' ' && text[i] != '\n' && text[i] != '\t') {
      kept += text[i];
    }
  }
  return kept;
}

// ---- Pixels ----

struct Pixels {
  int left = 0, top = 0, right = 0, bottom = 0;  // columns and rows from the top left; right and bottom excluded
  bool empty() const { return right <= left || bottom <= top; }
};

class Picture {
 public:
  explicit Picture(Image image) : image_(std::move(image)) {}
  int width() const { return image_.width; }
  int height() const { return image_.height; }
  Colour at(int x, int y) const { return image_.at(x, y); }

  Pixels cover(const Rect& world) const {
    const auto clampX = [&](float x) { return std::clamp(static_cast<int>(x), 0, width()); };
    const auto clampY = [&](float y) { return std::clamp(static_cast<int>(y), 0, height()); };
    return {clampX(std::floor(world.left())), clampY(std::floor(height() - world.top())),
            clampX(std::ceil(world.right())), clampY(std::ceil(height() - world.bottom()))};
  }
  Rect world(const Pixels& pixels) const {
    return {static_cast<float>(pixels.left), static_cast<float>(height() - pixels.bottom),
            static_cast<float>(pixels.right - pixels.left), static_cast<float>(pixels.bottom - pixels.top)};
  }

 private:
  Image image_;
};

bool differs(Colour one, Colour other) {
  return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b) > 36;
}

double luminance(Colour colour) {
  const auto channel = [](std::uint8_t value) {
    const double share = value / 255.0;
    return share <= 0.03928 ? share / 12.92 : std::pow((share + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.r) + 0.7152 * channel(colour.g) + 0.0722 * channel(colour.b);
}
double contrast(double one, double other) { return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05); }

// ---- The text on the stage ----

struct Text {
  std::shared_ptr<Label> label;
  const Node* group = nullptr;  // the rich text that it is a piece of, or the label itself
  const util::LMVModalLayer* dialog = nullptr;
  Rect box;    // the label's node, on the screen
  Pixels ink;  // where drawing the text changed the picture
  std::vector<std::pair<int, int>> inkPixels;
  std::optional<Rect> alone;     // its own ink, drawn with no other text
  std::vector<int> alonePixels;  // the same, as pixels counted row by row from the top left
};

const util::LMVModalLayer* dialogOf(const Node& node) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (const auto* modal = dynamic_cast<const util::LMVModalLayer*>(above)) return modal;
  }
  return nullptr;
}

// The table's idle tip, which only lies on the cloth of a table lying down.
bool isIdleTip(const Node& node) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (const auto* tips = dynamic_cast<const LMVGameTips*>(above)) return tips->showsRandomTip();
  }
  return false;
}

const Node* groupOf(const Label& label) {
  for (const Node* above = label.parent(); above; above = above->parent()) {
    if (dynamic_cast<const RichText*>(above)) return above;
  }
  return &label;
}

// A label's text, or that of the rich text that it is a run of.
std::string textOf(const Label& label) {
  const auto* rich = dynamic_cast<const RichText*>(groupOf(label));
  return rich ? rich->text() : label.text();
}

template <typename Kind>
bool isWithin(const Node& node) {
  for (const Node* above = node.parent(); above; above = above->parent()) {
    if (dynamic_cast<const Kind*>(above)) return true;
  }
  return false;
}
bool isInScrollView(const Node& node) { return isWithin<ScrollView>(node); }
bool isInTicker(const Node& node) { return isWithin<LMVScrollNotice>(node); }

float verticalScale(const Node& node) {
  const Transform world = node.toWorldTransform();
  return std::hypot(world.c, world.d);
}

Rect inset(const Rect& rect, float dx, float dy) {
  return {rect.left() + dx, rect.bottom() + dy, std::max(0.f, rect.size.width - 2 * dx),
          std::max(0.f, rect.size.height - 2 * dy)};
}
bool holds(const Rect& outer, const Rect& inner) {
  return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.bottom() >= outer.bottom() &&
         inner.top() <= outer.top();
}
Rect overlapOf(const Rect& one, const Rect& other) {
  const float left = std::max(one.left(), other.left()), right = std::min(one.right(), other.right());
  const float bottom = std::max(one.bottom(), other.bottom()), top = std::min(one.top(), other.top());
  return {left, bottom, std::max(0.f, right - left), std::max(0.f, top - bottom)};
}
std::string where(const Rect& rect) {
  return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", rect.left(), rect.bottom(), rect.size.width, rect.size.height);
}

// A layer that shades the whole screen under what it holds hides, as a dialog does, what lies under it. A shade that
// holds nothing, as the night's, hides nothing.
bool isDimmedBehind(const Node& node) {
  const Rect screen{{}, stage().size()};
  const auto isShade = [&](const NodePtr& child) {
    constexpr int kShading = 120;
    return dynamic_cast<const ColourLayer*>(child.get()) && child->opacity() >= kShading &&
           holds(inset(child->worldBox(), -1, -1), screen);
  };
  bool shaded = false;
  for (const NodePtr& child : node.children()) {
    if (!child->isVisible()) continue;
    if (shaded && !isShade(child)) return true;
    shaded = shaded || isShade(child);
  }
  return false;
}

class Inspection {
 public:
  explicit Inspection(const std::set<const Node*>& moving) : moving_(moving) {
    collectShown(stage().scene(), shown_);
    const auto topmostDialog = std::ranges::find_if(shown_, [](const NodePtr& node) {
      return dynamic_cast<const util::LMVModalLayer*>(node.get()) != nullptr || isDimmedBehind(*node);
    });
    const Node* dialog = topmostDialog == shown_.end() ? nullptr : topmostDialog->get();
    for (auto node = shown_.begin(); node != shown_.end(); ++node) {
      const bool above = !dialog || node < topmostDialog || (*node)->isWithin(*dialog);
      if (above) above_.insert(node->get());
      if (auto words = std::dynamic_pointer_cast<Label>(*node)) {
        allLabels_.push_back(words);
        if (above && words->opacity() > 0 && !isBlank(words->text()) && isInScrollView(*words))
          held_.insert(normalised(textOf(*words)));
        if (above && words->opacity() > 0 && !isBlank(words->text())) {
          texts_.push_back(
              {.label = words, .group = groupOf(*words), .dialog = dialogOf(*words), .box = words->worldBox()});
        }
      } else if (above && dynamic_cast<const Button*>(node->get())) {
        buttons_.push_back(*node);
      } else if (above && isInScrollView(**node)) {
        holdPaintedWords(**node);
      }
    }
  }

  std::vector<Finding> run() {
    const std::optional<Picture> drawn = capture();
    const std::optional<Picture> bare = captureWithout(allLabels_);
    if (!drawn || !bare) return {};
    drawn_ = &*drawn;
    bare_ = &*bare;
    std::vector<Text> seen;
    for (Text& text : texts_) {
      findInk(text);
      if (text.inkPixels.size() >= 4) seen.push_back(std::move(text));
    }
    texts_ = std::move(seen);
    for (Text& text : texts_) {
      lookAtSize(text);
      lookAtPlace(text);
      lookAtWrapping(text);
      lookAtContrast(text);
      if (!isInTicker(*text.label) && !isIdleTip(*text.label)) items_.insert(normalised(textOf(*text.label)));
    }
    lookAtPaintedWords();
    lookAtOverlaps();
    lookUnderPictures();
    lookAtPaintedWordsUnderPictures();
    lookAtTheTable();
    holdWhatListsScrollTo();
    return std::move(findings_);
  }

  // The words that a picture in a scroll view paints.
  void holdPaintedWords(const Node& node) {
    const auto* picture = dynamic_cast<const Sprite*>(&node);
    if (!picture) return;
    const auto found = paintedWords().find(picture->picture());
    if (found != paintedWords().end()) held_.insert(normalised(found->second.text));
  }

  // A list makes only the cells in its window: it is run through once, from end to end, for the texts of the others,
  // and put back where it was. This comes last, when the picture has been looked at.
  void holdWhatListsScrollTo() {
    const std::function<void(const Node&)> hold = [&](const Node& node) {
      if (!node.isVisible()) return;
      if (const auto* words = dynamic_cast<const Label*>(&node); words && !isBlank(words->text()))
        held_.insert(normalised(textOf(*words)));
      holdPaintedWords(node);
      for (const NodePtr& child : node.children()) hold(*child);
    };
    for (const NodePtr& node : shown_) {
      const auto list = std::dynamic_pointer_cast<TableView>(node);
      if (!list || !above_.contains(node.get())) continue;
      const Point start = list->offset(), low = list->minOffset(), high = list->maxOffset();
      const Size step{std::max(1.f, list->width() / 2), std::max(1.f, list->height() / 2)};
      for (float x = low.x; x <= high.x + step.width - 1; x += step.width) {
        for (float y = low.y; y <= high.y + step.height - 1; y += step.height) {
          list->setOffset({std::min(x, high.x), std::min(y, high.y)});
          for (const TableView::Cell& cell : list->cellsInView()) hold(*cell.node);
        }
      }
      list->setOffset(start);
    }
  }

  // The texts that the picture shows, its own and those painted into its pictures, without their spaces, and marked
  // with `kHeld` those that a scroll view holds, shown or to be scrolled to. A ticker's line is no item: it plays the
  // broadcast of the moment, and a screen lying down shows the scene's ticker where upright it lays in its own.
  std::set<std::string> items() const {
    std::set<std::string> items = items_;
    for (const std::string& text : held_) items.insert(std::string(kHeld) + text);
    return items;
  }

 private:
  static std::optional<Picture> capture() {
    std::optional<Image> image = stage().capture();
    if (!image) return std::nullopt;
    return Picture(std::move(*image));
  }
  static std::optional<Picture> captureWithout(const std::vector<std::shared_ptr<Label>>& labels) {
    std::vector<std::shared_ptr<Label>> hidden;
    for (const auto& words : labels) {
      if (words->isVisible()) {
        words->setVisible(false);
        hidden.push_back(words);
      }
    }
    std::optional<Picture> picture = capture();
    for (const auto& words : hidden) words->setVisible(true);
    return picture;
  }

  void report(Kind kind, const Text& text, std::string detail) {
    findings_.push_back({kind, text.label->text(), std::move(detail)});
  }

  // The margin that an outline or a shadow of the text may take beyond the node.
  static float marginOf(const Text& text) {
    return std::ceil((text.label->style().outlineWidth + text.label->style().size / 5) * verticalScale(*text.label)) +
           1;
  }

  // Where drawing the text changed the picture from the one without any text, about its node and inside the windows
  // that it scrolls in.
  Pixels inkOf(const Text& text, const Picture& picture, std::vector<std::pair<int, int>>* pixels = nullptr) const {
    const float margin = marginOf(text);
    const Pixels area = picture.cover(shownPart(*text.label, inset(text.box, -margin, -margin)));
    Pixels ink{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (!differs(picture.at(x, y), bare_->at(x, y))) continue;
        if (pixels) pixels->emplace_back(x, y);
        ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), std::max(ink.bottom, y + 1)};
      }
    }
    return ink;
  }

  void findInk(Text& text) const { text.ink = inkOf(text, *drawn_, &text.inkPixels); }

  // Its own ink, drawn with all other text hidden, for telling what overlaps what.
  Rect aloneInk(Text& text) {
    if (text.alone) return *text.alone;
    std::vector<std::shared_ptr<Label>> others;
    for (const auto& words : allLabels_) {
      if (words != text.label) others.push_back(words);
    }
    text.alone = drawn_->world(text.ink);
    std::vector<std::pair<int, int>> pixels = text.inkPixels;
    if (const std::optional<Picture> only = captureWithout(others)) {
      pixels.clear();
      const Pixels ink = inkOf(text, *only, &pixels);
      text.alone = ink.empty() ? Rect{} : only->world(ink);
    }
    for (const auto& [x, y] : pixels) text.alonePixels.push_back(y * drawn_->width() + x);
    return *text.alone;
  }

  // Whether the glyphs of two texts, each drawn alone, touch: a number set into the room that another text leaves for
  // it shares no ink with it.
  bool shareInk(Text& one, Text& other) {
    aloneInk(one);
    aloneInk(other);
    std::vector<int> shared;
    std::ranges::set_intersection(one.alonePixels, other.alonePixels, std::back_inserter(shared));
    return shared.size() >= kSharedInk;
  }

  void lookAtSize(const Text& text) {
    const std::u32string characters = decodeUtf8(text.label->text());
    const float share = std::ranges::any_of(characters, isIdeograph) ? kIdeographHeight : kDigitHeight;
    const float glyphs = text.label->style().size * verticalScale(*text.label) * share;
    if (glyphs < kSmallestGlyph) report(Kind::kSmall, text, fmt::format("glyphs {:.1f} px tall", glyphs));
  }

  void lookAtPlace(Text& text) {
    const Rect ink = drawn_->world(text.ink);
    const Rect screen{{}, stage().size()};
    // Its drawing reaches the edge of the screen, and the text goes on beyond.
    const Rect wide = inset(text.box, 1, 1);
    if (!holds(screen, wide) && !holds(inset(screen, 1, 1), ink)) {
      report(Kind::kOutside, text, fmt::format("beyond the screen at {}", where(text.box)));
      return;
    }
    if (text.dialog && !isOnAPicture(text, inset(ink, 2, 2))) {
      report(Kind::kOutside, text, fmt::format("off its dialog's pictures at {}", where(ink)));
      return;
    }
    lookAtPanel(text, ink);
    lookAtClips(text);
  }

  // Whether the picture without text changes at an edge of the box where the text runs across it: a picture may be
  // laid out larger than what it paints.
  bool showsAnEdgeUnder(const Rect& box, const Rect& ink) const {
    const auto at = [&](Point world) {
      const Pixels pixel = bare_->cover({world, {1, 1}});
      return bare_->at(std::min(pixel.left, bare_->width() - 1), std::min(pixel.top, bare_->height() - 1));
    };
    const auto changes = [&](Point inside, Point outside) { return differs(at(inside), at(outside)); };
    for (const float share : {0.25f, 0.5f, 0.75f}) {
      const float x = ink.left() + ink.size.width * share, y = ink.bottom() + ink.size.height * share;
      if (ink.bottom() < box.bottom() - 2 && changes({x, box.bottom() + 3}, {x, box.bottom() - 3})) return true;
      if (ink.top() > box.top() + 2 && changes({x, box.top() - 3}, {x, box.top() + 3})) return true;
      if (ink.left() < box.left() - 2 && changes({box.left() + 3, y}, {box.left() - 3, y})) return true;
      if (ink.right() > box.right() + 2 && changes({box.right() - 3, y}, {box.right() + 3, y})) return true;
    }
    return false;
  }

  // The nearest picture under the middle of the text that is well larger than the text is the panel that it lies on: it
  // must hold the text, not only the frame around it. A mark about the text's size, as an icon under its count, is
  // passed; a tag or badge that holds the whole text is what it lies on.
  void lookAtPanel(const Text& text, const Rect& ink) {
    if (ink.size.empty()) return;
    for (auto node = std::next(placeOf(*text.label)); node != shown_.end() && above_.contains(node->get()); ++node) {
      if (!dynamic_cast<const Sprite*>(node->get()) && !dynamic_cast<const Shapes*>(node->get())) continue;
      if ((*node)->opacity() < 60) continue;
      const Rect box = (*node)->worldBox();
      if (holds(box, ink) && isShownThrough(**node, ink)) return;
      if (!box.contains(ink.centre()) || box.size.width < ink.size.width * 2 ||
          box.size.height < ink.size.height * 2.5f) {
        continue;
      }
      if (!isShownThrough(**node, overlapOf(box, ink))) continue;
      if (!holds(inset(box, -2, -2), ink) && showsAnEdgeUnder(box, ink)) {
        report(Kind::kOutside, text, fmt::format("across the edge of {} at {}", what(**node), where(ink)));
      }
      return;
    }
  }

  // Every point of the text lies on some picture of the dialog: a frame may be drawn in pieces. Text set on the
  // dialog's layer itself, with no panel, is a message over the whole screen, as a page's waiting line is.
  bool isOnAPicture(const Text& text, const Rect& ink) const {
    if (text.label->parent() == text.dialog) return true;
    std::vector<Rect> pictures;
    for (const NodePtr& node : shown_) {
      if (!node->isWithin(*text.dialog)) continue;
      if (!dynamic_cast<const Sprite*>(node.get()) && !dynamic_cast<const Shapes*>(node.get())) continue;
      const Rect box = inset(node->worldBox(), -1, -1);
      if (node->opacity() >= 60 && box.intersects(ink) && isShownThrough(*node, overlapOf(box, ink))) {
        pictures.push_back(box);
      }
    }
    constexpr int kSteps = 6;
    for (int i = 0; i <= kSteps; ++i) {
      for (int j = 0; j <= kSteps / 2; ++j) {
        const Point point = ink.origin + ink.size.at(static_cast<float>(i) / kSteps, 2.f * j / kSteps);
        if (std::ranges::none_of(pictures, [&](const Rect& box) { return box.contains(point); })) return false;
      }
    }
    return true;
  }

  // Whether the windows that the node is in show all of the rectangle.
  static bool isShownThrough(const Node& node, const Rect& rect) {
    const Point corners[] = {{rect.left(), rect.bottom()},
                             {rect.right(), rect.bottom()},
                             {rect.left(), rect.top()},
                             {rect.right(), rect.top()}};
    for (const Node* above = node.parent(); above; above = above->parent()) {
      if (dynamic_cast<const ScrollView*>(above) && !holds(inset(above->worldBox(), -1, -1), rect)) return false;
      const auto* clip = dynamic_cast<const Clip*>(above);
      if (clip && std::ranges::any_of(corners, [&](Point p) { return ClipWindow::cuts(*clip, p); })) return false;
    }
    return true;
  }

  // What the scroll views that the node lies in show of the rectangle: text scrolled out of its window is not there.
  static Rect shownPart(const Node& node, Rect rect) {
    for (const Node* above = node.parent(); above; above = above->parent()) {
      if (dynamic_cast<const ScrollView*>(above)) rect = overlapOf(rect, above->worldBox());
    }
    return rect;
  }

  // A clip cuts the text where its drawing stops at the clip's edge while the text goes on beyond.
  void lookAtClips(Text& text) {
    const bool inAClip = [&] {
      for (const Node* above = text.label->parent(); above; above = above->parent()) {
        if (dynamic_cast<const Clip*>(above)) return true;
      }
      return false;
    }();
    if (!inAClip) return;
    const Rect ink = aloneInk(text);
    if (ink.size.empty()) return;  // wholly cut away
    const float em = text.label->style().size * verticalScale(*text.label);
    const Rect meant = inset(text.box, 1, std::min(em * 0.15f, text.box.size.height / 4));
    for (const Node* above = text.label->parent(); above; above = above->parent()) {
      const auto* clip = dynamic_cast<const Clip*>(above);
      if (!clip) continue;
      // Text on its way through the window, as a ticker's line rising through it, is cut where it is going or has been.
      if (moving_.contains(text.label.get()) || hasActions(*text.label, *clip)) continue;
      const Point middle = ink.centre();
      const bool whole = !isTicker(*clip, text, meant);
      const std::pair<Point, bool> sides[] = {
          {{ink.left() - 1.5f, middle.y}, whole && meant.left() < ink.left() - 2},
          {{ink.right() + 1.5f, middle.y}, whole && meant.right() > ink.right() + 2},
          {{middle.x, ink.bottom() - 1.5f}, meant.bottom() < ink.bottom() - 2},
          {{middle.x, ink.top() + 1.5f}, meant.top() > ink.top() + 2},
      };
      for (const auto& [beyond, textGoesOn] : sides) {
        if (textGoesOn && ClipWindow::cuts(*clip, beyond)) {
          report(Kind::kClipped, text, fmt::format("cut by a clip at {}", where(ink)));
          return;
        }
      }
    }
  }

  // Text that is made to move through a window, as a ticker's is, may be waiting to start, or be on its way.
  static bool hasActions(const Node& node, const Node& window) {
    for (const Node* at = &node; at && at != &window; at = at->parent()) {
      if (at->actionCount() > 0) return true;
    }
    return false;
  }

  // A line of text longer than its clip's window, which can only be read by running it through.
  static bool isTicker(const Clip& clip, const Text& text, const Rect& meant) {
    if (text.label->lineCount() > 1) return false;
    float shown = 0;
    for (float x = meant.left(); x <= meant.right(); x += 2) {
      if (!ClipWindow::cuts(clip, {x, meant.centre().y})) shown += 2;
    }
    return shown + 4 < meant.size.width;
  }

  void lookAtWrapping(const Text& text) {
    if (text.group != text.label.get()) return;  // rich text is looked at as a whole
    const Label& words = *text.label;
    if (words.lineCount() < 2) return;
    const TextLayout layout(words.text(), words.style(), {words.width(), 0, 0});
    if (static_cast<int>(layout.lines.size()) != words.lineCount()) return;
    const std::u32string characters = decodeUtf8(words.text());
    std::size_t next = 0;
    bool wrapped = false;  // the line goes on from the one before
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      const auto& glyphs = layout.lines[i].glyphs;
      next += glyphs.size();
      const std::size_t shown =
          std::ranges::count_if(glyphs, [](const auto& g) { return !isSpaceOrPunctuation(g.character); });
      if (wrapped && shown == 1 && glyphs.size() <= 2) {
        report(Kind::kWrap, text, fmt::format("line {} holds one character", i + 1));
      }
      const bool breaksHere = next < characters.size() && characters[next] != '\n';
      if (breaksHere && !glyphs.empty() && i + 1 < layout.lines.size() && !layout.lines[i + 1].glyphs.empty()) {
        const char32_t last = glyphs.back().character, first = layout.lines[i + 1].glyphs.front().character;
        if (isDigit(last) && !isSpaceOrPunctuation(first)) {
          report(Kind::kWrap, text, fmt::format("a number broken from what follows it after line {}", i + 1));
        }
        if (const std::optional<std::string> word = wordBrokenAt(characters, next)) {
          report(Kind::kWrap, text, fmt::format("breaks \"{}\" after line {}", *word, i + 1));
        }
      }
      if (!breaksHere && next < characters.size()) ++next;  // the line feed
      wrapped = breaksHere;
    }
  }

  void lookAtRichWrapping() {
    std::set<const Node*> done;
    for (const Text& text : texts_) {
      if (text.group == text.label.get() || !done.insert(text.group).second) continue;
      const auto* rich = dynamic_cast<const RichText*>(text.group);
      if (!rich || rich->text().find('\n') != std::string::npos) continue;
      // Its pieces stand in lines, each piece at its line's height.
      std::vector<std::pair<float, std::u32string>> lines;
      for (const Text& piece : texts_) {
        if (piece.group != text.group) continue;
        const float y = std::round(piece.label->y());
        auto line = std::ranges::find(lines, y, &std::pair<float, std::u32string>::first);
        if (line == lines.end()) {
          lines.emplace_back(y, U"");
          line = lines.end() - 1;
        }
        line->second += decodeUtf8(piece.label->text());
      }
      if (lines.size() < 2) continue;
      std::ranges::sort(lines, std::greater{}, &std::pair<float, std::u32string>::first);
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string& line = lines[i].second;
        if (i > 0 && std::ranges::count_if(line, [](char32_t c) { return !isSpaceOrPunctuation(c); }) == 1) {
          report(Kind::kWrap, text, fmt::format("line {} holds one character", i + 1));
        }
        if (i + 1 < lines.size() && !line.empty() && !lines[i + 1].second.empty() && isDigit(line.back()) &&
            !isSpaceOrPunctuation(lines[i + 1].second.front())) {
          report(Kind::kWrap, text, fmt::format("a number broken from what follows it after line {}", i + 1));
        }
        if (i + 1 < lines.size()) {
          if (const auto word = wordBrokenAt(line + lines[i + 1].second, line.size())) {
            report(Kind::kWrap, text, fmt::format("breaks \"{}\" after line {}", *word, i + 1));
          }
        }
      }
    }
  }

  // A picture laid over the whole text that the text still shows through, as a shade over what cannot be chosen: the
  // text is dimmed with what is under it, on purpose.
  bool isShadedOver(const Text& text) const {
    for (const NodePtr& node : shown_) {
      if (node == text.label) return false;  // the rest is drawn below it
      if (!dynamic_cast<const Sprite*>(node.get()) || text.label->isWithin(*node)) continue;
      if (holds(inset(node->worldBox(), -1, -1), text.box) && isShownThrough(*node, text.box)) return true;
    }
    return false;
  }

  // The layers of one colour that hold nothing, drawn over the text across the whole screen, topmost first.
  std::vector<const Node*> shadesOver(const Text& text) const {
    const Rect screen{{}, stage().size()};
    std::vector<const Node*> shades;
    for (const NodePtr& node : shown_) {
      if (node == text.label) break;
      if (dynamic_cast<const ColourLayer*>(node.get()) && node->children().empty() && !text.label->isWithin(*node) &&
          holds(inset(node->worldBox(), -1, -1), screen)) {
        shades.push_back(node.get());
      }
    }
    return shades;
  }
  static Colour throughShades(Colour colour, const std::vector<const Node*>& shades) {
    for (auto shade = shades.rbegin(); shade != shades.rend(); ++shade) {
      const Colour over = (*shade)->drawnTint();
      const double a = over.a / 255.0;
      const auto mix = [a](int under, int above) {
        return static_cast<std::uint8_t>(std::lround((1 - a) * under + a * above));
      };
      colour = {mix(colour.r, over.r), mix(colour.g, over.g), mix(colour.b, over.b), 255};
    }
    return colour;
  }

  // The pixels that the text itself draws. Where another text's box meets its own, as a tip's or an open list's does
  // over what it covers, the other's glyphs would be taken for its own: it is drawn alone.
  std::vector<std::pair<int, int>> ownInk(Text& text) {
    const bool crowded = std::ranges::any_of(
        texts_, [&](const Text& other) { return &other != &text && inset(text.box, -2, -2).intersects(other.box); });
    if (!crowded) return text.inkPixels;
    aloneInk(text);
    std::vector<std::pair<int, int>> pixels;
    pixels.reserve(text.alonePixels.size());
    for (const int at : text.alonePixels) pixels.emplace_back(at % drawn_->width(), at / drawn_->width());
    return pixels;
  }

  void lookAtContrast(Text& text) {
    if (isShadedOver(text)) return;
    const std::vector<std::pair<int, int>> ink = ownInk(text);
    if (ink.size() < 4) return;  // hidden under what covers it
    std::vector<double> under;
    under.reserve(ink.size());
    for (const auto& [x, y] : ink) under.push_back(luminance(bare_->at(x, y)));
    std::ranges::nth_element(under, under.begin() + static_cast<std::ptrdiff_t>(under.size() / 2));
    const double background = under[under.size() / 2];

    const TextStyle& style = text.label->style();
    // As drawn: a node above it may pass on its colour and opacity, and a shade over the screen, as the night's,
    // darkens the letters as it darkens what lies under them.
    const Colour tint = text.label->drawnTint();
    const std::vector<const Node*> shades = shadesOver(text);
    const auto fillOf = [&](Colour fill) {
      const double alpha = (fill.a / 255.0) * (tint.a / 255.0);
      return alpha * luminance(throughShades(fill * tint.withAlpha(255), shades)) + (1 - alpha) * background;
    };
    const double fill = style.fillBottom ? (fillOf(style.fill) + fillOf(*style.fillBottom)) / 2 : fillOf(style.fill);
    double best = contrast(fill, background);
    // An outline as wide as a pixel sets the letters off by itself.
    if (style.outlineWidth * verticalScale(*text.label) >= 1 && style.outline.a > 128) {
      best = std::max(best, std::min(contrast(fill, luminance(style.outline * tint.withAlpha(255))),
                                     std::max(contrast(fill, background), 3.0)));
    }
    if (best < kLeastContrast) {
      report(Kind::kContrast, text, fmt::format("{:.1f}:1 against what lies under it", best));
    }
  }

  void lookAtOverlaps() {
    lookAtRichWrapping();
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      Text& one = texts_[i];
      for (std::size_t j = i + 1; j < texts_.size(); ++j) {
        Text& other = texts_[j];
        if (one.group == other.group || one.label->text() == other.label->text()) continue;
        if (!inset(one.box, -2, -2).intersects(other.box)) continue;
        const Rect shared = overlapOf(inset(aloneInk(one), 1, 1), inset(aloneInk(other), 1, 1));
        if (shared.size.width > 1 && shared.size.height > 1 && shareInk(one, other) &&
            !isPanelBetween(*one.label, *other.label, shared, 60)) {
          report(Kind::kOverlap, one, fmt::format("over \"{}\" at {}", other.label->text(), where(shared)));
        }
      }
      for (const NodePtr& button : buttons_) {
        if (one.label->isWithin(*button)) continue;
        const std::optional<Rect> face0 = faceOf(*button);
        if (!face0) continue;
        const Rect box = *face0;
        const Rect face = inset(box, box.size.width * 0.06f, box.size.height * 0.06f);
        if (!face.intersects(one.box)) continue;
        // The button may hide what it covers, so the text is taken where it is laid out.
        const float em = one.label->style().size * verticalScale(*one.label);
        const Rect meant = shownPart(*one.label, inset(one.box, 1, std::min(em * 0.15f, one.box.size.height / 4)));
        // A caption laid over the button from outside it is its own.
        if (holds(inset(box, -1, -1), meant)) continue;
        const Rect shared = overlapOf(meant, face);
        if (shared.size.width > 1 && shared.size.height > 1 && !isCoveredBetween(one, *button, shared) &&
            !isUnderAPopUp(one, *button, shared)) {
          report(Kind::kOverlap, one, fmt::format("over a button's face at {}", where(shared)));
        }
      }
    }
  }

  // The pictures that by design only one orientation of a screen shows: the hint that points at the sort button lies
  // on the table lying down, the rules are an entry of the upright table's menu, the blood-flow patterns a button of
  // the table lying down, and the upright totals' panel carries its title.
  static inline const std::set<std::string, std::less<>> kPaintedInOneOrientation = {
      "txt/txt_sort.png", "button/btn_txt_rule.png", "button/btn_xueliu_fantype.png",
      "vertical/txt/txt_total_result_title_vertical.png"};

  // Words painted into a picture, as a button's caption, measured at the size that their recipe paints them and the
  // picture is drawn.
  void lookAtPaintedWords() {
    const Rect screen{{}, stage().size()};
    std::set<std::string> reported;
    for (const NodePtr& node : shown_) {
      const auto* picture = dynamic_cast<const Sprite*>(node.get());
      if (!picture || !above_.contains(node.get()) || node->opacity() < 60) continue;
      const auto found = paintedWords().find(picture->picture());
      if (found == paintedWords().end() || node->size().height <= 0) continue;
      const Rect box = node->worldBox();
      const Rect middle = inset(box, box.size.width * 0.4f, box.size.height * 0.4f);
      if (!screen.contains(box.centre()) || !isShownThrough(*node, middle) ||
          !shownPart(*node, box).intersects(middle)) {
        continue;
      }
      const PaintedWords& words = found->second;
      if (!kPaintedInOneOrientation.contains(picture->picture())) items_.insert(normalised(words.text));
      // A picture that an animation has only begun to grow is on its way, not small, as is a card in flight to its
      // place, which shrinks or grows on the way.
      if (verticalScale(*node) < 0.1f || isCardInFlight(*node)) continue;
      const float glyphs = words.glyphs * verticalScale(*node) * node->size().height / words.height;
      if (glyphs < kSmallestGlyph && reported.insert(picture->picture()).second) {
        findings_.push_back({Kind::kSmall, words.text,
                             fmt::format("painted into {} with glyphs {:.1f} px tall", picture->picture(), glyphs)});
      }
    }
  }

  // Whether the node holds words or controls of its own: a pop-up, which is drawn over what it covers on purpose.
  static bool holdsWords(const Node& node) {
    for (const NodePtr& child : node.children()) {
      if (!child->isVisible()) continue;
      if (dynamic_cast<const Label*>(child.get()) || dynamic_cast<const Button*>(child.get()) ||
          dynamic_cast<const DigitStrip*>(child.get()) || holdsWords(*child)) {
        return true;
      }
    }
    return false;
  }
  // The card in play, and the backs that the deal fans out and flies to the seats, lie in the middle of the cloth
  // where the table writes its rule set's name and rules, and only while they are in play.
  static bool isCardInPlayOnTheCloth(const Node& over, const Label& text) {
    const auto inPlay = [](const Node* at) {
      const auto* card = dynamic_cast<const LMVCard*>(at);
      const auto* back = dynamic_cast<const Sprite*>(at);
      return (card && card->getCardType() == CardLook::kPlayed) ||
             (back && back->picture() == "card/card_play_black.png");
    };
    const auto onCloth = [](const Node* at) { return dynamic_cast<const LMVGameLayer*>(at) != nullptr; };
    const auto within = [](const Node& node, const auto& is) {
      for (const Node* at = &node; at; at = at->parent()) {
        if (is(at)) return true;
      }
      return false;
    };
    return within(over, inPlay) && within(text, onCloth);
  }
  static bool isCardInFlight(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
      if (dynamic_cast<const LMVCard*>(at)) return at->actionCount() > 0;
    }
    return false;
  }
  static bool isInAButton(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
      if (dynamic_cast<const Button*>(at)) return true;
    }
    return false;
  }

  // How many pixels of the picture's ink in the area the node hides: drawn without it, less as drawn.
  int pixelsHiddenBy(const NodePtr& node, const Rect& area, bool onlyText) {
    node->setVisible(false);
    const std::optional<Picture> open = capture();
    const std::optional<Picture> openBare = onlyText ? captureWithout(allLabels_) : std::nullopt;
    node->setVisible(true);
    if (!open || (onlyText && !openBare)) return 0;
    const Pixels pixels = drawn_->cover(area);
    int hidden = 0;
    for (int y = pixels.top; y < pixels.bottom; ++y) {
      for (int x = pixels.left; x < pixels.right; ++x) {
        if (!onlyText) {
          hidden += differs(open->at(x, y), drawn_->at(x, y)) ? 1 : 0;
        } else {
          hidden += (differs(open->at(x, y), openBare->at(x, y)) ? 1 : 0) -
                    (differs(drawn_->at(x, y), bare_->at(x, y)) ? 1 : 0);
        }
      }
    }
    return hidden;
  }

  // A picture drawn over the text, as a stamp over a name, hides some of its strokes. A pop-up with words of its own,
  // a button's picture and a shade that the text shows through are other rules' or on purpose.
  void lookUnderPictures() {
    for (Text& text : texts_) {
      if (isShadedOver(text)) continue;
      const float em = text.label->style().size * verticalScale(*text.label);
      const Rect meant = shownPart(*text.label, inset(text.box, 1, std::min(em * 0.15f, text.box.size.height / 4)));
      const float area = meant.size.width * meant.size.height;
      if (area <= 0) continue;
      const auto at = placeOf(*text.label);
      for (auto node = shown_.begin(); node != at; ++node) {
        if (!dynamic_cast<const Sprite*>(node->get()) || (*node)->opacity() < 150) continue;
        if (text.label->isWithin(**node) || (*node)->isWithin(*text.group)) continue;
        const Rect shared = overlapOf((*node)->worldBox(), meant);
        if (shared.size.width * shared.size.height < 0.15f * area || !isShownThrough(**node, shared)) continue;
        if (holdsWords(**node) || isInAButton(**node) || isCardInPlayOnTheCloth(**node, *text.label)) continue;
        const int whole = static_cast<int>(text.inkPixels.size());
        const int hidden = pixelsHiddenBy(*node, shared, true);
        if (hidden >= 12 && hidden * 5 >= whole + hidden) {
          report(Kind::kCovered, text, fmt::format("under {} at {}", what(**node), where(shared)));
          break;
        }
      }
    }
  }

  // The pictures on the screen that paint words, and where on the screen their words stand.
  std::vector<std::pair<NodePtr, Rect>> paintedWordsShown() const {
    const Rect screen{{}, stage().size()};
    std::vector<std::pair<NodePtr, Rect>> shown;
    for (const NodePtr& node : shown_) {
      const auto* picture = dynamic_cast<const Sprite*>(node.get());
      if (!picture || !above_.contains(node.get()) || node->drawnTint().a < 60 || node->size().height <= 0) continue;
      const auto found = paintedWords().find(picture->picture());
      if (found == paintedWords().end() || verticalScale(*node) < 0.1f) continue;
      const Rect box = node->worldBox();
      if (!screen.contains(box.centre())) continue;
      const Rect& share = found->second.box;
      const Rect words{box.left() + share.left() * box.size.width, box.bottom() + share.bottom() * box.size.height,
                       share.size.width * box.size.width, share.size.height * box.size.height};
      if (isShownThrough(*node, words)) shown.emplace_back(node, words);
    }
    return shown;
  }

  // Whether the picture is part of a pop-up with words of its own, drawn over the other picture: a bubble, a toast or a
  // panel of buttons, up to the node that holds both.
  static bool isOfAPopUpOver(const Node& over, const Node& under) {
    for (const Node* at = &over; at && !under.isWithin(*at); at = at->parent()) {
      if (holdsWords(*at)) return true;
    }
    return false;
  }

  // A picture drawn over the words painted into another, as a tag hung on a button over its caption, hides some of
  // their strokes. A pop-up with words of its own, a light laid over them, and a veil over all of the words are on
  // purpose.
  void lookAtPaintedWordsUnderPictures() {
    constexpr float kHiddenShare = 0.15f;
    for (const auto& [picture, words] : paintedWordsShown()) {
      const float area = words.size.width * words.size.height;
      if (area < 16) continue;
      const auto at = placeOf(*picture);
      for (auto node = shown_.begin(); node != at; ++node) {
        const auto* over = dynamic_cast<const Sprite*>(node->get());
        if (!over || over->drawnTint().a < 150 || !above_.contains(over) || picture->isWithin(*over)) continue;
        const Rect box = over->worldBox();
        const Rect shared = overlapOf(box, words);
        if (shared.size.width * shared.size.height < kHiddenShare * area || holds(inset(box, -1, -1), words) ||
            over->isAdditive() || !isShownThrough(*over, shared) || isOfAPopUpOver(*over, *picture) ||
            isCardInFlight(*over)) {
          continue;
        }
        if (static_cast<float>(pixelsHiddenBy(*node, shared, false)) < kHiddenShare * area) continue;
        const std::string& text = paintedWords().find(dynamic_cast<const Sprite&>(*picture).picture())->second.text;
        findings_.push_back(
            {Kind::kCovered, text,
             fmt::format("painted into {}, under {} at {}", what(*picture), what(*over), where(shared))});
        break;
      }
    }
  }

  // At a table a seat's head, name and counts, and the player's own cards, lie under nothing but their own marks.
  void lookAtTheTable() {
    struct Kept {
      NodePtr node;
      const Node* owner;
      bool ownCard = false;
    };
    std::vector<Kept> kept;
    for (const NodePtr& node : shown_) {
      if (!above_.contains(node.get())) continue;
      if (dynamic_cast<const LMVRole*>(node.get())) {
        for (const NodePtr& piece : shown_) {
          const auto* words = dynamic_cast<const Label*>(piece.get());
          if (piece == node || !piece->isWithin(*node) || piece->opacity() == 0) continue;
          if ((words && !isBlank(words->text())) || dynamic_cast<const DigitStrip*>(piece.get()) ||
              dynamic_cast<const LMVHead*>(piece.get())) {
            kept.push_back({piece, node.get()});
          }
        }
      } else if (const auto* card = dynamic_cast<const LMVTouchCard*>(node.get());
                 card && card->getCardType() == CardLook::kHand && card->parent()) {
        kept.push_back({node, card->parent(), true});
      }
    }
    const Size screen = stage().size();
    std::map<const Node*, std::optional<Picture>> without;
    for (const Kept& piece : kept) {
      const Rect box = piece.node->worldBox();
      const float area = box.size.width * box.size.height;
      if (area < 4) continue;
      for (auto node = shown_.begin(); node != shown_.end() && *node != piece.node; ++node) {
        const Node& over = **node;
        if (!dynamic_cast<const Sprite*>(&over) && !dynamic_cast<const Label*>(&over) &&
            !dynamic_cast<const Shapes*>(&over) && !dynamic_cast<const DigitStrip*>(&over)) {
          continue;
        }
        // A veil that the hand shows through, and the turn's countdown laid on the head, are meant to lie there.
        if (over.opacity() < 160 || over.isWithin(*piece.owner) || piece.node->isWithin(over) || isInAClock(over) ||
            isOpenedByThePlayer(over, piece.ownCard)) {
          continue;
        }
        const Rect overBox = over.worldBox();
        if (overBox.size.width * overBox.size.height > screen.width * screen.height / 2) continue;
        const Rect shared = overlapOf(overBox, box);
        if (shared.size.width * shared.size.height < 0.15f * area || !isShownThrough(over, shared)) continue;
        if (pixelsHiddenBy(*node, shared, false) * 100 < 15 * area) continue;
        findings_.push_back({Kind::kCovered, what(*piece.node),
                             fmt::format("a seat's or the own hand's, under {} at {}", what(over), where(shared))});
        break;
      }
    }
  }

  // The fold-out menu and the panel of rewards that the player opens from the table's menu stand where the menu puts
  // them, over the seats, for as long as he keeps them open; the bars that his own trusteeship or automatic win lays
  // over his hand and seat take its touches on purpose. Over his own cards only the bars may lie.
  static bool isOpenedByThePlayer(const Node& node, bool overOwnCard) {
    static const std::set<std::string, std::less<>> kPanels = {
        "bg/bg_game_setting.png", "vertical/bg/bg_game_setting_vertical.png", "bg/bg_more_award.png"};
    for (const Node* at = &node; at; at = at->parent()) {
      const auto* panel = dynamic_cast<const Sprite*>(at);
      if (!panel) continue;
      if (panel->picture() == "bg/bg_gray.png" || (!overOwnCard && kPanels.contains(panel->picture()))) return true;
    }
    return false;
  }

  static bool isInAClock(const Node& node) {
    for (const Node* at = &node; at; at = at->parent()) {
      if (dynamic_cast<const LMVClock*>(at)) return true;
    }
    return false;
  }

  // A short name for a node in a finding: its text or its picture.
  static std::string what(const Node& node) {
    if (const auto* words = dynamic_cast<const Label*>(&node)) return fmt::format("\"{}\"", words->text());
    if (const auto* picture = dynamic_cast<const Sprite*>(&node); picture && !picture->picture().empty()) {
      return picture->picture();
    }
    if (const auto* digits = dynamic_cast<const DigitStrip*>(&node)) return fmt::format("\"{}\"", digits->text());
    if (dynamic_cast<const LMVHead*>(&node)) return "a head";
    if (dynamic_cast<const LMVCard*>(&node)) return "a card";
    for (const NodePtr& child : node.children()) {
      if (std::string found = what(*child); !found.empty()) return found;
    }
    return node.name();
  }

  std::vector<NodePtr>::const_iterator placeOf(const Node& node) const {
    return std::ranges::find_if(shown_, [&](const NodePtr& shown) { return shown.get() == &node; });
  }

  // Whether a picture drawn over the lower node and under the upper one hides the lower there, as a panel that folds
  // out over the screen does, or a pop-up's own plate over the text it covers.
  bool isPanelBetween(const Node& upper, const Node& lower, const Rect& area, int leastOpacity) const {
    const auto below = placeOf(lower);
    for (auto node = std::next(placeOf(upper)); node < below; ++node) {
      if (!dynamic_cast<const Sprite*>(node->get()) || (*node)->isWithin(upper) || (*node)->isWithin(lower) ||
          lower.isWithin(**node)) {
        continue;
      }
      if ((*node)->opacity() >= leastOpacity && holds(inset((*node)->worldBox(), -1, -1), area)) return true;
    }
    return false;
  }

  bool isCoveredBetween(const Text& text, const Node& button, const Rect& area) const {
    return isPanelBetween(*text.label, button, area, 200);
  }

  // Whether the button is drawn over the text from a pop-up: on a panel laid over the text, or in a layer of its own
  // over the whole screen, as the choices of a move rise over the cloth. The text lies under it there.
  bool isUnderAPopUp(const Text& text, const Node& button, const Rect& area) const {
    if (placeOf(button) > placeOf(*text.label)) return false;  // drawn below the text
    if (isPanelBetween(button, *text.label, area, 60)) return true;
    for (const Node* above = button.parent(); above; above = above->parent()) {
      if (text.label->isWithin(*above)) return false;
      if (dynamic_cast<const Layer*>(above)) return true;
    }
    return false;
  }

  const std::set<const Node*>& moving_;
  // A button's picture; a margin for the finger, or a light laid over it, may reach beyond it. A button that shows no
  // picture, as an area that takes touches, has no face.
  static std::optional<Rect> faceOf(const Node& button) {
    const std::function<const Node*(const Node&)> firstPicture = [&](const Node& node) -> const Node* {
      if (dynamic_cast<const Sprite*>(&node)) return &node;
      for (const NodePtr& child : node.children()) {
        if (const Node* found = child->isVisible() ? firstPicture(*child) : nullptr) return found;
      }
      return nullptr;
    };
    const Node* picture = firstPicture(button);
    if (!picture) return std::nullopt;
    return picture->worldBox();
  }

  std::vector<NodePtr> shown_;
  std::set<const Node*> above_;  // what lies above the topmost dimmed layer
  std::set<std::string> items_, held_;
  std::vector<std::shared_ptr<Label>> allLabels_;
  std::vector<Text> texts_;
  std::vector<NodePtr> buttons_;
  const Picture* drawn_ = nullptr;
  const Picture* bare_ = nullptr;
  std::vector<Finding> findings_;
};

}  // namespace

const char* nameOf(Kind kind) {
  switch (kind) {
    case Kind::kSmall:
      return "small";
    case Kind::kOutside:
      return "outside";
    case Kind::kClipped:
      return "clipped";
    case Kind::kOverlap:
      return "overlap";
    case Kind::kWrap:
      return "wrap";
    case Kind::kContrast:
      return "contrast";
    case Kind::kCovered:
      return "covered";
    case Kind::kOrientation:
      return "orientation";
  }
  return "?";
}

std::vector<Finding> inspect(const std::set<const Node*>& moving, std::set<std::string>* items) {
  Inspection inspection(moving);
  std::vector<Finding> findings = inspection.run();
  if (items) *items = inspection.items();
  return findings;
}

namespace {

// A text cut short with "..." stands for any text that begins as it does.
std::u32string uncut(std::u32string text) {
  for (const std::u32string_view cut : {U"...", U"…"}) {
    if (text.ends_with(cut)) text.resize(text.size() - cut.size());
  }
  return text;
}

// An item as the two orientations are compared: cut short as it may be, and with brackets and colons of either width.
std::u32string comparable(const std::string& item) {
  std::u32string text = uncut(decodeUtf8(item));
  for (char32_t& character : text) {
    if (character == U'（') character = U'(';
    if (character == U'）') character = U')';
    if (character == U'：') character = U':';
  }
  return text;
}

// Whether what one orientation shows as the item the other shows too, though its lines may be broken at other places
// and its names cut at other lengths: most of its characters stand beside the same neighbour there.
bool isShownIn(const std::u32string& item, const std::vector<std::u32string>& other) {
  if (item.empty()) return true;
  const auto anywhere = [&](std::u32string_view piece) {
    return std::ranges::any_of(other, [&](const std::u32string& text) { return text.find(piece) != text.npos; });
  };
  const auto isPrefix = [](const std::u32string& one, const std::u32string& other) {
    return !one.empty() && other.starts_with(one);
  };
  if (std::ranges::any_of(other, [&](const std::u32string& text) {
        return uncut(text) == item || isPrefix(uncut(text), item) || isPrefix(item, uncut(text));
      })) {
    return true;
  }
  if (item.size() == 1) return anywhere(item);
  std::size_t covered = 0;
  for (std::size_t i = 0; i < item.size(); ++i) {
    const bool before = i > 0 && anywhere(std::u32string_view(item).substr(i - 1, 2));
    const bool after = i + 1 < item.size() && anywhere(std::u32string_view(item).substr(i, 2));
    if (before || after) ++covered;
  }
  return covered * 5 >= item.size() * 4;
}

// Every item, shown or held, as the other orientation is searched for it.
std::vector<std::u32string> decoded(const std::set<std::string>& items) {
  std::vector<std::u32string> texts;
  for (const std::string& item : items)
    texts.push_back(comparable(item.starts_with(kHeld) ? item.substr(kHeld.size()) : item));
  return texts;
}

// What only one orientation shows by design: the word for each player's seat in the upright result.
bool isShownOnlyUpright(std::string_view item) { return item == "本家" || item == "下家" || item == "上家"; }

}  // namespace

std::vector<Finding> compareOrientations(const std::set<std::string>& lyingDown, const std::set<std::string>& upright,
                                         std::string_view row) {
  std::vector<Finding> findings;
  const std::vector<std::u32string> down = decoded(lyingDown), up = decoded(upright);
  for (const std::string& item : lyingDown) {
    if (!item.starts_with(kHeld) && !isLaidOutSoByDesign(std::string(row), item) && !isShownIn(comparable(item), up))
      findings.push_back({Kind::kOrientation, item, "shown lying down only"});
  }
  for (const std::string& item : upright) {
    if (!item.starts_with(kHeld) && !isShownOnlyUpright(item) && !isLaidOutSoByDesign(std::string(row), item) &&
        !isShownIn(comparable(item), down))
      findings.push_back({Kind::kOrientation, item, "shown upright only"});
  }
  return findings;
}

namespace {

// A piece of a row of the blood-flow match's list of hands: who won it, its patterns, its multiple or its beans.
bool isAHandOfTheMatch(std::string_view item) {
  if (item.starts_with("【") || item.ends_with("倍") || item == "平胡" || item.find("、") != std::string_view::npos) {
    return true;
  }
  if (item.size() < 2 || (item[0] != '+' && item[0] != '-')) return false;
  std::string_view number = item.substr(1);
  if (number.ends_with("万")) number.remove_suffix(std::string_view("万").size());
  return !number.empty() &&
         std::ranges::all_of(number, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.'; });
}

}  // namespace

bool isLaidOutSoByDesign(const std::string& row, const std::string& item) {
  using Items = std::set<std::string, std::less<>>;
  // Lying down the hall offers the two rule sets of the wide buttons, the side column of offers with the allowance's
  // countdown, and a footer with the tasks, the ranking and the quick start; upright it offers three rule sets chosen
  // for the player's city, the play collection, and a footer with the sign-in and the service, whose more panel and
  // top menu hold the rest.
  static const Items kHall = {"Quorvel字牌", "血流字牌", "初级场-血流字牌", "赚豆场", "任务",   "排行",
                              "周卡",        "日卡",     "24分57秒",        "3209",   "客服",   "玩法合集",
                              "签到",        "郴州",     "郴州字牌",        "二维码", "回归礼", "红包"};
  // The sign-in's reward line is worded apart in the two, and only lying down a bubble counts the running days.
  static const Items kSignIn = {"今天签到可获得", "累计连续签到"};
  // Only lying down the shop has the real-name strip under its roof and the month card's side tab.
  static const Items kShop = {"为保证流畅游戏体验，享受健康游戏生活，请您尽快前往Tarvek用户中心完成实名认证。", "月卡"};
  // Lying down the voice tab offers the game's own voice, upright the six dialects with their new marks.
  static const Items kVoices = {"Quorvel", "常德话", "长沙话", "衡阳话", "郴州话", "邵阳话", "普通话", "新"};
  // Upright the user centre has a bottom bar with the beans and the coins.
  static const Items kUserCentreBar = {"12.6万", "360"};
  // Lying down the free beans are tiles with a caption, upright rows that tell what each asks and how far it is.
  static const Items kFreeBeans = {"100游戏豆",
                                   "2000游戏豆",
                                   "3000游戏豆",
                                   "5000游戏豆",
                                   "分享给好友，领取奖励",
                                   "给游戏好评，领取奖励",
                                   "完成实名认证，领取奖励",
                                   "免费领豆",
                                   "点击前往",
                                   "点击查看",
                                   "去完成",
                                   "完成对局即可领取奖励，快去试试吧",
                                   "完成相应游戏任务，即可获得奖励。",
                                   "您已经签到了，记得明天再来吧。",
                                   "（0/1）"};
  static const std::map<std::string, Items, std::less<>> kRows = {
      {"hall", kHall},
      {"hall_logged_out", kHall},
      {"night_mode", kHall},
      {"hall_offers", kHall},
      {"hall_offers_more", kHall},
      {"sign_in", kSignIn},
      {"sign_in_signed", kSignIn},
      {"sign_in_unsigned", kSignIn},
      {"shop_beans", kShop},
      {"shop_coins", kShop},
      {"shop_props", kShop},
      {"top_bar_store", kShop},
      {"settings_sound", kVoices},
      {"settings_at_the_table_sound", kVoices},
      {"user_props", kUserCentreBar},
      {"user_props_none", kUserCentreBar},
      {"user_props_scrolled", kUserCentreBar},
      {"user_props_short", kUserCentreBar},
      {"user_props_tickets", kUserCentreBar},
      {"free_beans", kFreeBeans},
      // Upright the account tab adds a help button.
      {"settings_account", {"帮助说明"}},
      {"settings_account_without_switch", {"帮助说明"}},
      // Upright the table tab's preview is not enlarged with a tap.
      {"settings_at_the_table", {"点击放大"}},
      // Only lying down the login has a link for a forgotten password.
      {"account_login", {"忘记密码？"}},
      {"account_login_with_wechat", {"忘记密码？"}},
      // Upright the agreement's three links stand without the "和" between them.
      {"registration", {"和"}},
      {"guest_upgrade", {"和"}},
      // Upright the quick start names the rule set without its last two characters.
      {"room_levels_one_closed", {"血流字牌-初级场"}},
      // Lying down the mini-games' list lies over the hall's footer; upright it is a page of its own.
      {"attached_game_list", {"任务", "排行", "更多", "活动", "领豆"}},
      // Lying down the player's card shows the bare number under the head, upright with its caption beside it.
      {"own_player_card", {"Kestu号：1008021"}},
      // Upright the room's rules are chosen from a drop-down under its caption, lying down from a list at the side.
      {"friends_create_room", {"玩法选择:"}},
      // Only lying down the exchange records have column titles.
      {"exchange_centre_records", {"兑换时间", "商品", "状态"}},
  };
  const auto found = kRows.find(row);
  if (found != kRows.end() && found->second.contains(item)) return true;
  // A hand of a friends' room's record is summed up as "共计 N 倍" lying down, and upright as "本局分数" with the
  // score beside the players; the taller upright list shows one hand more.
  if (row.starts_with("friends_record_detail")) {
    return item == "共计" || item == "倍" || item == "本局分数" || (item.starts_with("第") && item.ends_with("局"));
  }
  // Lying down, the table's menu hides the welfare button while it is open.
  if (row.starts_with("fittings_")) return item == "福利";
  // Upright the bingo board shows only at the four-seat table, whose board hides into its entry where the hall's
  // closes.
  if (row.starts_with("bingo_")) return item == "收起";
  // Lying down the blood-flow result lists the player's hands in the dialog, beside its outcome and the button to the
  // table; upright it stands the players in columns with their hands won, the ticket and a button for each one's list
  // of hands, which opens as a panel of its own with its total and each hand's winning card.
  if (row == "result_blood_flow_win" || row == "result_blood_flow_loss") {
    static const Items kColumnsAndList = {
        "失败", "桌面", "查看流水", "胡牌次数:", "门票:80", "对局流水", "本局输赢豆:", "二"};
    return kColumnsAndList.contains(item) || isAHandOfTheMatch(item);
  }
  return false;
}

bool isStillBeingMended(const std::string& picture) {
  // Pictures by their names, and rows whose two orientations show different items by the row's name alone.
  static const std::set<std::string, std::less<>> kRows = {};
  return kRows.contains(picture);
}

}  // namespace quorvel::look
