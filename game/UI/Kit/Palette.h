// The interface's colours, text sizes and spacing: every screen takes its look from here.
#pragma once

#include "engine/Vector.h"

namespace Palette {

constexpr engine::Color Backdrop{0.09f, 0.12f, 0.20f};           // behind screens with no world
constexpr engine::Color Panel{0.13f, 0.17f, 0.27f, 0.96f};       // windows and panels
constexpr engine::Color PanelInset{0.20f, 0.25f, 0.38f};         // rows, fields and tracks inside a panel
constexpr engine::Color TitleBar{0.20f, 0.42f, 0.78f};           // a window's title band
constexpr engine::Color Shade{0.02f, 0.03f, 0.07f, 0.62f};       // dims the screen behind a window
constexpr engine::Color Go{88.0f / 255.0f, 204.0f / 255.0f, 99.0f / 255.0f};      // start, confirm, buy
constexpr engine::Color Inactive{150.0f / 255.0f, 150.0f / 255.0f, 150.0f / 255.0f};  // a start not yet possible
constexpr engine::Color Action{0.26f, 0.55f, 0.96f};             // the usual button
constexpr engine::Color Neutral{0.87f, 0.90f, 0.95f};            // back, close, cancel
constexpr engine::Color Danger{0.92f, 0.34f, 0.30f};             // resets, leaving a drive
constexpr engine::Color Gold{1.0f, 0.80f, 0.22f};
constexpr engine::Color Diamond{0.36f, 0.85f, 1.0f};
constexpr engine::Color Text{0.96f, 0.97f, 1.0f};                // on dark panels and strong buttons
constexpr engine::Color TextDark{0.10f, 0.12f, 0.19f};           // on light buttons
constexpr engine::Color TextMuted{0.66f, 0.72f, 0.84f};          // captions and hints

// The text colour that reads on a background of that colour.
constexpr engine::Color TextOn(engine::Color background) {
    const float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luminance > 0.62f ? TextDark : Text;
}

}  // namespace Palette

// Font heights in canvas units of the 1920x1080 reference.
namespace TextSize {

constexpr float Title = 110.0f;    // the game's name
constexpr float Heading = 56.0f;   // screen and window titles
constexpr float Large = 44.0f;     // big buttons, counters
constexpr float Body = 36.0f;      // buttons and sentences
constexpr float Small = 28.0f;     // captions, hints

}  // namespace TextSize

// Spacing and corner sizes in canvas units.
namespace KitMetrics {

constexpr float Margin = 32.0f;         // from the screen's edge and between groups
constexpr float Gap = 20.0f;            // between neighbours in a row or a column
constexpr float ButtonHeight = 100.0f;  // a standard button
constexpr float TitleBarHeight = 96.0f;
constexpr float IconSize = 56.0f;       // an icon beside a label or a number

}  // namespace KitMetrics
