/*
 * Runs the store's rating prompt as a coroutine on a component that is created at first use.
 */
#include "services/Vaz_Review.h"

#include "services/backends/Backends.h"
#include "services/backends/IReviewKit.h"

Vaz_Review* Vaz_Review::Instance() {
    if (!_instance) _instance = Node::Create("ReviewManager")->AddComponent<Vaz_Review>();
    return _instance;
}

void Vaz_Review::ShowReview() {
    StartCoroutine(SetReview());
}

Routine Vaz_Review::SetReview() {
    const std::optional<std::string> ticket = co_await Backends::Inst->Review->RequestReviewFlow();
    // The launch needs the ticket from the request. Without one nothing is shown, and the caller
    // isn't told.
    if (ticket) co_await Backends::Inst->Review->LaunchReviewFlow(*ticket);
}
