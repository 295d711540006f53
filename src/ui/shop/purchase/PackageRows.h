#pragma once

#include <vector>

struct Table_Package_Data;

// The contents of a product or a reward. Pass it by value: a grant refills the widget that the list came from.
using PackageRows = std::vector<const Table_Package_Data*>;
