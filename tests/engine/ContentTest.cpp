/*
 * Writes small JSON files and checks the objects, errors and cached data that come of them.
 * Templates are looked at directly where inheritance matters and instantiated where references
 * must point into the new copy. Broken files are expected to raise ContentError when the template
 * is dereferenced, not when it is written. The last test changes files after reading them ahead,
 * so that a second read from disk would show.
 */
#include <gmock/gmock.h>

#include "engine/Probe.h"
#include "engine/content/Loader.h"
#include "engine/render/Sheet.h"

namespace engine {
namespace {

using Content = ProbeTest;

/// Refers to an object that it may also do without.
class Pointing : public Component {
public:
    std::optional<Ref<Object>> maybe;
    std::vector<Ref<Object>> many;

    static void Describe(Schema<Pointing>& schema) { ENGINE_FIELDS(schema, maybe, many); }
};

TEST_F(Content, AnInstanceRefersToItsOwnPartsHoweverTheReferenceIsHeld) {
    // The component's name must be known before a template that uses it is read.
    Register<Pointing>();
    Show("");
    const Template pair = WriteTemplate("Pair", R"({"Pointing": {"maybe": "Kid", "many": ["Kid"]},
                                                    "children": [{"name": "Kid"}]})");
    const Object& made = Instantiate(pair);
    const auto pointing = made.Get<Pointing>();
    // The name "Kid" must lead to the child of this instance and not to the one in the template,
    // both through an optional and through a vector.
    EXPECT_EQ(pointing->maybe.value(), &made.Child(0));
    EXPECT_EQ(pointing->many.at(0), &made.Child(0));
}

TEST_F(Content, AFileExtendsRepeatsAndOverridesAnother) {
    Show("");
    WriteTemplate(
        "Base",
        R"({"params": {"count": 1, "word": "plain"}, "tag": "{word}", "Probe": {"number": "{count}", "mood": "Wild"},
        "children": [{"name": "Keep", "children": [{"name": "Deep", "Probe": 1}]}, {"name": "Drop"}, {"name": "Row"}]})");
    WriteTemplate("Middle", R"({"extends": "Base", "with": {"count": 2}, "BoxCollider": 1})");
    const Object& leaf = *WriteTemplate("Leaf", R"({"extends": "Middle", "with": {"word": "fancy"},
        "NeedyProbe": {"needed": ".", "others": "Row/*"},  // Takes the place of the base class.
        "children": [{"name": "Drop", "remove": true}, {"name": "First", "before": "Keep"},
            {"name": "Row", "children": [{"repeat": [{"x": 4}, {"x": 6}], "name": "Cell{n}", "position": ["{x}", "{i}"]}]}],
        "set": {"Deep": {"Probe": {"buddy": "Cell2"}}}})");

    const auto probe = leaf.Get<NeedyProbe>();
    EXPECT_EQ(leaf.name + leaf.tag, "Leaffancy");
    // The BoxCollider from Middle and the NeedyProbe from Leaf. The Probe from Base is replaced
    // but hands on its values: mood Wild, and number 2, since Middle sets count to 2 over the
    // default 1.
    EXPECT_EQ(leaf.components().size(), 2U);
    EXPECT_EQ(probe->number, 2);
    EXPECT_EQ(probe->mood, Mood::Wild);
    EXPECT_EQ(probe->others.size(), 2U);
    // Drop is removed and First is put before Keep, while Row keeps its place.
    EXPECT_EQ(leaf.Child(0).name + leaf.Child(1).name + leaf.Child(2).name, "FirstKeepRow");
    EXPECT_EQ(leaf.Child(1, 0).Get<Probe>()->number, 1);
    // {n} counts from 1 and {i} from 0, so Cell2 is the second item, with x 6 and i 1.
    EXPECT_EQ(leaf.Child(1, 0).Get<Probe>()->buddy->position(), Vec2(6, 1));
}

