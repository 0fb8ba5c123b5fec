/*
 * Keeps four lists of shared records in step with two files on the device and two on the service.
 * A download merges the service's full file, then its additions, and puts the result ahead of what
 * the lists held. A new record goes into all four lists, but only the additions files are written
 * for it. Uploads asked for too early are remembered in the due flags and sent by releaseUploads.
 */
#include "backend/RecordLedger.h"

#include "backend/JsonForms.h"
#include "platform/core/Log.h"
#include "platform/storage/Folder.h"
#include "platform/storage/ListFile.h"

namespace pinvale::BackEnd {
namespace {

template <class Record>
using Shared = std::vector<std::shared_ptr<Record>>;

/// `first`, then `second`, with only the first record of each id.
template <class Record>
Shared<Record> joinById(const Shared<Record>& first, const Shared<Record>& second) {
    Shared<Record> joined;
    // The views point into the records' own ids, which the two lists keep alive. Joining a, b with
    // b, c gives a, b, c, where b is the object from the first list.
    std::set<std::string_view> ids;
    for (const auto* list : {&first, &second}) {
        for (const auto& record : *list) {
            if (ids.insert(record->itemID).second) joined.push_back(record);
        }
    }
    return joined;
}

template <class Record>
Shared<Record> share(const std::vector<Record>& values) {
    Shared<Record> list;
    for (const Record& value : values) list.push_back(std::make_shared<Record>(value));
    return list;
}

template <class Record>
std::vector<Record> valuesOf(const Shared<Record>& list) {
    std::vector<Record> values;
    for (const auto& record : list) values.push_back(*record);
    return values;
}

template <class Record>
std::set<std::string> idsOf(const std::vector<Record>& values) {
    std::set<std::string> ids;
    for (const Record& value : values) ids.insert(value.itemID);
    return ids;
}

} // namespace

template <class Record>
RecordLedger<Record>::RecordLedger(Scheme scheme, Folder& folder, PlayerFiles& files)
    : scheme_(std::move(scheme)), folder_(folder), files_(files) {}

template <class Record>
auto RecordLedger<Record>::find(const List& list, std::string_view itemID) -> Entry {
    const auto found = std::ranges::find_if(list, [&](const Entry& record) { return record->itemID == itemID; });
    return found == list.end() ? nullptr : *found;
}

template <class Record>
void RecordLedger<Record>::loadLocal() {
    // The full file comes first, so its record wins when both files have an id. The save that
    // follows writes the joined list and empties the additions file.
    local_ = joinById(share(loadList<Record>(folder_, scheme_.localFile)),
                      share(loadList<Record>(folder_, scheme_.localAdditionsFile)));
    saveLocal();
}

template <class Record>
bool RecordLedger<Record>::add(Entry record) {
    if (find(backEnd_, record->itemID)) return false;
    for (List* list : {&backEnd_, &backEndTemp_, &local_, &localTemp_}) list->push_back(record);
    saveList(folder_, scheme_.localAdditionsFile, valuesOf(localTemp_));
    uploadAdditions();
    return true;
}

template <class Record>
void RecordLedger<Record>::saveAll() {
    saveLocal();
    uploadFullList();
}

template <class Record>
void RecordLedger<Record>::download(std::function<void(const Download&)> onMerged) {
    // The full file is merged before the additions are asked for, so its records are in place even
    // if that second request fails. The empty failure action means a failed first request ends the
    // download.
    const auto onFullFile = [this, onMerged](const Values& full, bool) {
        merge(full);
        downloadAdditions(full, onMerged);
    };
    fetch(scheme_.backEndFile, onFullFile, {});
}

template <class Record>
void RecordLedger<Record>::downloadAdditions(const Values& full, std::function<void(const Download&)> onMerged) {
    const auto onAdditions = [this, full, onMerged](const Values& additions, bool hasText) {
        // Full records come first and win over additions with the same id. With a, b in the full
        // file and b, c in the additions, the merge gives a, b, c, and the erase leaves b, c for
        // `backEndTemp_`.
        Values both = full;
        both.insert(both.end(), additions.begin(), additions.end());

        List merged = merge(both);
        std::erase_if(merged, [ids = idsOf(additions)](const Entry& record) { return !ids.contains(record->itemID); });
        // The service's additions must join this list, because the next upload of additions
        // replaces that file and would drop them.
        backEndTemp_ = joinById(merged, backEndTemp_);
        // Set only here and in assumeNoFiles. After a failed additions download it stays false,
        // and uploadAdditions keeps waiting even once uploads are released.
        additionsMerged_ = true;
        onMerged({.ids = idsOf(both), .hadAdditions = hasText});
    };
    fetch(scheme_.backEndAdditionsFile, onAdditions,
          [full, onMerged] { onMerged({.ids = idsOf(full), .additionsFailed = true}); });
}

// A file that does not exist reads as an empty one.
template <class Record>
void RecordLedger<Record>::fetch(const std::string& fileName, std::function<void(const Values&, bool)> onRead,
                                 Action onFailure) {
    const auto onText = [this, fileName, onRead](const std::string& text) {
        if (text.empty()) return onRead({}, false);
        const auto values = fromJson<Values>(text);
        if (values) return onRead(*values, true);

        logging::warning("the online file {} is unreadable: {}", fileName, values.failure().message);
        // Without `unreadableIsEmpty` neither callback runs, so the download ends here without
        // `onMerged`.
        if (scheme_.unreadableIsEmpty) onRead({}, false);
    };
    files_.LoadFile(fileName, onText, [onRead, onFailure](const std::string& error) {
        if (error == PlayerFiles::missingFile) return onRead({}, false);
        callIfSet(onFailure);
    });
}

// Puts the downloaded records at the head of both full lists, and gives them as they now stand there.
template <class Record>
auto RecordLedger<Record>::merge(const Values& downloaded) -> List {
    if (downloaded.empty()) return {};

    std::map<std::string, Entry> onDevice;
    // try_emplace keeps the first record when an id occurs twice.
    for (const Entry& record : local_) onDevice.try_emplace(record->itemID, record);

    List merged = joinById(share(downloaded), {});
    for (Entry& record : merged) {
        const auto own = onDevice.find(record->itemID);
        if (own == onDevice.end()) continue;

        // Taken before carryOver, to tell whether it changed the record. If it did, the service's
        // copy is out of date and the full list must be uploaded.
        const Record asStored = *record;
        if (scheme_.carryOver) scheme_.carryOver(*own->second, *record);
        fullListDue_ |= *record != asStored;
        *own->second = *record;
        // The device's object has taken the downloaded values and now stands in the merged list,
        // so pointers to it held elsewhere see the new state.
        record = own->second;
    }
    backEnd_ = joinById(merged, backEnd_);
    local_ = joinById(merged, local_);
    saveLocal();
    return merged;
}

template <class Record>
void RecordLedger<Record>::adopt(const Entry& record) {
    // The record does not enter `backEndTemp_`, so only an upload of the full list carries it to
    // the service.
    if (!find(backEnd_, record->itemID)) backEnd_.push_back(record);
}

template <class Record>
void RecordLedger<Record>::withdraw(const std::string& itemID) {
    for (List* list : {&backEnd_, &backEndTemp_}) {
        std::erase_if(*list, [&](const Entry& record) { return record->itemID == itemID; });
    }
}

template <class Record>
void RecordLedger<Record>::releaseUploads(bool uploadFull, Action then) {
    // Cleared first, because both uploads below test it and would otherwise only mark themselves
    // due again.
    held_ = false;
    if (additionsDue_) uploadAdditions();
    if (uploadFull || fullListDue_) return uploadFullList(std::move(then));
    callIfSet(then);
}

template <class Record>
void RecordLedger<Record>::saveLocal() {
    // Nothing is lost by this: add puts each record into `local_` as well, and that whole list is
    // written below.
    localTemp_.clear();
    // The whole list goes first: were the game killed in between, no addition may be lost.
    const auto together = folder_.together();
    saveList(folder_, scheme_.localFile, valuesOf(local_));
    saveList(folder_, scheme_.localAdditionsFile, Values());
}

template <class Record>
void RecordLedger<Record>::uploadAdditions() {
    // While uploads are held or the service's additions are not merged, the call only leaves this
    // mark for releaseUploads.
    additionsDue_ = held_ || !additionsMerged_;
    if (!additionsDue_) files_.UploadFile(scheme_.backEndAdditionsFile, toJson(valuesOf(backEndTemp_)), {}, {});
}

template <class Record>
void RecordLedger<Record>::uploadFullList(Action then) {
    fullListDue_ = held_;
    // `then` does not run on this path. releaseUploads lifts the hold before it calls, so its own
    // `then` is not dropped.
    if (fullListDue_) return;

    const Values sent = valuesOf(backEnd_);
    // The ids are those sent, not those in `backEnd_` when the answer comes, so a record added
    // during the upload stays among the additions.
    const auto onStored = [this, ids = idsOf(sent), then](const std::string&) {
        std::erase_if(backEndTemp_, [&](const Entry& record) { return ids.contains(record->itemID); });
        callIfSet(then);
    };
    files_.UploadFile(scheme_.backEndFile, toJson(sent), onStored, [then](const std::string&) { callIfSet(then); });
}

// The member definitions are in this source file, so each Record type needs a line here to link.
template class RecordLedger<SolvedRecord>;
template class RecordLedger<PurchaseRecord>;

} // namespace pinvale::BackEnd
