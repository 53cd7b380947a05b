/*
 * Turns a string of bytes into choices: one byte picks a message type, others decide whether a
 * field is set and which value it takes. Protobuf reflection walks the descriptor of the chosen
 * type, so a message inside a message is filled by the same steps as the outer one. The same
 * bytes, user and play type lead to the same choices, and frames are made until the bytes run out.
 * The opening frames are built apart from this with fixed values, but seat the same two neighbours
 * that the invented ids name.
 */
#include "support/senseless_messages.h"

#include <limits>

#include "net/proto/lumvarProtocol.pb.h"
#include "rules/card.h"
#include "standin/game/link.h"

namespace quorvel {
namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// openingFrames() seats the first two ids beside the user. It doesn't seat kStranger, so an
// invented message can also name somebody who is not at the table.
constexpr std::int64_t kRight = 21, kLeft = 22, kStranger = 99;
constexpr std::size_t kCardsDealt = 20;

// The types come from the file that declares NTFGameDeal, in its order, so a message added there
// joins by its prefix and changes which type a given byte picks.
std::vector<const Descriptor*> serverMessages() {
  const auto& file = *NTFGameDeal::descriptor()->file();
  std::vector<const Descriptor*> types;
  for (int i = 0; i < file.message_type_count(); ++i) {
    const std::string& name = file.message_type(i)->name();
    const bool hasId = name != "ACKHold" && name != "NTFPropChg";
    if (hasId && (name.starts_with("ACK") || name.starts_with("NTF"))) types.push_back(file.message_type(i));
  }
  return types;
}

class Inventor {
 public:
  Inventor(std::string_view bytes, std::int64_t userId, int playType)
      : bytes_(bytes), userId_(userId), playType_(playType) {}

  bool isSpent() const { return bytes_.empty(); }

  std::string frame() {
    static const auto kTypes = serverMessages();
    return standin::frameOf(*invented(anyOf(kTypes)));
  }

 private:
  // Spends one byte for a choice from 0 to limit - 1: byte 200 with limit 17 gives 13. The limit
  // must not be 0, and results above 255 can't occur. Once the bytes are spent the answer is 0, so
  // a message that was begun can still be finished.
  std::size_t below(std::size_t limit) {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<unsigned char>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte % limit;
  }

  template <class List>
  typename List::value_type anyOf(const List& list) {
    return list[below(list.size())];
  }

  int number(std::string_view name) {
    using Limits = std::numeric_limits<int>;
    // The name is tested before below(), so a byte is spent on this question only for a field of
    // that name. Three values in four keep the table's own play type.
    if (name == "playtype" && below(4) != 3) return playType_;
    if (name == "code" && below(2) == 0) return 0;
    const bool likelyACard = name.find("card") != name.npos || name.find("switch") != name.npos;
    const std::size_t kind = below(8);
    if (kind == 7) return anyOf(std::array{-1, kWildCard, 100, 111, 251, 800, 1011, Limits::min(), Limits::max()});
    // With kind 7 gone, a field that sounds like a card gets one for kinds 1 to 6, another field
    // only for kind 6.
    if (likelyACard ? kind != 0 : kind == 6) return anyOf(kCardKinds);
    // Kinds 0 to 2 give 0 to 2, the rest 0 to 16: for a plain name, bytes 4 and 40 give kind 4 and
    // then 40 % 17 = 6.
    return static_cast<int>(below(kind < 3 ? 3 : 17));
  }

  std::int64_t wideNumber() {
    using Limits = std::numeric_limits<std::int64_t>;
    if (below(4) != 3) return anyOf(std::array{userId_, kRight, kLeft});
    return anyOf(std::array<std::int64_t, 5>{0, -1, kStranger, Limits::min(), Limits::max()});
  }

