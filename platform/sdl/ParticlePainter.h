#pragma once

namespace platform {

class Camera;
class PaintSurface;
class ParticleSystem;

/// Draws the living particles of particle systems as soft sparks (the art library's "particle",
/// in the system's colour, rasterised once at the system's birth size), each one's alpha fading
/// and its size shrinking with its age. Systems on UI objects are drawn by the UI painter in the
/// canvas's order; the others over the world, after each camera's world.
class ParticlePainter {
public:
    /// Every system not on a UI object, as this camera sees it.
    static void DrawWorld(PaintSurface& surface, const Camera& camera);
    /// A system on a UI object of a canvas seen by eventCamera (null: an overlay), under alpha.
    static void DrawUI(PaintSurface& surface, const ParticleSystem& system, const Camera* eventCamera, float alpha);
};

}  // namespace platform
