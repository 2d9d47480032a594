#pragma once

#include "engine/ui/Widgets.h"
#include "support/AppTest.h"

/// The app with the developer tools on.
class ToolsTest : public AppTest {
protected:
    ToolsTest() { options.developer = true; }

    void Press(std::initializer_list<std::string_view> names) {
        for (const auto name : names) {
            session().Frames(2);  // New rows are laid out by then.
            session().Press(name);
        }
    }

    /// Replaces a field's text by tapping and typing.
    void Fill(std::string_view field, const std::string& text) {
        Press({field});
        session().Type(text.empty() ? "\b" : text);
        session().Type("\n");
    }

    static std::string TextIn(std::string_view field) {
        return engine::Scenes::Find(field)->Get<engine::TextField>()->text();
    }
};
