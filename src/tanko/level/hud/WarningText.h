#pragma once

#include "tanko/Common.h"

namespace Tanko {

/// The line that announces attacks and gives hints. A new message replaces the one that is showing.
class WarningText : public Component {
public:
    /// `enemy` is an `EnemyName`, or negative for several kinds at once.
    void ShowWarningText(int enemy, float duration);
    void ShowInstructionText(const std::string& text, float duration);

private:
    void Show(const std::string& text, bool isWarning);
    void ShowFor(const std::string& text, bool isWarning, float duration);
};

}  // namespace Tanko
