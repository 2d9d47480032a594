/*
 * Builds the editors' pages from templates and runs their cycle of opening, saving and closing.
 * Open places a new form under the same parent as the current one and returns it for the caller to
 * fill with rows. A save handler reports failure through Refuse, whose text both tells the user
 * and keeps the form open.
 */
#include "tools/Form.h"

#include "engine/content/Schema.h"
#include "engine/core/Strings.h"
#include "engine/ui/Layout.h"

namespace Tools {

using namespace engine;

Parameters ArrayFields::Read(float fallback) const {
    Parameters values;
    for (const auto& field : fields) values.push_back(NumberIn(*field).value_or(fallback));
    return values;
}

void Form::Describe(Schema<Form>& schema) { ENGINE_FIELDS(schema, title, problem, rows, buttons); }

Form& Form::Open(const std::string& heading, const std::string& closeLabel) const {
    Form& form = *Instantiate(Template::Load("Tools/Form"), object().parent()).Get<Form>();
    form.object().name = heading;
    form.title->text = heading;
    AddButton(*form.buttons, closeLabel, [&form] { form.Close(); });
    return form;
}

void Form::Close() {
    Discard(object());
    // Cancel and a successful save both end here, so the owner's handler cannot tell them apart.
    if (onClose_) onClose_();
}

void Form::OnSave(Handler save) {
    AddButton(*buttons, "Save", [this, save = std::move(save)] {
        // A reason left over from an earlier refusal would keep the form open even after a good
        // save.
        problem->text.clear();
        save();
        if (problem->text.empty()) Close();
    });
}

void Form::Refuse(const std::string& reason) { problem->text = reason; }

void Form::Clear() {
    // The readers point at text fields in the rows, so they have to go together with them.
    fields = {};
    for (const auto& row : rows->children()) Discard(*row);
}

Object& Form::AddRow() const { return Instantiate(Template::Load("Tools/Row"), rows); }

Object& Form::AddRow(const std::string& label) const {
    Object& row = AddRow();
    AddLabel(row, label);
    return row;
}

Object& Form::AddGrid(int columns) const {
    Object& grid = Instantiate(Template::Load("Tools/Grid"), rows);
    grid.Get<Layout>()->columns = columns;
    return grid;
}

ArrayFields Form::AddArray(const Labels& labels, const Parameters& values) const {
    constexpr int columns = 4;  // Two labels, each with its field.
    Object& grid = AddGrid(columns);
    ArrayFields array;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string label = LabelOf(labels, i);
        AddLabel(grid, label).Get<Text>()->align = Align::Right;
        array.fields.emplace_back(AddField(grid, label, "", ToText(values[i])));
    }
    return array;
}

ArrayFields Form::AddArrayRow(const std::string& label, const Parameters& values) const {
    Object& row = AddRow(label);
    ArrayFields array;
    for (const float value : values) {
        // Counts from 1, as the array is still empty when the first field is made.
        const std::string number = std::to_string(array.fields.size() + 1);
        array.fields.emplace_back(AddField(row, label + " " + number, number, ToText(value)));
    }
    return array;
}

std::string Form::LabelOf(const Labels& labels, std::size_t index) {
    // Counts from 0: with two labels, index 2 gives "Entry 2".
    return index < labels.size() ? labels[index] : "Entry " + std::to_string(index);
}

void Discard(Object& widget) {
    widget.SetActive(false);
    widget.Destroy();
}

}  // namespace Tools
