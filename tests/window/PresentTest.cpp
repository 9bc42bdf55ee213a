// Drawing through the real window: lit meshes, sky, fog, blending order, UI quads and text.
#include <gtest/gtest.h>

#include "engine/Font.h"
#include "engine/MeshBuilder.h"
#include "window/WindowTestSupport.h"

using namespace engine;
using namespace windowtest;

namespace {

// Shared ground for the drawing tests: a test fills a RenderFrame, has Capture draw it to an image
// and probes single pixels. Expected colours are worked out from the light, ambient and clear
// colours set in WorldFrame(), so a change there shifts the numbers in many tests.
class PresentTest : public ::testing::Test {
protected:
    // Skipping in SetUp also skips the test body, so the bodies can use window without checking it
    // for null.
    void SetUp() override {
        window = SharedWindow();
        if (!window) GTEST_SKIP() << "no display";
        size = window->ScreenSize();
    }

    // The camera stands at the origin looking along +z with a 60 degree view, so a unit box placed
    // at z = 3 shows its front face 2.5 units away. Light and ambient add up to 1.2 on a face
    // turned straight to the camera.
    RenderFrame WorldFrame() const {
        RenderFrame frame;
        frame.Camera = StraightCamera({0.0f, 0.0f, 0.0f}, 60.0f, size.x / size.y);
        frame.Camera->ClearColor = {0.05f, 0.05f, 0.15f};
        frame.Light.Direction = {0.0f, 0.0f, 1.0f};  // straight into the faces the camera sees
        frame.Settings.AmbientLight = {0.2f, 0.2f, 0.2f};
        return frame;
    }

    // Blending is chosen by the transparent flag, not by the colour's alpha; an opaque material
    // may carry an alpha below 1 and still cover what is behind it.
    static std::shared_ptr<Material> Plain(Color c, bool transparent = false) {
        auto m = std::make_shared<Material>();
        m->Color = c;
        m->Transparent = transparent;
        return m;
    }

    Color Centre(const Image& image) const { return image.At(image.Width / 2, image.Height / 2); }

    // Borrowed from SharedWindow() and not owned by the fixture.
    Platform* window = nullptr;
    Vector2 size;
    std::shared_ptr<const Mesh> box = std::make_shared<const Mesh>(MeshBuilder::Box({1.0f, 1.0f, 1.0f}));
};

TEST_F(PresentTest, LitBoxAndLabelShowOnTheScreenshot) {
    RenderFrame frame = WorldFrame();
    frame.Items.push_back({box, Plain({0.9f, 0.5f, 0.2f}), Translation({0.0f, 0.0f, 3.0f})});
    auto font = Font::Load(std::filesystem::path(TUBELINE_CONTENT_DIR) / "fonts/DejaVuSans.ttf");
    ASSERT_TRUE(font->IsValid());
    UiDrawCommand label;
    label.Type = UiDrawCommand::Kind::Text;
    label.Label.Min = {10.0f, 10.0f};
    label.Label.Max = {200.0f, 50.0f};
    label.Label.Text = "Next: Bank";
    label.Label.TextFont = font;
    label.Label.PixelSize = 28.0f;
    frame.Ui.push_back(label);

    const Image image = Capture(*window, frame, "lit-box-label");
    ASSERT_TRUE(image.Valid());
    // The screenshot must match the window pixel for pixel, since the probes below and the label's
    // box use window coordinates directly.
    EXPECT_EQ(image.Width, static_cast<int>(size.x));
    EXPECT_EQ(image.Height, static_cast<int>(size.y));

    // The face towards the light shows the full colour: ambient plus direct light.
    const Color face = Centre(image);
    // Red would be 0.9 * 1.2 = 1.08 and is cut to 1; green and blue stay in range at 0.6 and 0.24.
    EXPECT_NEAR(face.r, 0.9f * 1.2f > 1.0f ? 1.0f : 0.9f * 1.2f, 0.02f);
    EXPECT_NEAR(face.g, 0.5f * 1.2f, 0.02f);
    EXPECT_NEAR(face.b, 0.2f * 1.2f, 0.02f);
    const Color background = image.At(2, static_cast<int>(size.y) - 3);
    EXPECT_LT(Distance(background, {0.05f, 0.05f, 0.15f}), 0.01f);

    // The label's box holds white glyph pixels over the background.
    int bright = 0;
    // The loops cover exactly the label's box. The background's red is only 0.05, so a threshold
    // of 0.8 counts solid glyph pixels and leaves out most of their soft edges.
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 200; ++x) bright += image.At(x, y).r > 0.8f ? 1 : 0;
    EXPECT_GT(bright, 50);
}

