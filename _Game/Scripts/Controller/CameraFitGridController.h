#pragma once

namespace Game::Scripts::Controller {

/// Kept for the level scene's shape; the camera fit of a level is the game-play controller's.
class CameraFitGridController {};

}  // namespace Game::Scripts::Controller