  // Some fields of bytes hold a message of their own.
  std::string text(std::string_view name) {
    // The partial form of serializing doesn't insist on required fields, which may well be unset
    // here.
    const auto packed = [this](const Descriptor* type) { return invented(type)->SerializePartialAsString(); };
    if (name == "extra") return packed(FriendPlayInfo::descriptor());
    if (name == "pb_buffer") return packed(FreeCharge::descriptor());
    if (name == "horn_content") return packed(below(2) == 0 ? SystemHorn::descriptor() : BetAnnounce::descriptor());
    return anyOf(std::array<const char*, 5>{"", "好", "%s{}", "\xe5\xa5", "\x08\x7f\x12\x01x"});
  }

  std::unique_ptr<Message> invented(const Descriptor* type) {
    // New() hands over ownership of the message, so it goes straight into the unique_ptr.
    std::unique_ptr<Message> message(google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)->New());
    invent(*message);
    return message;
  }

  void invent(Message& message) {
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
      const FieldDescriptor& field = *message.GetDescriptor()->field(i);
      // A repeated field gets 0 to 5 values, a single one is set three times in four. Without
      // bytes both counts are 0, which also ends the descent into nested messages.
      for (std::size_t count = field.is_repeated() ? below(6) : below(4) != 0; count > 0; --count) put(message, field);
    }
  }

  void put(Message& message, const FieldDescriptor& field) {
    using Access = google::protobuf::Reflection;
    const Access& access = *message.GetReflection();
    // Reflection has a separate pair of member functions for each value type. The caller passes
    // both, and the field decides which one is called.
    const auto store = [&](auto add, auto set, auto value) {
      (access.*(field.is_repeated() ? add : set))(&message, &field, value);
    };
    switch (field.cpp_type()) {
      case FieldDescriptor::CPPTYPE_INT32:
        return store(&Access::AddInt32, &Access::SetInt32, number(field.name()));
      case FieldDescriptor::CPPTYPE_INT64:
        return store(&Access::AddInt64, &Access::SetInt64, wideNumber());
      case FieldDescriptor::CPPTYPE_BOOL:
        return store(&Access::AddBool, &Access::SetBool, below(2) == 1);
      case FieldDescriptor::CPPTYPE_STRING:
        return store(&Access::AddString, &Access::SetString, text(field.name()));
      default:
        // Message fields end up here and are filled in place, inside their parent. AddMessage and
        // MutableMessage accept no other kind, so a field of a further scalar type needs its own
        // case above.
        invent(field.is_repeated() ? *access.AddMessage(&message, &field) : *access.MutableMessage(&message, &field));
    }
  }

  std::string_view bytes_;
  std::int64_t userId_;
  int playType_;
};

}  // namespace

std::string openingFrames(std::int64_t userId, int playType) {
  NTFTableInfo table;
  table.set_playtype(playType);
  for (const std::int64_t user : {userId, kRight, kLeft}) {
    PlayerInfo& player = *table.add_player_list();
    player.set_userid(user);
    // The player has already been added, so size - 1 is its own index: the user sits at 0, kRight
    // at 1 and kLeft at 2.
    player.set_seat(table.player_list_size() - 1);
  }
  NTFGameDeal deal;
  deal.set_banker(userId);
  // As 79 is prime and i stays below half of it, the squares land on 20 different places of the
  // deck: 9 gives 81 % 79 = 2, 10 gives 21. The hand is the same each time.
  for (std::size_t i = 0; i < kCardsDealt; ++i) deal.add_cards(CardDeck[i * i % 79]);
  return standin::frameOf(table) + standin::frameOf(deal);
}

std::vector<std::string> senselessFrames(std::string_view bytes, std::int64_t userId, int playType) {
  std::vector<std::string> frames;
  // Each frame spends at least the byte for its type, so the loop ends. Empty input gives no
  // frames.
  for (Inventor inventor(bytes, userId, playType); !inventor.isSpent();) frames.push_back(inventor.frame());
  return frames;
}

}  // namespace quorvel
