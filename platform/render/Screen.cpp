/*
 * Keeps one process-wide width and height in file-scope variables, so each later read sees the
 * last size set.
 */
#include "platform/render/Screen.h"

namespace platform {
namespace {
int g_width = Screen::kDefaultWidth;
int g_height = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetResolution(int width, int height) {
    g_width = width < 1 ? 1 : width;
    g_height = height < 1 ? 1 : height;
}

}  // namespace platform
