#pragma once

#include "features/results/create_room/room_form.h"
#include "widgets/view.h"

namespace quorvel {

// Of a row's caption, and of the option that is chosen.
inline constexpr Colour kRoomCaptionColour{200, 92, 43};

// Shows a form as rows of options, and fills it in as they are tapped.
class RoomOptionsPanel : public Node {
 public:
  explicit RoomOptionsPanel(RoomForm form);

  const RoomForm& form() const { return form_; }

 private:
  struct Choices {
    std::vector<std::string> texts;
    int chosen;
    void (RoomForm::*choose)(int index);
  };

  void redraw();
  void addDescription();
  // Returns where the row's content starts.
  float addCaption(std::string_view text, float depth);
  void addRule(float depth);
  void addChoices(std::string_view caption, float depth, float spread, const Choices& choices);
  void addGrid(float depth);
  ButtonPtr checkBox(const KKREASONTYPE& option);
  Point below(float x, float depth) const { return {x, height() - depth - shift_}; }

  RoomForm form_;
  float shift_ = 0;  // of all rows, under a description of several lines
};

}  // namespace quorvel
