/*
 * Pins the exact text JsonWriter produces, and parses much of it back with nlohmann::json to show
 * that it is valid JSON with the value intact. Single values come first, as text from the static
 * FloatText and DoubleText or from a writer holding one value. Nested containers built by chained
 * calls follow, and last comes Dump, which writes a whole nlohmann document by the same number
 * rules. A writer is made fresh for each text, and str() is read once the value is finished.
 */
#include "platform/io/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {
namespace {

struct FloatCase {
    float value;
    const char* text;
};

TEST(JsonWriterTest, FloatsCarryAPointAndTheShortestDigits) {
    // The digits are the fewest that still name the float, padded with zeros up to the point.
    // 123456792.0f becomes 123456790.0: floats of that size lie 8 apart, so 123456790 still rounds
    // to the same one.
    const FloatCase cases[] = {
        {1.0f, "1.0"},
        {0.0f, "0.0"},
        {-0.0f, "-0.0"},
        {0.5f, "0.5"},
        {0.1f, "0.1"},
        {-2.25f, "-2.25"},
        {1.0f / 3.0f, "0.33333334"},
        {0.0001f, "0.0001"},
        {1e-7f, "1.0e-07"},
        {1.5e-7f, "1.5e-07"},
        {16777216.0f, "16777216.0"},
        {123456.79f, "123456.79"},
        {1e15f, "1000000000000000.0"},
        {123456792.0f, "123456790.0"},
        {1e20f, "1.0e+20"},
        {-3.4028235e38f, "-3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1.0e-45"},
    };
    for (const auto& c : cases) {
        JsonWriter w;
        w.Float(c.value);
        // Only this text check tells -0.0 from 0.0, since the two compare equal as floats in the
        // read-back.
        EXPECT_EQ(w.str(), c.text) << c.text;
        // What is written reads back to the very same float.
        EXPECT_EQ(nlohmann::json::parse(w.str()).get<float>(), c.value) << c.text;
    }
}

TEST(JsonWriterTest, NonFiniteNumbersWriteNull) {
    // JSON has no spelling for NaN or infinity, so null keeps the output parseable.
    EXPECT_EQ(JsonWriter::FloatText(std::numeric_limits<float>::quiet_NaN()), "null");
    EXPECT_EQ(JsonWriter::FloatText(-std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(JsonWriter::DoubleText(std::numeric_limits<double>::infinity()), "null");
}

TEST(JsonWriterTest, DoublesAndIntegers) {
    EXPECT_EQ(JsonWriter::DoubleText(0.1), "0.1");
    EXPECT_EQ(JsonWriter::DoubleText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(JsonWriter::DoubleText(2.0), "2.0");
    EXPECT_EQ(JsonWriter::DoubleText(1e300), "1.0e+300");
    // Widened to double, 0.1f is no longer 0.1; DoubleText sees only the double and spells out its
    // digits.
    EXPECT_EQ(JsonWriter::DoubleText(static_cast<double>(0.1f)), "0.10000000149011612");

    JsonWriter w;
    w.BeginArray()
        .Int(0)
        .Int(-1)
        .Int(std::numeric_limits<std::int64_t>::min())
        .Int(std::numeric_limits<std::int64_t>::max())
        .UInt(std::numeric_limits<std::uint64_t>::max())
        .EndArray();
    EXPECT_EQ(w.str(), "[0,-1,-9223372036854775808,9223372036854775807,18446744073709551615]");
}

TEST(JsonWriterTest, StringsAreEscapedAndStayValidUtf8) {
    const struct {
        // A std::string with an explicit length lets a case hold a NUL: all three bytes 01 1f 00
        // reach the writer. Broken UTF-8 costs one U+FFFD per bad byte, so the two-byte stump e6
        // 97 gives two.
        std::string in;
        const char* out;
    } cases[] = {
        {"x\"y", R"("x\"y")"},
        {"back\\slash", R"("back\\slash")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\x01\x1f\x00", 3), R"("\u0001\u001f\u0000")"},
        {"/ and \x7f stay", "\"/ and \x7f stay\""},
        {"Zug 🚂 日本語 ü", "\"Zug 🚂 日本語 ü\""},
        {"bad \xff byte", "\"bad \xEF\xBF\xBD byte\""},
        {"cut \xe6\x97", "\"cut \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"overlong \xc0\xaf", "\"overlong \xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"surrogate \xed\xa0\x80", "\"surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) {
        JsonWriter w;
        w.String(c.in);
        EXPECT_EQ(w.str(), c.out) << c.out;
        EXPECT_TRUE(nlohmann::json::accept(w.str())) << c.out;
    }
    JsonWriter keyed;
    // Keys take the same escaping as values.
    keyed.BeginObject().Key("k\"\n").Int(1).EndObject();
    EXPECT_EQ(keyed.str(), R"({"k\"\n":1})");
}

TEST(JsonWriterTest, ContainersKeepWrittenOrderWithoutWhitespace) {
    EXPECT_EQ(JsonWriter().BeginObject().EndObject().str(), "{}");
    EXPECT_EQ(JsonWriter().BeginArray().EndArray().str(), "[]");

    JsonWriter w;
    // Writing z before a shows that members follow the order of the calls, with no sorting.
    w.BeginObject()
        .Key("z").Int(1)
        .Key("a").BeginArray().Int(1).BeginObject().Key("b").BeginArray().EndArray().EndObject().Bool(true).EndArray()
        .Key("m").BeginObject().EndObject()
        .Key("n").Null()
        .Key("f").Float(1.0f)
        .Key("s").String("x")
        .EndObject();
    EXPECT_EQ(w.str(), R"({"z":1,"a":[1,{"b":[]},true],"m":{},"n":null,"f":1.0,"s":"x"})");
    EXPECT_TRUE(w.complete());

    // Rows of a table: an array of objects.
    JsonWriter rows;
    rows.BeginArray();
    for (int i = 0; i < 2; ++i) rows.BeginObject().Key("Id").String(std::to_string(i)).EndObject();
    rows.EndArray();
    EXPECT_EQ(rows.str(), R"([{"Id":"0"},{"Id":"1"}])");
}

TEST(JsonWriterTest, DumpUsesTheFloatRuleAndTheDocumentsKeyOrder) {
    nlohmann::ordered_json settings;
    settings["AlreadyRate"] = false;
    settings["Sound"] = true;
    settings["SoundVolume"] = 1.0f;
    settings["MusicVolume"] = 0.0f;
    settings["Step"] = 0.1f;       // held as a double; written with the float's digits
    settings["Third"] = 1.0 / 3.0;  // a real double keeps its digits
    settings["Coin"] = std::int64_t{9000000000};
    settings["Big"] = std::numeric_limits<std::uint64_t>::max();
    settings["List"] = nlohmann::ordered_json::array({1, "two", nullptr});
    settings["Empty"] = nlohmann::ordered_json::object();
    const std::string text = JsonWriter::Dump(settings);
    EXPECT_EQ(text,
              R"({"AlreadyRate":false,"Sound":true,"SoundVolume":1.0,"MusicVolume":0.0,"Step":0.1,)"
              R"("Third":0.3333333333333333,"Coin":9000000000,"Big":18446744073709551615,)"
              R"("List":[1,"two",null],"Empty":{}})");
    const auto back = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(back["Step"].get<float>(), 0.1f);
    EXPECT_EQ(back["Third"].get<double>(), 1.0 / 3.0);
    EXPECT_EQ(back["Coin"].get<std::int64_t>(), 9000000000);

    EXPECT_EQ(JsonWriter::Dump(nlohmann::ordered_json::object()), "{}");
    // A plain nlohmann::json sorts its keys when parsing, so Dump meets a before b: the order is
    // that of the document object, not of the text it was parsed from.
    EXPECT_EQ(JsonWriter::Dump(nlohmann::json::parse(R"({"b":2.0,"a":[0.5]})")), R"({"a":[0.5],"b":2.0})");
}

}  // namespace
}  // namespace platform
