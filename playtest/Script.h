#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace playtest {

class Session;

/// The words of one step, taken from the left. Asking for what is not there throws.
class Words {
public:
    /// Quotes hold a word together; within them \", \\, \n and \b stand for themselves. # starts a comment.
    explicit Words(std::string_view line);

    bool empty() const { return next_ == words_.size(); }
    std::string Text();
    float Number();
    float NumberOr(float fallback) { return empty() ? fallback : Number(); }
    /// The word's place among the choices.
    int OneOf(std::initializer_list<std::string_view> choices);
    bool OnOrOff() { return OneOf({"on", "off"}) == 0; }

private:
    std::vector<std::string> words_;
    size_t next_ = 0;
};

/// A failure names the line.
void RunScript(Session& session, std::string_view steps);

}  // namespace playtest
