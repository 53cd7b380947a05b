#pragma once

#include <optional>

#include "model/records/room.h"
#include "widgets/prompts/prompt_dialog.h"

namespace quorvel {

// What the dialogs of the earn-bean room share: two lines of text, some words stressed.
class EarnDialog : public PromptDialog {
 protected:
  struct Part {
    std::string text;
    bool stressed = false;
  };

  void initSize() override;
  // The parts follow one another from the start of the line.
  void addLine(std::initializer_list<Part> parts, Point start);
};

// Introduces the earn-bean room to a player who has sat down in it only a few times.
class LMVEarnIntroduceDialog : public EarnDialog {
  void initContent() override;
};

// The day's relief is spent; the earn-bean room is the way on.
class LMVEarnGuideDialog : public EarnDialog {
 protected:
  static void goToEarnRoom(PromptDialog& dialog);

 private:
  void initContent() override;
};

// Short of beans: a share brings some, or the earn-bean room lets one play on for free.
class LMVEarnOrShareGuideDialog : public LMVEarnGuideDialog {
  void initContent() override;
  void onEnter() override;
};

// The day's earn-bean games are played; a share adds some.
class LMVEarnShareDialog : public EarnDialog {
 public:
  static constexpr const char* kName = "LMVEarnShareDialog";

 private:
  void initSize() override;
  void initContent() override;
};

// The day's earn-bean games are played, and no share adds more.
class LMVEarnMaxDialog : public EarnDialog {
  void initContent() override;
};

// Too many beans for the earn-bean room: at the table it offers a matched room that fits them.
class LMVEarnUpgradeDialog : public EarnDialog {
 public:
  // The rule set whose rooms are offered, if any; the room, if one of them fits the beans.
  struct Offer {
    std::optional<PLAYTYPE> playType;
    std::optional<PKROOM> room;
    bool named = false;  // false when no room fits the beans, and the first is taken
  };
  static Offer offer(bool atTable);

 private:
  void initContent() override;
  void enter(const Offer& offer);
};

}  // namespace quorvel
