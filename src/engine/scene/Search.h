#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

/// The shallowest nodes under `top` that a path of names leads to, where each name may lie any depth below the last.
/// `visitChildren(node, visit)` calls `visit(child, name)`; so the search serves objects and their JSON alike.
template <class Node, class VisitChildren>
std::vector<Node*> FindNearest(Node& top, std::span<const std::string_view> names, VisitChildren visitChildren) {
    struct Branch {
        Node* node;
        size_t matched;
    };
    std::vector<Node*> found;
    std::vector<Branch> level{{&top, 0}};
    while (!names.empty() && !level.empty() && found.empty()) {
        std::vector<Branch> below;
        for (const Branch& branch : level) {
            visitChildren(*branch.node, [&](Node& child, std::string_view name) {
                const size_t matched = branch.matched + (name == names[branch.matched] ? 1 : 0);
                if (matched == names.size()) found.push_back(&child);
                below.push_back({&child, matched});
            });
        }
        level = std::move(below);
    }
    return found;
}

}  // namespace engine
