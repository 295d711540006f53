/*
 * Reads a pair of whole numbers and refuses text with anything after them.
 */
#include "engine/core/Vec2Int.h"

#include <sstream>

bool ParseField(std::string_view text, Vec2Int& value) {
    std::istringstream stream{std::string(text)};
    std::string rest;
    return stream >> value.x >> value.y && !(stream >> rest);
}
