#include "engine/storage/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// In one block of the file's size: a stream copied into a string grows by doubling, and briefly holds twice as much.
std::optional<std::string> bytesAt(const std::string& path) {
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    if (path.empty() || !stream) {
        return std::nullopt;
    }
    const std::streamoff size = stream.tellg();
    std::string content(static_cast<std::size_t>(std::max<std::streamoff>(size, 0)), '\0');
    stream.seekg(0);
    if (size < 0 || !stream.read(content.data(), size)) {
        return std::nullopt;
    }
    return content;
}

std::string missingOrResized(const fs::path& path, const Listing& listing) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        return "it is missing";
    }
    return size == listing.size
               ? std::string()
               : "it has " + std::to_string(size) + " bytes where " + std::to_string(listing.size) + " were baked";
}

/// Pictures are most of the content's bytes, and are decoded on the loader's thread, which checks their hashes there.
bool isPicture(const std::string& name) {
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".jpeg");
}

/// What is wrong with the file against its listing, in words for the player: empty when it matches. The needed files
/// that are not pictures (tables, levels, layouts, sheets' indexes, armatures, fonts' metrics: half a megabyte) are
/// hashed as well, which costs a few milliseconds, so that a level or a layout of other bytes refuses the start as a
/// cut one does.
std::string faultInFile(const fs::path& path, const std::string& name, const Listing& listing) {
    std::string fault = missingOrResized(path, listing);
    if (!fault.empty() || listing.canDoWithout || isPicture(name)) {
        return fault;
    }
    return listing.faultInFileAt(path.string());
}

/// Reads the list, checks the size of every file on it and the hash of every needed file but the pictures: a few
/// milliseconds, where hashing all 21 MB would hold the start up for a tenth of a second on a cold disk. Adds the
/// files that the game can do without and that do not match to `refused`.
std::unique_ptr<contentlist::ContentList> checkedList(const std::string& folder, std::set<std::string>& refused) {
    const fs::path path = fs::path(folder) / contentlist::ContentList::kFileName;
    const std::optional<std::string> text = fs::exists(path) ? bytesAt(path.string()) : std::nullopt;
    if (!text) {
        return nullptr;
    }
    const std::string advice = "; bake it again, or install the game again";
    auto list = std::make_unique<contentlist::ContentList>();
    try {
        *list = contentlist::ContentList::parse(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("the game's content in " + folder + " is damaged: " + path.filename().string() + ", " +
                                 error.what() + advice);
    }
    std::vector<std::string> faults;
    for (const auto& [name, listing] : list->files) {
        const std::string fault = faultInFile(fs::path(folder) / name, name, listing);
        if (fault.empty()) {
            continue;
        }
        if (listing.canDoWithout) {
            logWarning("%s: %s; the game plays on without it", name.c_str(), fault.c_str());
            refused.insert(name);
        } else {
            faults.push_back(name + ": " + fault);
        }
    }
    if (!faults.empty()) {
        const std::string others = faults.size() > 1 ? " (and " + std::to_string(faults.size() - 1) + " more)" : "";
        throw std::runtime_error("the game's content in " + folder + " is damaged: " + faults.front() + others +
                                 advice);
    }
    return list;
}

} // namespace

Files::Files(std::string contentFolder, std::string writableFolder)
    : m_contentFolder(std::move(contentFolder)),
      m_writableFolder(std::move(writableFolder)),
      m_searchPaths{{m_contentFolder, ""}},
      m_list(checkedList(m_contentFolder, m_refused)) {}

Files::~Files() = default;

void Files::prependSearchPath(const std::string& folder) {
    std::optional<std::string> inContent;
    if (fs::path(folder).is_relative()) {
        inContent = fs::path(folder).lexically_normal().generic_string();
    }
    m_searchPaths.insert(m_searchPaths.begin(), {(fs::path(m_contentFolder) / folder).string(), inContent});
}

Files::Found Files::find(const std::string& name) const {
    if (fs::path(name).is_absolute()) {
        std::error_code error;
        return {fs::is_regular_file(name, error) ? name : std::string(), {}, nullptr};
    }
    for (const Folder& folder : m_searchPaths) {
        const fs::path path = fs::path(folder.path) / name;
        if (m_list && folder.inContent) {
            // The list says what is there, so this asks the disk nothing.
            const std::string listedName = (fs::path(*folder.inContent) / name).lexically_normal().generic_string();
            const auto listed = m_list->files.find(listedName);
            const std::scoped_lock lock(m_mutex);
            if (listed != m_list->files.end() && !m_refused.contains(listedName)) {
                return {path.string(), listedName, &listed->second};
            }
            continue;
        }
        if (std::error_code error; fs::is_regular_file(path, error)) {
            return {path.string(), {}, nullptr};
        }
    }
    return {};
}

std::string Files::fullPath(const std::string& name) const {
    return find(name).path;
}

void Files::refuse(const std::string& listedName, const Listing& listing, const std::string& fault) const {
    {
        const std::scoped_lock lock(m_mutex);
        if (!m_refused.insert(listedName).second) {
            return;
        }
    }
    if (listing.canDoWithout) {
        logWarning("%s: %s; the game plays on without it", listedName.c_str(), fault.c_str());
    } else {
        logBadContent("%s: %s, so it is not the file that was baked", listedName.c_str(), fault.c_str());
    }
}

std::optional<std::string> Files::read(const std::string& name) const {
    const Found found = find(name);
    std::optional<std::string> bytes = bytesAt(found.path);
    if (!bytes || !found.listing) {
        return bytes;
    }
    if (const std::string fault = found.listing->faultIn(*bytes); !fault.empty()) {
        refuse(found.listedName, *found.listing, fault);
        return std::nullopt;
    }
    return bytes;
}

std::string Files::checkedPath(const std::string& name) const {
    const Found found = find(name);
    if (!found.listing) {
        return found.path;
    }
    {
        const std::scoped_lock lock(m_mutex);
        if (m_checked.contains(found.listedName)) {
            return found.path;
        }
    }
    // A decoder reads such a file for itself, so only its hash is needed here.
    const std::string fault = found.listing->faultInFileAt(found.path);
    if (!fault.empty()) {
        refuse(found.listedName, *found.listing, fault);
        return {};
    }
    const std::scoped_lock lock(m_mutex);
    m_checked.insert(found.listedName);
    return found.path;
}

std::optional<Listing> Files::listingOf(const std::string& name) const {
    const Found found = find(name);
    return found.listing ? std::optional(*found.listing) : std::nullopt;
}

bool Files::isDamaged(const std::string& name) const {
    const std::scoped_lock lock(m_mutex);
    return m_refused.contains(fs::path(name).lexically_normal().generic_string());
}

} // namespace engine
