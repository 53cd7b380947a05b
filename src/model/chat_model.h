/*
 * Keeps the chat lines of a table together with the newest one, and the text still being typed.
 * addChatRecord updates both the list and the newest line, while the setters replace one of them
 * and leave the other as it was.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/core/model.h"
#include "model/records/chat.h"

namespace quorvel {

// What has been said at this table.
class LMVChatModel : public LMVModel {
 public:
  LMVChatModel() : LMVModel("LMVChatModel") {}

  // The typed text and btnCentre_ are left out on purpose of the clearing, so they carry over to
  // the next table.
  void reset() override {
    records_.clear();
    latest_ = {};
  }

  void addChatRecord(const KKCHATINFO& chat) {
    latest_ = chat;
    records_.push_back(chat);
  }
  std::vector<KKCHATINFO> getChatRecordList() const { return records_; }
  void setChatRecordList(std::vector<KKCHATINFO> value) { records_ = std::move(value); }
  KKCHATINFO getCurChatInfo() const { return latest_; }
  void setCurChatInfo(KKCHATINFO value) { latest_ = std::move(value); }

  // Typed but not sent; it outlasts the table.
  std::string getEditContent() const { return editContent_; }
  void setEditContent(std::string value) { editContent_ = std::move(value); }
  int getBtnCentre() const { return btnCentre_; }
  void setBtnCentre(int value) { btnCentre_ = value; }

 private:
  std::vector<KKCHATINFO> records_;
  KKCHATINFO latest_;
  std::string editContent_;
  int btnCentre_ = 0;
};

}  // namespace quorvel
