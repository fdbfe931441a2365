/*
 * Builds shared materials, moving the name and texture strings through Create and the constructor
 * instead of copying them again.
 */
#include "platform/render/Material.h"

namespace platform {

std::shared_ptr<Material> Material::Create(std::string name, Color color, std::string texture) {
    return std::make_shared<Material>(std::move(name), color, std::move(texture));
}

Material::Material(std::string name, Color color, std::string texture)
    : name_(std::move(name)), color_(color), texture_(std::move(texture)) {}

}  // namespace platform
