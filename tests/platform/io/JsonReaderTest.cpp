#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/io/JsonReader.h"

namespace platform {
namespace {

struct OverflowCase {
    std::string text;
    const char* document;             // what is left, dumped
    std::vector<std::string> fields;  // where the dropped numbers were
};

TEST(JsonReaderTest, NumbersTooLargeLeaveOutTheirMemberAndTheRestIsRead) {
    const OverflowCase cases[] = {
        {R"({"MoveSpeed":1e400,"RotateSpeed":2})", R"({"RotateSpeed":2})", {"MoveSpeed"}},
        {R"({"Levels":{"x":-1e309,"y":1}})", R"({"Levels":{"y":1}})", {"Levels.x"}},
        // Inside a list the whole member goes, so a list reader keeps its default instead of a shorter list.
        {R"({"SystemLanguages":[10,1e999],"a":[[1]]})", R"({"a":[[1]]})", {"SystemLanguages[1]"}},
        {R"({"t":[{"v":[0,1e999]}],"k":1})", R"({"k":1,"t":[{}]})", {"t[0].v[1]"}},
        // A thousand digits overflow too; two in one document both go.
        {R"({"a":)" + std::string(400, '9') + R"(,"b":true,"c":-2e308})", R"({"b":true})", {"a", "c"}},
        // The last of a repeated key counts, here the one too large.
        {R"({"a":5,"a":1e400})", "{}", {"a"}},
        // Outside any object there is no member to leave out.
        {"[1e999,2]", "[null,2]", {"[0]"}},
        {"1e400", "null", {""}},
        // Underflow is no error: it reads as zero or a tiny number.
        {R"({"a":1e-400})", R"({"a":0.0})", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        const auto r = JsonReader::Parse(c.text);
        ASSERT_TRUE(r.document) << r.error;
        EXPECT_EQ(r.document->dump(), c.document);
        std::vector<std::string> fields;
        for (const auto& d : r.dropped) fields.push_back(d.field);
        EXPECT_EQ(fields, c.fields);
    }
    const auto r = JsonReader::Parse(R"({"MoveSpeed":1e400})");
    ASSERT_EQ(r.dropped.size(), 1u);
    EXPECT_TRUE(r.dropped[0].member);
    EXPECT_EQ(r.dropped[0].Describe(), "field \"MoveSpeed\" holds 1e400, a number too large to read");
    EXPECT_FALSE(JsonReader::Parse("[1e999]").dropped[0].member);
}

TEST(JsonReaderTest, KeyOrderIsKeptAroundALeftOutMember) {
    const auto r = JsonReader::ParseOrdered(R"({"z":1,"big":1e999,"a":2})");
    ASSERT_TRUE(r.document);
    EXPECT_EQ(r.document->dump(), R"({"z":1,"a":2})");
}

TEST(JsonReaderTest, RefusalsNameTheFieldAndThePosition) {
    const struct {
        std::string text;
        std::vector<std::string> mentions;
    } cases[] = {
        {R"({"a":tru})", {"line 1, column 9", "in field \"a\""}},
        {R"({"a":{"b":[1,2,}})", {"in field \"a.b[2]\""}},
        {"{\"a\":\"\\ud800\"}", {"surrogate", "in field \"a\""}},
        {"[1,2] x", {"expected end of input"}},
        {"", {"line 1, column 1"}},
        {"\"" + std::string(10000, 'x'), {"…"}},  // the library quotes the whole token; we shorten it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto r = JsonReader::Parse(c.text);
        EXPECT_FALSE(r.document);
        for (const auto& m : c.mentions) EXPECT_NE(r.error.find(m), std::string::npos) << r.error;
        EXPECT_LT(r.error.size(), 400u);
    }
    std::string many = "[";
    for (int i = 0; i <= JsonReader::kMaxDropped; ++i) many += (i ? ",1e999" : "1e999");
    const auto r = JsonReader::Parse(many + "]");
    EXPECT_FALSE(r.document);
    EXPECT_NE(r.error.find("numbers too large"), std::string::npos) << r.error;
}

std::string Nested(int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST(JsonReaderTest, NestingPastTheLimitIsRefusedBeforeAnythingWalksIt) {
    const int limit = JsonReader::kMaxDepth;
    EXPECT_TRUE(JsonReader::Parse(Nested(limit, "[", "]")).document);
    EXPECT_TRUE(JsonReader::Parse(Nested(limit - 1, R"({"t":)", "}")).document);

    for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
             {"arrays", Nested(limit + 1, "[", "]")},
             {"objects", Nested(limit + 1, R"({"t":)", "}")},
             // Deep enough to overflow the stack of any recursive walk; never closed either.
             {"unclosed", R"({"Levels":)" + Nested(100000, R"({"a":)", "")},
         }) {
        SCOPED_TRACE(name);
        const auto r = JsonReader::ParseOrdered(text);
        EXPECT_FALSE(r.document);
        EXPECT_NE(r.error.find("nested deeper than 256 levels"), std::string::npos) << r.error.substr(0, 200);
        EXPECT_LT(r.error.size(), 400u);
    }
    EXPECT_NE(JsonReader::Parse(R"({"Levels":)" + Nested(300, R"({"a":)", "}") + "}")
                  .error.find("field \"Levels.a.a"),
              std::string::npos);
}

TEST(JsonReaderTest, TopLevelReadKeepsMembersInOrderAndStillChecksWhatLiesDeeper) {
    const auto r = JsonReader::ParseTopLevel(R"({"z":{"a":[1,{"b":2}]},"Coin":5,"list":[1,2],"s":"x"})");
    ASSERT_TRUE(r.document) << r.error;
    EXPECT_EQ(r.document->dump(), R"({"z":{},"Coin":5,"list":[],"s":"x"})");

    EXPECT_NE(JsonReader::ParseTopLevel(R"({"a":)" + Nested(300, "[", "]") + "}").error.find("nested deeper"),
              std::string::npos);
    // Flat documents are refused at their first number too large: no second pass.
    const auto deepNumber = JsonReader::ParseTopLevel(R"({"a":[[1e999]],"b":1e999})");
    EXPECT_FALSE(deepNumber.document);
    ASSERT_EQ(deepNumber.dropped.size(), 1u);
    EXPECT_EQ(deepNumber.dropped[0].field, "a[0][0]");
    EXPECT_EQ(deepNumber.error, R"(field "a[0][0]" holds 1e999, a number too large to read)");
    EXPECT_NE(JsonReader::ParseTopLevel(R"({"a":[1,}])").error.find("in field \"a[1]\""), std::string::npos);
}

TEST(JsonReaderTest, ToFloatTakesEveryNumberThatRoundsToAFiniteFloat) {
    constexpr float kMax = std::numeric_limits<float>::max();
    const struct {
        double in;
        std::optional<float> out;
    } cases[] = {
        {3.4028235e+38, kMax},  // FLT_MAX's shortest text, a little above FLT_MAX as a double
        {-3.4028235e+38, -kMax},
        {static_cast<double>(kMax), kMax},
        {std::nextafter(0x1.ffffffp127, 0.0), kMax},  // the last double that still rounds down
        {0x1.ffffffp127, std::nullopt},               // halfway to 2^128 rounds to infinity
        {1e39, std::nullopt},
        {-1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        {0.1, 0.1f},
        {1e-46, 0.0f},
        {static_cast<double>(FLT_TRUE_MIN), FLT_TRUE_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(JsonReader::ToFloat(c.in), c.out);
    }
    EXPECT_TRUE(std::signbit(*JsonReader::ToFloat(-0.0)));
}

}  // namespace
}  // namespace platform
