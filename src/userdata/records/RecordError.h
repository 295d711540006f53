#pragma once

#include <stdexcept>

// A stored or downloaded text is not the record that it should be.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
