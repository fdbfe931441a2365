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
/// object's images, texts and particles in component order, under the alpha of its canvas groups.
///
/// Images fill their rectangle as the transform places it (so a pressed button's scale shows):
/// their sprite's picture tinted by their colour, or the colour alone; filled images show their
/// fill amount (horizontal from the left, vertical from the bottom, radial clockwise from the
/// top); sliced ones whose sprite has a border keep its edges at their size. Texts use the font
/// at their size, wrapped to their rectangle's width and turned with it; rich texts show their
/// bold, italic, colour and size tags, wrapped at words the same way. The models have no parts
/// for a slider's track and handle, so a slider is drawn as a track (unless its object shows a
/// background of its own), the fill up to its value and a round handle; a focused input field
/// shows a blinking caret after its text.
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
