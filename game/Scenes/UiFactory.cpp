// The kit's builders: objects, rectangles and widgets wired the same way on every screen.
#include "Scenes/UiFactory.h"

#include <algorithm>

#include "UI/Kit/EscapeToClose.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UiLayout.h"

namespace UiFactory {

using engine::Color;
using engine::Vector2;

namespace {

// Kit buttons: a touch lighter under the mouse; the pressed and disabled looks come from the sprite
// and from dimming.
constexpr engine::SelectableColors ButtonColors{Color::White(), {1.08f, 1.08f, 1.08f, 1.0f}, {0.92f, 0.92f, 0.92f, 1.0f},
                                                {0.55f, 0.57f, 0.62f, 0.75f}};

// The standard text size that suits a box of that height, so the few sizes the kit uses are all
// that fonts make glyphs for.
float StandardSizeFor(float height) {
    // The tests run from the largest threshold down, so their order matters: a box exactly 110
    // high gets Large, one of 109 gets Body, and anything under 76 falls through to Small.
    if (height >= 110.0f) return TextSize::Large;
    if (height >= 76.0f) return TextSize::Body;
    return TextSize::Small;
}

float EstimatedWidth(const std::string& text, float fontSize) {
    return static_cast<float>(text.size()) * fontSize * 0.68f;
}

// The label and icon sit on the button's body, which stands on a lip of this height.
constexpr float ButtonLip = 8.0f;

// Shared by CreateButton and CreateIconButton. A null icon means a text button; an icon with an
// empty label means the icon alone, centred. The icon pointer is read during the call and not
// kept.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const UiIcon* icon, const std::string& label,
                           Vector2 anchor, Vector2 position, Vector2 size, Color color) {
    engine::GameObject& object = CreateRect(parent, name, anchor, position, size);
    engine::Image& body = Sliced(object, KitArt::Button(), color);
    auto& button = object.AddComponent<engine::Button>();
    // The button tints its own body, so the image has to exist before it is handed over.
    button.SetTargetGraphic(&body);
    button.SetColors(ButtonColors);
    // Only the pressed slot gets a picture; the other states show the normal sprite and differ by
    // the tints of ButtonColors.
    button.SetSprites({nullptr, KitArt::ButtonPressed(), nullptr});

    const Color ink = Palette::TextOn(color);
    // Side padding is 12% of the width but stops growing at 28: a button 110 wide gets 13.2, while
    // one of 300 would get 36 and is held to 28.
    const float inset = std::min(28.0f, size.x * 0.12f);
    const float fontSize = StandardSizeFor(size.y);
    float textLeft = inset;
    if (icon) {
        // The icon takes 56% of the height unless the padded width is smaller. On a 110 by 110
        // button that is min(61.6, 83.6) = 61.6.
        const float iconSize = std::min(size.y * 0.56f, size.x - 2.0f * inset);
        float iconX = 0.0f;  // from the middle
        if (!label.empty()) {
            // Icon and label centred together, by an estimate of the label's width (capitals are
            // about two thirds of their height wide); the label may still use the room to its right.
            const float room = size.x - 2.0f * inset;
            // Capping the group at the room keeps its left edge from passing the padding when the
            // label is long; the label then has to shrink instead of pushing the icon out.
            const float group = std::min(room, iconSize + 16.0f + EstimatedWidth(label, fontSize));
            // Puts the icon's centre half an icon in from the group's left edge. With a group of
            // 300 on a 560 by 120 button the icon is 67.2, so iconX is -150 + 33.6 = -116.4.
            iconX = -group * 0.5f + iconSize * 0.5f;
            // Turns the icon's right edge back into a distance from the button's left edge and
            // adds the same gap of 16 as in the group. In that example it is 280 - 116.4 + 33.6 +
            // 16 = 213.2.
            textLeft = size.x * 0.5f + iconX + iconSize * 0.5f + 16.0f;
        }
        // Half the lip, 4 units, lifts the icon to the centre of the body above the lip. Gold and
        // diamond pictures have colours of their own, so they are tinted white and the others take
        // the ink.
        CreateIcon(object, "Icon", *icon, {0.5f, 0.5f}, {iconX, ButtonLip * 0.5f}, iconSize,
                   *icon == UiIcon::Gold || *icon == UiIcon::Diamond ? Color::White() : ink);
    }
    // A text button always has its label, which its screen may fill in later.
    if (!icon || !label.empty()) {
        // The 10 by 10 rectangle is a placeholder that StretchIn replaces. Beside an icon the text
        // is aligned left so that it begins right after the icon; alone it is centred.
        engine::Text& text = CreateText(object, "Label", label, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}, fontSize,
                                        icon ? engine::TextAlignment::Left : engine::TextAlignment::Center);
        StretchIn(text.GameObject(), {textLeft, ButtonLip}, {-inset, 0.0f});
        text.SetColor(ink);
        // Needed because the width was only estimated, and because a screen may set a longer label
        // later.
        text.SetShrinkToFit(true);
    }
    return button;
}

}  // namespace

