/*
 * Flows runs of text and nodes into lines of child nodes. Every change to the content or the
 * settings ends in flow(), which rebuilds everything at once: breakLines() cuts the runs into
 * pieces line by line, then flow() sizes the node and places them. The runs are the lasting state;
 * labels are made anew in each pass, while appended nodes are only moved.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <limits>

#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace quorvel {
namespace {

Size extentOf(const std::vector<NodePtr>& line) {
  Size extent;
  for (const NodePtr& piece : line) {
    const Size size = piece->boundingBox().size;
    extent = {extent.width + size.width, std::max(extent.height, size.height)};
  }
  return extent;
}

}  // namespace

std::shared_ptr<RichText> RichText::create(float wrapWidth) { return std::make_shared<RichText>(wrapWidth); }

RichText::RichText(float wrapWidth) : lines_(add(Node::create())), wrapWidth_(wrapWidth) {
  setAnchor(anchor::kCentre);
  setCascading(true);
}

RichText& RichText::append(std::string_view text, const TextStyle& style) {
  runs_.push_back({std::string(text), style});
  flow();
  return *this;
}

RichText& RichText::append(std::string_view text, float size, Colour colour) {
  return append(text, {.size = size, .fill = colour});
}

RichText& RichText::append(NodePtr node) {
  if (node) runs_.push_back({.node = std::move(node)});
  flow();
  return *this;
}

void RichText::clear() {
  runs_.clear();
  flow();
}

void RichText::setWrapWidth(float width) {
  wrapWidth_ = width;
  flow();
}

void RichText::setLineGap(float gap) {
  lineGap_ = gap;
  flow();
}

void RichText::setAlign(Align align) {
  align_ = align;
  flow();
}

std::string RichText::text() const {
  std::string text;
  for (const Run& run : runs_) text += run.text;
  return text;
}

std::vector<RichText::Line> RichText::breakLines() const {
  std::vector<Line> lines(1);
  const auto room = [&] {
    return wrapWidth_ > 0 ? wrapWidth_ - extentOf(lines.back()).width : std::numeric_limits<float>::max();
  };
  for (const Run& run : runs_) {
    if (run.node) {
      // A node wider than the wrap still goes on an empty line; moving it on would only leave that
      // line empty.
      if (!lines.back().empty() && run.node->boundingBox().size.width > room()) lines.emplace_back();
      lines.back().push_back(run.node);
    }
    const std::u32string characters = decodeUtf8(run.text);
    for (std::u32string_view rest = characters; !rest.empty();) {
      const std::size_t count = charactersThatFit(rest, run.style, room(), 0, lines.back().empty());
      // An empty line keeps its height.
      if (count > 0 || lines.back().empty()) {
        lines.back().push_back(Label::create(count > 0 ? encodeUtf8(rest.substr(0, count)) : "\n", run.style));
      }
      // A count of 0 on a line already begun sends the rest to a new line, which takes at least
      // one character or drops a line feed, so the loop ends. A run ending in a line feed leaves
      // an empty line for the next run.
      rest.remove_prefix(count);
      if (!rest.empty()) lines.emplace_back();
      if (rest.starts_with('\n')) rest.remove_prefix(1);
    }
  }
  return lines;
}

void RichText::flow() {
  // Walks a copy, since detaching changes the list of children.
  for (const NodePtr& piece : std::vector(lines_->children())) piece->detach();
  const std::vector<Line> lines = breakLines();
  // Starting one gap below zero leaves gaps only between lines: three lines of 30 with a gap of 5
  // give -5 + 3 * 35 = 100.
  Size whole{0, -lineGap_};
  for (const Line& line : lines) {
    whole = {std::max(whole.width, extentOf(line).width), whole.height + extentOf(line).height + lineGap_};
  }
  setSize(whole);

  const float share = align_ == Align::kLeft ? 0 : align_ == Align::kCentre ? 0.5f : 1;
  float top = whole.height;
  for (const Line& line : lines) {
    const Size extent = extentOf(line);
    float x = (whole.width - extent.width) * share;
    for (const NodePtr& piece : line) {
      // Placed by the middle of its left edge, so pieces of different heights are centred on their
      // line.
      lines_->add(piece, {.at = Point{x, top - extent.height / 2}, .anchor = anchor::kLeft});
      x += piece->boundingBox().size.width;
    }
    top -= extent.height + lineGap_;
  }
}

}  // namespace quorvel
