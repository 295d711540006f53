/*
 * Writes archives in memory and reads them back, checking names, contents and the entries that
 * would land outside the target folder. Damaged archives and those over the limits must fail and
 * leave no entries behind.
 */
#include "engine/platform/Zip.h"

#include <gtest/gtest.h>

namespace {

TEST(Zip, ReadsBackEntriesAndTellsWhichWouldEscape) {
    const std::vector<ZipEntry> written = {{"Stage..txt", std::string(200'000, '\0')},
                                           {"빈/empty", ""},
                                           {"link", "/etc", true},
                                           {"a/../../b", "x"},
                                           {"/root", "x"}};
    std::vector<ZipEntry> read;
    ASSERT_EQ(Zip::Read(Zip::Write(written).value(), read).error, "");
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].name, written[i].name);
        EXPECT_TRUE(read[i].bytes == written[i].bytes) << i;
        // Only the first two stay inside. Dots within a name do no harm, but a link, a climb
        // through .. and an absolute path do not qualify.
        EXPECT_EQ(read[i].StaysInside(), i < 2) << i;
    }
}

TEST(Zip, RefusesDamagedAndOversizedArchivesWhole) {
    // Texts this short are not compressed, so the test can find one in the archive.
    const std::string good = Zip::Write({{"a", std::string(1000, 'a')}, {"b", "QZJ"}}).value();
    std::string flipped = good;
    flipped.at(flipped.find("QZJ")) = 'X';

    const std::pair<std::string, ZipLimits> cases[] = {
        {"", {}},      {"<html>", {}},         {good.substr(0, good.size() / 2), {}},
        {flipped, {}}, {good, {.entries = 1}}, {good, {.totalBytes = 1002}},
    };
    std::vector<ZipEntry> entries;
    // The limits are inclusive: 1000 + 3 bytes in two entries just fit, while 1002 bytes or one
    // entry below are too few.
    EXPECT_TRUE(Zip::Read(good, entries, {.entries = 2, .totalBytes = 1003}));
    for (const auto& [archive, limits] : cases) {
        EXPECT_FALSE(Zip::Read(archive, entries, limits)) << archive.size();
        // The list was filled by the successful read above, so a refusal has to empty it.
        EXPECT_TRUE(entries.empty());
    }
}

}  // namespace
