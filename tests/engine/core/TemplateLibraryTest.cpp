// The template library: a name's template is built once, when first asked for, and copied by Instantiate.
#include <gtest/gtest.h>

#include "engine/TemplateLibrary.h"
#include "engine/core/Probe.h"
#include "engine/services/LogCapture.h"

using namespace enginetest;
using engine::GameObject;

namespace {

// Carries the number of the build it came from, so a copy can show which run of the builder
// produced its template.
struct Counter : engine::Behaviour {
    int Value = 0;
};

// A template with a child, counting how often it is built.
engine::TemplateLibrary::Builder Depot(int& builds) {
    // Captures the caller's counter by reference, so that variable must still exist whenever the
    // library runs the builder.
    return [&builds] {
        ++builds;
        auto root = std::make_unique<GameObject>("Depot");
        root->CreateChild("Shed").AddComponent<Counter>().Value = builds;
        return root;
    };
}

}  // namespace

TEST(TemplateLibrary, BuildsANameOnFirstUseOnceAndCopiesIt) {
    TestEngine t;
    engine::TemplateLibrary library;
    int builds = 0;
    library.Register("Yards/depot", Depot(builds));
    EXPECT_TRUE(library.Has("Yards/depot"));
    EXPECT_EQ(builds, 0);  // registering builds nothing

    GameObject& parent = t.Scene().CreateGameObject("World");
    GameObject* first = library.Instantiate(t.engine.Scenes(), "Yards/depot", &parent.Transform());
    // The second call copies the template kept from the first, so it gives a different object
    // while the build count stays at 1.
    GameObject* second = library.Instantiate(t.engine.Scenes(), "Yards/depot", &parent.Transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(builds, 1);
    EXPECT_NE(first, second);
    // The copy is named after the template's root object, "Depot", and not after the name it was
    // registered under.
    EXPECT_EQ(first->HierarchyPath(), "World/Depot(Clone)");
    EXPECT_EQ(first->GetScene(), &t.Scene());
    ASSERT_NE(first->Find("Shed"), nullptr);
    EXPECT_EQ(first->Find("Shed")->GetComponent<Counter>()->Value, 1);
    // The kept template stays outside every scene.
    const GameObject* kept = library.Get("Yards/depot");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetScene(), nullptr);
    EXPECT_EQ(builds, 1);
}

TEST(TemplateLibrary, AnUnknownNameOrAFailedBuilderGivesNothingAndOneLine) {
    TestEngine t;
    LogCapture log;
    engine::TemplateLibrary library;
    int failures = 0;
    library.Register("Broken", [&failures] {
        // Returning an empty pointer is how a builder reports failure. Counting the calls shows
        // that the library remembers the failure and does not try again on the second Get.
        ++failures;
        return std::unique_ptr<GameObject>();
    });
    EXPECT_FALSE(library.Has("Nowhere"));
    EXPECT_EQ(library.Instantiate(t.engine.Scenes(), "Nowhere"), nullptr);
    EXPECT_EQ(library.Get("Broken"), nullptr);
    EXPECT_EQ(library.Get("Broken"), nullptr);
    EXPECT_EQ(failures, 1);
    // Three failed requests make two lines: one for the unknown name and one for the two requests
    // for "Broken".
    ASSERT_EQ(log.Warnings.size(), 2u);  // a failed builder is told once
    EXPECT_NE(log.Warnings[0].find("'Nowhere'"), std::string::npos);
    EXPECT_NE(log.Warnings[1].find("'Broken'"), std::string::npos);
    EXPECT_TRUE(t.Scene().RootObjects().empty());
}

TEST(TemplateLibrary, ALaterBuilderReplacesTheNameAndItsTemplate) {
    engine::TemplateLibrary library;
    int oldBuilds = 0, newBuilds = 0;
    library.Register("b", Depot(oldBuilds));
    library.Register("a", Depot(oldBuilds));
    // Forces the first template to be built, so the next Register has to replace a finished
    // template and not just a builder.
    ASSERT_NE(library.Get("b"), nullptr);
    library.Register("b", Depot(newBuilds));
    ASSERT_NE(library.Get("b"), nullptr);
    // Only "b" was ever asked for, so the old builder ran once although it was registered under
    // two names.
    EXPECT_EQ(oldBuilds, 1);
    EXPECT_EQ(newBuilds, 1);
    // The names come back sorted, not in the order of registration, and the replaced "b" is listed
    // once.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"a", "b"}));
}
