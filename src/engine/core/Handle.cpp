/*
 * Throws the logic_error that names where an empty handle was used.
 */
#include "engine/core/Handle.h"

#include <stdexcept>
#include <string>

void ThrowEmptyHandle(const char* where) {
    throw std::logic_error(std::string("Use of a missing or destroyed object: ") + where);
}
