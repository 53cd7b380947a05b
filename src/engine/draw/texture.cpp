/*
 * Keeps pictures and the frames of sprite sheets by name, and hands out textures whose pixels may
 * not be fetched until they are drawn. A name is looked up among the sheet frames, then among the
 * pictures, and only then read from disk. Files marked with a design size get a source that reads
 * them again on demand; others are decoded at once. The maps have no lock: the worker only reads
 * files, and posts back what it found to be entered in the cache. Idle textures are swapped for
 * undrawn ones of the same size, in the cache and the sheets alike.
 */
#include "engine/draw/texture.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/base/files.h"
#include "engine/base/in_flight.h"
#include "engine/base/scheduler.h"
#include "engine/base/turns.h"
#include "engine/draw/picture_header.h"

namespace quorvel {

TexturePtr Texture::fromImage(Image image, std::optional<Size> size) {
  // Taken before the image is moved into the source. That source gives its image away, so it can
  // serve only once, and canAskAgain stays false.
  const Size pixels{image.width, image.height};
  return std::make_shared<Texture>(size.value_or(pixels),
                                   [image = std::move(image)]() mutable { return std::optional(std::move(image)); });
}

TexturePtr Texture::fromBytes(std::string_view bytes) {
  auto image = Image::decode(bytes);
  return image ? fromImage(std::move(*image), PictureHeader::read(bytes)->designSize) : nullptr;
}

const std::string& Frame::pictureName() const {
  static const std::string none;
  return name ? *name : none;
}

Frame Frame::whole(TexturePtr texture, std::string_view name) {
  return whole(std::move(texture), name.empty() ? nullptr : std::make_shared<const std::string>(name));
}

Frame Frame::whole(TexturePtr texture, std::shared_ptr<const std::string> name) {
  // Read before the texture is moved into the frame.
  const Size size = texture ? texture->size() : Size{};
  return {std::move(texture), {{}, size}, std::move(name)};
}

namespace textures {
namespace {

// Runs jobs one after the other on a thread of its own.
class Worker {
 public:
  void add(std::function<void()> job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
  }

