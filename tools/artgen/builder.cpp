/*
 * Renders resources on several threads, then on one thread clears stale files, packs the zip and
 * writes a ledger of hashes. The constructor loads the previous ledger, and a resource whose hash
 * still matches is skipped. New bytes go to a cache named by hash, then to the unpacked folder
 * and, for a loose resource, to the shipped folder too. During the parallel part the workers share
 * only read-only state and a counter, and write only to their own job.
 */
#include "builder.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <sstream>
#include <thread>

#include "archive.h"
#include "recipes.h"

namespace quorvel::artgen {
namespace {

namespace fs = std::filesystem;

const std::string kArchive = "resource.zip";

bool isLink(const Resource& resource) { return resource.recipe["kind"].text() == "link"; }

// What is needed before the archive has been unpacked ships beside it.
bool shipsLoose(const Resource& resource) {
  const auto under = [&](const char* folder) { return resource.name.starts_with(folder); };
  // The recipe's own "loose" entry comes first; the link and folder tests are only its default.
  return resource.recipe["loose"].flag(isLink(resource) || under("baseRes/") || under("fonts/") || under("config/"));
}

class Builder {
 public:
  // The running executable is hashed too, so a rebuilt tool makes earlier results out of date. The
  // settings are held by reference and must outlive the builder.
  explicit Builder(const BuildSettings& settings)
      : settings_(settings),
        shipped_(settings.output / "resources"),
        unpacked_(settings.output / "resources-unpacked"),
        ledger_(settings.output / "resources.ledger"),
        toolHash_(digest(readFile("/proc/self/exe"))) {
    std::istringstream lines(fs::exists(ledger_) ? readFile(ledger_) : "");
    // The name is the rest of the line, so names with spaces survive.
    for (std::string hash, name; lines >> hash >> std::ws && std::getline(lines, name);) built_[name] = hash;
  }

  std::vector<std::string> run(const std::vector<Resource>& resources) {
    // Without its ledger a run that is cut short leaves nothing that passes for up to date.
    fs::remove(ledger_);
    std::vector<Job> jobs;
    // The list is complete before the workers start, because they hold references into it.
    for (const Resource& resource : resources) jobs.push_back({&resource, "", ""});
    runInParallel(jobs);

    std::vector<std::string> errors, packed;
    std::set<std::string> all, loose{kArchive};
    // Starting from the password makes a changed password repack the archive. Jobs are read in
    // resource order, not in order of completion, so the digest is repeatable.
    std::string ledger, contents = settings_.password;
    for (const auto& [resource, hash, error] : jobs) {
      if (!error.empty()) {
        errors.push_back(resource->origin + ": " + resource->name + ": " + error);
        // A failed resource enters neither set, so the clean-up below also deletes its earlier
        // output.
        continue;
      }
      ledger += hash + " " + resource->name + "\n";
      all.insert(resource->name);
      if (shipsLoose(*resource)) {
        loose.insert(resource->name);
      } else {
        packed.push_back(resource->name);
        contents += resource->name + hash;
      }
    }
    fs::create_directories(shipped_);
    removeAllBut(unpacked_, all);
    removeAllBut(shipped_, loose);
    const std::string archiveHash = digest(contents);
    if (!isCurrent(shipped_, kArchive, archiveHash))
      packArchive(shipped_ / kArchive, unpacked_, packed, settings_.password);
    writeFile(ledger_, ledger + archiveHash + " " + kArchive + "\n");
    return errors;
  }

 private:
  struct Job {
    const Resource* resource;
    std::string hash, error;
  };

  void runInParallel(std::vector<Job>& jobs) const {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0. The threads join when this vector is destroyed, which
    // happens before `next` goes, so the method returns only after the last job.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
      worker = std::jthread([&] {
        for (size_t index = next++; index < jobs.size(); index = next++) perform(jobs[index]);
      });
    }
  }

  void perform(Job& job) const {
    // An exception that left a thread would end the process, so it becomes the job's error
    // instead.
    try {
      const Resource& resource = *job.resource;
      // Of the name only the extension counts, so equal recipes with the same extension share one
      // cached file. A link's target is not hashed, since the link follows its content anyway.
      job.hash = digest(toolHash_ + Path(resource.name).extension().string() + resource.recipe.toJson() +
                        (isLink(resource) ? "" : filesOf(resource.recipe)));
      install(job, unpacked_);
      if (shipsLoose(resource)) install(job, shipped_);
    } catch (const std::exception& error) {
      job.error = error.what();
    }
  }

  // The content of every file that the recipe or its layers name.
  std::string filesOf(const Value& recipe) const {
    std::string contents = recipe["file"].exists() ? readFile(settings_.assets / recipe["file"].text()) : "";
    for (const Value& layer : recipe["layers"].list()) contents += filesOf(layer);
    return contents;
  }

  bool isCurrent(const Path& folder, const std::string& name, const std::string& hash) const {
    const auto found = built_.find(name);
    // exists() follows symlinks, so a link whose target has gone is not current.
    return found != built_.end() && found->second == hash && fs::exists(folder / name);
  }

  void install(const Job& job, const Path& folder) const {
    const Resource& resource = *job.resource;
    if (isCurrent(folder, resource.name, job.hash)) return;
    const Path target = folder / resource.name;
    if (isLink(resource)) return link(resource.recipe["file"].text(), target);
    const Path cached = settings_.cache / job.hash;
    if (!fs::exists(cached)) writeFile(cached, produce(resource, settings_.assets));
    writeFile(target, readFile(cached));
  }

  static void link(const Path& original, const Path& target) {
    if (!fs::exists(original)) throw RecipeError(original.string() + " is not installed");
    fs::create_directories(target.parent_path());
    // create_symlink fails on an existing path; remove takes away an old link, not what it points
    // to.
    fs::remove(target);
    fs::create_symlink(original, target);
  }

  static void removeAllBut(const Path& folder, const std::set<std::string>& names) {
    if (!fs::exists(folder)) return;
    // Paths are collected first because deleting while iterating may upset the iterator. Emptied
    // folders stay.
    std::vector<Path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_directory() && !names.contains(entry.path().lexically_relative(folder))) stale.push_back(entry);
    }
    for (const Path& path : stale) fs::remove(path);
  }

  const BuildSettings& settings_;
  Path shipped_, unpacked_, ledger_;
  std::string toolHash_;
  std::map<std::string, std::string> built_;
};

}  // namespace

std::vector<std::string> build(const std::vector<Resource>& resources, const BuildSettings& settings) {
  return Builder(settings).run(resources);
}

}  // namespace quorvel::artgen
