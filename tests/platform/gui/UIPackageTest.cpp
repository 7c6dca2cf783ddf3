/*
 * Exercises the package registry from JSON description to built object. AddPackage either
 * registers a description or returns null with an error that locates the fault; items are then
 * found by URL and built into object trees, where broken references are logged and left out.
 * Limits on nesting and on object count keep a small description from using up stack or memory.
 * The registry is shared, so tests that reuse a package id have to remove the package in between.
 */
#include <gtest/gtest.h>

#include "GuiFixture.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GGraph.h"
#include "platform/gui/GImage.h"
#include "platform/gui/GLoader.h"
#include "platform/gui/UIObjectFactory.h"

using namespace platform;

namespace {

using PackageTest = GuiFixture;

// A program class bound to an item: binds its children when built.
class CardView : public GComponent {
public:
    // Null until OnConstruct has run.
    std::shared_ptr<GObject> boundBackground;
    // Counts the hook's calls, to show that it runs once per object.
    int constructed = 0;

protected:
    // Runs when the component's own children exist, so they can be looked up here; a constructor
    // would be too early for that.
    void OnConstruct() override {
        ++constructed;
        boundBackground = FindChild<GImage>("bg");
    }
};

// An item URL is either package name, slash, item name, or the eight-character package id directly
// followed by the item id: tst00001 and c1. The absent cases cover an unknown item, an unknown
// package, an unknown item id, a package id one character short, and strings with the body or the
// scheme missing. Each gives null.
TEST_F(PackageTest, BothUrlFormsNameTheSameItem) {
    auto byName = UIPackage::GetItemByURL("ui://Test/Card");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->IdURL(), "ui://tst00001c1");
    EXPECT_EQ(UIPackage::GetItemByURL("ui://tst00001c1"), byName);
    EXPECT_EQ(Create("Card")->ResourceURL(), "ui://tst00001c1");
    for (const char* absent :
         {"ui://Test/Nope", "ui://Other/Card", "ui://tst00001zz", "ui://tst0000", "ui://", "Test/Card", ""})
        EXPECT_EQ(UIPackage::GetItemByURL(absent), nullptr) << absent;
}

TEST_F(PackageTest, LoadingAPackageAgainGivesTheLoadedOne) {
    UIPackage* first = UIPackage::GetByName("Test");
    // Gives back the same pointer, so pointers to the package held elsewhere stay valid.
    EXPECT_EQ(LoadTestPackage(nullptr), first);
    EXPECT_EQ(UIPackage::GetById("tst00001"), first);
    EXPECT_TRUE(UIPackage::RemovePackage("tst00001"));
    EXPECT_EQ(UIPackage::GetItemByURL("ui://Test/Card"), nullptr);
}

TEST_F(PackageTest, APackageIsRemovedByItsOwnNameOrId) {
    for (bool byId : {false, true}) {
        UIPackage* package = UIPackage::GetByName("Test");
        // The first pass removed the package, so the second has to load it again.
        if (!package) package = LoadTestPackage(nullptr);
        ASSERT_NE(package, nullptr);
        // The view points into the package being removed.
        EXPECT_TRUE(UIPackage::RemovePackage(byId ? package->Id() : package->Name()));
        EXPECT_EQ(UIPackage::GetByName("Test"), nullptr);
    }
}

