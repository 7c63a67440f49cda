// JSON from outside: nesting past the limit is refused before anything walks it,
// and fields of the wrong type or out of range are errors, not crashes.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/platform/BoundedJson.h"

namespace {

std::string Nested(int depth, char open, char close) { return std::string(depth, open) + std::string(depth, close); }

TEST(BoundedJson, NestingUpToTheLimitParsesAndPastItIsRefused) {
    struct Case {
        std::string text;
        bool parses;
    } cases[] = {
        {Nested(mv::kJsonMaxDepth, '[', ']'), true},
        {Nested(mv::kJsonMaxDepth + 1, '[', ']'), false},
        {"{\"a\":" + Nested(mv::kJsonMaxDepth - 1, '[', ']') + "}", true},
        {"{\"a\":" + Nested(mv::kJsonMaxDepth, '[', ']') + "}", false},
        // A server answer that would overflow the stack of a recursive dump.
        {Nested(200000, '[', ']'), false},
        {std::string(200000, '['), false},  // and does not even close
        {R"({"a": 1, "b": [true, null, "x"]})", true},
        {"{\"a\": 1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto j = mv::ParseBoundedJson(c.text, &error);
        EXPECT_EQ(j.has_value(), c.parses) << c.text.substr(0, 80);
        EXPECT_EQ(error.empty(), c.parses) << error;
        if (j) (void)j->dump();  // whatever parses can be written out again
    }
    std::string error;
    std::string objects;
    for (int i = 0; i < 200000; ++i) objects += "{\"a\":";
    objects += "1" + std::string(200000, '}');
    ASSERT_FALSE(mv::ParseBoundedJson(objects, &error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
}

TEST(BoundedJson, FieldsAreReadWithTheirTypesChecked) {
    const nlohmann::json j = nlohmann::json::parse(
        R"({"id": 7, "big": 2147483648, "max": 2147483647, "neg": -2147483649, "half": 1.5, "name": "x",
            "on": true, "huge": 1e300, "u": 18446744073709551615})");
    EXPECT_EQ(mv::JsonField(j, "id", 0), 7);
    EXPECT_EQ(mv::JsonField(j, "max", 0), INT_MAX);
    EXPECT_EQ(mv::JsonField(j, "missing", 5), 5);
    EXPECT_EQ(mv::JsonField<std::string>(j, "name", ""), "x");
    EXPECT_TRUE(mv::JsonField(j, "on", false));
    EXPECT_DOUBLE_EQ(mv::JsonField(j, "half", 0.0), 1.5);
    EXPECT_EQ(mv::JsonField<int64_t>(j, "big", 0), 2147483648LL);
    for (const char* key : {"big", "neg", "half", "name", "on", "huge", "u"})
        EXPECT_THROW(mv::JsonField(j, key, 0), mv::JsonFieldError) << key;
    EXPECT_THROW(mv::JsonField<std::string>(j, "id", ""), mv::JsonFieldError);
    EXPECT_THROW(mv::JsonField(j, "id", false), mv::JsonFieldError);
    EXPECT_THROW(mv::JsonField(j, "name", 0.0), mv::JsonFieldError);
    EXPECT_THROW(mv::JsonField(j, "huge", 0.f), mv::JsonFieldError);
    EXPECT_THROW(mv::JsonField(nlohmann::json::array(), "id", 0), mv::JsonFieldError);
}

}  // namespace
