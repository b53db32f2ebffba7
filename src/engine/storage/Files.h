#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "contentlist/ContentList.h"
#include "engine/core/Service.h"

namespace engine {

using contentlist::Listing;

/// Finds and reads content files by their names below the content folder.
///
/// A content folder that holds the bake's list of its files is held to it: only listed files are found there, each
/// must have its listed size when the engine starts, and so must the hash of each needed file but the pictures. The
/// hash of a picture or a sound is checked as it is first read. A folder without a list, such as a test's own, is
/// taken as it is, and so are folders outside the content.
class Files : public Service<Files> {
public:
    /// Throws std::runtime_error, with a line for the player that names the file, when a listed file that the game
    /// needs is missing, has another size, or, but for a picture, other bytes. One that it can do without is named in
    /// a warning, and not found.
    Files(std::string contentFolder, std::string writableFolder);
    ~Files();

    /// Looks in this folder, relative to the content folder or absolute, before all others.
    void prependSearchPath(const std::string& folder);
    /// Empty when no search path holds the file. An absolute name stands for itself.
    std::string fullPath(const std::string& name) const;
    /// Logs nothing for a missing file, since the caller knows whether that is a fault. A file that does not match
    /// the list is named in a line, and is not found from then on.
    std::optional<std::string> read(const std::string& name) const;
    /// The full path of a file that a decoder reads for itself, once its bytes have been checked against the list:
    /// empty as for `read`.
    std::string checkedPath(const std::string& name) const;
    /// What the list says of the file that `fullPath` finds, for checking it where it is read: none when the file
    /// is not held to the list.
    std::optional<Listing> listingOf(const std::string& name) const;
    /// Whether the file was refused as not matching the list, so that a caller need not call it missing as well.
    bool isDamaged(const std::string& name) const;

    const std::string& writablePath() const { return m_writableFolder; }

private:
    struct Folder {
        std::string path;
        /// Its place below the content folder, as the list names files; none for a folder outside the content.
        std::optional<std::string> inContent;
    };
    struct Found {
        std::string path;
        /// The file's name in the list, and what the list says of it, when it is held to the list.
        std::string listedName;
        const Listing* listing = nullptr;
    };

    Found find(const std::string& name) const;
    /// Names the file in one line, and finds it no more.
    void refuse(const std::string& listedName, const Listing& listing, const std::string& fault) const;

    std::string m_contentFolder;
    std::string m_writableFolder;
    std::vector<Folder> m_searchPaths;
    mutable std::mutex m_mutex;
    /// Listed names found not to match, and those whose bytes have been seen to match.
    mutable std::set<std::string> m_refused;
    mutable std::set<std::string> m_checked;
    std::unique_ptr<contentlist::ContentList> m_list;
};

} // namespace engine