// Each expected fault is only a part of the message: the path to the bad value, such as
// items[0].type, or a phrase about it. The cases run from text that is not JSON, through missing
// or badly formed package fields, to faults deep in gears, relations and transition keys. In the
// last one, alpha is given two numbers.
TEST_F(PackageTest, FaultyDescriptionsAreRefusedWithWhereTheFaultIs) {
    struct Case {
        const char* description;
        const char* fault;
    };
    const Case cases[] = {
        {"{", "not JSON"},
        {R"({"id": "abcd1234", "items": []})", "package.name"},
        {R"({"name": "P", "id": "short", "items": []})", "package.id"},
        {R"({"name": "P", "id": "abcd1234", "items": [{"id": "a", "name": "x", "type": "movie"}]})", "items[0].type"},
        {R"({"name": "P", "id": "abcd1234", "items": [{"id": "a", "name": "x", "type": "graph"},
            {"id": "b", "name": "x", "type": "graph"}]})",
         "used twice"},
        {R"({"name": "P", "id": "abcd1234", "items": [{"id": "a", "name": "x", "type": "graph", "fill": "red"}]})",
         "fill"},
        {R"({"name": "P", "id": "abcd1234", "items": [{"id": "a", "name": "x", "type": "image"}]})", "file or a shape"},
        {R"({"name": "P", "id": "abcd1234", "items": [{"id": "a", "name": "x", "type": "component",
            "controllers": [{"name": "c", "pages": ["A"]}],
            "children": [{"gears": [{"controller": "c", "pages": {"B": {"x": 1}}}]}]}]})",
         "\"B\" is not a page"},
        {R"({"name": "P", "id": "abcd1234", "items": [{"id": "a", "name": "x", "type": "component",
            "children": [{"relations": [{"types": ["Sideways"]}]}]}]})",
         "relations[0].types[0]"},
        {R"({"name": "P", "id": "abcd1234", "items": [{"id": "a", "name": "x", "type": "component",
            "transitions": [{"name": "t", "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": [1, 2]}]}]}]}]})",
         "keys[0].value"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(UIPackage::AddPackage(c.description, nullptr, &error), nullptr) << c.description;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    // A refused description leaves nothing registered. Most cases share one id, so a package left
    // behind could also be returned in place of reading the next case.
    EXPECT_EQ(UIPackage::GetByName("P"), nullptr);
}

TEST_F(PackageTest, CreatesByPackageAndItemByUrlAndByUrlWithAClass) {
    auto byName = Create("Card");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->Size(), (Vec2{100, 150}));
    EXPECT_EQ(byName->NumChildren(), 2);
    EXPECT_NE(byName->GetController("face"), nullptr);
    EXPECT_NE(byName->GetTransition("flip"), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObjectFromURL("ui://tst00001c1")), nullptr);

    // The class comes from the template argument here, with no registration needed. That its
    // background equals the child shows the hook ran after the children were built.
    auto typed = UIPackage::CreateObjectFromURL<CardView>("ui://Test/Card");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->constructed, 1);
    EXPECT_EQ(typed->boundBackground, typed->GetChild("bg"));

    EXPECT_EQ(UIPackage::CreateObject("Test", "Nope"), nullptr);
    EXPECT_EQ(UIPackage::CreateObjectFromURL<CardView>("ui://Test/Red"), nullptr);  // not a component
}

TEST_F(PackageTest, AnExtensionBuildsItsClassOnlyOnceRegistered) {
    auto before = Create("Card");
    EXPECT_EQ(std::dynamic_pointer_cast<CardView>(before), nullptr);

    // Registration affects objects created from now on; the card made before stays a plain
    // component.
    UIObjectFactory::SetPackageItemExtension<CardView>("ui://Test/Card");
    // Asks for a plain GObject, so that the class can only come from the registration.
    auto after = std::dynamic_pointer_cast<CardView>(Create<GObject>("Card"));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->constructed, 1);
    ASSERT_NE(after->boundBackground, nullptr);
    // Nested items use the extension too, hooks running before the outer component is done.
    auto panel = Create("Panel");
    auto nested = std::dynamic_pointer_cast<CardView>(panel->GetChild("card"));
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->constructed, 1);
}

// A dotted path goes down through nested components. FindChild gives null and logs both for an
// absent child and for one of the wrong class, naming the component where the search began and the
// full path.
TEST_F(PackageTest, AMissingChildIsReportedWithTheItemUrl) {
    auto panel = Create("Panel");
    EXPECT_EQ(panel->FindChild<GObject>("card.nothing"), nullptr);
    EXPECT_TRUE(Logged("Missing child \"card.nothing\" in ui://Test/Panel"));
    // A child of another class counts as missing.
    EXPECT_EQ(panel->FindChild<GLoader>("banner"), nullptr);
    EXPECT_TRUE(Logged("Missing child \"banner\" in ui://Test/Panel"));
    // The same kind of path to an existing child succeeds, so the failure above is due to the name
    // and not to the dot.
    EXPECT_NE(panel->FindChild<GGraph>("card.mark"), nullptr);
}

