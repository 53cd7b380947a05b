/*
 * Turns one animation recipe into the files it stands for: a picture recipe for each bone that
 * describes its own picture, and a JSON resource with the bones and movements. splitAnimation
 * gathers the bones, has movementOf work out every movement and then replaces picture recipes with
 * file names. movementOf in turn uses timedKeys and eventsOf for the times. indexOfAnimations runs
 * over the finished resources and maps each animation's name to its file.
 */
#include "colour.h"
#include "recipes.h"

namespace quorvel::artgen {
namespace {

// A motion is a list of keys whose times are shares of the movement, or a table that holds one under `keys`.
Value::List timedKeys(const Value& motion, double duration) {
  const Value& keys = motion.isTable() ? motion["keys"] : motion;
  // Reached, for example, by a motion given as a bare name, or by a table without a list of keys.
  if (!keys.isList()) throw RecipeError("unknown motion " + motion.toJson());
  const double from = motion.isTable() ? motion["from"].number(0) : 0;
  const double to = motion.isTable() ? motion["to"].number(1) : 1;
  Value::List timed = keys.list();
  // With a duration of 2, from 0.25 and to 0.75, a key at 0.5 lands at 2 * (0.25 + 0.5 * 0.5) = 1.
  // The list is a copy, so one motion can serve movements of different lengths.
  for (Value& key : timed) key.set("t", duration * (from + key["t"].number() * (to - from)));
  return timed;
}

// Event times are passed on as given; unlike key times they are not multiplied by the duration.
Value eventsOf(const Value& events) {
  Value::List list;
  for (const auto& [name, time] : events.table()) list.push_back(Value::Table{{"name", name}, {"t", time.number()}});
  return list;
}

// What a movement does not say, it takes from the animation and its bones.
Value movementOf(const Value& own, const Value& animation, const Value::List& bones) {
  // A movement written as plain text is short for a table with only that name.
  const Value movement = merged(animation, own.isText() ? Value::Table{{"name", own}} : own.table());
  const double duration = movement["duration"].number(1);
  Value::Table tracks;
  for (const Value& bone : bones) {
    // The movement's own motion for a bone wins over the one the bone carries. A bone with neither
    // gets no track.
    const Value& motion = movement["motions"][bone["name"].text()].orElse(bone["motion"]);
    if (motion.exists()) tracks[bone["name"].text()] = timedKeys(motion, duration);
  }
  return Value::Table{{"name", movement["name"]},
                      {"duration", duration},
                      {"loop", movement["loop"].flag()},
                      {"events", eventsOf(movement["events"])},
                      {"tracks", tracks}};
}

}  // namespace

std::vector<Resource> splitAnimation(const Resource& resource) {
  const Value& recipe = resource.recipe;
  const std::string stem = Path(resource.name).replace_extension().string();
  std::vector<Resource> files;

  // A preset brings its bones as `layers`, so that a line's own `bones` come on top of them.
  Value::List bones = recipe["layers"].list();
  bones.insert(bones.end(), recipe["bones"].list().begin(), recipe["bones"].list().end());
  Value::List movements;
  const Value onlyMovement = Value::List{"start"};
  // Movements have to be built before the loop below, which erases the motions they read from the
  // bones.
  for (const Value& movement : recipe["movements"].orElse(onlyMovement).list()) {
    movements.push_back(movementOf(movement, recipe, bones));
  }
  for (Value& bone : bones) {
    bone.editTable().erase("motion");
    if (bone["tint"].exists()) bone.set("tint", parseTone(bone["tint"]).top.hex());
    // A picture that is not a table stays in the bone as it is and yields no file.
    if (!bone["picture"].isTable()) continue;
    // For a resource a/cat.json, the bone head gets a/cat_head.png.
    files.push_back({stem + "_" + bone["name"].text() + ".png",
                     merged(bone["picture"], Value::Table{{"loose", recipe["loose"]}}), resource.origin});
    bone.set("picture", files.back().name);
  }

  const Value content = Value::Table{{"name", recipe["name"].text(Path(stem).filename())},
                                     {"size", recipe["size"]},
                                     {"bones", bones},
                                     {"movements", movements}};
  files.push_back({resource.name, Value::Table{{"kind", "json"}, {"content", content}, {"loose", recipe["loose"]}},
                   resource.origin});
  return files;
}

Resource indexOfAnimations(const std::vector<Resource>& files, std::vector<std::string>& duplicates) {
  Value::Table index;
  for (const Resource& file : files) {
    const Value& content = file.recipe["content"];
    if (!content.isTable() || !content["movements"].exists()) continue;
    // emplace keeps the first file of a name; a later one is only reported through duplicates, and
    // the index is still returned.
    const auto [first, isNew] = index.emplace(content["name"].text(), file.name);
    if (!isNew) duplicates.push_back(first->second.text() + " and " + file.name + " are both called " + first->first);
  }
  return {"config/armatures.json", Value::Table{{"kind", "json"}, {"content", index}}, "generated"};
}

}  // namespace quorvel::artgen