// Adds a new Image and does not look for an existing one, so give it an object that has none yet,
// such as one fresh from CreateRect.
engine::Image& Sliced(engine::GameObject& object, const std::shared_ptr<const engine::Sprite>& sprite, Color color) {
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetType(engine::ImageType::Sliced);
    image.SetColor(color);
    return image;
}

// The object must already have a RectTransform, as those from CreateRect do. Anchors, pivot,
// position and size are all overwritten, which is why callers pass zeros or placeholders to
// CreateRect first.
engine::RectTransform& StretchIn(engine::GameObject& object, Vector2 minOffset, Vector2 maxOffset) {
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.AnchorMin = {0.0f, 0.0f};
    rect.AnchorMax = {1.0f, 1.0f};
    rect.Pivot = {0.5f, 0.5f};
    // Offsets from the parent's edges: the rectangle's centre moves by their mean, its size by their span.
    rect.AnchoredPosition = (minOffset + maxOffset) * 0.5f;
    // The size is relative to the parent, so an inset makes it negative. Offsets {28, 8} and {-28,
    // 0} give a position of {0, 4} and a size of {-56, -8}: in a 300 by 110 parent, 244 by 102.
    rect.SizeDelta = maxOffset - minOffset;
    return rect;
}

// One source for both CreateCanvas and PrepareFirstScreen; if the two used different scaling, the
// glyphs made ahead would be of sizes the canvases do not ask for.
engine::CanvasScaling KitCanvasScaling() {
    engine::CanvasScaling scaling;
    scaling.ReferenceResolution = {1920.0f, 1080.0f};
    scaling.MatchWidthOrHeight = 0.5f;
    return scaling;
}

void PrepareFirstScreen(const engine::Font& font, Vector2 screenSize) {
    // The returned sprite is dropped on purpose: the call is made for the painting it sets off.
    KitArt::Panel();
    // Fonts are laid out in screen pixels, so the kit's sizes are multiplied by the factor a kit
    // canvas would have on this screen; screenSize must be the size the screen will really have.
    const float scale = engine::UiLayout::CanvasScaleFactor(KitCanvasScaling(), screenSize);
    // The list is written out by hand, so a size added to TextSize is prepared ahead only if it is
    // added here too.
    for (const float size : {TextSize::Title, TextSize::Heading, TextSize::Large, TextSize::Body, TextSize::Small})
        font.Layout("0", size * scale);
}

engine::Canvas& CreateCanvas(engine::Scene& scene, const std::string& name) {
    engine::GameObject& root = scene.CreateGameObject(name);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.Scaling = KitCanvasScaling();
    // Children anchor themselves to this rectangle, so it has to cover the whole canvas for their
    // corners and edges to be the screen's.
    root.AddComponent<engine::RectTransform>().Stretch();
    return canvas;
}

