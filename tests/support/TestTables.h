#pragma once

#include <string_view>
#include <vector>

// Publishes tables through TableManager for as long as it lives:
//
//     TestTables tables({{"Stage", R"(Index,Theme,StageNo
//                                     20101,201,1)"},
//                        {"Config_Setting", "Field,Value \n MaxHeart,5"}});
//
// The text is CSV as in assets/tables/, with only the columns that the test cares about; space around a line is
// ignored.
class TestTables {
public:
    struct Sheet {
        std::string_view table;
        std::string_view csv;
    };

    // These rows and no others.
    explicit TestTables(const std::vector<Sheet>& sheets);

    // The game's own baked tables. A sheet replaces its table whole; one of Config_Setting, only the fields it names.
    static TestTables Baked(const std::vector<Sheet>& replacements = {});

    TestTables(const TestTables&) = delete;
    TestTables& operator=(const TestTables&) = delete;
    ~TestTables();

private:
    TestTables(const std::vector<Sheet>& sheets, bool overBaked);
};
