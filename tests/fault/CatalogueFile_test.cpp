// Level catalogue records with numbers no level can have: each is refused with
// an exception (which the loader turns into an error naming the file), never
// cast out of range. The first case is the one the catalogue fuzz target found.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "game/progress/LevelCatalogueFile.h"

using moonvale::LevelCatalogueFile;

namespace {
// A level record with one member replaced.
std::string Level(const std::string& member, const std::string& value) {
    nlohmann::json j = nlohmann::json::parse(R"({"dictCharacter":{"0":{"character":{},"target":0}},"ID":1,"IDScene":0,
        "NumberOfObject":3,"MoneyBonus":100,"PointPos":[[1,2,3]],"Roler":0,"Role":"Wolf","TimeAction":30})");
    if (!member.empty()) j[member] = nlohmann::json::parse(value);
    return nlohmann::json{{"levels", {j}}}.dump();
}

struct BadRecord {
    const char* member;
    const char* value;
};
const BadRecord kBadRecords[] = {
    {"Roler", "2e117"}, {"ID", "1e300"},        {"MoneyBonus", "-1e20"},       {"TimeAction", "3000000000"},
    {"IDScene", "1.5"}, {"Role", "99"},          {"Role", "-1"},                {"PointPos", "[[1e300,0,0]]"},
    {"ID", "\"one\""},  {"NumberOfObject", "null"}, {"dictCharacter", R"({"0":{"character":{},"target":1e40}})"},
};

class CatalogueRecord : public ::testing::TestWithParam<BadRecord> {};

TEST_P(CatalogueRecord, IsRefused) {
    const std::string text = Level(GetParam().member, GetParam().value);
    EXPECT_THROW(LevelCatalogueFile::ParseLevels(nlohmann::json::parse(text)), std::exception) << text;
}

INSTANTIATE_TEST_SUITE_P(Table, CatalogueRecord, ::testing::ValuesIn(kBadRecords),
                         [](const auto& info) { return std::string(info.param.member) + std::to_string(info.index); });

TEST(CatalogueFile, AGoodRecordStillParsesWithItsNumbers) {
    auto levels = LevelCatalogueFile::ParseLevels(nlohmann::json::parse(Level("ID", "7.0")));
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].ID, 7);
    EXPECT_EQ(levels[0].Roler, 0);
    EXPECT_EQ(levels[0].TimeAction, 30);
}

TEST(CatalogueFile, TheFuzzedInputIsRefused) {
    std::ifstream in(std::string(MOONVALE_SOURCE_DIR) + "/fuzz/corpus/catalogue/suspect-index-2e117.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_THROW(LevelCatalogueFile::ParseLevels(nlohmann::json::parse(text)), std::exception);
}

}  // namespace