void CreateBackdrop(engine::Scene& scene, Color color) {
    scene.CreateGameObject("Backdrop").AddComponent<engine::Camera>().ClearColor = color;
}

engine::GameObject& CreateRect(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                               Vector2 size) {
    // The new object joins the parent's own scene, so the parent must already belong to one.
    engine::GameObject& object = parent.GetScene()->CreateGameObject(name, &parent.Transform());
    object.AddComponent<engine::RectTransform>().Place(anchor, position, size);
    return object;
}

engine::Image& CreateImage(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                           Vector2 size, Color color) {
    auto& image = CreateRect(parent, name, anchor, position, size).AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Text& CreateText(engine::GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor,
                         Vector2 position, Vector2 size, float fontSize, engine::TextAlignment alignment) {
    auto& label = CreateRect(parent, name, anchor, position, size).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    // The palette's colour is a default; a caller that wants another sets it on the returned
    // label, as MakeButton does with its ink.
    label.SetColor(Palette::Text);
    return label;
}

engine::Image& CreatePanel(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                           Vector2 size, Color color) {
    return Sliced(CreateRect(parent, name, anchor, position, size), KitArt::Panel(), color);
}

engine::Button& CreateButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                             Vector2 anchor, Vector2 position, Vector2 size, Color color) {
    return MakeButton(parent, name, nullptr, label, anchor, position, size, color);
}

engine::Button& CreateIconButton(engine::GameObject& parent, const std::string& name, UiIcon icon,
                                 const std::string& label, Vector2 anchor, Vector2 position, Vector2 size,
                                 Color color) {
    // The address of the by-value parameter is good for the length of this call, which is as long
    // as MakeButton needs it.
    return MakeButton(parent, name, &icon, label, anchor, position, size, color);
}

engine::Image& CreateIcon(engine::GameObject& parent, const std::string& name, UiIcon icon, Vector2 anchor,
                          Vector2 position, float size, Color color) {
    auto& image = CreateRect(parent, name, anchor, position, {size, size}).AddComponent<engine::Image>();
    image.SetSprite(KitArt::IconSprite(icon));
    image.SetColor(color);
    image.SetRaycastTarget(false);  // an icon on a button lets the press reach the button
    return image;
}

IconLabel CreateIconLabel(engine::GameObject& parent, const std::string& name, UiIcon icon, const std::string& text,
                          Vector2 anchor, Vector2 position, Vector2 size) {
    engine::Image& strip = Sliced(CreateRect(parent, name, anchor, position, size), KitArt::Pill(),
                                  Color{0.0f, 0.0f, 0.0f, 0.38f});
    strip.SetRaycastTarget(false);
    engine::GameObject& object = strip.GameObject();
    // The icon leaves at least 4 units of strip above and below it, and stops growing with the
    // strip once it is 8 over the kit's icon size.
    const float iconSize = std::min(size.y - 8.0f, KitMetrics::IconSize + 8.0f);
    engine::Image& image = CreateIcon(object, "Icon", icon, {0.0f, 0.5f}, {size.y * 0.5f, 0.0f}, iconSize);
    // The icon is centred half a strip height in, over the round end, and the text starts 12 past
    // it. A strip 64 high with a 56 icon gives 32 + 28 + 12 = 72.
    const float textLeft = size.y * 0.5f + iconSize * 0.5f + 12.0f;
    // The height is raised by half before the size is chosen because a counter's text fills more
    // of its strip than a button's: 64 counts as 96 and gets Body.
    engine::Text& label = CreateText(object, "Count", text, {0.0f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f},
                                     StandardSizeFor(size.y * 1.5f), engine::TextAlignment::Left);
    StretchIn(label.GameObject(), {textLeft, 0.0f}, {-size.y * 0.4f, 0.0f});
    label.SetShrinkToFit(true);
    // The strip itself is not returned. A caller that hides the whole counter reaches it as the
    // label's parent, so the label must stay its direct child.
    return {image, label};
}

