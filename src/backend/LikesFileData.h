#pragma once

#include <string>

namespace pinvale::BackEnd {

/// One like.
struct LikesFileData {
    std::string likeDate; ///< UTC in DateForm::Dotted, so that ordering the texts orders the likes.
    std::string itemID;
    std::string itemCreatorName;
};

} // namespace pinvale::BackEnd
