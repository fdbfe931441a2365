#pragma once

namespace platform {

class Camera;
class PaintSurface;
class Renderer;
class WorldText;

/// Draws the world as one camera sees it: every active renderer's shape in its colour at its
/// transform, then the world texts over them.
///
/// Order is far to near by the point of each renderer's box nearest the camera (so on the top-down
/// board: ground, cells, rails, trains, passengers), then sortingOrder, then hierarchy order, so
/// equal cases never swap between frames. Boxes and cylinders show their faces that turn towards
/// the camera, lit from above, with a darker rim; quads and discs are flat and two-sided. A second
/// material fills the inner panel of the faces (an exit's selected look). Skinned renderers (the
/// passengers) carry a chevron on top pointing along their forward, so a facing reads at a glance.
/// Everything under an animator is drawn in the current state's pose (AnimatorMotion at its
/// normalised time), taken in the animator object's space: a car's bump leans and squashes it.
/// A box or cylinder with art the painter knows (WorldArt) shows that picture over its top face
/// instead of its faces.
class WorldPainter {
public:
    static void Draw(PaintSurface& ctx, const Camera& camera);

private:
    static void DrawRenderer(PaintSurface& ctx, const Camera& camera, Renderer& renderer);
    static void DrawText(PaintSurface& ctx, const Camera& camera, WorldText& text);
};

}  // namespace platform
