#include "gallery/look.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <set>

#include "app/util/modal_layer.h"
#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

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

const Node* groupOf(const Label& label) {
  for (const Node* above = label.parent(); above; above = above->parent()) {
    if (dynamic_cast<const RichText*>(above)) return above;
  }
  return &label;
}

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

class Inspection {
 public:
  explicit Inspection(const std::set<const Node*>& moving) : moving_(moving) {
    collectShown(stage().scene(), shown_);
    const auto topmostDialog = std::ranges::find_if(
        shown_, [](const NodePtr& node) { return dynamic_cast<const util::LMVModalLayer*>(node.get()) != nullptr; });
    const Node* dialog = topmostDialog == shown_.end() ? nullptr : topmostDialog->get();
    for (auto node = shown_.begin(); node != shown_.end(); ++node) {
      const bool above = !dialog || node < topmostDialog || (*node)->isWithin(*dialog);
      if (auto words = std::dynamic_pointer_cast<Label>(*node)) {
        allLabels_.push_back(words);
        if (above && words->opacity() > 0 && !isBlank(words->text())) {
          texts_.push_back(
              {.label = words, .group = groupOf(*words), .dialog = dialogOf(*words), .box = words->worldBox()});
        }
      } else if (above && dynamic_cast<const Button*>(node->get())) {
        buttons_.push_back(*node);
      }
    }
  }

  std::vector<Finding> run() {
    if (texts_.empty()) return {};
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
    }
    lookAtOverlaps();
    return std::move(findings_);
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
    lookAtClips(text);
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
    // As drawn: a node above it may pass on its colour and opacity.
    const Colour tint = text.label->drawnTint();
    const auto fillOf = [&](Colour fill) {
      const double alpha = (fill.a / 255.0) * (tint.a / 255.0);
      return alpha * luminance(fill * tint.withAlpha(255)) + (1 - alpha) * background;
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
  }
  return "?";
}

std::vector<Finding> inspect(const std::set<const Node*>& moving) { return Inspection(moving).run(); }

bool isStillBeingMended(const std::string& picture) {
  static const std::set<std::string, std::less<>> kRows = {};
  return kRows.contains(picture);
}

}  // namespace quorvel::look
