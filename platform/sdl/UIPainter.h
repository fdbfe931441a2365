#pragma once

namespace platform {

class Camera;
class Canvas;
class GameObject;
class Image;
class InputField;
class PaintContext;
class RichText;
class Slider;
class TextBase;

/// Draws one root canvas's tree over the world: parents before children, siblings in order, each
/// object's images and texts in component order, under the alpha of its canvas groups.
///
/// Images fill their rectangle as the transform places it (so a pressed button's scale shows):
/// their sprite's picture tinted by their colour, or the colour alone; filled images show their
/// fill amount (horizontal from the left, vertical from the bottom, radial clockwise from the
/// top). Texts use the font at their size, wrapped to their rectangle's width; rich texts show
/// their bold, italic, colour and size tags, line by line (not wrapped). The models have no
/// parts for a slider's track and handle, so a slider is drawn as a fill up to its value with a
/// round handle; a focused input field shows a blinking caret after its text.
class UIPainter {
public:
    static void Draw(PaintContext& ctx, Canvas& canvas);

private:
    static void DrawObject(PaintContext& ctx, GameObject& object, const Camera* camera);
    static void DrawImage(PaintContext& ctx, Image& image, const Camera* camera, float alpha);
    static void DrawText(PaintContext& ctx, TextBase& text, const Camera* camera, float alpha);
    static void DrawRichText(PaintContext& ctx, RichText& text, const Camera* camera, float alpha);
    static void DrawSlider(PaintContext& ctx, Slider& slider, const Camera* camera, float alpha);
    static void DrawCaret(PaintContext& ctx, InputField& field, const Camera* camera, float alpha);
};

}  // namespace platform