TEST_F(Content, WhatIsBrokenIsNamedWithItsFileAndPlace) {
    Show("");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Probe": )", "parse error"},
        {R"([1])", "expected a table"},
        {R"({"Porbe": {}})", "unknown component \"Porbe\""},
        {R"({"postion": [1, 2]})", "postion: unknown key"},
        {R"({"children": [{"name": "Kid", "Probe": {"numbr": 1}}]})", "[Kid]/Probe/numbr: unknown field"},
        {R"({"children": [3]})", ""},
        {R"({"Probe": {"number": 1.5}})", "number: expected a whole number"},
        {R"({"Probe": {"mood": "Sad"}})", "is none of Calm Wild"},
        {R"({"Probe": {"buddy": "Nobody"}})", "buddy: there is no object"},
        {R"({"Probe": {"buddy": "Twin"}, "children": [{"repeat": 2, "name": "Twin"}]})", "could be"},
        {R"({"Probe": {"spawn": "Absent"}})", "spawn: there is no template"},
        {R"({"NeedyProbe": {}})", "\"needed\" must be set"},
        {R"({"NeedyProbe": {"needed": "."}})", "lacks the component"},
        {R"({"SpriteRenderer": "Absent"})", "there is no drawing"},
        {R"({"Button": "_Absent"})", "nothing has a handler"},
        {R"json({"Probe": {}, "Button": "_Count(many)"})json", "cannot take"},
        {R"json({"Probe": {}, "Button": "_Count(nan)"})json", "cannot take"},
        {R"({"layer": 32})", "0 to 31"},
        {R"({"extends": "Absent"})", "there is no file Absent.json"},
        {R"({"extends": "Loop"})", "extends itself"},
        {R"({"extends": "Plain", "with": {"size": 1}})", "no parameter \"size\""},
        {R"({"set": {"Nobody": {}}})", "finds 0 objects"},
    };
    // Loop and Plain are named by cases below and must exist first, or those cases would complain
    // of an absent file instead.
    WriteTemplate("Loop", R"({"extends": "Loop"})");
    WriteTemplate("Plain", "{}");
    for (int number = 0; const auto& [json, complaint] : cases) {
        const std::string name = "Bad" + std::to_string(number++);
        const Template broken = WriteTemplate(name, json);
        const auto message = testing::AllOf(testing::StartsWith(name + ".json"), testing::HasSubstr(complaint));
        // The name of the file must open the message, and the JSON is printed on failure because
        // the file names are mere numbers.
        EXPECT_THAT([&] { *broken; }, testing::ThrowsMessage<ContentError>(message)) << json;
    }
}

TEST_F(Content, ReadingASceneAheadReadsTheTemplatesTablesAndSheetsThatItNamesAndTheirsInTurn) {
    Show("");
    studio.Write("Kit/Layers.json", R"({"names": {"Pets": 3}, "pairs": {}})");
    studio.Write("Kit/Inner.json", R"({"Probe": {"number": 7}})");
    // A chain for the reader to follow: the scene names Outer, Outer names Inner, and the layer
    // "Pets" needs the scene's table to become a number.
    studio.Write("Kit/Outer.json", R"({"layer": "Pets", "Probe": {"spawn": "Kit/Inner"}})");
    WriteSheet("Kit/AheadDot", 0xff0000);
    studio.Write("scenes/Ahead.json", R"({"Scene": {"layers": "Kit/Layers"},
        "children": [{"name": "Holder", "Probe": {"spawn": "Kit/Outer"}}, {"SpriteRenderer": "Kit/AheadDot"}]})");
    Loader::ReadAhead("Ahead");
    // What is on the disk from now on is not what building the scene takes.
    studio.Write("Kit/Layers.json", R"({"names": {"Pets": 4}, "pairs": {}})");
    studio.Write("Kit/Inner.json", R"({"Probe": {"number": 8}})");
    studio.Write("Kit/AheadDot.sheet.json", "broken");

    session().LoadScene("Ahead");
    // Layer 3 and number 7 are the values from before the files were rewritten; the disk now says
    // 4 and 8, and the sheet's file no longer parses.
    const Object& outer = Instantiate(ProbeOf("Holder").spawn);
    EXPECT_EQ(outer.layer, 3);
    EXPECT_EQ(Instantiate(outer.Get<Probe>()->spawn).Get<Probe>()->number, 7);
    EXPECT_EQ(Sheet::Load("Kit/AheadDot").pageCount, 1);
}

}  // namespace
}  // namespace engine
