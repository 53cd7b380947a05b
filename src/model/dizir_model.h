#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "engine/base/geometry.h"
#include "model/records/bingo.h"

namespace quorvel {

// The bingo boards as the server last described them, and the flags that the board and its button share.
// Changes to a type of board that the model does not hold are dropped.
class DizirModel : public LMVModel {
 public:
  static constexpr int kFreeType = 1;
  static constexpr int kNoType = -65535;

  DizirModel() : LMVModel("DizirModel") {}

  void reset() override { game_ = {}; }

  // The configuration
  void setDizirCfg(const std::vector<KKBENKOCONFIG>& boards);
  // The board's title line.
  std::string getDizirTime() const { return title_; }
  void setDizirTime(std::string value) { title_ = std::move(value); }
  std::string getVersion() const { return game_.version; }
  void setVersion(std::string value) { game_.version = std::move(value); }
  std::string getProbabilityUrl() const { return game_.probabilityUrl; }
  void setProbabilityUrl(std::string value) { game_.probabilityUrl = std::move(value); }
  std::string getHelpUrl() const { return game_.helpUrl; }
  void setHelpUrl(std::string value) { game_.helpUrl = std::move(value); }
  // When the configuration or the free board's countdown last arrived.
  std::int64_t getUpdateTime() const { return game_.updateTime; }
  void setUpdateTime(std::int64_t value) { game_.updateTime = value; }
  // When the last light did.
  std::int64_t getRefreshTime() const { return game_.refreshTime; }
  void setRefreshTime();

  // The boards
  KKBENKOINFO getDizirInfo(int type) const;
  void setDizirInfo(int type, KKBENKOINFO board) { game_.boards[type] = std::move(board); }
  std::vector<int> getMultiples(int type) const { return getDizirInfo(type).multiples; }
  std::vector<KKBENKOBOXITEM> getDizirBoxs(int type) const { return getDizirInfo(type).boxes; }
  int getEnergy(int type) const { return getDizirInfo(type).energy; }
  // The cells, each marked lit or not.
  std::vector<KKBENKOITEM> getDizirData(int type) const;
  // An empty list keeps the cells that are there.
  void setDizirData(int type, std::vector<KKBENKOITEM> cells);
  bool isLightDizirId(int type, int cellId) const { return isLightDizirId(getDizirInfo(type).litCells, cellId); }
  static bool isLightDizirId(const std::vector<int>& litCells, int cellId);

  void updateLight(int type, std::vector<int> litCells);
  void updateBoxInfo(int type, std::vector<KKBENKOBOXITEM> boxes);
  void updateEnergy(int type, int energy);
  void updateLeftTime(int type, int seconds);
  // Takes a second off every countdown.
  void updateLeftTime();

  // The box that was last looked into
  KKBENKOBOXCONFIG getDizirBoxCfg() const { return game_.box; }
  void setDizirBoxCfg(KKBENKOBOXCONFIG value) { game_.box = std::move(value); }
  void updateBoxStatus(int type, int boxId, int status);
  void updateBoxMultiple(int type, int boxId, int multiple);

  std::vector<KKBENKORECORD> getDizirRecords() const { return game_.records; }
  void setDizirRecords(std::vector<KKBENKORECORD> value) { game_.records = std::move(value); }

  // The screen
  // The board that another screen asks to open on.
  int getDizirType() const { return game_.preselected; }
  void setDizirType(int value) { game_.preselected = value; }
  bool getAutoDizir() const { return game_.autoMode; }
  void setAutoDizir(bool value) { game_.autoMode = value; }
  // A light is on its way to the server.
  bool getBenkoing() const { return game_.lighting; }
  void setBenkoing(bool value) { game_.lighting = value; }
  // The board has shrunk into its button.
  bool getHidden() const { return game_.hidden; }
  void setHidden(bool value) { game_.hidden = value; }
  Point getButtonPos() const { return buttonPos_; }
  void setButtonPos(Point value) { buttonPos_ = value; }

 private:
  struct Game {
    std::string version;
    std::string probabilityUrl;
    std::string helpUrl;
    std::int64_t updateTime = 0;
    std::int64_t refreshTime = 0;
    KKBENKOBOXCONFIG box;
    std::vector<KKBENKORECORD> records;
    int preselected = kNoType;
    bool autoMode = false;
    bool lighting = false;
    bool hidden = false;
    std::map<int, KKBENKOINFO> boards;
    std::map<int, std::vector<KKBENKOITEM>> cells;
  };

  bool isCurrentBox(int type, int boxId) const { return game_.box.type == type && game_.box.boxId == boxId; }

  Game game_;
  std::string title_;
  Point buttonPos_;
};

}  // namespace quorvel
