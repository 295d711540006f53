/*
 * Logs the message of a std::exception, or a fixed text for anything else thrown.
 */
#include "engine/core/Action.h"

#include "engine/core/Log.h"

void LogException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        Log::Error("{}", exception.what());
    } catch (...) {
        Log::Error("Unknown exception");
    }
}
