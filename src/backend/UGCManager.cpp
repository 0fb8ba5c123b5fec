/*
 * Runs the server clock and decides whether the player may publish today. Frames advance the clock
 * between answers of the service, and the daily check asks for the time as well as for today's
 * levels.
 */
#include "backend/UGCManager.h"

#include "backend/BackEndManager.h"
#include "platform/core/Numbers.h"
#include "platform/services/OnlineService.h"

namespace pinvale::BackEnd {

void UGCManager::onWake() {
    backendTime = deviceClock().now();
}

void UGCManager::onFrame() {
    // Rounded to whole milliseconds each frame, so 0.0167 s adds 17. The small error builds up
    // until the service's time replaces the value.
    backendTime += std::chrono::milliseconds(roundToInt(frameSeconds * 1000));
}

void UGCManager::getBackendTime(online::OnSuccess<TimePoint> onGetBackendTimeSuccess, OnError onGetBackendTimeError) {
    const auto setClock = [this, onGetBackendTimeSuccess](TimePoint time) {
        backendTime = time;
        callIfSet(onGetBackendTimeSuccess, time);
    };
    onlineService().getTime(setClock, std::move(onGetBackendTimeError));
}

void UGCManager::CreateUGCAllowed(Action onAllowed, OnText onNotAllowed) {
    // The answer is not waited for; this just refreshes the clock.
    getBackendTime({}, {});
    if (DailyPostLimit <= 0) return callIfSet(onAllowed);

    const LevelSearch search{.type = SearchUGCItemsType::ByCreatorTodayCreated,
                             .pageLenght = DailyPostLimit,
                             .itemsCount = DailyPostLimit,
                             .accountID = BackEndManager::instance->playerAccountID};
    const auto postedToday = std::make_shared<UGCLevels>();
    const auto decide = [=, this](const UGCLevels&, bool finished) {
        if (!finished) return;
        // Judged on the last page, when the list is complete: with a limit of 5, four levels allow
        // another and five do not.
        if (std::ssize(*postedToday) < DailyPostLimit) return callIfSet(onAllowed);
        callIfSet(onNotAllowed, "");
    };
    SearchUGCItems(search, postedToday, decide, [=](const online::Error&) { callIfSet(onNotAllowed, "error"); });
}

} // namespace pinvale::BackEnd
