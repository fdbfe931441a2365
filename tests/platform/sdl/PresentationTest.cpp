#include "platform/sdl/Presentation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/WorldFixture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

class PresentationTest : public testing::WorldFixture {
protected:
    void TearDown() override {
        Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
        std::filesystem::remove(file_);
        WorldFixture::TearDown();
    }
    std::filesystem::path file_ = std::filesystem::temp_directory_path() / "presentation-test.png";
};

// A scripted play asks for its picture with no frame left to run: the UI must still be laid out
// for the picture's size, not the headless screen's.
TEST_F(PresentationTest, AScreenshotWithoutFramesLaysTheUiOutForItsSize) {
    auto* canvas = Make("Canvas")->AddComponent<Canvas>();
    Step();
    ASSERT_FLOAT_EQ(canvas->rectTransform().rect().width, static_cast<float>(Screen::kDefaultWidth));

    ASSERT_EQ(Presentation::Run(world(), {200, 100, 0, file_.string()}), 0);
    EXPECT_TRUE(std::filesystem::exists(file_));
    EXPECT_FLOAT_EQ(canvas->rectTransform().rect().width, 200);
    EXPECT_FLOAT_EQ(canvas->rectTransform().rect().height, 100);
}

}  // namespace
}  // namespace platform
