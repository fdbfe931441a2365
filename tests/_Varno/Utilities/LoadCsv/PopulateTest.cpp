/*
 * Fills a small record from rows of text through a table of named members, and reads and writes
 * single members by name. Each text is converted to its member's type; when that fails, an error
 * naming record and member is logged and the old value stays. Fields and properties are kept
 * apart: filling a record touches fields, while properties need their own accessors.
 */
#include <gtest/gtest.h>

#include <array>

#include "_Varno/Utilities/LoadCsv/CsvOnlineReader.h"

namespace {

using Varno::DataScripts::EnumEntry;
using Varno::Utilities::LoadCsv::CsvOnlineReader;
using Varno::Utilities::LoadCsv::CsvRow;
using Varno::Utilities::LoadCsv::RecordFields;

enum class Tint { None, Red, Blue };
// Maps names to values in both directions. Its order also shows in the error for an unknown name,
// "none of None, Red, Blue".
constexpr std::array<EnumEntry<Tint>, 3> kTints{
    {{"None", Tint::None}, {"Red", Tint::Red}, {"Blue", Tint::Blue}}};

// Several defaults are not zero, so a field that kept its value can be told from one that was
// reset: a failed Count must still be 3.
struct Item {
    int Count = 3;
    float Speed = 1.0f;
    bool Active = false;
    Tint Color = Tint::None;
    std::string Name = "first";
    long long Big = 0;
    // A property: Populate leaves it alone, the property accessors reach it.
    int Level() const { return level_; }
    // Multiplying by ten makes the setter visible: writing 2 and reading 20 proves that the write
    // went through it.
    void SetLevel(int level) { level_ = level * 10; }
    int level_ = 0;

    // Built once, at the first call, and shared by reference afterwards. The name given to the
    // table becomes the prefix in errors, as in "Item.Count".
    static const RecordFields<Item>& Fields() {
        static const auto fields = RecordFields<Item>("Item")
                                       .Field("Count", &Item::Count)
                                       .Field("Speed", &Item::Speed)
                                       .Field("Active", &Item::Active)
                                       .Enum("Color", &Item::Color, kTints)
                                       .Field("Name", &Item::Name)
                                       .Field("Big", &Item::Big)
                                       .Property<int>("Level", &Item::Level, &Item::SetLevel);
        return fields;
    }
};

TEST(PopulateTest, FillsEveryFieldByNameFromItsText) {
    platform::LogCapture log;
    // Blanks around a number are ignored, yet those in Name are kept. "TRUE" matches whatever its
    // case, and +9000000000 needs more than 32 bits. Level is a property and Other is unknown, so
    // both are passed over without an error, while the text of extend_data is logged as
    // information.
    const Item item = CsvOnlineReader::Create<Item>(CsvRow{{"Count", " -7 "},
                                                           {"Speed", "2.5"},
                                                           {"Active", "TRUE"},
                                                           {"Color", "Blue"},
                                                           {"Name", " Bob, Jr "},
                                                           {"Big", "+9000000000"},
                                                           {"Level", "4"},
                                                           {"Other", "x"},
                                                           {"extend_data", "note for later"}});
    EXPECT_EQ(item.Count, -7);
    EXPECT_EQ(item.Speed, 2.5f);
    EXPECT_TRUE(item.Active);
    EXPECT_EQ(item.Color, Tint::Blue);
    EXPECT_EQ(item.Name, " Bob, Jr ");
    EXPECT_EQ(item.Big, 9000000000LL);
    EXPECT_EQ(item.Level(), 0);
    EXPECT_TRUE(log.Contains("Item", platform::LogLevel::Info));
    EXPECT_TRUE(log.Contains("note for later", platform::LogLevel::Info));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST(PopulateTest, AFieldThatFailsIsLoggedAndKeepsItsValueWhileTheOthersGoOn) {
    struct Case {
        const char* field;
        const char* text;
        const char* error;
    };
    // 2147483648 is one more than a 32-bit int can hold, so it is a number but out of range, and
    // has a different message from "seven". "1,5" fails because just a point separates decimals.
    const Case cases[] = {
        {"Count", "seven", "Item.Count: \"seven\" is not a whole number"},
        {"Count", "2147483648", "Item.Count: \"2147483648\" is out of range"},
        {"Count", "1.5", "Item.Count: \"1.5\" is not a whole number"},
        {"Count", "", "is not a whole number"},
        {"Speed", "1,5", "Item.Speed: \"1,5\" is not a number"},
        {"Speed", "1e999", "Item.Speed: \"1e999\" is out of range"},
        {"Active", "yes", "Item.Active: \"yes\" is not True or False"},
        {"Color", "Pink", "Item.Color: \"Pink\" is none of None, Red, Blue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        platform::LogCapture log;
        Item item;
        // Name comes after the bad cell, so finding "second" shows that filling went on past the
        // failure.
        CsvOnlineReader::Populate(item, CsvRow{{c.field, c.text}, {"Name", "second"}});
        // An untouched record supplies the defaults to compare with, so the checks need no change
        // when a default does.
        const Item fresh;
        EXPECT_EQ(item.Count, fresh.Count);
        EXPECT_EQ(item.Speed, fresh.Speed);
        EXPECT_EQ(item.Active, fresh.Active);
        EXPECT_EQ(item.Color, fresh.Color);
        EXPECT_EQ(item.Name, "second");
        EXPECT_TRUE(log.Contains(c.error, platform::LogLevel::Error));
    }
}

TEST(PopulateTest, FieldAndPropertyAccessByName) {
    platform::LogCapture log;
    Item item;
    EXPECT_TRUE(CsvOnlineReader::SetFieldValue(item, "Speed", "0.1"));
    // The nearest float to 0.1 is not exactly 0.1, yet the text read back is the short form and
    // not a long tail of digits.
    EXPECT_EQ(CsvOnlineReader::GetFieldValue(item, "Speed"), "0.1");
    EXPECT_TRUE(CsvOnlineReader::SetFieldValue(item, "Color", "Red"));
    EXPECT_EQ(CsvOnlineReader::GetFieldValue(item, "Color"), "Red");
    EXPECT_EQ(CsvOnlineReader::GetFieldValue(item, "Active"), "False");
    // Missing names are ignored and give nothing; fields and properties are apart.
    EXPECT_FALSE(CsvOnlineReader::SetFieldValue(item, "Nope", "1"));
    EXPECT_EQ(CsvOnlineReader::GetFieldValue(item, "Nope"), std::nullopt);
    EXPECT_EQ(CsvOnlineReader::GetFieldValue(item, "Level"), std::nullopt);
    EXPECT_EQ(CsvOnlineReader::GetPropertyValue(item, "Count"), std::nullopt);
    EXPECT_TRUE(CsvOnlineReader::SetPropertyValue(item, "Level", "2"));
    EXPECT_EQ(CsvOnlineReader::GetPropertyValue(item, "Level"), "20");
    // Checked before the bad text below. SetFieldValue returns false both for an unknown name and
    // for a text it cannot parse, but only the second logs an error.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    // A text that does not parse is logged and changes nothing.
    EXPECT_FALSE(CsvOnlineReader::SetFieldValue(item, "Speed", "fast"));
    EXPECT_EQ(item.Speed, 0.1f);
    EXPECT_TRUE(log.Contains("Item.Speed: \"fast\" is not a number", platform::LogLevel::Error));
}

}  // namespace