TEST_F(PresentTest, LightingFogAndSkyTable) {
    struct Case {
        const char* name;
        float intensity;
        bool fog;
        Color expectedFace;
    };
    const Color surface{0.5f, 0.5f, 0.5f};
    // Without fog the face is 0.5 * (0.2 + intensity), giving 0.1 and 0.6. With thick fog the
    // surface and its light drop out and the fog colour alone remains.
    const Case cases[] = {
        {"ambient only", 0.0f, false, {0.1f, 0.1f, 0.1f}},
        {"ambient and light", 1.0f, false, {0.6f, 0.6f, 0.6f}},
        {"thick fog hides the box", 1.0f, true, {0.8f, 0.2f, 0.2f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFrame frame = WorldFrame();
        frame.Light.Intensity = c.intensity;
        frame.Settings.Fog = c.fog;
        frame.Settings.FogColor = {0.8f, 0.2f, 0.2f};
        // The exponent is the square of density times distance: 5 * 2.5 = 12.5, squared about 156.
        frame.Settings.FogDensity = 5.0f;  // at 2.5 units: 1 - exp(-156) is all fog
        frame.Items.push_back({box, Plain(surface), Translation({0.0f, 0.0f, 3.0f})});
        const Image image = Capture(*window, frame, "lighting");
        ASSERT_TRUE(image.Valid());
        EXPECT_LT(Distance(Centre(image), c.expectedFace), 0.02f);
    }
}

TEST_F(PresentTest, FacesShadeByTheirNormalsUnderStretching) {
    // Turned 30 degrees about y, then stretched twice along x: normals must follow the inverse
    // transpose, or both visible faces come out far darker.
    const float c = std::cos(30.0f * 3.14159265f / 180.0f);
    const float s = std::sin(30.0f * 3.14159265f / 180.0f);
    // Rows give the new coordinates: x becomes 2 * (c * x + s * z), z becomes -s * x + c * z + 4,
    // and y is left alone. The stretch is applied after the turn, which is what makes the normals
    // lean.
    Matrix4x4 model;
    model(0, 0) = 2.0f * c;
    model(0, 2) = 2.0f * s;
    model(2, 0) = -s;
    model(2, 2) = c;
    model(2, 3) = 4.0f;
    RenderFrame frame = WorldFrame();
    frame.Items.push_back({box, Plain({0.5f, 0.5f, 0.5f}), model});
    const Image image = Capture(*window, frame, "stretched-box");
    ASSERT_TRUE(image.Valid());
    struct Face {
        const char* name;
        float screenX;  // 0..1 across the image
        float diffuse;
    };
    // Worked for the front face: its turned normal (-0.5, 0, -0.866) has x halved by the inverse
    // transpose, giving (-0.25, 0, -0.866), and 0.866 / 0.901 = 0.961. Doubling x instead would
    // give only 0.655. The two probes fall on either side of the edge where the faces meet.
    const Face faces[] = {{"front", 131.0f / 320.0f, 0.961f}, {"right", 208.0f / 320.0f, 0.756f}};
    for (const Face& f : faces) {
        SCOPED_TRACE(f.name);
        const Color pixel = image.At(static_cast<int>(f.screenX * image.Width), image.Height / 2);
        // Ambient and diffuse add before the surface colour multiplies them: about 0.58 for the
        // front face and 0.478 for the right one.
        EXPECT_NEAR(pixel.g, 0.5f * (0.2f + f.diffuse), 0.02f);
    }
}

TEST_F(PresentTest, EveryBuiltShapeShowsItsOutsideToTheCamera) {
    // Culling drops faces wound the wrong way, so each builder's outside must face out; lit from
    // the camera's side, an inside-out shape would show its dark far wall instead.
    const std::vector<Vector3> line{{-1.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.3f}, {1.5f, 0.0f, 0.0f}};
    struct Case {
        const char* name;
        Mesh mesh;
        bool fromAbove;  // seen from above, else from the front
    };
    const Case cases[] = {
        {"box", MeshBuilder::Box({1, 1, 1}), false},
        {"cylinder", MeshBuilder::Cylinder(0.5f, 1.0f, 16), false},
        {"cylinder top", MeshBuilder::Cylinder(0.5f, 1.0f, 16), true},
        {"plane", MeshBuilder::Plane(2.0f, 2.0f), true},
        {"tube", MeshBuilder::Tube(line, 0.4f, 12), false},
        {"ribbon", MeshBuilder::Ribbon(line, 1.0f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFrame frame = WorldFrame();
        // With no ambient light, a wall facing away from the light comes out black and cannot pass
        // for a lit outside.
        frame.Settings.AmbientLight = {0.0f, 0.0f, 0.0f};
        Matrix4x4 place = Translation({0.0f, 0.0f, 4.0f});
        if (c.fromAbove) {
            // Turn the shape so its top (+y) faces the camera (-z): x stays, y goes to -z.
            place(1, 1) = 0.0f;
            // Together these entries make a true quarter turn, with z going to +y. Flipping one
            // sign alone would mirror the shape, reverse its winding and make culling drop the
            // wrong faces.
            place(2, 1) = -1.0f;
            place(1, 2) = 1.0f;
            place(2, 2) = 0.0f;
        }
        frame.Items.push_back({std::make_shared<const Mesh>(c.mesh), Plain({1.0f, 1.0f, 0.0f}), place});
        const Image image = Capture(*window, frame, std::string("shape-") + c.name);
        ASSERT_TRUE(image.Valid());
        const Color centre = Centre(image);
        // Yellow is far from the clear colour, whose red and green are 0.05, so a shape that is
        // not drawn at all fails here too.
        EXPECT_GT(centre.r, 0.9f);
        EXPECT_GT(centre.g, 0.9f);
        EXPECT_LT(centre.b, 0.05f);
    }
}

TEST_F(PresentTest, BackFacesAreNotDrawn) {
    // Inside the box every face is seen from behind, so only the clear colour remains.
    RenderFrame frame = WorldFrame();
    // Scaled by 10 about the origin, the box has its walls 5 units from the camera on all sides.
    // If back faces were drawn, the centre would show a white wall instead.
    frame.Items.push_back({box, Plain({1.0f, 1.0f, 1.0f}), ScaleAndTranslation({10.0f, 10.0f, 10.0f}, {})});
    const Image image = Capture(*window, frame, "inside-box");
    ASSERT_TRUE(image.Valid());
    EXPECT_LT(Distance(Centre(image), {0.05f, 0.05f, 0.15f}), 0.01f);
}

TEST_F(PresentTest, SkyRunsFromHorizonColourUpwards) {
    RenderFrame frame = WorldFrame();
    auto sky = std::make_shared<Material>();
    sky->HorizonColor = {1.0f, 0.8f, 0.6f};
    sky->Color = {0.1f, 0.3f, 0.9f};
    frame.Settings.Skybox = sky;
    // Looking level: the middle row is the horizon; the top edge is 30 degrees up.
    const Image image = Capture(*window, frame, "sky");
    ASSERT_TRUE(image.Valid());
    const int midX = image.Width / 2;
    // Rows count from the bottom, so Height / 4 in the next check lies below the horizon and
    // Height - 1 is the top edge.
    EXPECT_LT(Distance(image.At(midX, image.Height / 2), sky->HorizonColor), 0.02f);
    EXPECT_LT(Distance(image.At(midX, image.Height / 4), sky->HorizonColor), 0.01f) << "below the horizon";
    const Color top = image.At(midX, image.Height - 1);
    // The blend follows the sine of the angle above the horizon, here 0.5, so the top edge should
    // have blue 0.75 and red 0.55.
    const float t = std::sin(30.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(top.b, 0.6f + (0.9f - 0.6f) * t, 0.03f);
    EXPECT_NEAR(top.r, 1.0f + (0.1f - 1.0f) * t, 0.03f);
}

TEST_F(PresentTest, TransparentItemsBlendOverOpaqueOnesWhateverTheirOrder) {
    RenderFrame frame = WorldFrame();
    // Light off and full ambient show the materials' colours unshaded, so the result is blending
    // arithmetic alone.
    frame.Light.Intensity = 0.0f;
    frame.Settings.AmbientLight = {1.0f, 1.0f, 1.0f};
    // Listed first and nearer: it still has to blend over the blue box behind it.
    frame.Items.push_back({box, Plain({1.0f, 0.0f, 0.0f, 0.5f}, true), Translation({0.0f, 0.0f, 2.0f})});
    // This one is opaque in spite of its alpha of 0.5. It must cover the background fully, so that
    // half red over full blue gives (0.5, 0, 0.5).
    frame.Items.push_back({box, Plain({0.0f, 0.0f, 1.0f, 0.5f}), Translation({0.0f, 0.0f, 4.0f})});
    const Image image = Capture(*window, frame, "blend");
    ASSERT_TRUE(image.Valid());
    EXPECT_LT(Distance(Centre(image), {0.5f, 0.0f, 0.5f}), 0.02f);
}

TEST_F(PresentTest, TransparentItemsBlendFarToNear) {
    RenderFrame frame = WorldFrame();
    frame.Light.Intensity = 0.0f;
    frame.Settings.AmbientLight = {1.0f, 1.0f, 1.0f};
    // Black adds nothing to the sum: red over black leaves 0.5 red, then green over that gives
    // (0.25, 0.5, 0). The wrong order would give (0.5, 0.25, 0).
    frame.Camera->ClearColor = {0.0f, 0.0f, 0.0f};
    // Near green listed before far red: drawn far first, the result is green over red over black.
    frame.Items.push_back({box, Plain({0.0f, 1.0f, 0.0f, 0.5f}, true), Translation({0.0f, 0.0f, 2.0f})});
    frame.Items.push_back({box, Plain({1.0f, 0.0f, 0.0f, 0.5f}, true), Translation({0.0f, 0.0f, 4.0f})});
    const Image image = Capture(*window, frame, "blend-order");
    ASSERT_TRUE(image.Valid());
    EXPECT_LT(Distance(Centre(image), {0.25f, 0.5f, 0.0f}), 0.02f);
}

TEST_F(PresentTest, TexturesMultiplyTheColourTopRowAtTheTop) {
    // A two-row texture, red above green, on a quad facing the camera.
    auto texture = std::make_shared<const Texture>(
        1, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}, TextureWrap::Clamp);
    // Multiplying by yellow leaves the red and green rows as they are, whereas the material's
    // colour shown in place of the texture would turn both probes yellow.
    auto material = Plain({1.0f, 1.0f, 0.0f});
    material->MainTexture = texture;
    RenderFrame frame = WorldFrame();
    frame.Light.Intensity = 0.0f;
    frame.Settings.AmbientLight = {1.0f, 1.0f, 1.0f};
    // The front face is 3 units high and about 2.9 are visible at that distance, so it fills the
    // picture from top to bottom. The probes at 9/10 and 1/10 lie near the outer edges of the two
    // rows, away from where the colours meet.
    frame.Items.push_back({box, material, ScaleAndTranslation({3.0f, 3.0f, 1.0f}, {0.0f, 0.0f, 3.0f})});
    const Image image = Capture(*window, frame, "texture");
    ASSERT_TRUE(image.Valid());
    const int x = image.Width / 2;
    EXPECT_LT(Distance(image.At(x, image.Height * 9 / 10), {1.0f, 0.0f, 0.0f}), 0.02f);
    EXPECT_LT(Distance(image.At(x, image.Height / 10), {0.0f, 1.0f, 0.0f}), 0.02f);
}

TEST_F(PresentTest, ViewportLimitsTheCamera) {
    RenderFrame frame = WorldFrame();
    frame.Camera->ClearColor = {0.0f, 0.0f, 1.0f};
    // Only the minimum is moved, so the camera keeps the right half. The left half must be black
    // and not the camera's blue clear colour.
    frame.Camera->ViewportMin = {0.5f, 0.0f};
    const Image image = Capture(*window, frame, "viewport");
    ASSERT_TRUE(image.Valid());
    EXPECT_LT(Distance(image.At(image.Width / 4, image.Height / 2), Color::Black()), 0.01f);
    EXPECT_LT(Distance(image.At(image.Width * 3 / 4, image.Height / 2), {0.0f, 0.0f, 1.0f}), 0.01f);
}

TEST_F(PresentTest, UiQuadsFillClipTintAndKeepTheirOrder) {
    RenderFrame frame;  // no camera: the UI over the clear colour
    const auto quad = [](Vector2 min, Vector2 max, Color tint) {
        UiDrawCommand c;
        c.Quad.Min = min;
        c.Quad.Max = max;
        c.Quad.Tint = tint;
        return c;
    };
    UiDrawCommand filled = quad({0, 0}, {100, 50}, {1, 0, 0});
    // A quarter of a 100 pixel quad ends at x = 25, between the probes at 10 and 30.
    filled.Quad.FillAmount = 0.25f;
    frame.Ui.push_back(filled);
    UiDrawCommand clipped = quad({0, 100}, {200, 150}, {0, 1, 0});
    // Only the clip's x range cuts anything, since its height of 1000 reaches well past the quad.
    // Of 0..200 just 50..100 remains.
    clipped.Quad.Clip = std::make_pair(Vector2{50, 0}, Vector2{100, 1000});
    frame.Ui.push_back(clipped);
    frame.Ui.push_back(quad({150, 0}, {250, 50}, {0, 0, 1}));
    frame.Ui.push_back(quad({200, 0}, {300, 50}, {1, 1, 1, 0.5f}));  // half over the blue one

    const Image image = Capture(*window, frame, "ui-quads");
    ASSERT_TRUE(image.Valid());
    // A frame without a camera is cleared to the default camera colour, so the expected values are
    // read from there and not written out.
    const Color clear = RenderCamera{}.ClearColor;
    struct Probe {
        int x, y;
        Color expected;
    };
    // At x = 225 half white over blue gives (0.5, 0.5, 1); had the blue quad been drawn last, it
    // would show plain blue. At x = 275 the same white lies over the clear colour.
    const Probe probes[] = {
        {10, 25, {1, 0, 0}},        {30, 25, clear},           // a quarter filled
        {40, 125, clear},           {75, 125, {0, 1, 0}},      {150, 125, clear},  // clipped to 50..100
        {175, 25, {0, 0, 1}},       {225, 25, {0.5f, 0.5f, 1.0f}},
        {275, 25, {(1 + clear.r) / 2, (1 + clear.g) / 2, (1 + clear.b) / 2}},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << "at " << p.x << "," << p.y);
        EXPECT_LT(Distance(image.At(p.x, p.y), p.expected), 0.02f);
    }
}

TEST_F(PresentTest, SpriteShowsItsRectangleUpright) {
    // A 2x2 texture: top row red, green; bottom row blue, white. The sprite is its right column.
    auto texture = std::make_shared<const Texture>(
        2, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255},
        TextureWrap::Clamp);
    UiDrawCommand c;
    c.Quad.Min = {0, 0};
    c.Quad.Max = {100, 100};
    c.Quad.Image = std::make_shared<const Sprite>(texture, 1, 0, 1, 2);
    // The tint halves blue only, so green passes unchanged and white becomes (1, 1, 0.5), which
    // shows that the tint multiplies the sprite.
    c.Quad.Tint = {1.0f, 1.0f, 0.5f};
    RenderFrame frame;
    frame.Ui.push_back(c);
    const Image image = Capture(*window, frame, "sprite");
    ASSERT_TRUE(image.Valid());
    EXPECT_LT(Distance(image.At(50, 90), {0.0f, 1.0f, 0.0f}), 0.02f);  // green at the top
    EXPECT_LT(Distance(image.At(50, 10), {1.0f, 1.0f, 0.5f}), 0.02f);  // tinted white below
}

TEST_F(PresentTest, TextAlignsInItsBox) {
    auto font = Font::Load(std::filesystem::path(TUBELINE_CONTENT_DIR) / "fonts/DejaVuSans.ttf");
    struct Case {
        TextAlignment alignment;
        float expectedLeft;  // where the ink starts, roughly
    };
    // Measured at the same 40 pixels the label uses. For a width of 24 the expected left edges
    // would be 0, 138 and 276.
    const float width = font->Measure("II", 40.0f).x;
    const Case cases[] = {
        {TextAlignment::Left, 0.0f},
        {TextAlignment::Center, (300.0f - width) / 2.0f},
        {TextAlignment::Right, 300.0f - width},
    };
    for (const Case& c : cases) {
        RenderFrame frame;
        UiDrawCommand label;
        label.Type = UiDrawCommand::Kind::Text;
        label.Label.Min = {0.0f, 0.0f};
        label.Label.Max = {300.0f, 100.0f};
        label.Label.Text = "II";
        label.Label.TextFont = font;
        label.Label.PixelSize = 40.0f;
        label.Label.Alignment = c.alignment;
        label.Label.TextColor = Color::Black();
        frame.Ui.push_back(label);
        const Image image = Capture(*window, frame, "align");
        ASSERT_TRUE(image.Valid());
        int firstInk = -1;
        // These starting values lie outside the box. If nothing were drawn, firstInk would stay at
        // -1 and still pass the left-aligned check, but the vertical middle would come out near
        // 500 and fail.
        int lowest = 1000;
        int highest = -1;
        // Scans column by column from the left; the break leaves only the inner loop, and the
        // outer condition then ends the search.
        for (int x = 0; x < 300 && firstInk < 0; ++x)
            for (int y = 0; y < 100; ++y)
                if (image.At(x, y).r < 0.05f) {
                    firstInk = x;
                    break;
                }
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x)
                if (image.At(x, y).r < 0.05f) {
                    lowest = std::min(lowest, y);
                    highest = std::max(highest, y);
                }
        SCOPED_TRACE(static_cast<int>(c.alignment));
        // The 8 pixels of slack take up the blank space a glyph has at its side and the soft edge
        // pixels too light to count as ink.
        EXPECT_NEAR(firstInk, c.expectedLeft, 8.0f);
        // Centred vertically: the ink sits about the middle of the box.
        EXPECT_NEAR((lowest + highest) / 2.0f, 50.0f, 8.0f);
    }
}

}  // namespace
