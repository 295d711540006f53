#pragma once

// Every table's record. They are plain structures, cheap to include.

#include "data/tables/RewardRecords.h"
#include "data/tables/ShopRecords.h"
#include "data/tables/StageRecords.h"
#include "data/tables/Table_Config_Setting.h"
#include "data/tables/TextRecords.h"
