#pragma once

#include <filesystem>
#include <string>

#include "support/AppTest.h"

/// Runs the app on content that the test writes, with the real font and nothing else baked.
class StudioTest : public AppTest {
protected:
    StudioTest() {
        options.contentFolder = options.bakedFolder = studio.path();
        options.firstScene = "Test";
        options.windowSize = {960, 540};  // 54 pixels to a world unit, and half a pixel to an interface unit.
        std::filesystem::copy_file(app::DefaultBakedFolder() + "/Font.ttf", studio.path() / "Font.ttf");
    }

    /// A sheet whose one sprite is a square of 100 units in one colour, given as 0xrrggbb, sliced `border` units in.
    void WriteSheet(const std::string& name, std::uint32_t rgb, int border = 0) {
        const std::string borders = std::to_string(border) + ", ";
        studio.Write(name + ".sheet.json", R"({"scale": 0.08, "pages": 1, "sequences": {"": {
            "box": [-50, -50, 100, 100], "border": [)" +
                                               borders + borders + borders + std::to_string(border) +
                                               R"(], "seconds": 0, "loop": false,
            "frames": [{"page": 0, "rect": [0, 0, 8, 8], "area": [-50, -50, 100, 100]}]}}})");
        engine::Picture page{8, 8};
        for (int pixel = 0; pixel < page.width * page.height; ++pixel) {
            for (const std::uint32_t channel : {rgb >> 16, rgb >> 8, rgb, 0xffU}) page.bytes.push_back(channel & 0xff);
        }
        page.SavePage(studio.path() / (name + ".0.page"));
    }

    /// Starts in a black scene with these objects and, on a canvas, these widgets: JSON tables between commas.
    playtest::Session& Show(const std::string& objects, const std::string& widgets = "",
                            const std::string& settings = "{}") {
        studio.Write("scenes/Test.json", R"({"Scene": )" + settings + R"(, "children": [
            {"name": "Camera", "Camera": {"background": "#000000"}},
            {"name": "Canvas", "Canvas": {}, "children": [)" +
                                             widgets + "]}" + (objects.empty() ? "" : ",") + objects + "]}");
        return Start();
    }

    playtest::TemporaryFolder studio;
};