TEST_F(PackageTest, BrokenReferencesAreLoggedAndLeftOut) {
    const char* description = R"({"name": "Broken", "id": "brkn0001", "items": [
        {"id": "a", "name": "Loop", "type": "component", "children": [{"name": "self", "item": "Loop"}]},
        {"id": "b", "name": "Holder", "type": "component", "children": [
            {"name": "gone", "item": "ui://Nowhere/Thing"},
            {"name": "kept", "type": "graph", "relations": [{"target": "gone", "types": ["Width"]}]}]}]})";
    // References are resolved when an object is created, not when the package is read, so this
    // description loads in spite of them.
    ASSERT_NE(UIPackage::AddPackage(description, nullptr), nullptr);

    // Loop contains itself. The depth limit ends the recursion, and the outer object is still
    // returned.
    EXPECT_NE(UIPackage::CreateObject("Broken", "Loop"), nullptr);
    EXPECT_TRUE(Logged("nested too deep"));

    auto holder = std::dynamic_pointer_cast<GComponent>(UIPackage::CreateObject("Broken", "Holder"));
    ASSERT_NE(holder, nullptr);
    // Only the child with the missing item is left out. The other stays but loses its relation,
    // whose target no longer exists.
    EXPECT_EQ(holder->NumChildren(), 1);
    EXPECT_TRUE(Logged("ui://Broken/Holder: child \"gone\" refers to a missing item \"ui://Nowhere/Thing\""));
    EXPECT_TRUE(Logged("relation of \"kept\" to a missing child \"gone\""));
}

// A component whose child is an inline list holding an inline list, and so on, `levels` lists deep,
// the innermost holding one graph.
std::string NestedLists(int levels) {
    std::string lists;
    // Opens all the lists first and closes as many after the graph, which keeps the JSON balanced.
    // One level gives a list whose items hold just the graph.
    for (int i = 0; i < levels; ++i) lists += R"({"type": "list", "items": [)";
    lists += R"({"type": "graph", "width": 4, "height": 4})";
    for (int i = 0; i < levels; ++i) lists += "]}";
    return R"({"name": "Deep", "id": "deep0001", "items": [{"id": "a", "name": "Nest", "type": "component",
        "children": [)" +
           lists + "]}]}";
}

TEST_F(PackageTest, ListsNestedTooDeepAreRefusedNotRecursedInto) {
    struct Case {
        int levels;
        bool loads;
    };
    // 10000 levels overflowed the stack of the reader.
    for (const Case c : {Case{32, true}, Case{33, false}, Case{10000, false}}) {
        SCOPED_TRACE(c.levels);
        std::string error;
        UIPackage* package = UIPackage::AddPackage(NestedLists(c.levels), nullptr, &error);
        EXPECT_EQ(package != nullptr, c.loads) << error;
        if (!c.loads) {
            EXPECT_NE(error.find("lists are nested more than 32 deep"), std::string::npos) << error;
        }
        if (!package) continue;
        // The innermost list's graph is built 32 lists down.
        std::shared_ptr<GObject> object = UIPackage::CreateObject("Deep", "Nest");
        // Runs levels + 1 times: the first pass goes from the component to the outermost list, and
        // the 33rd, for 32 levels, reaches the graph. A level without exactly one child makes the
        // object null, which ends the loop and fails the check after it.
        for (int i = 0; i <= c.levels && object; ++i) {
            auto list = std::dynamic_pointer_cast<GComponent>(object);
            object = list && list->NumChildren() == 1 ? list->GetChildAt(0) : nullptr;
        }
        EXPECT_NE(std::dynamic_pointer_cast<GGraph>(object), nullptr);
        // The other cases use the same id, and adding a loaded package gives the loaded one
        // instead of reading the new description.
        UIPackage::RemovePackage("Deep");
    }
}

// Items c0 (a graph) to c`levels`, each holding two of the one before: c`levels` makes 2^(levels+1) - 1
// objects.
std::string ItemFan(int levels) {
    std::string items = R"({"id": "g0", "name": "c0", "type": "graph", "width": 10, "height": 10})";
    // The text grows by one item a level while the objects double: c1 makes 3, c2 makes 7 and c3
    // makes 15. The 17 items up to c16 thus describe 131071 objects.
    for (int i = 1; i <= levels; ++i) {
        const std::string below = "c" + std::to_string(i - 1);
        items += R"(, {"id": "g)" + std::to_string(i) + R"(", "name": "c)" + std::to_string(i) +
                 R"(", "type": "component", "children": [{"item": ")" + below + R"(", "name": "a"}, {"item": ")" +
                 below + R"(", "name": "b"}]})";
    }
    return R"({"name": "Fan", "id": "fan00001", "items": [)" + items + "]}";
}

