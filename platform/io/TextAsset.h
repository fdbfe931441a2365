#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An authored text file loaded by name from the assets folder (CSV tables and the like).
class TextAsset {
public:
    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    /// `<root>/<name>.csv`, else `<root>/<name>.txt`; none when neither exists or the name is not
    /// allowed (see Resources::PathOf).
    static std::optional<TextAsset> Load(std::string_view name);

    const std::string& name() const { return name_; }
    const std::string& text() const { return text_; }

private:
    std::string name_;
    std::string text_;
};

}  // namespace platform