 private:
  void work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // The lock is let go while a job runs, so add never waits for a job to finish. A stop ends the
    // loop even with jobs still queued, and those are dropped.
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
      const auto job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> jobs_;
  // Declared last: the thread starts once the queue and its lock exist, and is stopped and joined
  // before they go.
  std::jthread thread_{[this](std::stop_token stop) { work(stop); }};
};

struct SheetFrame {
  Frame frame;
  // The file that the frame came from, by which loadSheet knows that it has been read.
  std::string sheet;
};

// Looked up by name for every sprite made: hashed, so that a lookup compares one name, not a dozen.
struct NameHash {
  using is_transparent = void;
  // With is_transparent and equal_to<>, a string_view is looked up without building a string.
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
template <class Value>
using ByName = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

// A picture read, with its name as its frames share it.
struct Picture {
  TexturePtr texture;
  std::shared_ptr<const std::string> name;
};

// loadPicture hands out pointers to these entries; they outlast rehashing, but not evict or clear.
ByName<Picture> pictures;
ByName<SheetFrame> sheetFrames;
// For each picture that has given its pixels back, how many times the idle time it now waits before the next.
std::map<std::string, int, std::less<>> waits;
std::unique_ptr<Worker> worker;

// Read when it is drawn, so that a picture that waits to be drawn holds only its name.
TexturePtr readLater(const std::string& file, Size size) {
  return std::make_shared<Texture>(
      size,
      [file] {
        // The file is read afresh each time the source is asked, so nothing of it is kept in
        // between.
        const auto bytes = files::read(file);
        auto image = bytes ? Image::decode(*bytes) : std::nullopt;
        if (!image) files::reportUnusable("picture", file);
        return image;
      },
      true);
}

// One of our own pictures says how large it is in its first bytes, so reading the rest and decoding it can wait until
// it is drawn, which may be never.
TexturePtr readPicture(const std::string& file) {
  constexpr std::size_t kHeaderBytes = 4096;
  auto bytes = files::readStart(file, kHeaderBytes);
  if (!bytes) return nullptr;
  if (const auto header = PictureHeader::read(*bytes); header && header->designSize) {
    return readLater(file, *header->designSize);
  }
  // A full start may be only part of the file, and the size of a JPEG can lie past it. A shorter
  // one is already the whole file.
  if (bytes->size() == kHeaderBytes) bytes = files::read(file);
  const auto header = bytes ? PictureHeader::read(*bytes) : std::nullopt;
  if (!header) return nullptr;
  if (!header->designSize) return Texture::fromBytes(*bytes);
  return readLater(file, *header->designSize);
}

// The first texture for a file stays: if another load has entered it meanwhile, the new one is
// dropped and the caller gets the cached one.
const Picture* remember(const std::string& file, TexturePtr texture) {
  if (texture) {
    return &pictures.try_emplace(file, Picture{std::move(texture), std::make_shared<const std::string>(file)})
                .first->second;
  }
  files::reportUnusable("picture", file);
  return nullptr;
}

const Picture* loadPicture(std::string_view file) {
  if (const auto cached = pictures.find(file); cached != pictures.end()) return &cached->second;
  if (file.empty()) return nullptr;
  const std::string name(file);
  return remember(name, readPicture(name));
}

// Nothing unless it is an array of exactly four numbers: the origin, then the width and height.
std::optional<Rect> readArea(const rapidjson::Value& value) {
  if (!value.IsArray() || value.Size() != 4) return std::nullopt;
  if (!std::all_of(value.Begin(), value.End(), [](const auto& number) { return number.IsNumber(); })) return {};
  return Rect{value[0].GetFloat(), value[1].GetFloat(), value[2].GetFloat(), value[3].GetFloat()};
}

bool readSheet(std::string_view file) {
  rapidjson::Document sheet;
  // Parsed without recursion, so deeply nested input cannot exhaust the stack.
  sheet.Parse<rapidjson::kParseIterativeFlag>(files::read(file).value_or("").c_str());
  if (!sheet.IsObject() || !sheet.HasMember("picture") || !sheet["picture"].IsString()) return false;
  if (!sheet.HasMember("frames") || !sheet["frames"].IsObject()) return false;
  const TexturePtr texture = load(sheet["picture"].GetString());
  for (const auto& entry : sheet["frames"].GetObject()) {
    const auto area = readArea(entry.value);
    if (!texture || !area) return false;
    const std::string name = entry.name.GetString();
    // A name that an earlier sheet had goes over to this one.
    sheetFrames[name] = {{texture, *area, std::make_shared<const std::string>(name)}, std::string(file)};
  }
  return true;
}

}  // namespace

TexturePtr load(std::string_view file) {
  const Picture* picture = loadPicture(file);
  return picture ? picture->texture : nullptr;
}

void loadAsync(std::string file, std::function<void(TexturePtr)> done) {
  if (!worker) worker = std::make_unique<Worker>();
  // The turn is taken on the caller's thread, in the order of the calls. The cache is touched only
  // in the posted function; done may be empty, for a picture that is merely loaded ahead.
  worker->add([file = std::move(file), done = std::move(done), inFlight = InFlight(), turn = takeTurn()]() mutable {
    TexturePtr texture = readPicture(file);
    postInTurn(turn, [file, done = std::move(done), texture = std::move(texture)] {
      const Picture* cached = remember(file, texture);
      if (done) done(cached ? cached->texture : nullptr);
    });
  });
}

// Whoever still holds the texture keeps it; the next load reads the file again and makes another.
void evict(std::string_view file) { pictures.erase(std::string(file)); }

// Only those that the cache and its sheets alone hold: one that is still shown stays as it is.
std::size_t releaseIdle(double now, double idleSeconds) {
  // Each release makes the next wait four times as long, until it is sixteen times.
  constexpr int kGrowth = 4, kLongestWait = 16;
  std::map<const Texture*, long> heldBySheets;
  for (const auto& [name, entry] : sheetFrames) ++heldBySheets[entry.frame.texture.get()];
  std::size_t released = 0;
  for (auto& [file, picture] : pictures) {
    TexturePtr& texture = picture.texture;
    const auto sheets = heldBySheets.find(texture.get());
    // One for the cache and one for each sheet frame: a sheet of 12 frames makes 13, so a use
    // count of 14 means that something else still holds the texture.
    const long holders = 1 + (sheets == heldBySheets.end() ? 0 : sheets->second);
    if (texture.use_count() > holders || !texture->isUploaded()) continue;
    const auto waited = waits.find(file);
    const int wait = waited == waits.end() ? 1 : waited->second;
    // With 60 idle seconds, the waits are 60, 240, 960 and then 960 again.
    if (texture->lastDrawn() >= now - idleSeconds * wait) continue;
    waits.insert_or_assign(file, std::min(wait * kGrowth, kLongestWait));
    TexturePtr fresh = readLater(file, texture->size());
    if (holders > 1) {
      // The sheets must move to the new texture too, or they would keep the old one and its pixels
      // alive. They are compared with the cache's own entry, so this comes before that is
      // replaced.
      for (auto& [name, entry] : sheetFrames) {
        if (entry.frame.texture == texture) entry.frame.texture = fresh;
      }
    }
    // Counted before the next line drops the last reference to the old texture.
    released += texture->bytesHeld();
    texture = std::move(fresh);
  }
  return released;
}

bool loadSheet(std::string_view file) {
  const bool isLoaded = std::ranges::any_of(sheetFrames, [&](const auto& entry) { return entry.second.sheet == file; });
  if (isLoaded || readSheet(file)) return true;
  files::reportUnusable("sprite sheet", file);
  return false;
}

Frame sheetFrame(std::string_view name) {
  const auto found = sheetFrames.find(name);
  return found == sheetFrames.end() ? Frame{} : found->second.frame;
}

Frame frame(std::string_view name) {
  if (Frame found = sheetFrame(name)) return found;
  // A sheet frame wins over a file of the same name. If neither is found, the frame has no texture
  // but keeps its name.
  const Picture* picture = loadPicture(name);
  return picture ? Frame::whole(picture->texture, picture->name) : Frame::whole(nullptr, name);
}

void clear() {
  // Waits for the job under way; those still queued never run.
  worker.reset();
  sheetFrames.clear();
  pictures.clear();
  waits.clear();
}

}  // namespace textures
}  // namespace quorvel