// Objects in the tree under `object`, itself included.
int CountObjects(const GObject& object) {
    int count = 1;
    // Only components have children to count; anything else counts as one.
    if (auto* component = dynamic_cast<const GComponent*>(&object))
        for (int i = 0; i < component->NumChildren(); ++i) count += CountObjects(*component->GetChildAt(i));
    return count;
}

TEST_F(PackageTest, AnItemThatWouldMakeTooManyObjectsIsNotCreated) {
    ASSERT_NE(UIPackage::AddPackage(ItemFan(16), nullptr), nullptr);
    // 8191 objects are within bounds, and every one is made.
    auto fits = UIPackage::CreateObject("Fan", "c12");
    ASSERT_NE(fits, nullptr);
    // 2^13 - 1 = 8191. The next item, c13, would make 16383 and pass the limit of 10000, so c12 is
    // the largest that fits.
    EXPECT_EQ(CountObjects(*fits), 8191);
    EXPECT_FALSE(Logged("objects; it is not created"));

    // 2^17 - 1 objects (and at 24 levels, memory ran out): refused once the bound is reached.
    EXPECT_EQ(UIPackage::CreateObject("Fan", "c16"), nullptr);
    EXPECT_TRUE(Logged("UI package: ui://Fan/c16 makes more than 10000 objects; it is not created"));
    // The bound is per creation: the next one starts from nothing.
    EXPECT_NE(UIPackage::CreateObject("Fan", "c12"), nullptr);
}

TEST_F(PackageTest, ImagesComeFromTheResolverOnFirstUse) {
    auto dot = Create<GImage>("Dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(dot->Size(), (Vec2{2, 2}));  // no size given: the PNG's
    auto bitmap = UIPackage::GetItemByURL("ui://Test/Dot")->Image();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->PixelAt(1, 0), (Color{0, 255, 0, 255}));

    const char* description = R"({"name": "NoFiles", "id": "nofi0001", "items": [
        {"id": "a", "name": "Lost", "type": "image", "file": "lost.png", "width": 10, "height": 10}]})";
    // Adding the package succeeds although the image cannot be had, since the file is first asked
    // for when the image is used.
    ASSERT_NE(UIPackage::AddPackage(description, Resolver()), nullptr);
    auto lost = UIPackage::GetItemByURL("ui://NoFiles/Lost");
    EXPECT_EQ(lost->Image(), nullptr);
    // The failure is remembered: a second request gives null again without another log line, which
    // the count of one below checks.
    EXPECT_EQ(lost->Image(), nullptr);
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [](const Line& l) { return l.text.find("lost.png") != std::string::npos; }),
              1);
}

TEST_F(PackageTest, LoadersHostImagesAndComponents) {
    auto panel = Create("Panel");
    auto host = panel->FindChild<GLoader>("host");
    ASSERT_NE(host, nullptr);
    auto hosted = host->Component();
    ASSERT_NE(hosted, nullptr);
    EXPECT_EQ(hosted->GetPackageItem()->name, "Card");
    // The hosted component is not a child of the loader, so it has no parent; only its display
    // parent leads to the loader.
    EXPECT_EQ(hosted->Parent(), nullptr);
    EXPECT_EQ(hosted->DisplayParent(), host.get());
    EXPECT_EQ(hosted->Scale(), (Vec2{2, 2}));  // 100x150 stretched into 200x300

    // A new URL drops and disposes the old component even when nothing is found at the new one.
    // The test's own pointer keeps it alive long enough to ask.
    host->SetUrl("ui://Test/Nope");
    EXPECT_EQ(host->Component(), nullptr);
    EXPECT_TRUE(hosted->IsDisposed());
    EXPECT_TRUE(Logged("no image or component at ui://Test/Nope"));
}

}  // namespace
