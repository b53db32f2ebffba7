#pragma once

#include "bake/core/Digest.h"
#include "bake/core/Files.h"
#include "bake/core/SourceError.h"

#include <functional>
#include <iosfwd>
#include <set>

namespace bake {

/// A slow piece of work whose result is kept from one bake to the next.
struct Job {
    /// What the job works on, usually a source's path: shown as progress, and blamed for errors that name no place.
    std::string label;
    /// Must cover all that `make` reads, the names of its files included. Start from `Digest::ofCode`.
    Digest digest;
    /// Runs on any thread, and only if no earlier bake has left a result for the digest.
    std::function<Files()> make;
};

/// A finished job's files, in the cache.
struct Product {
    std::string label;
    fs::path folder;

    std::string read(const std::string& name) const { return readFile(folder / name); }
};

struct Folders {
    fs::path content;
    fs::path output;
    fs::path cache;
};

/// What the stages of a bake share: the sources, the cached and parallel jobs, and the output folder.
/// A stage is a function that takes the context; Bake.cpp calls them in order.
class Context {
public:
    Context(Folders folders, std::ostream& progress);

    const fs::path& contentDir() const { return m_folders.content; }

    /// The sources at any depth under a folder of the content whose names end in `suffix`, sorted.
    std::vector<fs::path> sources(const fs::path& folder, std::string_view suffix = {}) const;

    /// Runs the jobs that have no result yet, in parallel, and returns one product per job.
    std::vector<Product> make(const std::vector<Job>& jobs);

    /// Runs the jobs and publishes all their files.
    void makeAndPublish(const std::vector<Job>& jobs);

    /// Puts a file into the output folder. Each name can be published once.
    void publish(const std::string& name, std::string_view bytes, const Place& origin);

    bool isPublished(const std::string& name) const { return m_published.contains(name); }

    /// Removes the outputs and cached results that this bake had no use for.
    void removeStale() const;

    /// Lists every file published, with its size and hash as it stands in the output folder: the bake's last step.
    void listContent() const;

private:
    Folders m_folders;
    std::ostream& m_progress;
    std::map<std::string, Place> m_published;
    std::set<fs::path> m_usedProducts;
};

} // namespace bake
