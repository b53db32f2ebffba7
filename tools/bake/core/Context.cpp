#include "bake/core/Context.h"

#include "bake/core/Parallel.h"

#include "contentlist/ContentList.h"

#include <mutex>
#include <ostream>

namespace bake {
namespace {

Files run(const Job& job) {
    try {
        return job.make();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError({job.label}, error.what());
    }
}

/// The folder appears whole or not at all, so an interrupted bake leaves no half result behind.
void store(const Files& files, const fs::path& folder) {
    const fs::path draft = folder.string() + ".draft";
    fs::remove_all(draft);
    fs::create_directories(draft);
    for (const auto& [name, bytes] : files) {
        writeFile(draft / name, bytes);
    }
    fs::rename(draft, folder);
}

bool holds(const fs::path& path, std::string_view bytes) {
    return fs::is_regular_file(path) && fs::file_size(path) == bytes.size() && readFile(path) == bytes;
}

bool staysInsideFolder(const fs::path& name) {
    return name.has_filename() && name.is_relative() && name == name.lexically_normal() && *name.begin() != "..";
}

/// Stale files are deleted, so the baker works only in folders that are empty or that it has marked as its own.
constexpr std::string_view kOwnerMark = ".hexpot-bake";

void claim(const fs::path& folder) {
    if (fs::exists(folder / kOwnerMark)) {
        return;
    }
    if (!listFiles(folder).empty()) {
        throw SourceError({folder}, "holds files that the baker did not write");
    }
    writeFile(folder / kOwnerMark, {});
}

/// Without sound the game plays on, as it does without a sound device; without any other file it would be broken.
bool gameCanDoWithout(const std::string& name) {
    return name.ends_with(".mp3");
}

} // namespace

Context::Context(Folders folders, std::ostream& progress) : m_folders(std::move(folders)), m_progress(progress) {
    claim(m_folders.output);
    claim(m_folders.cache);
    // Until this bake has finished, the game is to find no list that the files could be taken to match.
    fs::remove(m_folders.output / contentlist::ContentList::kFileName);
}

std::vector<fs::path> Context::sources(const fs::path& folder, std::string_view suffix) const {
    return listFiles(m_folders.content / folder, suffix);
}

std::vector<Product> Context::make(const std::vector<Job>& jobs) {
    std::vector<Product> products;
    std::vector<std::size_t> due;
    for (const Job& job : jobs) {
        const fs::path folder = m_folders.cache / job.digest.hex();
        if (m_usedProducts.insert(folder).second && !fs::exists(folder)) {
            due.push_back(products.size());
        }
        products.push_back({job.label, folder});
    }

    // Jobs that share a label make one line of progress.
    std::map<std::string, int> jobsLeft;
    for (const std::size_t index : due) {
        ++jobsLeft[jobs[index].label];
    }
    std::mutex progressMutex;
    std::size_t finished = 0;
    forEachInParallel(due.size(), [&](std::size_t index) {
        const Job& job = jobs[due[index]];
        store(run(job), products[due[index]].folder);
        const std::scoped_lock lock(progressMutex);
        if (--jobsLeft[job.label] == 0) {
            m_progress << "bake [" << ++finished << '/' << jobsLeft.size() << "] " << job.label << std::endl;
        }
    });
    return products;
}

void Context::makeAndPublish(const std::vector<Job>& jobs) {
    for (const Product& product : make(jobs)) {
        for (const fs::path& path : listFiles(product.folder)) {
            publish(path.lexically_relative(product.folder), readFile(path), {product.label});
        }
    }
}

void Context::publish(const std::string& name, std::string_view bytes, const Place& origin) {
    if (!staysInsideFolder(name)) {
        throw SourceError(origin, '"' + name + "\" is not a plain relative file name");
    }
    if (name == contentlist::ContentList::kFileName) {
        throw SourceError(origin, '"' + name + "\" is the name of the list of the baked files");
    }
    if (const auto [earlier, isNew] = m_published.emplace(name, origin); !isNew) {
        throw SourceError(origin, '"' + name + "\" is also baked from " + earlier->second.text());
    }
    if (const fs::path path = m_folders.output / name; !holds(path, bytes)) {
        writeFile(path, bytes);
    }
}

void Context::removeStale() const {
    for (const fs::path& path : listFiles(m_folders.output)) {
        if (!isPublished(path.lexically_relative(m_folders.output))) {
            fs::remove(path);
            for (fs::path folder = path.parent_path(); fs::is_empty(folder); folder = folder.parent_path()) {
                fs::remove(folder);
            }
        }
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folders.cache)) {
        if (entry.is_directory() && !m_usedProducts.contains(entry.path())) {
            fs::remove_all(entry.path());
        }
    }
}

void Context::listContent() const {
    contentlist::ContentList list;
    for (const auto& [name, origin] : m_published) {
        const std::string bytes = readFile(m_folders.output / name);
        list.files[name] = {bytes.size(), contentlist::hashOf(bytes), gameCanDoWithout(name)};
    }
    // Renamed into place, so that an interrupted bake leaves no half list.
    const fs::path path = m_folders.output / contentlist::ContentList::kFileName;
    const fs::path draft = path.string() + ".draft";
    writeFile(draft, list.text());
    fs::rename(draft, path);
}

} // namespace bake
