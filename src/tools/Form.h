#pragma once

#include "engine/ui/Text.h"
#include "tools/Widgets.h"

namespace Tools {

/// What the rows of a parameter array are called, in its order.
using Labels = std::vector<std::string>;

/// The fields that show one parameter array.
struct ArrayFields {
    std::vector<engine::Ref<engine::TextField>> fields;

    /// A text that is not a number reads as `fallback`.
    Parameters Read(float fallback) const;
};

/// One page of an editor, filled by code: a title, rows that scroll, and buttons beneath them.
class Form : public engine::Component {
public:
    engine::Ref<engine::Text> title, problem;
    engine::Ref<engine::Object> rows, buttons;
    Fields fields;  ///< For the owner to add to, and to read when it saves.

    static void Describe(engine::Schema<Form>& schema);

    /// A new form over this one, with a button that closes it.
    Form& Open(const std::string& heading, const std::string& closeLabel = "Cancel") const;
    void Close();
    void OnClose(Handler handler) { onClose_ = std::move(handler); }
    /// Adds the Save button. The form closes after the handler, unless that calls `Refuse`.
    void OnSave(Handler save);
    void Refuse(const std::string& reason);

    /// Removes all rows and their fields.
    void Clear();
    engine::Object& AddRow() const;
    engine::Object& AddRow(const std::string& label) const;
    engine::Object& AddGrid(int columns) const;
    /// A labelled row for each entry.
    ArrayFields AddArray(const Labels& labels, const Parameters& values) const;
    /// One labelled row with a numbered field for each entry.
    ArrayFields AddArrayRow(const std::string& label, const Parameters& values) const;

    /// The label for that entry, or its number when the list is too short.
    static std::string LabelOf(const Labels& labels, std::size_t index);

private:
    Handler onClose_;
};

/// Takes the object out of its list at once.
void Discard(engine::Object& widget);

}  // namespace Tools