Modal CreateModal(engine::GameObject& parent, const std::string& name, Vector2 size) {
    engine::GameObject& root = CreateRect(parent, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    root.GetComponent<engine::RectTransform>()->Stretch();
    // This image is left taking presses, unlike the shadow below, so nothing behind the window can
    // be pressed while Root is shown.
    root.AddComponent<engine::Image>().SetColor(Palette::Shade);

    // Made before the frame so that it is drawn behind it. It is 45 larger on each side and 14
    // lower, so it shows 59 below the frame and 31 above.
    engine::Image& shadow = Sliced(CreateRect(root, "Shadow", {0.5f, 0.5f}, {0.0f, -14.0f}, size + Vector2{90.0f, 90.0f}),
                                   KitArt::Shadow(), Color::White());
    shadow.SetRaycastTarget(false);
    engine::Image& frame = CreatePanel(root, "Frame", {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    return {root, frame.GameObject()};
}

Window CreateWindow(engine::GameObject& parent, const std::string& name, const std::string& title, Vector2 size,
                    bool withCloseButton) {
    const Modal modal = CreateModal(parent, name, size);
    engine::GameObject& root = modal.Root;
    engine::GameObject& framed = modal.Frame;

    engine::Image& band = Sliced(CreateRect(framed, "TitleBar", {0.5f, 1.0f}, {0.0f, -KitMetrics::TitleBarHeight * 0.5f},
                                            {size.x, KitMetrics::TitleBarHeight}),
                                 KitArt::TitleBar(), Palette::TitleBar);
    // Leaves 24 units of the band's height free. The button sits 2 above the middle, so 10 of them
    // are over it and 14 under.
    const float closeSize = KitMetrics::TitleBarHeight - 24.0f;
    // The inset is used on both sides, so the title stays centred in the band though the button is
    // on the right. The 40 covers the button's gap of 14 from the edge and 26 before the text.
    const float titleInset = withCloseButton ? closeSize + 40.0f : 32.0f;
    engine::Text& heading = CreateText(band.GameObject(), "Title", title, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f},
                                       TextSize::Heading);
    StretchIn(heading.GameObject(), {titleInset, 0.0f}, {-titleInset, 0.0f});
    heading.SetShrinkToFit(true);

    engine::Button* close = nullptr;
    if (withCloseButton)
        close = &CreateIconButton(band.GameObject(), "CloseButton", UiIcon::Close, "", {1.0f, 0.5f},
                                  {-closeSize * 0.5f - 14.0f, 2.0f}, {closeSize, closeSize}, Palette::Danger);

    // Put on Root so that it is there only for windows that have a button for Escape to press; a
    // window made without one does not react to it.
    if (close) root.AddComponent<EscapeToClose>().CloseButton = close;

    engine::GameObject& body = CreateRect(framed, "Body", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Lowers only the top edge, by the band's height, so content anchored to the top of Body
    // starts under the title.
    StretchIn(body, {0.0f, 0.0f}, {0.0f, -KitMetrics::TitleBarHeight});
    return {root, body, heading, close};
}

engine::Slider& CreateSlider(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                             Vector2 size, Color color) {
    engine::GameObject& object = CreateRect(parent, name, anchor, position, size);
    // The whole height takes presses; the track is a thinner strip along its middle.
    object.AddComponent<engine::Image>().SetColor(Color::Clear());
    // The track is about a third of the height but at least 12: a slider 56 high gets 19.04, and
    // the floor takes over below about 35.
    const float trackHeight = std::max(12.0f, size.y * 0.34f);
    const float knob = size.y;
    engine::GameObject& track = CreateRect(object, "Track", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The ends are drawn in by half a knob so that the knob does not stick out of the slider at 0
    // or 1. At 400 by 56 the track runs from 28 to 372.
    StretchIn(track, {knob * 0.5f, (size.y - trackHeight) * 0.5f}, {-knob * 0.5f, -(size.y - trackHeight) * 0.5f});
    Sliced(track, KitArt::Pill(), Palette::PanelInset).SetRaycastTarget(false);
    // Given no size of its own: the slider gets this rectangle below and sizes it from the value.
    engine::GameObject& fill = CreateRect(track, "Fill", {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    Sliced(fill, KitArt::Pill(), color).SetRaycastTarget(false);
    // The handle moves along a strip as long as the track, so its centre sits on the value.
    engine::GameObject& handleArea = CreateRect(object, "HandleArea", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    StretchIn(handleArea, {knob * 0.5f, 0.0f}, {-knob * 0.5f, 0.0f});
    engine::GameObject& handle = CreateRect(handleArea, "Handle", {0.0f, 0.5f}, {0.0f, 0.0f}, {knob, 0.0f});
    auto& knobImage = handle.AddComponent<engine::Image>();
    knobImage.SetSprite(KitArt::Knob());

    auto& slider = object.AddComponent<engine::Slider>();
    // The tint goes to the knob, because the image on the slider's own object is clear and would
    // show nothing.
    slider.SetTargetGraphic(&knobImage);
    slider.SetColors(ButtonColors);
    slider.SetFillRect(fill.GetComponent<engine::RectTransform>());
    slider.SetHandleRect(handle.GetComponent<engine::RectTransform>());
    return slider;
}

engine::Image& CreateProgressBar(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                 Vector2 size, Color color) {
    engine::Image& track = Sliced(CreateRect(parent, name, anchor, position, size), KitArt::Pill(), Palette::PanelInset);
    track.SetRaycastTarget(false);
    engine::GameObject& fillObject = CreateRect(track.GameObject(), "Fill", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // A rim of 6 units of track shows all round: an 860 by 36 bar holds an 848 by 24 fill. The
    // fill spans the full length, and the caller shows a part of it through its fill amount.
    StretchIn(fillObject, {6.0f, 6.0f}, {-6.0f, -6.0f});
    engine::Image& fill = Sliced(fillObject, KitArt::Pill(), color);
    fill.SetRaycastTarget(false);
    return fill;
}

engine::Toggle& CreateToggle(engine::GameObject& parent, const std::string& name, const std::string& label,
                             Vector2 anchor, Vector2 position, Vector2 size) {
    engine::GameObject& row = CreateRect(parent, name, anchor, position, size);
    row.AddComponent<engine::Image>().SetColor(Color::Clear());
    // The box is as high as the row up to 72, so a taller row gives more room to press without a
    // larger box.
    const float box = std::min(size.y, 72.0f);
    engine::Image& frame = CreatePanel(row, "Box", {0.0f, 0.5f}, {box * 0.5f, 0.0f}, {box, box}, Palette::PanelInset);
    // The small box takes smaller corners than a full panel would have.
    frame.SetBorderScale(0.6f);
    engine::Image& check = CreateIcon(frame.GameObject(), "Check", UiIcon::Check, {0.5f, 0.5f}, {0.0f, 0.0f}, box * 0.8f,
                                      Palette::Go);
    engine::Text& text = CreateText(row, "Label", label, {0.5f, 0.5f}, {0.0f, 0.0f}, {10.0f, 10.0f}, TextSize::Body,
                                    engine::TextAlignment::Left);
    StretchIn(text.GameObject(), {box + KitMetrics::Gap, 0.0f}, {0.0f, 0.0f});
    text.SetShrinkToFit(true);

    auto& toggle = row.AddComponent<engine::Toggle>();
    // The box carries the hover and press tint, since the row's own image is clear.
    toggle.SetTargetGraphic(&frame);
    toggle.SetColors(ButtonColors);
    toggle.SetCheckmark(&check);
    return toggle;
}

}  // namespace UiFactory
