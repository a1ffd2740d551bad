#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/draw/label.h"

// What the resource caches serve, and the JSON resources that list it. Reading a list skips nulls, and the fonts and
// sprites that the game does not have; a value of the wrong kind throws.

// A picture of the engine's atlas. Written as its name.
struct SpriteAsset {
    std::string name;
};

// A set of pictures that is searched on demand: {"name", "sprites": [names]}.
struct SpriteAtlas {
    std::optional<SpriteAsset> GetSprite(std::string_view spriteName) const;

    std::string name;
    std::vector<std::string> sprites;
};

// The finish of a text: {"name", "outlineWidth", "outlineColor", "shadowOffset": [x, y], "shadowColor"}.
struct Material {
    void ApplyTo(Label& label) const;

    std::string name;
    float outlineWidth = 0;
    Color outlineColor = Color::Black();
    Vec2 shadowOffset;
    Color shadowColor = Color::Clear();
};

// The look of a control in the GUI pass: {"name", "font", "fontSize", "textColor", "background"}.
struct GUIStyle {
    std::string name;
    TextStyle text;
    // A sprite's name.
    std::string background;
};

// Written as its name.
struct FontAsset {
    std::string name;
    const Font* font;
};

struct SpriteCacheScriptable {
    static constexpr char kName[] = "SpriteCacheScriptable";
    static SpriteCacheScriptable FromJson(const nlohmann::ordered_json& json);

    std::vector<SpriteAtlas> atlases;
    std::vector<SpriteAsset> sprites;
};

struct MaterialCacheScriptable {
    static constexpr char kName[] = "MaterialCacheScriptable";
    static MaterialCacheScriptable FromJson(const nlohmann::ordered_json& json);

    std::vector<Material> materials;
};

struct GUIStyleCacheScriptable {
    static constexpr char kName[] = "GUIStyleCacheScriptable";
    static GUIStyleCacheScriptable FromJson(const nlohmann::ordered_json& json);

    std::vector<GUIStyle> guiStyles;
};

struct FontAssetCacheScriptable {
    static constexpr char kName[] = "FontAssetCacheScriptable";
    // Older files call the list "fonts".
    static FontAssetCacheScriptable FromJson(const nlohmann::ordered_json& json);

    std::vector<FontAsset> fontAssets;
};
