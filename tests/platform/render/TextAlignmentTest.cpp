/*
 * Checks, for nine alignments, which sides of its box a text is held to. SidesOf turns an
 * alignment into four flags, and the table gives the expected flags for each.
 */
#include "platform/render/TextAlignment.h"

#include <gtest/gtest.h>

namespace {

using platform::TextAlignment;

TEST(TextAlignment, SidesOfEveryAlignment) {
    struct Case {
        TextAlignment alignment;
        bool left, right, upper, lower;
    };
    // A centred or middle axis sets neither of its two flags, so MiddleCenter has none and a
    // corner has two. Left and right, or upper and lower, are never set together.
    const Case cases[] = {
        {TextAlignment::UpperLeft, true, false, true, false},
        {TextAlignment::UpperCenter, false, false, true, false},
        {TextAlignment::UpperRight, false, true, true, false},
        {TextAlignment::MiddleLeft, true, false, false, false},
        {TextAlignment::MiddleCenter, false, false, false, false},
        {TextAlignment::MiddleRight, false, true, false, false},
        {TextAlignment::LowerLeft, true, false, false, true},
        {TextAlignment::LowerCenter, false, false, false, true},
        {TextAlignment::LowerRight, false, true, false, true},
    };
    for (const Case& c : cases) {
        platform::TextSides s = platform::SidesOf(c.alignment);
        // Names the failing row by the alignment's numeric value.
        SCOPED_TRACE(static_cast<int>(c.alignment));
        EXPECT_EQ(s.left, c.left);
        EXPECT_EQ(s.right, c.right);
        EXPECT_EQ(s.upper, c.upper);
        EXPECT_EQ(s.lower, c.lower);
    }
}

}  // namespace
