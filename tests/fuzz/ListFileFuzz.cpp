// List files are read back from the data folder, where anything may have damaged them. Whatever the bytes, reading
// must neither crash nor read out of bounds, and a list that reads must write to bytes that read back as the same list.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/storage/ListFile.h"

namespace {

using namespace pinvale;

template <class T>
void readWriteReadBack(std::string_view bytes) {
    const auto list = decodeList<T>(bytes);
    if (!list) return;
    const auto again = decodeList<T>(encodeList(*list));
    if (!again || *again != *list) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readWriteReadBack<std::string>(bytes);
    readWriteReadBack<bool>(bytes);
    readWriteReadBack<PurchaseRecord>(bytes);
    readWriteReadBack<SolvedRecord>(bytes);
    return 0;
}
