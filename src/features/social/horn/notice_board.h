/*
 * Declares the broadcast dialog and the list inside it. New records enter through pushOneNotice,
 * which formats them for the panel's append.
 */
#pragma once

#include <vector>

#include "model/records/horn.h"
#include "widgets/base_dialog.h"

namespace quorvel {

class LMVMultipleLine;
class LMVSlideModule;
class ScrollView;

// The list of the board: broadcasts as wrapped text, newest at the bottom, that stays where the reader left it while
// new ones arrive.
class LMVRichTextScrollPanel : public Listening<Node> {
 public:
  static constexpr float kGap = 20;
  static constexpr float kFontSize = 26;

  static std::shared_ptr<LMVRichTextScrollPanel> create(Size size, int maxEntries);
  LMVRichTextScrollPanel(Size size, int maxEntries);

  void append(const std::vector<KKRICHTEXT>& runs);

  const std::vector<std::shared_ptr<LMVMultipleLine>>& entries() const { return entries_; }
  float totalHeight() const { return total_; }
  const std::shared_ptr<ScrollView>& view() const { return view_; }

 private:
  void onEnter() override;
  bool touchBegan(const Touch& touch);
  void loadHistory();
  void clearEntries();
  bool isAtNewest() const;
  void onScrolled();
  void scrollToNewest();

  int maxEntries_;
  Size panelSize_;
  NodePtr background_;
  std::shared_ptr<ScrollView> view_;
  // Oldest first, so the front is what goes when the limit is passed.
  std::vector<std::shared_ptr<LMVMultipleLine>> entries_;
  // The heights of the entries plus the gaps between them; it is also the height given to the
  // scroll view's content.
  float total_ = 0;
  std::shared_ptr<LMVSlideModule> indicator_;
  float referenceHeight_ = 0;
  // newMessage_ is true while something has arrived below the reader's place. historyLoaded_ is
  // never reset, so the history is loaded at most once per panel.
  bool newMessage_ = false, historyLoaded_ = false;
};

// The board of recent broadcasts.
class LMVNoticeDialog : public LMVBaseDialog {
 public:
  // loadHistory compares the cache with this number too, so it must match what initContent puts on
  // the board.
  static constexpr std::size_t kShownAtOpening = 10;

  void pushOneNotice(const KKHORNINFO& horn);
  const std::shared_ptr<LMVRichTextScrollPanel>& panel() const { return panel_; }

 private:
  void initSize() override;
  void initBg() override;
  void initContent() override;

  std::shared_ptr<LMVRichTextScrollPanel> panel_;
};

}  // namespace quorvel
