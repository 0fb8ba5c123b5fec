#pragma once

#include <set>

#include "backend/PlayerFiles.h"
#include "platform/scene/Event.h"

namespace pinvale {
class Folder;
}

namespace pinvale::BackEnd {

/// Records by item id that live both on the device and on the service. Each side has a full list and a short list of
/// additions, so that a new record costs two small writes. A record in several lists is one object, and stays that
/// object through a merge: change it in place, then `saveAll`.
///
/// An upload replaces the service's file, so none is sent until the owner has called `download`, settled the records
/// that only the device has, and called `releaseUploads`. Record is SolvedRecord or PurchaseRecord.
template <class Record>
class RecordLedger {
public:
    using Entry = std::shared_ptr<Record>;
    using List = std::vector<Entry>;

    struct Scheme {
        std::string localFile;
        std::string localAdditionsFile;
        std::string backEndFile;
        std::string backEndAdditionsFile;
        bool unreadableIsEmpty = false; ///< Otherwise an unreadable download ends the load.

        /// A downloaded record replaces the device's. This, when set, first carries over what must survive that.
        void (*carryOver)(const Record& device, Record& downloaded) = nullptr;
    };

    /// What a download found.
    struct Download {
        std::set<std::string> ids;
        bool additionsFailed = false; ///< Only the full file is merged, and additions stay on the device.
        bool hadAdditions = false;    ///< The additions file has content, which belongs in the full file.
    };

    RecordLedger(Scheme scheme, Folder& folder, PlayerFiles& files);
    RecordLedger(const RecordLedger&) = delete;

    /// The service's records as merged, and those added in this run.
    const List& backEnd() const { return backEnd_; }
    const List& local() const { return local_; }

    /// The first record of that id; null when there is none.
    static Entry find(const List& list, std::string_view itemID);

    /// Reads the device's files and folds the additions into the full list. Call it once, before anything is added.
    void loadLocal();

    /// Puts the record into all four lists and stores the additions. False, and nothing happens, when `backEnd` has
    /// its id.
    bool add(Entry record);
    /// Stores both full lists.
    void saveAll();

    /// Merges the service's two files into the lists. `onMerged` does not run when the full file cannot be had.
    void download(std::function<void(const Download&)> onMerged);
    /// In place of `download`, for an account that was just created.
    void assumeNoFiles() { additionsMerged_ = true; }

    /// Lets a device record join `backEnd`, unless its id is there already.
    void adopt(const Entry& record);
    /// Takes a record out of the service's two lists; the device keeps it.
    void withdraw(const std::string& itemID);

    void holdUploads() { held_ = true; }
    /// Sends what was held back, and the full list if `uploadFull`. `then` runs when that upload has ended, well or
    /// not, and at once when there is none.
    void releaseUploads(bool uploadFull, Action then = {});

private:
    using Values = std::vector<Record>;

    void fetch(const std::string& fileName, std::function<void(const Values&, bool hasText)> onRead, Action onFailure);
    void downloadAdditions(const Values& full, std::function<void(const Download&)> onMerged);
    List merge(const Values& downloaded);
    void saveLocal();
    void uploadAdditions();
    void uploadFullList(Action then = {});

    Scheme scheme_;
    Folder& folder_;
    PlayerFiles& files_;

    List backEnd_;
    List backEndTemp_; ///< Not yet in an upload of the full list that succeeded.
    List local_;
    List localTemp_; ///< Not yet in the device's full file.

    bool held_ = true;
    bool additionsMerged_ = false;
    bool additionsDue_ = false;
    bool fullListDue_ = false;
};

} // namespace pinvale::BackEnd
