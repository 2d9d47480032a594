#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/content/Schema.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "support/StudioTest.h"

namespace engine {

ENGINE_ENUM(Mood, Calm, Wild = 5);

/// Writes the callbacks that a test asks for into a journal, and runs what the test hangs on them.
class Probe : public Component {
public:
    static inline std::string journal;
    static inline std::string watched;  ///< The names of the callbacks to note.

    int number = 0;
    Mood mood = Mood::Calm;
    Ref<Object> buddy;
    std::vector<Ref<Object>> others;
    Template spawn;
    std::map<std::string, std::function<void()>> on;
    /// The same for every probe, also those of a scene still to be loaded.
    static inline std::map<std::string, std::function<void(Probe&)>> onEvery;

    static void Describe(Schema<Probe>& schema) {
        ENGINE_FIELDS(schema, number, mood, others);
        ENGINE_OPTIONAL(schema, buddy, spawn);
        ENGINE_HANDLERS(schema, _Note, _Count);
    }

    static void Write(const std::string& entry) { journal += (journal.empty() ? "" : " ") + entry; }
    void _Note(const std::string& text) { Write(text); }
    void _Count(int value) { Write(std::to_string(value)); }

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFocusChanged(bool hasFocus) override { Note("focus", hasFocus ? "+" : "-"); }
    void OnTriggerBegin(Collider& other) override { Note("begin", ":" + other.object().name); }
    void OnTriggerStay(Collider& other) override { Note("stay", ":" + other.object().name); }
    void OnTriggerEnd(Collider& other) override { Note("end", ":" + other.object().name); }

private:
    void Note(const std::string& callback, const std::string& detail = "") {
        if (watched.find(callback) != std::string::npos) Write(object().name + "." + callback + detail);
        if (on.contains(callback)) on[callback]();
        if (const auto hook = onEvery.find(callback); hook != onEvery.end()) hook->second(*this);
    }
};

/// A probe that insists on a reference.
class NeedyProbe : public Probe {
public:
    Ref<Collider> needed;

    static void Describe(Schema<NeedyProbe>& schema) {
        schema.Extends<Probe>();
        ENGINE_FIELDS(schema, needed);
    }
};

/// Runs the engine on small scenes of probes.
class ProbeTest : public StudioTest {
protected:
    ProbeTest() {
        Register<Probe, NeedyProbe>();
        Probe::watched.clear();
        Probe::journal.clear();
        Probe::onEvery.clear();
    }

    /// What was noted since the last call.
    static std::string Journal() { return std::exchange(Probe::journal, {}); }
    std::string JournalOf(int frames) {
        session().Frames(frames);
        return Journal();
    }

    static Object& Named(std::string_view name) { return *Scenes::root().Find(name); }
    static Probe& ProbeOf(std::string_view name) { return *Named(name).Get<Probe>(); }

    Template WriteTemplate(const std::string& name, const std::string& json) {
        studio.Write(name + ".json", json);
        return Template::Load(name);
    }
};

}  // namespace engine
