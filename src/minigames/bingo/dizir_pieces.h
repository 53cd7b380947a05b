#pragma once

#include "model/records/bingo.h"
#include "widgets/view.h"

namespace quorvel {

class Armature;

// A prize as a cell shows it: the prop's icon and "x" with the amount at the multiple, in the lit cells' font.
NodePtr prizeNode(const KKBENKOITEM& cell, int multiple, std::string_view font = "fonts/fnt_58.fnt");

// One cell of the board.
class DizirItem : public Node {
 public:
  DizirItem(const KKBENKOITEM& cell, int multiple);

  // Lights a cell that is not lit yet; a lit one keeps its look.
  void updateLight();
  const KKBENKOITEM& getDizirInfo() const { return cell_; }
  int getDizirMultiple() const { return multiple_; }

 private:
  void show();

  KKBENKOITEM cell_;
  int multiple_;
  NodePtr look_;
};

// The segment between two neighbouring cells of a row, lit when both are.
class DizirLine : public Listening<> {
 public:
  DizirLine(const KKBENKOITEM& left, const KKBENKOITEM& right, int type);

  void updateLight();
  bool isLit() const { return light_->isVisible(); }

 private:
  void onEnter() override;
  void onLightFinish(const KKBENKOREWARD& reward);

  KKBENKOITEM left_, right_;
  int type_;
  NodePtr normal_, light_;
};

// One box under the board: closed, earned and glowing, or taken.
class DizirBox : public Node {
 public:
  DizirBox(const KKBENKOBOXITEM& box, int type, int index);

  void updateView(const KKBENKOBOXITEM& box, int type, int index);
  int status() const { return box_.status; }

 private:
  void onMenuCall() const;

  KKBENKOBOXITEM box_;
  int type_, index_;
  NodePtr upper_, lower_;
};

// The energy of the board's type; a tap opens the help.
class DizirEnergy : public Node {
 public:
  DizirEnergy();

  void updateView(int energy);

 private:
  NodePtr glow_;
  std::shared_ptr<class DigitStrip> number_;
};

// The light that plays over a cell: pressed, then lit; or the small flash of a completed line.
class DizirSelect : public Node {
 public:
  DizirSelect(const KKBENKOITEM& cell, int multiple) : cell_(cell), multiple_(multiple) {}

  void showSingleAnim(const KKBENKOREWARD& reward);
  void showSingleEnd();
  void showLineAnim(const KKBENKOREWARD& reward);

 private:
  // Empties the view and plays the movement once, with the prize on the bone "pt".
  std::shared_ptr<Armature> play(std::string_view movement);

  KKBENKOITEM cell_;
  int multiple_;
  KKBENKOREWARD reward_;
};

}  // namespace quorvel
