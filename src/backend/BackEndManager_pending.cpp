// clang-format off
#include "backend/BackEndManager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale::BackEnd {

// The body is empty: nothing is sent and neither action runs, whatever the arguments.
void BackEndManager::ReviewGame(int rating, const std::string& reviewText, Action onReviewItem, online::OnError onReviewItemError) {} // PENDING

} // namespace pinvale::BackEnd
