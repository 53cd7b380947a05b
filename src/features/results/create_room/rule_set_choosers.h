#pragma once

#include <map>

#include "rules/play_type.h"
#include "widgets/view.h"

namespace quorvel {

// Offers the rule sets of a friends' room. A tap only asks for that rule set's options: the highlight follows when
// they have arrived.
class RuleSetChooser : public Node {
 public:
  void select(PLAYTYPE playType);

 protected:
  virtual void showSelection() = 0;
  bool isSelected(PLAYTYPE playType) const { return playType == selected_; }
  // False for the rule set that is selected already.
  bool pick(PLAYTYPE playType) const;

  PLAYTYPE selected_ = PLAYTYPE::kNone;
};

// A column of buttons, for landscape.
class RuleSetList : public RuleSetChooser {
 public:
  RuleSetList(Size size, PLAYTYPE scrolledTo);

 private:
  struct Entry {
    std::shared_ptr<Sprite> plate;
    std::shared_ptr<Label> name;
  };
  void showSelection() override;

  std::map<PLAYTYPE, Entry> entries_;
};

// A drop-down list, for portrait, laid out in the dialog's space.
class RuleSetDropDown : public RuleSetChooser {
 public:
  RuleSetDropDown();

 private:
  struct Entry {
    ButtonPtr button;
    std::shared_ptr<Label> name;
  };
  void addOpener();
  void addList();
  void showSelection() override;

  std::map<PLAYTYPE, Entry> entries_;
  std::shared_ptr<Label> currentName_;
  NodePtr opener_, list_, highlight_;
};

}  // namespace quorvel
