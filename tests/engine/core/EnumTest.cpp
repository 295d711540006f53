/*
 * Checks that enum macros supply the value list, parsing and formatting.
 */
#include "engine/core/Enum.h"

#include <gtest/gtest.h>

namespace {

NAMED_ENUM(Fruit, int32_t, None = -1, Apple, Pear = 10, Plum, );

struct Oven {
    NESTED_ENUM(Heat, uint32_t, Off, On);
};

TEST(Enum, NamesAndValuesComeFromOneList) {
    EXPECT_EQ(EnumValues<Fruit>(), (std::vector{Fruit::None, Fruit::Apple, Fruit::Pear, Fruit::Plum}));
    EXPECT_EQ(ParseEnum<Fruit>("Plum"), Fruit::Plum);
    EXPECT_EQ(ParseEnum<Fruit>("plum"), std::nullopt);
    // A value without a name, such as 7, is printed as its number.
    EXPECT_EQ(fmt::format("{} {} {}", Fruit::None, Oven::Heat::On, Fruit{7}), "None On 7");
}

}  // namespace
