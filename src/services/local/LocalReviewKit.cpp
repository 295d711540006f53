/*
 * Hands out one ticket at a time and spends it on a single launch of the star prompt, whose answer
 * is appended as a record.
 */
#include "services/local/LocalReviewKit.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Guid.h"
#include "services/local/LocalServer.h"
#include "services/local/screens/UIPopup_LocalChoice.h"

Task<std::optional<std::string>> LocalReviewKit::RequestReviewFlow() {
    if (!co_await LocalServer::Answers("review.request")) co_return std::nullopt;
    _ticket = Guid::New().ToDigits();
    co_return _ticket;
}

Task<> LocalReviewKit::LaunchReviewFlow(std::string ticket) {
    constexpr int TITLE = 15020;
    // Spent before the wait, so a second launch with the same ticket is refused even while the
    // first is waiting.
    const bool isValid = std::exchange(_ticket, std::nullopt) == ticket;
    if (!co_await LocalServer::DeviceAnswers("review.launch") || !isValid) co_return;

    const std::optional<size_t> choice = co_await UIPopup_LocalChoice::Ask("UI_Popup_Local_Review", TITLE);
    LocalServer::Json answer = {{"stars", nullptr}};
    // Choices count from 0, so choice 4 is recorded as 5 stars; with no choice the value stays
    // null.
    if (choice) answer["stars"] = *choice + 1;
    LocalServer::AppendRecord(LocalServer::Folder() / LocalServer::REVIEWS_FILE, answer);
}
