/*
 * Persists the login side of the local storage model. Plain settings go straight through the
 * StoredSetting constants on every get and set. The password and the two tokens are also held in
 * members: loadCredentials fills these from the store, and the setters change member and store
 * together. Remembered accounts live in accounts_, oldest first, and each save rewrites the whole
 * list as one protobuf string.
 */
#include "model/local_storage_model.h"

#include "engine/storage/credential_vault.h"
#include "model/lookup.h"
#include "model/stored_setting.h"
#include "net/proto/LMVLocalDataProtocol.pb.h"

namespace quorvel {
namespace {

using util::LMVReaderWriter;

const StoredSetting<bool> kGuest{"GuestEnabled", true};
const StoredSetting<LOGIN_TYPE> kLoginType{"LoginType", kLoginNone};
const StoredSetting<std::string> kLocalUserId{"KEY_LOCAL_USERID"};
const StoredSetting<std::string> kUserName{"UserName"};
const StoredSetting<std::string> kTokenUserId{"VerifyTokenUserId"};
const StoredSetting<std::string> kAccounts{"RecordAccountInfo"};
constexpr char kPasswordKey[] = "Password";
constexpr char kWeChatTokenKey[] = "WeChatVerifyLogin";
constexpr char kTokenKey[] = "VerifyToken";

// Upper bound of accounts_, enforced in saveRecordAccountInfo.
constexpr std::size_t kAccountsKept = 3;

// Keeps the order of the accounts, because saveRecordAccountInfo drops from the front when the
// list is full.
std::string serialise(const std::vector<KKACCOUNTINFO>& accounts) {
  const CredentialVault vault;
  AccountVector list;
  for (const KKACCOUNTINFO& account : accounts) {
    AccountInfo& stored = *list.add_account_vector();
    stored.set_account_name(account.accountName);
    // Only the serialised copy carries the sealed password. The records in accounts_ keep theirs
    // as the caller gave it, so code that reads the stored list has to undo the seal.
    stored.set_account_password(vault.seal(account.password));
    stored.set_nick_name(account.nickname);
    stored.set_face_id(account.faceId);
    stored.set_user_id(account.userId);
    stored.set_vip_type(account.vipType);
    stored.set_vip_level(account.vipLevel);
    stored.set_vip_year_status(account.vipYearStatus);
    stored.set_head_frame_type(account.headFrameType);
  }
  return list.SerializeAsString();
}

}  // namespace

void LMVLocalStorageModel::loadCredentials() {
  password_ = LMVReaderWriter::LoadCredential(kPasswordKey);
  weChatToken_ = LMVReaderWriter::LoadCredential(kWeChatTokenKey);
  verifyToken_ = LMVReaderWriter::LoadCredential(kTokenKey);
}

bool LMVLocalStorageModel::isGuestEnabled() const { return kGuest.load(); }
void LMVLocalStorageModel::setGuest(bool guest) { kGuest.save(guest); }
LOGIN_TYPE LMVLocalStorageModel::getLoginType() const { return kLoginType.load(); }
void LMVLocalStorageModel::setLoginType(int type) { kLoginType.save(static_cast<LOGIN_TYPE>(type)); }
std::string LMVLocalStorageModel::getLocalUserId() const { return kLocalUserId.load(); }
void LMVLocalStorageModel::setLocalUserId(const std::string& userId) { kLocalUserId.save(userId); }
std::string LMVLocalStorageModel::getRecordUserName() const { return kUserName.load(); }
std::string LMVLocalStorageModel::getVerifyTokenUserId() const { return kTokenUserId.load(); }

// A stored type wins. Without one the guest flag decides: kLoginNone with guests enabled gives
// kLoginGuest, and after setRecordLogin has cleared the flag it gives kLoginAccount.
LOGIN_TYPE LMVLocalStorageModel::getLastLoginType() const {
  if (getLoginType() != kLoginNone) return getLoginType();
  return isGuestEnabled() ? kLoginGuest : kLoginAccount;
}

void LMVLocalStorageModel::setRecordLogin(const std::string& userName, const std::string& password) {
  // With either part empty nothing changes, not even the guest flag.
  if (userName.empty() || password.empty()) return;
  setGuest(false);
  kUserName.save(userName);
  password_ = password;
  LMVReaderWriter::SaveCredential(kPasswordKey, password);
}

void LMVLocalStorageModel::setWeChatVerifyToken(const std::string& token) {
  weChatToken_ = token;
  LMVReaderWriter::SaveCredential(kWeChatTokenKey, token);
}

// The token and the user it belongs to are stored under separate settings, so they have to be
// written together.
void LMVLocalStorageModel::setVerifyToken(const std::string& token, const std::string& userId) {
  verifyToken_ = token;
  LMVReaderWriter::SaveCredential(kTokenKey, token);
  kTokenUserId.save(userId);
}

KKACCOUNTINFO LMVLocalStorageModel::getAccountInfo(UserId user) const {
  return firstBy(accounts_, &KKACCOUNTINFO::userId, user);
}

void LMVLocalStorageModel::saveRecordAccountInfo(const KKACCOUNTINFO& account) {
  // Removing the user's old record first moves a known user to the end and frees its place, so
  // that nobody else is dropped for it. From A, B, C, saving B gives A, C, B, while saving D gives
  // B, C, D.
  std::erase_if(accounts_, [&](const KKACCOUNTINFO& known) { return known.userId == account.userId; });
  if (accounts_.size() == kAccountsKept) accounts_.erase(accounts_.begin());
  accounts_.push_back(account);
  kAccounts.save(serialise(accounts_));
}

}  // namespace quorvel
