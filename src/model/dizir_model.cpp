/*
 * Stores the bingo boards and their cells by type and applies the server's partial updates to
 * them. Cells and lit ids are kept apart and joined when getDizirData is read. Two clock stamps
 * record when the configuration or free countdown and the last light arrived.
 */
#include "model/dizir_model.h"

#include <algorithm>
#include <utility>

#include "engine/base/clock.h"
#include "model/lookup.h"

namespace quorvel {

void DizirModel::setDizirCfg(const std::vector<KKBENKOCONFIG>& boards) {
  game_.updateTime = theClock().wallSeconds();
  // Merges by type: a board that the new configuration does not mention stays, and one that comes
  // with no cells keeps its earlier ones.
  for (const KKBENKOCONFIG& board : boards) {
    setDizirInfo(board.type, board.info);
    setDizirData(board.type, board.cells);
  }
}

void DizirModel::setRefreshTime() { game_.refreshTime = theClock().wallSeconds(); }

KKBENKOINFO DizirModel::getDizirInfo(int type) const { return valueOr(game_.boards, type); }

std::vector<KKBENKOITEM> DizirModel::getDizirData(int type) const {
  const std::vector<int> litCells = getDizirInfo(type).litCells;
  std::vector<KKBENKOITEM> cells = valueOr(game_.cells, type);
  // Marks the copy, not the stored cells, so updateLight has to change just the board's list of
  // lit ids.
  for (KKBENKOITEM& cell : cells) cell.lit = isLightDizirId(litCells, cell.cellId);
  return cells;
}

void DizirModel::setDizirData(int type, std::vector<KKBENKOITEM> cells) {
  if (!cells.empty()) game_.cells[type] = std::move(cells);
}

bool DizirModel::isLightDizirId(const std::vector<int>& litCells, int cellId) {
  return std::ranges::count(litCells, cellId) > 0;
}

void DizirModel::updateLight(int type, std::vector<int> litCells) {
  setIfHeld(game_.boards, type, &KKBENKOINFO::litCells, std::move(litCells));
}

void DizirModel::updateBoxInfo(int type, std::vector<KKBENKOBOXITEM> boxes) {
  setIfHeld(game_.boards, type, &KKBENKOINFO::boxes, std::move(boxes));
}

void DizirModel::updateEnergy(int type, int energy) { setIfHeld(game_.boards, type, &KKBENKOINFO::energy, energy); }

void DizirModel::updateLeftTime(int type, int seconds) {
  setIfHeld(game_.boards, type, &KKBENKOINFO::timeLeft, seconds);
  // The stamp belongs to the free board's countdown, so other types must not move it.
  if (type == kFreeType) game_.updateTime = theClock().wallSeconds();
}

void DizirModel::updateLeftTime() {
  for (auto& [type, board] : game_.boards) {
    // Stops at 0, so a finished countdown never turns negative.
    if (board.timeLeft > 0) --board.timeLeft;
  }
}

void DizirModel::updateBoxStatus(int type, int boxId, int status) {
  // One box is held at a time; a late answer about another box or board type must not overwrite
  // it.
  if (isCurrentBox(type, boxId)) game_.box.status = status;
}

void DizirModel::updateBoxMultiple(int type, int boxId, int multiple) {
  if (isCurrentBox(type, boxId)) game_.box.multiple = multiple;
}

}  // namespace quorvel
