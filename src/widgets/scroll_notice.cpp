#include "widgets/scroll_notice.h"

#include "app/core/app_model.h"
#include "app/events/social.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "model/horn_model.h"
#include "model/remote_model.h"
#include "widgets/horn_line.h"

namespace quorvel {
namespace {

struct Layout {
  const char* background;
  Size frame;
  float x;  // from the window's centre
  float y;  // from the window's top
  float fontSize, lineWidth, lineX;
  float touchWidth;
  const char* horn;
  float hornScale;
  float hornShift;  // of the frame's width, left of its centre
  bool lessHalfHorn;
};

// The text's window lies between the horn and the bar's right end.
constexpr Layout kLobby{"bg/bg_horn.png",     {790, 47}, 40,    112, 30, 600, 75, 790,
                        "icon/icon_horn.png", 1.2f,      0.36f, true};
constexpr Layout kLobbyUpright{
    "vertical/bg/bg_horn_vertical.png", {592, 41}, 0, 135, 30, 490, 40, 592, "icon/icon_horn.png", 1.2f, 0.46f, true};
constexpr Layout kDialog{"bg/bg_horn.png",     {790, 47}, 36,    112, 30, 600, 75, 790,
                         "icon/icon_horn.png", 1.2f,      0.36f, true};
// Upright a dialog's bar is as wide as the hall's, which the screen holds.
constexpr Layout kDialogUpright{
    "vertical/bg/bg_horn_vertical.png", {592, 41}, 0, 112, 30, 490, 40, 592, "icon/icon_horn.png", 1.2f, 0.46f, true};
constexpr Layout kTable{"bg/bg_privy_scrollnotice.png", {800, 38}, 6,     20,   25, 691, 45, 708,
                        "icon/icon_horn1.png",          1,         0.40f, false};
constexpr Layout kTableUpright{"bg/bg_privy_scrollnotice.png", {546, 38}, 6,     70,   25, 445, 5, 708,
                               "icon/icon_horn1.png",          1,         0.44f, false};

Layout layoutAt(SCROLLNOTICEPOSITION position) {
  switch (position) {
    case kNoticeAtTable:
      return oriented(kTable, kTableUpright);
    case kNoticeInDialog:
      return oriented(kDialog, kDialogUpright);
    default:
      return oriented(kLobby, kLobbyUpright);
  }
}

// The ticker's own line, its clauses kept whole: a line of the scroll ends after a clause when the next one would not
// fit beside it, rather than inside a word. A clause wider than the line still wraps where it must.
std::vector<KKRICHTEXT> builtInLine(const Layout& layout) {
  static const std::u32string kClauseEnds = U"，。！？；、";
  std::vector<KKRICHTEXT> runs = LMVHornModel::getHornRichText(LMVHornModel::getBuiltInHorn());
  const TextStyle style{.size = layout.fontSize};
  for (KKRICHTEXT& run : runs) {
    std::string broken, line, clause;
    const auto endClause = [&] {
      if (!line.empty() && textWidth(line + clause, style) > layout.lineWidth) {
        broken += line + '\n';
        line.clear();
      }
      line += clause;
      clause.clear();
    };
    for (const char32_t c : decodeUtf8(run.text)) {
      clause += encodeUtf8(std::u32string(1, c));
      if (kClauseEnds.find(c) != std::u32string::npos) endClause();
    }
    endClause();
    run.text = broken + line;
  }
  return runs;
}

float hornX(const Layout& layout, float hornWidth) {
  return -(layout.hornShift * layout.frame.width - (layout.lessHalfHorn ? hornWidth / 2 : 0));
}

}  // namespace

std::shared_ptr<LMVScrollNotice> LMVScrollNotice::create(SCROLLNOTICEPOSITION position) {
  return std::make_shared<LMVScrollNotice>(position);
}

LMVScrollNotice::LMVScrollNotice(SCROLLNOTICEPOSITION position) : position_(position) {
  const Layout layout = layoutAt(position);
  const Size window = stage().size();
  frameHolder_ = add(Node::create(), {.at = Point{window.width / 2 + layout.x, window.height - layout.y}});
  frameHolder_->add(util::GetScale9Sprite(layout.background, layout.frame), {.anchor = anchor::kCentre});

  const Click open = [this] { openBoard(); };
  const NodePtr touchArea = Node::create({layout.touchWidth, layout.frame.height + 40});
  frameHolder_->add(button(touchArea, open), {.name = "horn ticker"});

  const auto hornIcon = [&layout] {
    const auto icon = sprite(layout.horn);
    if (icon) icon->setScale(layout.hornScale);
    return icon;
  };
  if (const auto icon = hornIcon()) {
    const float iconWidth = icon->width() * layout.hornScale;
    frameHolder_->add(button(icon, open), {.at = Point{hornX(layout, iconWidth), 0}, .tag = kHornTag});
  }
  line_ = frameHolder_->add(LMVSingleLine::create(layout.lineWidth, layout.fontSize), {.at = Point{layout.lineX, 0}});

  if (position_ == kNoticeAtTable) {
    if (const auto icon = hornIcon()) {
      const float iconWidth = icon->width() * layout.hornScale;
      idleHorn_ = add(
          button(icon, open),
          {.at = frameHolder_->position() + Point{hornX(layout, iconWidth), 0}, .tag = kHornTag, .name = "idle horn"});
      idleHorn_->setCascading(true);
    }
  }
}

void LMVScrollNotice::onEnter() {
  Listening::onEnter();
  addEventListener(NTF_NEW_HORN, &LMVScrollNotice::addHorn);
  addEventListener(SINGLELINE_DISPLAYED, &LMVScrollNotice::onLineDisplayed);
  addEventListener(VIEW_NOTICE_SHOW, [this](bool shown) { setVisible(shown); });
  if (!playing_ && queue_.empty()) becomeIdle();
}

void LMVScrollNotice::addHorn(const KKHORNINFO& horn) {
  if (position_ == kNoticeAtTable) {
    frameHolder_->setVisible(true);
    if (idleHorn_) {
      idleHorn_->stopAllActions();
      idleHorn_->setVisible(false);
    }
  }
  queue_.push_back(horn);
  if (!playing_) showNext();
}

void LMVScrollNotice::showNext() {
  if (queue_.empty()) return becomeIdle();
  setVisible(true);
  const KKHORNINFO horn = queue_.front();
  queue_.pop_front();
  resting_ = false;
  line_->showText(LMVHornModel::getHornRichText(horn));
  playing_ = true;
}

// Every line on the screen announces its end, so that of a ticker in a dialog as well: only this one's counts.
void LMVScrollNotice::onLineDisplayed() {
  if (line_->isPlaying()) return;
  if (playing_) {
    playing_ = false;
    showNext();
  } else if (resting_) {
    line_->showOneByOne();
  }
}

// At the table the bar gives way to a horn that fades. Elsewhere the bar stays, and runs the board's own line over
// and over until a broadcast comes: an empty bar says nothing.
void LMVScrollNotice::becomeIdle() {
  if (position_ != kNoticeAtTable) {
    resting_ = true;
    line_->showText(builtInLine(layoutAt(position_)), true);
    return;
  }
  frameHolder_->setVisible(false);
  if (!idleHorn_) return;
  idleHorn_->stopAllActions();
  idleHorn_->setVisible(true);
  idleHorn_->setOpacity(255);
  idleHorn_->run(sequence(delay(3), fadeTo(1, 100)));
}

void LMVScrollNotice::openBoard() const {
  if (getModel<LMVRemoteModel>().getIsOnline()) dispatchEvent(NTF_SHOW_NOTICE_DIALOG);
}

}  // namespace quorvel
