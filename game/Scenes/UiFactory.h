// The interface kit's builders: every screen made by code takes its canvas, panels, labels,
// buttons, counters, windows, sliders and toggles from here, in the look of UI/Kit.
#pragma once

#include <string>

#include "UI/Kit/KitArt.h"
#include "UI/Kit/Palette.h"
#include "engine/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace UiFactory {

// The scaling of every kit canvas.
engine::CanvasScaling KitCanvasScaling();
// Paints the kit's pictures and makes the font's glyphs at the kit's text sizes on a screen of that
// size, so the first screen shown does not wait for them. Safe on another thread while nothing
// else uses the font.
void PrepareFirstScreen(const engine::Font& font, engine::Vector2 screenSize);
// A canvas over the screen against a 1920x1080 reference, matching width and height alike: a phone
// held upright is about 980 units wide, so nothing that must show on one is laid out wider.
engine::Canvas& CreateCanvas(engine::Scene& scene, const std::string& name);
// A camera that sees nothing, for screens without a world: the screen behind the interface is of
// colour at the cost of a clear, where a full-screen image would be drawn pixel by pixel.
void CreateBackdrop(engine::Scene& scene, engine::Color color = Palette::Backdrop);
// An object under parent with a rectangle of size at anchor (0..1 of the parent), offset by position.
engine::GameObject& CreateRect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size);
// A kit picture (panel, pill, button) on object, stretched by its nine parts and tinted.
engine::Image& Sliced(engine::GameObject& object, const std::shared_ptr<const engine::Sprite>& sprite, engine::Color color);
// Stretches object's rectangle over its parent, its edges moved by the offsets from the parent's lower-left and
// upper-right edges.
engine::RectTransform& StretchIn(engine::GameObject& object, engine::Vector2 minOffset, engine::Vector2 maxOffset);
// A plain rectangle of colour (no rounding): backgrounds, bars, markers.
engine::Image& CreateImage(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color);
// A label in the palette's text colour; fontSize is one of TextSize's or any height in canvas units.
engine::Text& CreateText(engine::GameObject& parent, const std::string& name, const std::string& text,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, float fontSize,
                         engine::TextAlignment alignment = engine::TextAlignment::Center);
// A rounded panel of colour.
engine::Image& CreatePanel(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color = Palette::Panel);
// A button of colour with a lip, lighter under the mouse, pushed in while pressed, dimmed when not
// interactable, and a centred label "Label" that reads on it (shrunk to fit; made even when empty).
engine::Button& CreateButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                             engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                             engine::Color color);
// The same with an icon before the label, or the icon alone when the label is empty.
engine::Button& CreateIconButton(engine::GameObject& parent, const std::string& name, UiIcon icon,
                                 const std::string& label, engine::Vector2 anchor, engine::Vector2 position,
                                 engine::Vector2 size, engine::Color color);
// A square icon image, tinted by color (gold and diamonds keep their own colours under white).
engine::Image& CreateIcon(engine::GameObject& parent, const std::string& name, UiIcon icon, engine::Vector2 anchor,
                          engine::Vector2 position, float size, engine::Color color = engine::Color::White());

// A counter: a dark rounded strip with an icon at its left and a number (shrunk to fit) beside it.
struct IconLabel {
    engine::Image& IconImage;
    engine::Text& Label;
};
IconLabel CreateIconLabel(engine::GameObject& parent, const std::string& name, UiIcon icon, const std::string& text,
                          engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

// The ground of windows and overlays: Root shades the whole screen and takes every press, and Frame is a
// rounded panel of size in its middle over a soft shadow ("Shadow").
struct Modal {
    engine::GameObject& Root;
    engine::GameObject& Frame;
};
Modal CreateModal(engine::GameObject& parent, const std::string& name, engine::Vector2 size);

// A modal window: Root shades the whole screen and takes every press (hide it to close the window);
// the framed panel in its middle has a title band and, optionally, a close button at its top right,
// which Escape (or a controller's cancel button) presses while the window is the topmost open one.
// Body is the panel's area below the title band; lay the window's content out in it.
struct Window {
    engine::GameObject& Root;
    engine::GameObject& Body;
    engine::Text& Title;
    engine::Button* CloseButton;  // null without one
};
Window CreateWindow(engine::GameObject& parent, const std::string& name, const std::string& title,
                    engine::Vector2 size, bool withCloseButton);

// A horizontal slider from 0 to 1: a rounded track, a fill of colour up to the value, a round handle.
engine::Slider& CreateSlider(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size, engine::Color color = Palette::Action);
// A bar that fills from the left (FillAmount 0..1) over a rounded track; returns the fill.
engine::Image& CreateProgressBar(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                                 engine::Vector2 position, engine::Vector2 size, engine::Color color = Palette::Go);
// A check box with its label to the right; the whole row takes the click.
engine::Toggle& CreateToggle(engine::GameObject& parent, const std::string& name, const std::string& label,
                             engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);

}  // namespace UiFactory
